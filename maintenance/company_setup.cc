/*
 * Lets the user create or change the company record of the data drive in one pass: run() calls
 * open(), edit() and write() in that order and stops when either of the first two gives nothing to
 * go on with. open() sets new_diskette_ and stored_, on which the later steps depend: stored_ is
 * the record that changes are compared with, and new_diskette_ tells write() whether it must open
 * the files itself. edit() works on its own copy and calls refusal() at the confirmation, so the
 * session's company does not take the edited values before write().
 */
#include "maintenance/company_setup.h"

#include <algorithm>
#include <string>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/register/rule_codes.h"
#include "common/register/rules.h"
#include "common/ui/frame.h"
#include "maintenance/company_fields.h"
#include "maintenance/field_messages.h"
#include "maintenance/register_writes.h"
#include "maintenance/vlmast_steps.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace {

using register_rules::Finding;
using register_rules::Findings;
using register_rules::Rule;
using register_rules::Severity;
namespace cf = records::company_fields;

const ui::PlacedText* hint_text(CompanyHint hint) {
  switch (hint) {
    case CompanyHint::kKept:
      return &texts::kKeptHint;
    case CompanyHint::kUsed:
      return &texts::kUsedHint;
    case CompanyHint::kWholeDollars:
      return &texts::kWholeDollarsHint;
    case CompanyHint::kEndOfLife:
      return &texts::kEndOfLifeHint;
    case CompanyHint::kNone:
      break;
  }
  return nullptr;
}

// Changes only a to z, whatever the locale, so that a typed y or n passes the comparison with Y
// and N.
std::string capital(std::string value) {
  for (char& c : value) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return value;
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// On 80 columns a text of 20 characters starts at (80 - 20) / 2 + 1 = 31. A text wider than the
// screen would give a column below 1, hence the lower bound.
int centred(std::string_view text) {
  return std::max(1, (platform::kScreenColumns - static_cast<int>(text.size())) / 2 + 1);
}

// The index of the screen's field that edits `rule_field` (and `index`, for
// the books kept and the switches).
std::size_t field_index(std::string_view rule_field, int index = 0) {
  const auto fields = company_fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].rule_field == rule_field && (index == 0 || fields[i].index == index)) return i;
  }
  // A name without a field on this screen gives the first field, so edit() gets a usable index in
  // that case too.
  return 0;
}

// The findings to show as `field` is left. The lowest number is judged
// against the highest when the highest is left, which comes after it.
Findings findings_on_leaving(const records::CompanyRecord& company, const CompanyField& field) {
  Findings out;
  for (Finding& f : register_rules::check_company(company)) {
    const Rule rule = register_rules::rule_of(f);
    // With a range of 1 to 100, a new lowest number of 500 is not reported against the highest as
    // its field is left, so the user can go on and raise the highest; leaving that one at 100 then
    // shows the finding.
    const bool here = field.rule_field == "high_asset_number"
                          ? f.field == field.rule_field || rule == Rule::kLowAboveHigh
                          : f.field == field.rule_field && rule != Rule::kLowAboveHigh;
    if (here) out.push_back(std::move(f));
  }
  return out;
}

bool range_or_books_changed(const records::CompanyRecord& a, const records::CompanyRecord& b) {
  for (const records::FieldDef* f :
       {&cf::low_asset_number, &cf::high_asset_number, &cf::book_kept}) {
    if (a.text(*f) != b.text(*f)) return true;
  }
  return false;
}

}  // namespace

void CompanySetup::run() {
  const Start start = open();
  if (start == Start::kLeave) return;
  const std::optional<records::CompanyRecord> confirmed =
      edit(start == Start::kNew ? new_company() : stored_);
  if (!confirmed) return;
  write(*confirmed);
  const std::string name = trimmed(confirmed->company_name());
  const ui::PlacedText& done = new_diskette_ ? texts::kDisketteSetUp : texts::kCompanyWritten;
  const std::string line = std::string(done.text) + name;
  const std::string range =
      std::string(texts::kSetUpRange.text) + five_digits(confirmed->low_asset_number()) +
      std::string(texts::kRangeJoin) + five_digits(confirmed->high_asset_number());
  ui::draw_frame(s_.pc.screen(), s_.colours);
  s_.put(done.row, centred(line), line, Role::kHighlight);
  s_.put(texts::kSetUpRange.row, centred(range), range);
  s_.put(texts::kBackKeyLine);
  s_.pc.keyboard().wait_key();
}

CompanySetup::Start CompanySetup::open() {
  auto& files = s_.pc.files();
  const std::string drive = s_.block.data_drive();
  const std::string name = drive + std::string(diskette::kCompanyFileName);
  bool exists = s_.perform(steps::kOpenCompany, [&] { return files.exists(name); });
  if (exists) {
    auto file = s_.perform(steps::kOpenCompany,
                           [&] { return files.open_records(name, records::layout::kCompanySize); });
    if (file->record_count() == 0) {
      // An empty company file is no company: it goes, as the programs do it.
      file.reset();
      s_.perform(steps::kDeleteEmptyCompany, [&] { files.remove(name); });
      exists = false;
    } else {
      s_.company_file = std::move(file);
    }
  }
  const auto open_masters = [&] {
    auto first = s_.perform(steps::kOpenMaster1, [&] {
      return files.open_records(drive + std::string(texts::kMaster1File),
                                records::MasterRecord1::kSize);
    });
    auto second = s_.perform(steps::kOpenMaster2, [&] {
      return files.open_records(drive + std::string(texts::kMaster2File),
                                records::MasterRecord2::kSize);
    });
    s_.masters.emplace(std::move(first), std::move(second));
  };
  if (exists) {
    stored_ = s_.perform(steps::kReadCompany,
                         [&] { return diskette::read_company_record(*s_.company_file); });
    if (!diskette::conversion_accepted(ui::ProgramId::kVlmast, stored_)) {
      diskette::show_not_converted(s_.pc, s_.colours, ui::ProgramId::kVlmast);
      return Start::kLeave;
    }
    s_.company = stored_;
    open_masters();
    return Start::kExisting;
  }
  new_diskette_ = true;
  const bool masters_there = s_.perform(
      steps::kOpenMaster1, [&] { return files.exists(drive + std::string(texts::kMaster1File)); });
  if (masters_there) {
    open_masters();
    const bool assets = holds_assets();
    // write() opens the master files again itself, after it has made and entered any company
    // directory, so this pair is given up whatever holds_assets() found.
    s_.masters.reset();
    if (assets) {
      const std::string message = framed(texts::messages::kAssetsWithoutCompany.number,
                                         texts::messages::kAssetsWithoutCompany.text);
      ui::draw_frame(s_.pc.screen(), s_.colours);
      s_.sound(texts::kRefusedTone);
      s_.put(10, centred(message), message, Role::kWarning);
      s_.put(texts::kBackKeyLine);
      s_.pc.keyboard().wait_key();
      return Start::kLeave;
    }
  }
  return Start::kNew;
}

// Needs s_.masters to be open. Reads from record 1 and stops at the first pair in use; empty
// files, or files of blank pairs alone, give false.
bool CompanySetup::holds_assets() {
  for (std::uint32_t n = 1; n <= s_.masters->record_count(); ++n) {
    const records::AssetRecords pair =
        s_.perform(steps::kReadAsset, [&] { return s_.read_asset(n); });
    if (!register_rules::never_used(pair)) return true;
  }
  return false;
}

void CompanySetup::draw(const records::CompanyRecord& company) {
  ui::draw_frame(s_.pc.screen(), s_.colours);
  s_.put(texts::kCompanyTitle, Role::kHighlight);
  if (new_diskette_) s_.put(texts::kNewDiskette, Role::kHighlight);
  s_.put(texts::kBooksKeptTitle);
  s_.put(texts::kCaptionsTitle);
  for (const CompanyField& f : company_fields()) {
    s_.put(f.place.row, f.place.label_column, f.place.label);
    s_.put(f.place.row, f.place.column, start_text(company, f), Role::kHighlight);
  }
  s_.put(texts::kKeyNames, Role::kHighlight);
  s_.put(texts::kExitWords);
  s_.put(texts::kPrevFieldWords);
  s_.put(texts::kNextFieldWords);
}

std::optional<std::size_t> CompanySetup::refusal(const records::CompanyRecord& company) {
  for (const Finding& f : register_rules::check_company(company)) {
    if (f.severity != Severity::kRefused) continue;
    s_.show_message(message_text(f), true);
    return field_index(f.field);
  }
  // On a new diskette stored_ was never read, and open() went on only when it found no asset
  // there, so the comparisons below have nothing to work on.
  if (new_diskette_) return std::nullopt;
  const auto show = [&](const texts::Message& m) {
    s_.show_message(framed(m.number, m.text), true);
  };
  // An asset's record is its number less the lowest number, plus 1: with a lowest of 100, asset
  // 105 is record 6, and a lowest of 90 would make record 6 stand for 95. The files are scanned
  // only if the lowest number differs.
  if (company.low_asset_number() != stored_.low_asset_number() && holds_assets()) {
    show(texts::messages::kLowNumberFixed);
    return field_index("low_asset_number");
  }
  if (!range_or_books_changed(company, stored_)) return std::nullopt;
  // What the change brings on the assets of the diskette: a number outside
  // the range, a book newly kept whose fields its rules refuse.
  for (std::uint32_t n = 1; n <= s_.masters->record_count(); ++n) {
    const records::AssetRecords pair =
        s_.perform(steps::kReadAsset, [&] { return s_.read_asset(n); });
    if (register_rules::never_used(pair)) continue;
    // The asset is judged under the old and the new company record, and only refusals that the old
    // one did not give count. A fault the asset had before therefore does not block an unrelated
    // change of the company.
    const Findings before = register_rules::check_asset(pair, stored_, s_.years);
    for (const Finding& f : register_rules::check_asset(pair, company, s_.years)) {
      if (f.severity != Severity::kRefused ||
          std::find(before.begin(), before.end(), f) != before.end()) {
        continue;
      }
      // With an asset present, a changed lowest number was already refused above, so a number
      // newly outside the range can only lie above the highest.
      if (register_rules::rule_of(f) == Rule::kAssetNumberOutsideRange) {
        show(texts::messages::kAssetAboveRange);
        return field_index("high_asset_number");
      }
      s_.show_message(message_text(f), true);
      return field_index("book_kept", f.book);
    }
  }
  return std::nullopt;
}

std::optional<records::CompanyRecord> CompanySetup::edit(const records::CompanyRecord& start) {
  records::CompanyRecord company = start;
  const auto fields = company_fields();
  std::size_t i = 0;
  draw(company);
  for (;;) {
    const CompanyField& field = fields[i];
    s_.blank(texts::kHintRow, 1, texts::kLineBlanks);
    if (const ui::PlacedText* hint = hint_text(field.hint)) s_.put(*hint, Role::kHighlight);
    const std::string begin = start_text(company, field);
    const ui::EditResult r = s_.editor.edit(
        ui::Field{field.place.row, field.place.column, field.width, field.kind, begin});
    s_.blank(texts::kHintRow, 1, texts::kLineBlanks);
    if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
    // Going back skips apply(), so what was typed in this field does not reach the record; at the
    // first field the same field is edited again.
    if (r.back()) {
      if (i > 0) --i;
      continue;
    }
    const std::string value = field.yes_no ? capital(r.value) : r.value;
    // A field left as it began passes even if its text is neither Y nor N; the rules below still
    // judge the record.
    if (field.yes_no && value != begin && value != "Y" && value != "N") {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
      continue;
    }
    // begin goes along so that apply() can leave the record's bytes alone when nothing was
    // changed. The field is then put again from the record, which shows a typed y as Y.
    apply(company, field, begin, value);
    s_.put(field.place.row, field.place.column, start_text(company, field), Role::kHighlight);
    const Findings found = findings_on_leaving(company, field);
    const auto refused = std::find_if(found.begin(), found.end(), [](const Finding& f) {
      return f.severity == Severity::kRefused;
    });
    if (refused != found.end()) {
      // The refused value stays in the record and the same field is edited again. Going back can
      // still leave it that way, as that path checks nothing, so refusal() has to check the whole
      // record later.
      s_.show_message(message_text(*refused), true);
      continue;
    }
    if (found.empty()) {
      s_.blank(texts::kMessageRow, 1, texts::kMessageWidth);
    } else {
      s_.show_message(message_text(found.front()), false);
    }
    if (++i < fields.size()) continue;

    // The confirmation, as the disposal asks it.
    s_.blank(texts::kMessageRow, 1, texts::kLineBlanks);
    s_.put(texts::kConfirmQuestion, Role::kHighlight);
    for (;;) {
      const ui::EditResult answer =
          s_.editor.edit(ui::Field{texts::kConfirmQuestion.row, texts::kConfirmColumn, 1, 0, "Y"});
      if (answer.exit == ui::FieldExit::kEscape) return std::nullopt;
      if (answer.back()) continue;
      const std::string yes_no = capital(answer.value);
      if (yes_no == "N") {
        // N asks for another round, not for a reset: company keeps the values entered so far, and
        // editing starts at the first field.
        i = 0;
        draw(company);
        break;
      }
      if (yes_no != "Y") {
        s_.sound(texts::kRefusedTone);
        s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
        continue;
      }
      const std::optional<std::size_t> back = refusal(company);
      if (!back) return company;
      // Back to the refused field; its message stays on row 24.
      i = *back;
      break;
    }
  }
}

void CompanySetup::write(const records::CompanyRecord& company) {
  auto& files = s_.pc.files();
  const std::string drive = s_.block.data_drive();
  if (new_diskette_) {
    if (s_.directory.used()) {
      // The company's directory on the new diskette: made, then entered.
      s_.perform(steps::kMakeDirectory, [&] {
        s_.directory.leave();
        files.make_directory(drive + s_.block.data_directory());
        s_.directory.enter();
      });
    }
    auto first = s_.perform(steps::kOpenMaster1, [&] {
      return files.open_records(drive + std::string(texts::kMaster1File),
                                records::MasterRecord1::kSize);
    });
    auto second = s_.perform(steps::kOpenMaster2, [&] {
      return files.open_records(drive + std::string(texts::kMaster2File),
                                records::MasterRecord2::kSize);
    });
    s_.masters.emplace(std::move(first), std::move(second));
    // A stop after this and before the record is written can leave an empty COMPANY1.VLD, which
    // open() deletes the next time.
    s_.company_file = s_.perform(steps::kOpenCompany, [&] {
      return files.open_records(drive + std::string(diskette::kCompanyFileName),
                                records::layout::kCompanySize);
    });
  }
  // The master files follow a new or changed range; a change of captions
  // or options leaves them as they are.
  const bool range_changed =
      new_diskette_ || company.text(cf::low_asset_number) != stored_.text(cf::low_asset_number) ||
      company.text(cf::high_asset_number) != stored_.text(cf::high_asset_number);
  // Both ends count: 100 to 250 needs 250 - 100 + 1 = 151 pairs. An unchanged range gives 0, for
  // which no pair is added; a narrower range adds none and does not shorten the files.
  const long count =
      range_changed ? company.high_asset_number() - company.low_asset_number() + 1 : 0;
  s_.pc.register_log().begin_operation(new_diskette_ ? "company set up" : "company change", "{}");
  s_.perform(steps::kWriteCompany, [&] {
    // A negative count cast to unsigned would ask for billions of pairs, so it is raised to 0
    // first.
    write_company_records(*s_.company_file, company, *s_.masters,
                          static_cast<std::uint32_t>(std::max(count, 0L)));
  });
  s_.pc.register_log().end_operation();
  s_.company = company;
}

}  // namespace veldar::maintenance
