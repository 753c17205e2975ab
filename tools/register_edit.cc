#include "tools/register_edit.h"

#include <memory>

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
  for (const records::FieldDef* field : {&f::low_asset_number, &f::high_asset_number, &f::book_kept}) {
    if (a.text(*field) != b.text(*field)) return true;
  }
  return false;
}

}  // namespace

std::string five_digit_number(long asset_number) {
  std::string digits = std::to_string(asset_number);
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), '0') + digits;
}

struct RegisterEdit::Files {
  records::MasterFiles masters;
};

RegisterEdit::RegisterEdit(std::string folder) : folder_(std::move(folder)) {
  for (const char* name : {DataFolder::kCompanyFile, DataFolder::kMaster1File, DataFolder::kMaster2File}) {
    if (!DataFolder::exists(folder_, name)) {
      throw RegisterError(folder_ + ": no " + name + " (not the folder of a data diskette)");
    }
  }
  stored_company_ = DataFolder::read_company(folder_);
  company_ = stored_company_;
  files_ = std::make_unique<Files>(Files{DataFolder::open_masters(folder_)});
  stored_count_ = files_->masters.record_count();
  count_ = stored_count_;
}

RegisterEdit::~RegisterEdit() = default;

records::AssetRecords RegisterEdit::asset(std::uint32_t record_number) {
  if (auto it = changed_.find(record_number); it != changed_.end()) return it->second;
  return stored(record_number);
}

records::AssetRecords RegisterEdit::stored(std::uint32_t record_number) {
  if (auto it = read_.find(record_number); it != read_.end()) return it->second;
  if (record_number == 0 || record_number > stored_count_) return records::AssetRecords::blank();
  records::AssetRecords pair = files_->masters.read(record_number);
  read_.emplace(record_number, pair);
  return pair;
}

std::uint32_t RegisterEdit::record_of(long asset_number) const {
  const auto place = records::record_number_for(static_cast<double>(asset_number), company_);
  if (place.check != records::AssetNumberCheck::kInRange) {
    throw RegisterError("asset " + five_digit_number(asset_number) + " lies outside this diskette's range " +
                        std::to_string(company_.low_asset_number()) + ".." +
                        std::to_string(company_.high_asset_number()));
  }
  return place.record_number;
}

void RegisterEdit::put_asset(std::uint32_t record_number, const records::AssetRecords& asset) {
  changed_[record_number] = asset;
  if (record_number > count_) count_ = record_number;
}

void RegisterEdit::put_company(const records::CompanyRecord& company) { company_ = company; }

void RegisterEdit::extend_to(std::uint32_t count) {
  if (count > count_) count_ = count;
}

register_rules::Findings RegisterEdit::check(const records::CenturyWindow& years) {
  register_rules::Findings out;
  if (company_ != stored_company_) out = register_rules::check_company(company_);
  const auto add = [&](const records::AssetRecords& pair) {
    register_rules::Findings found = register_rules::check_asset(pair, company_, years);
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  };
  if (asset_rules_follow(company_, stored_company_)) {
    for (std::uint32_t n = 1; n <= count_; ++n) add(asset(n));
  } else {
    for (const auto& [n, pair] : changed_) add(pair);
  }
  return out;
}

bool RegisterEdit::changes_anything() const {
  if (company_ != stored_company_ || count_ != stored_count_) return true;
  for (const auto& [n, pair] : changed_) {
    auto it = read_.find(n);
    if (it == read_.end() || it->second != pair) return true;
  }
  return false;
}

void RegisterEdit::commit() {
  records::MasterFiles& masters = files_->masters;
  for (const auto& [n, pair] : changed_) {
    if (n > stored_count_) break;
    if (stored(n) != pair) masters.write(n, pair);
  }
  const records::AssetRecords blank = records::AssetRecords::blank();
  for (std::uint32_t n = stored_count_ + 1; n <= count_; ++n) {
    auto it = changed_.find(n);
    masters.write(n, it == changed_.end() ? blank : it->second);
  }
  masters.close();
  if (company_ != stored_company_) {
    auto file = platform::PosixRecordFile::open(
        DataFolder::path_of(folder_, DataFolder::kCompanyFile), records::layout::kCompanySize);
    file->write(1, company_.bytes());
    file->close();
  }
}

}  // namespace veldar::tools
