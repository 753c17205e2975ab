/*
 * Runs the entry form for one asset: it draws the screens, edits one field at a time and hands
 * back a result with either the edited records or the ones it began with. run() is the loop; each
 * typed value goes through apply() into asset_, then relayout(), draw_values() and check_field()
 * bring screen and messages in line with it. The position at_ picks the field for the next turn,
 * so confirm() and relayout() steer the loop by changing it. Past the last field, or on a browse
 * key after a change, confirm() asks and judges the whole asset. The browse keys are armed while
 * fields are edited and disarmed for the question and on return.
 */
#include "maintenance/asset_form.h"

#include <algorithm>
#include <string>

#include "common/records/fields.h"
#include "common/register/rule_codes.h"
#include "common/register/rules.h"
#include "common/ui/frame.h"
#include "maintenance/field_messages.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

namespace {

namespace keys = platform::keys;
using register_rules::Finding;
using register_rules::Findings;
using register_rules::Rule;
using register_rules::Severity;

const ui::PlacedText* hint_text(Hint hint) {
  switch (hint) {
    case Hint::kDate:
      return &texts::kDateHint;
    case Hint::kMonth:
      return &texts::kMonthHint;
    case Hint::kProperty:
      return &texts::kPropertyHint;
    case Hint::kMethod:
      return &texts::kMethodHint;
    case Hint::kFlag:
      return &texts::kFlagHint;
    case Hint::kSwitch:
      return &texts::kSwitchHint;
    case Hint::kAdjustment:
      return &texts::kAdjustmentHint;
    case Hint::kNone:
      break;
  }
  return nullptr;
}

// Values and column positions are not compared: a difference in those alone does not count as a
// new layout.
bool same_layout(const std::vector<FormScreen>& a, const std::vector<FormScreen>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].fields.size() != b[i].fields.size()) return false;
    for (std::size_t j = 0; j < a[i].fields.size(); ++j) {
      const ScreenField& x = a[i].fields[j];
      const ScreenField& y = b[i].fields[j];
      if (x.id != y.id || x.book != y.book || x.label != y.label || x.row != y.row) return false;
    }
  }
  return true;
}

void keep_if(Findings& found, bool (*keep)(const Finding&)) {
  found.erase(
      std::remove_if(found.begin(), found.end(), [keep](const Finding& f) { return !keep(f); }),
      found.end());
}

// Only a to z are changed; digits, blanks and other characters pass as they are.
std::string capital(std::string value) {
  for (char& c : value) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return value;
}

}  // namespace

// asset_ takes a copy before the parameter is moved into initial_. asset_ is then edited, while
// initial_ stays as the measure of change and as what a cancelled form returns.
AssetForm::AssetForm(Session& session, records::AssetRecords asset, bool added)
    : s_(session), asset_(asset), initial_(std::move(asset)), added_(added) {
  screens_ = form_screens(asset_, s_.company, s_.block.short_years_enabled());
}

void AssetForm::draw() {
  auto& screen = s_.pc.screen();
  ui::draw_frame(screen, s_.colours);
  const FormScreen& shown = screens_[at_.screen];
  s_.put(texts::kCompanyRow, texts::kCompanyColumn, s_.company.company_name());
  s_.put(added_ ? texts::kAddTitle : texts::kChangeTitle, Role::kHighlight);
  s_.put(texts::kNumberLabel);
  s_.put(texts::kNumberLabel.row, texts::kNumberValueColumn, asset_.first.asset_number(),
         Role::kHighlight);
  if (shown.book == 0) {
    s_.put(texts::kStatusLabel);
    s_.put(texts::kStatusLabel.row, texts::kStatusColumn, asset_.first.status(), Role::kHighlight);
    s_.put(texts::kDisposalDateLabel);
    s_.put(texts::kDisposalDateLabel.row, texts::kDisposalDateColumn,
           records::format_date(asset_.first.disposal_date()), Role::kHighlight);
    if (asset_.first.leased()) {
      s_.put(texts::kLeased, Role::kHighlight);
    } else {
      std::string names;
      for (const std::string& name : kept_book_names(s_.company)) {
        names += (names.empty() ? "" : std::string(texts::kBooksKeptJoin)) + name;
      }
      s_.put(texts::kBooksKeptLabel);
      s_.put(texts::kBooksKeptLabel.row, texts::kBooksKeptColumn, names, Role::kHighlight);
    }
  } else {
    s_.put(texts::kBookDescriptionLabel);
    s_.put(texts::kBookDescriptionLabel.row, texts::kBookDescriptionColumn,
           asset_.first.description(), Role::kHighlight);
    const std::string title = book_title(s_.company, shown.book);
    // Centres the title in 1-based columns: on 80 columns a title of 20 characters starts at (80 -
    // 20) / 2 + 1 = 31.
    s_.put(texts::kBookTitleRow,
           (platform::kScreenColumns - static_cast<int>(title.size())) / 2 + 1, title,
           Role::kHighlight);
    s_.put(texts::kMonthsWord);
  }
  for (const ScreenField& f : shown.fields) {
    s_.put(f.row, f.label_column, f.label);
    // Column 0 means that the label has no colon.
    if (f.colon_column != 0) s_.put(f.row, f.colon_column, texts::kColon);
  }
  draw_values();
  for (const ui::PlacedText& key : texts::kAssetKeyNames) s_.put(key, Role::kHighlight);
  for (const ui::PlacedText& words : texts::kAssetKeyWords) s_.put(words);
}

// Writes the values without labels or frame, which is enough after a change that leaves the layout
// alone.
void AssetForm::draw_values() {
  for (const ScreenField& f : screens_[at_.screen].fields) {
    s_.put(f.row, f.column, start_text(asset_, f.id, f.book), Role::kHighlight);
  }
}

void AssetForm::show_hint(Hint hint) {
  s_.blank(texts::kHintRow, 1, texts::kLineBlanks);
  if (const ui::PlacedText* text = hint_text(hint)) s_.put(*text, Role::kHighlight);
}

// A typed value can change which fields the form has, so the layout is built anew after each one
// and redrawn if it differs. The position is kept by index and cut to the new sizes: field 9 of a
// screen that now has 6 fields becomes 5. This needs at least one screen, and at least one field
// on each, since size() - 1 would wrap at zero.
void AssetForm::relayout() {
  std::vector<FormScreen> now = form_screens(asset_, s_.company, s_.block.short_years_enabled());
  if (same_layout(now, screens_)) return;
  screens_ = std::move(now);
  at_.screen = std::min(at_.screen, screens_.size() - 1);
  at_.field = std::min(at_.field, screens_[at_.screen].fields.size() - 1);
  draw();
}

// Asks the rules for the field just left, then drops findings that would come too early and adds
// those filed under the disposal date, so that the user hears of them at the date that causes
// them.
Findings AssetForm::findings_on_leaving(const ScreenField& field) const {
  const RuleField rf = rule_field(field.id, field.book);
  Findings found =
      register_rules::check_asset_field(asset_, s_.company, s_.years, rf.book, rf.field);
  switch (field.id) {
    case FieldId::kMethod:
      // The life follows the method: judged with it when the life is left.
      keep_if(found, [](const Finding& f) {
        return !register_rules::is_life_rule(register_rules::rule_of(f));
      });
      break;
    case FieldId::kLifeYears:
      keep_if(found, [](const Finding& f) {
        // The life rules are held back here too, along with findings filed under another field.
        // The months, edited as a field of their own, take the default case and are not filtered.
        return f.field == "life_years" && !register_rules::is_life_rule(register_rules::rule_of(f));
      });
      break;
    case FieldId::kAcquisitionDate:
    case FieldId::kLastDepDate: {
      const Rule tied = field.id == FieldId::kAcquisitionDate
                            ? Rule::kDisposalBeforeAcquisition
                            : Rule::kDisposalBeforeFinalDepreciation;
      // For books 4 and 5 the disposal date is not consulted.
      if (field.id == FieldId::kLastDepDate && field.book > 3) break;
      for (Finding& f :
           register_rules::check_asset_field(asset_, s_.company, s_.years, 0, "disposal_date")) {
        if (register_rules::rule_of(f) == tied) found.push_back(std::move(f));
      }
      break;
    }
    default:
      break;
  }
  return found;
}

// Returns false only for a refusal, which keeps the user on the field; the first refusal is shown
// even when milder findings precede it. With no refusal the first finding is shown and the user
// moves on. With none at all the message row is cleared, so an earlier message does not linger.
bool AssetForm::check_field(const ScreenField& field) {
  const Findings found = findings_on_leaving(field);
  for (const Finding& f : found) {
    if (f.severity == Severity::kRefused) {
      s_.show_message(message_text(f), true);
      return false;
    }
  }
  if (!found.empty()) {
    s_.show_message(message_text(found.front()), false);
  } else {
    s_.blank(texts::kMessageRow, 1, texts::kMessageWidth);
  }
  return true;
}

// Gives the first match in screen order. A finding on a number the books share carries book 0, so
// adjustment_flags_123 leads to the first book screen that has such a field. The two disposal
// rules lead to the acquisition date and to the first last-depreciation date. With no match the
// result is the default Place, the same one an N in confirm() goes to.
AssetForm::Place AssetForm::place_of(const Finding& finding) const {
  const Rule rule = register_rules::rule_of(finding);
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    for (std::size_t j = 0; j < screens_[i].fields.size(); ++j) {
      const ScreenField& f = screens_[i].fields[j];
      const RuleField rf = rule_field(f.id, f.book);
      const bool here =
          (rf.field == finding.field && rf.book == finding.book) ||
          (rule == Rule::kDisposalBeforeAcquisition && f.id == FieldId::kAcquisitionDate) ||
          (rule == Rule::kDisposalBeforeFinalDepreciation && f.id == FieldId::kLastDepDate);
      if (here) return {i, j};
    }
  }
  return {};
}

AssetForm::Confirmation AssetForm::confirm() {
  s_.disarm_browse_keys();
  show_hint(Hint::kNone);
  s_.blank(texts::kMessageRow, 1, texts::kLineBlanks);
  s_.put(texts::kConfirmQuestion, Role::kHighlight);
  Confirmation answer = Confirmation::kBack;
  for (;;) {
    const ui::EditResult r =
        s_.editor.edit(ui::Field{texts::kConfirmQuestion.row, texts::kConfirmColumn, 1, 0, "Y"});
    if (r.exit == ui::FieldExit::kEscape) {
      answer = Confirmation::kCancelled;
      break;
    }
    // There is no field to go back to from the question, so it is asked again.
    if (r.back()) continue;
    const std::string value = capital(r.value);
    if (value == "N") {
      at_ = {};
      break;
    }
    if (value != "Y") {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
      continue;
    }
    // Every rule once more: a value may have been refused and left with
    // SHIFT-TAB, or judged against a field entered after it.
    const Findings all = register_rules::check_asset(asset_, s_.company, s_.years);
    // Only refusals stop the asset here; milder findings let it be confirmed.
    const auto refused = std::find_if(
        all.begin(), all.end(), [](const Finding& f) { return f.severity == Severity::kRefused; });
    if (refused == all.end()) {
      answer = Confirmation::kConfirmed;
      break;
    }
    at_ = place_of(*refused);
    draw();
    s_.show_message(message_text(*refused), true);
    s_.arm_browse_keys();
    // Returns here because the shared ending draws the form again for kBack, after the message has
    // been put up.
    return Confirmation::kBack;
  }
  s_.arm_browse_keys();
  if (answer == Confirmation::kBack) draw();
  return answer;
}

FormResult AssetForm::run() {
  draw();
  s_.arm_browse_keys();
  for (;;) {
    // A copy, since relayout() may replace screens_ while this field is still needed for the
    // check.
    const ScreenField field = current();
    const FieldEntry entry = entry_of(field.id);
    show_hint(entry.hint);
    const std::string start = start_text(asset_, field.id, field.book);
    const ui::EditResult r =
        s_.editor.edit(ui::Field{field.row, field.column, entry.width, entry.kind, start});
    show_hint(Hint::kNone);
    switch (r.exit) {
      case ui::FieldExit::kEscape:
        s_.disarm_browse_keys();
        return {FormEnd::kCancelled, initial_, std::nullopt};
      case ui::FieldExit::kTrap: {
        const FormEnd move = *r.trap == keys::kF9 ? FormEnd::kPrevious : FormEnd::kNext;
        // Compared by value: a change typed and then undone counts as none, and the form is left
        // without a question.
        if (asset_ == initial_) {
          s_.disarm_browse_keys();
          return {move, initial_, std::nullopt};
        }
        const Confirmation c = confirm();
        if (c == Confirmation::kCancelled) {
          s_.disarm_browse_keys();
          return {FormEnd::kCancelled, initial_, std::nullopt};
        }
        if (c == Confirmation::kConfirmed) {
          s_.disarm_browse_keys();
          // The wanted direction travels with the confirmed records, so the caller can store them
          // and then move on.
          return {FormEnd::kConfirmed, asset_, move};
        }
        continue;
      }
      case ui::FieldExit::kBack:
        // Going back applies and checks nothing. From the first field of a screen it leads to the
        // last field of the screen before; on the very first field it stays put.
        if (at_.field > 0) {
          --at_.field;
        } else if (at_.screen > 0) {
          --at_.screen;
          at_.field = screens_[at_.screen].fields.size() - 1;
          draw();
        }
        continue;
      case ui::FieldExit::kLeft:
        break;
    }
    const std::string value = entry.capital ? capital(r.value) : r.value;
    // An unchanged value passes even if it is neither Y nor N, so a record that holds something
    // else does not trap the user on the field.
    if (entry.yes_no && value != start && value != "Y" && value != "N") {
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
      continue;
    }
    // The value goes in before it is judged, because the rules read asset_. A refused value
    // therefore stays in the records and is the start text of the next turn; leaving it untouched
    // brings the same check again.
    apply(asset_, field.id, field.book, start, value);
    relayout();
    // One entry can change another: a Y for the adjustment fills an empty adjustment month from
    // the last depreciation month, such as 1288.
    draw_values();
    if (!check_field(field)) continue;
    if (at_.field + 1 < screens_[at_.screen].fields.size()) {
      ++at_.field;
      continue;
    }
    if (at_.screen + 1 < screens_.size()) {
      ++at_.screen;
      at_.field = 0;
      draw();
      continue;
    }
    // On kBack the loop goes on from wherever confirm() left at_: the first place after an N, or
    // the refused field.
    const Confirmation c = confirm();
    if (c == Confirmation::kConfirmed) {
      s_.disarm_browse_keys();
      return {FormEnd::kConfirmed, asset_, std::nullopt};
    }
    if (c == Confirmation::kCancelled) {
      s_.disarm_browse_keys();
      return {FormEnd::kCancelled, initial_, std::nullopt};
    }
  }
}

}  // namespace veldar::maintenance
