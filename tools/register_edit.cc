/*
 * Holds one change to a register in memory beside what the files store, so it can be checked and
 * then written. Pairs put go into changed_, and reads look there before the master files;
 * stored_count_ and stored_company_ follow the disk, while count_ and company_ show the intended
 * result. The expected order is put, check, then commit. A flush may come between batches, but the
 * pairs it writes count as the stored state from then on. The free functions compare findings and
 * field values before and after a change.
 */
#include "tools/register_edit.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>
#include <vector>

#include "common/platform/posix_record_file.h"
#include "common/records/layout.h"
#include "common/records/master_files.h"
#include "common/register/rules.h"
#include "tools/register_json.h"

namespace veldar::tools {

using records::DataFolder;

namespace {

// The fields of the company record that the rules of every asset follow:
// the range, the books kept.
bool asset_rules_follow(const records::CompanyRecord& a, const records::CompanyRecord& b) {
  namespace f = records::layout::company;
  // A change to another company field, such as the name, leaves this false and spares a check of
  // the whole register.
  for (const records::FieldDef* field :
       {&f::low_asset_number, &f::high_asset_number, &f::book_kept}) {
    if (a.text(*field) != b.text(*field)) return true;
  }
  return false;
}

}  // namespace

register_rules::Findings findings_of_change(const register_rules::Findings& before,
                                            register_rules::Findings after) {
  for (register_rules::Finding& f : after) {
    if (f.severity != register_rules::Severity::kRefused) continue;
    // The search must come before the rule text is extended, since equality takes the rule in. A
    // refusal with a new value finds no match and stays a refusal.
    if (std::find(before.begin(), before.end(), f) != before.end()) {
      f.severity = register_rules::Severity::kWarning;
      f.rule += " (stored so before this change)";
    }
  }
  return after;
}

void write_changes(std::ostream& out, const std::string& label, const records::AssetRecords& before,
                   const records::AssetRecords& after) {
  const std::vector<AssetFieldValue> was = asset_field_values(before);
  const std::vector<AssetFieldValue> now = asset_field_values(after);
  const auto value_of = [](const std::vector<AssetFieldValue>& values, int book,
                           const std::string& name) -> Json {
    for (const AssetFieldValue& v : values) {
      if (v.book == book && v.name == name) return v.value;
    }
    // A field the earlier pair does not have reads as null, and is printed so on the left of the
    // arrow.
    return nullptr;
  };
  for (const AssetFieldValue& f : now) {
    const Json old = value_of(was, f.book, f.name);
    if (old != f.value) {
      out << label << (f.book == 0 ? "" : ", book " + std::to_string(f.book)) << ", " << f.name
          << ": " << old.dump() << " -> " << f.value.dump() << "\n";
    }
  }
}

std::string five_digit_number(long asset_number) {
  std::string digits = std::to_string(asset_number);
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), '0') + digits;
}

// Keeps MasterFiles out of the header; the destructor is therefore defined in this file, where the
// type is complete.
struct RegisterEdit::Files {
  records::MasterFiles masters;
};

RegisterEdit::RegisterEdit(std::string folder, const std::string& operation,
                           const nlohmann::json& parameters, bool wait)
    : folder_(std::move(folder)) {
  for (const char* name :
       {DataFolder::kCompanyFile, DataFolder::kMaster1File, DataFolder::kMaster2File}) {
    if (!DataFolder::exists(folder_, name)) {
      throw RegisterError(folder_ + ": no " + name + " (not the folder of a data diskette)");
    }
  }
  session_ = std::make_unique<RegisterSession>(
      folder_, wait, operation.empty() ? RegisterSession::Access::kRead : RegisterSession::Access::kWrite);
  session_->report(std::cerr);
  if (!operation.empty()) session_->begin(operation, parameters);
  // Read after the session is open, so that under an operation's exclusive lock the stored copy
  // cannot go stale.
  stored_company_ = DataFolder::read_company(folder_);
  company_ = stored_company_;
  files_ = std::make_unique<Files>(Files{session_->open_masters()});
  stored_count_ = files_->masters.record_count();
  count_ = stored_count_;
}

RegisterEdit::~RegisterEdit() = default;

records::AssetRecords RegisterEdit::asset(std::uint32_t record_number) {
  if (auto it = changed_.find(record_number); it != changed_.end()) return it->second;
  return stored(record_number);
}

records::AssetRecords RegisterEdit::stored(std::uint32_t record_number) {
  if (record_number == 0 || record_number > stored_count_) return records::AssetRecords::blank();
  return files_->masters.read(record_number);
}

std::uint32_t RegisterEdit::record_of(long asset_number) const {
  // Uses the company record with the change, so a range put earlier in the same edit already
  // applies.
  const auto place = records::record_number_for(static_cast<double>(asset_number), company_);
  if (place.check != records::AssetNumberCheck::kInRange) {
    throw RegisterError("asset " + five_digit_number(asset_number) +
                        " lies outside this diskette's range " +
                        std::to_string(company_.low_asset_number()) + ".." +
                        std::to_string(company_.high_asset_number()));
  }
  return place.record_number;
}

void RegisterEdit::put_asset(std::uint32_t record_number, const records::AssetRecords& asset) {
  changed_[record_number] = asset;
  // The count only grows: record 13 put into a register of 10 makes it 13, and flush fills 11 and
  // 12 with blanks.
  if (record_number > count_) count_ = record_number;
}

void RegisterEdit::put_company(const records::CompanyRecord& company) { company_ = company; }

void RegisterEdit::extend_to(std::uint32_t count) {
  if (count > count_) count_ = count;
}

register_rules::Findings RegisterEdit::check(const records::CenturyWindow& years) {
  register_rules::Findings out;
  if (company_ != stored_company_) {
    out = findings_of_change(register_rules::check_company(stored_company_),
                             register_rules::check_company(company_));
  }
  const auto add = [&](std::uint32_t n, const records::AssetRecords& pair) {
    // Each side is judged by its own company record, the old pair by the stored one and the new
    // pair by the changed one. A pair past the old end is compared with a blank.
    register_rules::Findings found =
        findings_of_change(register_rules::check_asset(stored(n), stored_company_, years),
                           register_rules::check_asset(pair, company_, years));
    out.insert(out.end(), std::make_move_iterator(found.begin()),
               std::make_move_iterator(found.end()));
  };
  if (asset_rules_follow(company_, stored_company_)) {
    for (std::uint32_t n = 1; n <= count_; ++n) add(n, asset(n));
  } else {
    for (const auto& [n, pair] : changed_) add(n, pair);
  }
  return out;
}

bool RegisterEdit::changes_anything() {
  if (company_ != stored_company_ || count_ != stored_count_) return true;
  for (const auto& [n, pair] : changed_) {
    // A put pair equal to the stored one is no change.
    if (stored(n) != pair) return true;
  }
  return false;
}

void RegisterEdit::flush() {
  records::MasterFiles& masters = files_->masters;
  const records::AssetRecords blank = records::AssetRecords::blank();
  // The map runs in rising record order, which the gap filling needs: with 10 stored and 13 and 15
  // put, it writes 11 and 12 blank, 13, 14 blank, then 15.
  for (const auto& [n, pair] : changed_) {
    if (n <= stored_count_) {
      if (stored(n) != pair) masters.write(n, pair);
      continue;
    }
    // Past the end: the numbers between stay blank, as never used.
    for (std::uint32_t gap = stored_count_ + 1; gap < n; ++gap) masters.write(gap, blank);
    masters.write(n, pair);
    stored_count_ = n;
  }
  changed_.clear();
}

void RegisterEdit::commit() {
  flush();
  records::MasterFiles& masters = files_->masters;
  const records::AssetRecords blank = records::AssetRecords::blank();
  for (std::uint32_t n = stored_count_ + 1; n <= count_; ++n) masters.write(n, blank);
  stored_count_ = count_;
  masters.close();
  // The master files are closed before the company record is written, so a failure there leaves
  // the old company record in place.
  if (company_ != stored_company_) {
    auto file = session_->open_company();
    file->write(1, company_.bytes());
    file->close();
    stored_company_ = company_;
  }
  // Reached only when the writes and closes above succeeded, since an exception leaves earlier.
  session_->end();
}

}  // namespace veldar::tools
