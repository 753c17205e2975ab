/*
 * Shows one asset with its recorded disposal and takes the new values field by field. run() draws
 * the page once and then moves between fields as a small state machine; its working copy v starts
 * from the recorded disposal and keeps each accepted entry when the user steps back. Sales price
 * and recapture share amount_field() for editing, size limit and rounding. Nothing is stored here:
 * v goes to the caller only on the answer "Y", and ESC drops it. The asset is held by reference
 * and has to outlive the screen object.
 */
#include "disposal/vldisp_screen.h"

#include <string>

#include "common/records/fields.h"
#include "common/ui/picture_mask.h"
#include "disposal/compute/amounts.h"
#include "disposal/compute/date_checks.h"
#include "disposal/compute/holding.h"
#include "disposal/compute/recapture.h"
#include "disposal/vldisp_texts.h"

namespace veldar::disposal {

using compute::Message;

namespace {

constexpr int kDateWidth = 6;
constexpr int kDateKind = 4;
constexpr int kMethodKind = 0;
constexpr int kAmountKind = 3;
// These two rows place the dollar signs and amounts, while the labels take their rows from the
// texts; the two have to agree.
constexpr int kPriceRow = 18;
constexpr int kRecaptureRow = 20;

// Zero does not go through the mask but has a fixed text of its own.
std::string amount_shown(double amount) {
  return amount == 0 ? std::string(compute::kZeroAmountText)
                     : ui::format_number(texts::kAmountMask, amount);
}

// A date is a number in MMDDYY form without its leading zero: 31588 is shown as 031588, and 0, no
// disposal, as 000000.
std::string date_shown(long date) { return records::format_date(static_cast<double>(date)); }

}  // namespace

void DisposalScreen::show_amount(int row, double amount) {
  s_.put(row, texts::kAmountColumn, amount_shown(amount), Role::kHighlight);
}

void DisposalScreen::draw() {
  ui::clear_work_area(s_.pc.screen(), s_.colours);
  const records::CompanyRecord& c = s_.company;
  const records::MasterRecord1& first = asset_.records.first;
  const records::MasterRecord2& second = asset_.records.second;
  const auto value = [&](int row, int column, const std::string& text) {
    s_.put(row, column, text, Role::kHighlight);
  };
  s_.put(texts::kScreenCompanyRow, texts::kCompanyColumn, c.company_name());
  s_.put(texts::kScreenTitle, Role::kHighlight);

  s_.put(texts::kNumberLabel);
  value(5, texts::kNumberColumn, first.asset_number());
  s_.put(texts::kClassLabel);
  value(5, texts::kClassColumn, first.class_code());
  s_.put(texts::kDescriptionLabel);
  value(5, texts::kDescriptionColumn, first.description());

  s_.put(texts::kLocationLabel);
  value(7, texts::kLocationColumn, first.location_code());
  s_.put(7, texts::kCustom1LabelColumn,
         c.caption_custom_text_1() + std::string(texts::kCaptionEnd));
  value(7, texts::kCustom1Column, first.custom_text_1());
  s_.put(7, texts::kCustom2LabelColumn,
         c.caption_custom_text_2() + std::string(texts::kCaptionEnd));
  value(7, texts::kCustom2Column, first.custom_text_2());

  // An optional field is in use when its character (8 to 11) of the field
  // switches is "0".
  const std::string switches = c.field_switches();
  const std::string captions[4] = {c.caption_optional_field_1(), c.caption_optional_field_2(),
                                   c.caption_optional_field_3(), c.caption_optional_field_4()};
  const std::string values[4] = {second.optional_field_1(), second.optional_field_2(),
                                 second.optional_field_3(), second.optional_field_4()};
  for (std::size_t k = 0; k < 4; ++k) {
    // Characters 8 to 11 are indexes 7 to 10. With "00000000101" they read 0, 1, 0, 1, so fields 1
    // and 3 are drawn and 2 and 4 skipped. A field whose character is missing from a shorter text
    // counts as not in use.
    if (switches.size() <= 7 + k || switches[7 + k] != '0') continue;
    const texts::OptionalFieldColumns& at = texts::kOptionalColumns[k];
    s_.put(texts::kOptionalRow, at.label, captions[k]);
    s_.put(texts::kOptionalRow, at.colon, texts::kColon);
    value(texts::kOptionalRow, at.value, values[k]);
  }
  // The four switches are compared as one text: a single optional field in use is enough to move
  // the acquisition line down, as the optional fields take the row it would otherwise have.
  const int acquisition_row = switches.substr(7, 4) == texts::kNoOptionalFields
                                  ? texts::kAcquisitionRowWithoutOptional
                                  : texts::kAcquisitionRowWithOptional;
  s_.put(acquisition_row, texts::kAcquisitionLabelColumn, texts::kAcquisitionLabel);
  // The value starts right behind its label, so its column follows from the label's length: column
  // 3 plus 19 characters gives 22.
  value(acquisition_row,
        texts::kAcquisitionLabelColumn + static_cast<int>(texts::kAcquisitionLabel.size()),
        records::format_date(first.acquisition_date()));
  s_.put(acquisition_row, texts::kPropertyLabelColumn, texts::kPropertyLabel);
  value(acquisition_row,
        texts::kPropertyLabelColumn + static_cast<int>(texts::kPropertyLabel.size()),
        first.property_type());

  // An earlier disposal appears with its values and can be amended; run() starts its working copy
  // from the same source.
  const compute::DisposalValues recorded = compute::recorded_disposal(asset_.records);
  s_.put(texts::kDateLabel);
  value(texts::kDateLabel.row, texts::kDateColumn, date_shown(recorded.disposal_date));
  s_.put(texts::kMethodLabel);
  value(texts::kMethodLabel.row, texts::kMethodColumn, recorded.disposal_method);
  s_.put(texts::kPriceLabel);
  s_.put(kPriceRow, texts::kDollarColumn, texts::kDollar, Role::kHighlight);
  show_amount(kPriceRow, recorded.sales_price);
  s_.put(texts::kRecaptureLabel);
  s_.put(kRecaptureRow, texts::kDollarColumn, texts::kDollar, Role::kHighlight);
  show_amount(kRecaptureRow, recorded.itc_recapture);

  s_.put(texts::kKeyNames, Role::kHighlight);
  s_.put(texts::kExitWords);
  s_.put(texts::kPrevFieldWords);
  s_.put(texts::kNextFieldWords);
}

// Asks until an amount is accepted, or the field is left by ESC or backwards. In those two cases
// the value is a mere 0 that the caller must not store.
DisposalScreen::AmountAnswer DisposalScreen::amount_field(int row, double start) {
  for (;;) {
    const ui::EditResult r =
        s_.editor.edit(ui::Field{row, texts::kAmountColumn, compute::kAmountWidth, kAmountKind,
                                 compute::amount_start_text(start)});
    if (r.exit == ui::FieldExit::kEscape) return {true, false, 0};
    if (r.back()) return {false, true, 0};
    const double typed = records::basic_val(r.value);
    if (compute::too_large(typed)) {
      s_.blank(texts::kTooLarge.row, 1, texts::kLineBlanks);
      s_.sound(texts::kRefusedTone);
      s_.put(texts::kTooLarge, Role::kWarning);
      // The refused amount is dropped: the field opens again with the start value.
      continue;
    }
    const double rounded = compute::round_cents_half_up(typed);
    // Redrawn from the rounded number, so that the screen shows the amount that is returned and
    // not the digits as typed.
    show_amount(row, rounded);
    return {false, false, rounded};
  }
}

std::optional<compute::DisposalValues> DisposalScreen::run() {
  draw();
  // Read once, because the asset does not change while its screen is open.
  const compute::AssetDates dates = compute::asset_dates(asset_.records);
  compute::DisposalValues v = compute::recorded_disposal(asset_.records);
  Field field = Field::kDateWithHint;
  for (;;) {
    switch (field) {
      // Separate from kDate so that the hint is written only on arrival. A refused date goes back
      // to kDate alone; passing through here would wipe its warning at once.
      case Field::kDateWithHint:
        s_.blank(24, 1, texts::kLineBlanks);
        s_.blank(23, 1, texts::kLineBlanks);
        s_.put(texts::kDateHint, Role::kHighlight);
        field = Field::kDate;
        break;

      case Field::kDate: {
        const ui::EditResult r =
            s_.editor.edit(ui::Field{texts::kDateLabel.row, texts::kDateColumn, kDateWidth,
                                     kDateKind, date_shown(v.disposal_date)});
        if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
        // There is no field before the date, so the same field is asked again.
        if (r.back()) break;
        // Cleared after the entry and before the check: the old hint or warning goes, and a new
        // warning stays visible during the next edit.
        s_.blank(23, 1, texts::kLineBlanks);
        s_.blank(24, 1, texts::kLineBlanks);
        const double typed = records::basic_val(r.value);
        // Stored before the check, so a refused date is offered again for correction. It cannot
        // reach the later fields, as only kNone moves on.
        v.disposal_date = compute::date_number(typed);
        const Message check = compute::check_disposal_date(v.disposal_date, dates, s_.years);
        if (check == Message::kNone) {
          field = Field::kMethod;
          break;
        }
        s_.sound(texts::kRefusedTone);
        s_.put(check == Message::kBeforeAcquisition ? texts::kBeforeAcquisition
                                                    : texts::kBeforeFinalDeprecDate,
               Role::kWarning);
        break;
      }

      case Field::kMethod: {
        const ui::EditResult r = s_.editor.edit(ui::Field{
            texts::kMethodLabel.row, texts::kMethodColumn, 1, kMethodKind, v.disposal_method});
        if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
        if (r.back()) {
          // By way of the hint, which the accepted date had cleared.
          field = Field::kDateWithHint;
          break;
        }
        v.disposal_method = r.value;
        field = Field::kPrice;
        break;
      }

      case Field::kPrice: {
        const AmountAnswer a = amount_field(kPriceRow, v.sales_price);
        if (a.escaped) return std::nullopt;
        if (a.back) {
          field = Field::kMethod;
          break;
        }
        v.sales_price = a.value;
        field = Field::kRecapture;
        break;
      }

      case Field::kRecapture: {
        // Worked out anew on each arrival, since the date may have changed. The field therefore
        // opens with the proposal and not with the recorded recapture or one typed earlier. A
        // credit of 3,000 over 60 months, acquired in 1999 and disposed of in 2001, is two years
        // held: 60 %, offered as 1,800.00.
        const compute::RecaptureProposal proposal = compute::propose_recapture(
            compute::recapture_input(asset_.records, s_.company, v.disposal_date), s_.years);
        const AmountAnswer a = amount_field(kRecaptureRow, proposal.amount);
        if (a.escaped) return std::nullopt;
        if (a.back) {
          field = Field::kPrice;
          break;
        }
        v.itc_recapture = a.value;
        field = Field::kConfirm;
        break;
      }

      case Field::kConfirm: {
        s_.blank(24, 1, texts::kLineBlanks);
        s_.put(texts::kConfirmQuestion, Role::kHighlight);
        for (;;) {
          const ui::EditResult r = s_.editor.edit(
              ui::Field{texts::kConfirmQuestion.row, texts::kConfirmColumn, 1, 0, "Y"});
          if (r.exit == ui::FieldExit::kEscape) return std::nullopt;
          // Going back is not possible from the question; it is asked again, with "Y" as its start
          // value.
          if (r.back()) continue;
          if (r.value == "Y") return v;
          // Leaves only the inner loop. The date follows with the entries kept in v, so "N" means
          // correct and not discard.
          if (r.value == "N") break;
          s_.sound(texts::kRefusedTone);
          s_.put(texts::kPleaseEnterYOrN, Role::kWarning);
        }
        field = Field::kDateWithHint;
        break;
      }
    }
  }
}

}  // namespace veldar::disposal
