/*
 * Paints one asset record on the session's screen and steps through the company's books for it.
 * show() stores the asset, draws what both layouts have in common, then branches: a leased asset
 * gets the lease area, another gets its first kept book. next_books() and show_book() later redraw
 * just the book part from that stored asset, so show() has to come before them. shown_ is the
 * state they share: 0 to 4 for a book, kBookCount once ENTER has found no further one.
 */
#include "utilities/asset_display.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "common/methods/tax_law.h"
#include "common/records/fields.h"
#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"

namespace veldar::utilities {

namespace t = texts;
using records::BookNumber;

namespace {

constexpr int kBookCount = 5;

// Indexes here count from 0 and book numbers from 1, so index 3 becomes book number 4. The cast
// checks nothing; the index must already be 0 to 4.
BookNumber book_number(int index) { return static_cast<BookNumber>(index + 1); }

// Only blanks at the end go. Left in, the padding of a stored name would be spread out with the
// letters and pull the centred title to the left.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// An empty code, a longer one or a single blank gives false whatever the list of methods holds.
bool section_179_method(const std::string& method_code) {
  return method_code.size() == 1 && method_code[0] != ' ' &&
         t::kSection179Methods.find(method_code[0]) != std::string_view::npos;
}

// The flag asks for the special allowance.
bool asks_for_allowance(const std::string& flag) {
  // The length is tested first because flag[0] is looked up next; an empty flag asks for nothing.
  if (flag.size() != 1) return false;
  const methods::FlagKind kind = methods::book_flag(flag[0]).kind;
  return kind == methods::FlagKind::kAllowanceByDate ||
         kind == methods::FlagKind::kAllowanceAtRate ||
         kind == methods::FlagKind::kAutomobileWithAllowance;
}

std::string amount(double value) { return ui::format_number(t::kAmountMask, value); }

// A number as STR$ gave it for a single-precision value, without the sign blank.
std::string single_digits(double value) {
  // Narrowing to float first limits the value to single precision, about seven significant digits.
  // Whole values below 10,000,000 print with no point or exponent, so 1067 gives "1067"; the rest
  // take %.7g, so 1066.5 gives "1066.5".
  const float v = static_cast<float>(value);
  char text[32];
  if (std::floor(v) == v && std::fabs(v) < 1e7F) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
  } else {
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  }
  return text;
}

}  // namespace

std::string spaced_book_title(std::string_view name) {
  // Each character of the name takes two columns: "STATE" becomes " S T A T E" before the books
  // word is added.
  std::string title;
  for (char c : trimmed(std::string(name))) {
    title += ' ';
    title += c;
  }
  return title + std::string(t::kBooksWord);
}

int book_title_column(std::string_view title) {
  // A title of 23 characters leaves 10 columns over and starts 5 to the right of kBookTitleColumn.
  // An odd remainder loses its half: 24 characters leave 9 and shift the start by 4.
  return t::kBookTitleColumn + (33 - static_cast<int>(title.size())) / 2;
}

std::string itc_percent_digits(double itc_percent) {
  // Adding 1000 keeps the leading zeros: 67 becomes "1067", whose last three characters are "067",
  // and 0 gives "000". A value with a fraction would lose its front digits instead, as the last
  // three characters are taken as they stand.
  const std::string digits = single_digits(itc_percent + 1000);
  return digits.size() >= 3 ? digits.substr(digits.size() - 3) : digits;
}

bool AssetDisplay::kept(int index) const {
  // The range test comes before the cast to a book number. show_book() relies on it: number 0
  // arrives as index -1, number 6 as index 5, and both count as not kept.
  return index >= 0 && index < kBookCount && s_.company.book_kept(book_number(index));
}

void AssetDisplay::show(const records::AssetRecords& asset) {
  // The asset is stored before anything is drawn, because the drawing methods below read asset_
  // and not the parameter.
  asset_ = asset;
  s_.clear_work_area();
  s_.show_company_name();
  s_.put(use_ == Use::kInquiry ? t::kDisplayInquiryTitle : t::kDisplayInactivateTitle,
         Role::kHighlight);
  draw_fields();
  draw_box_lines();
  // Forgets the book position of the asset shown before. It stays 0 for a leased asset and when no
  // book is kept, so 0 alone does not prove that the IRS book is on the screen.
  shown_ = 0;
  if (asset_.first.leased()) {
    draw_lease_area();
    if (use_ == Use::kInquiry) show_legend();
    return;
  }
  int first = 0;
  while (first < kBookCount && !kept(first)) ++first;
  if (first < kBookCount) {
    shown_ = first;
    draw_book(first);
  } else {
    draw_no_book_kept();
  }
  if (use_ == Use::kInquiry) {
    show_legend();
    show_next_books_hint();
  }
}

void AssetDisplay::draw_fields() {
  const records::MasterRecord1& m1 = asset_.first;
  const records::MasterRecord2& m2 = asset_.second;
  const records::CompanyRecord& c = s_.company;
  // The value starts in the column right after its label, so a longer caption from the company
  // record moves its value to the right.
  const auto label_value = [this](int row, int column, std::string_view label,
                                  const std::string& value) {
    s_.put(row, column, label);
    s_.put(row, column + static_cast<int>(label.size()), value, Role::kHighlight);
  };
  const auto caption_value = [&](int row, int column, const std::string& caption,
                                 const std::string& value) {
    label_value(row, column, caption + std::string(t::kCaptionSeparator), value);
  };
  const auto placed = [&](const ui::PlacedText& label, const std::string& value) {
    label_value(label.row, label.column, label.text, value);
  };

  placed(t::kAssetNumberLabel, m1.asset_number());
  placed(t::kClassLabel, m1.class_code());
  placed(t::kDescriptionLabel, m1.description());
  placed(t::kLocationLabel, m1.location_code());
  caption_value(7, t::kCustomText1Column, c.caption_custom_text_1(), m1.custom_text_1());
  caption_value(7, t::kCustomText2Column, c.caption_custom_text_2(), m1.custom_text_2());

  // The optional fields in use: selection characters 8 to 11 are "0".
  const std::string switches = c.field_switches();
  const std::string captions[4] = {c.caption_optional_field_1(), c.caption_optional_field_2(),
                                   c.caption_optional_field_3(), c.caption_optional_field_4()};
  const std::string values[4] = {m2.optional_field_1(), m2.optional_field_2(),
                                 m2.optional_field_3(), m2.optional_field_4()};
  for (std::size_t i = 0; i < 4; ++i) {
    // A switch string too short to hold the character counts as "not in use" and is never read
    // past its end. For i = 0 the character read is switches[7], the eighth.
    if (switches.size() <= 7 + i || switches[7 + i] != '0') continue;
    const t::OptionalPlace& at = t::kOptionalPlaces[i];
    s_.put(t::kOptionalRow, at.label_column, captions[i]);
    label_value(t::kOptionalRow, at.colon_column, t::kOptionalColon, values[i]);
  }

  placed(t::kAcquisitionDateLabel, records::format_date(m1.acquisition_date()));
  placed(t::kPropertyLabel, m1.property_type());
  placed(t::kItcOptionLabel, m1.itc_option());
  placed(t::kItcPercentLabel, itc_percent_digits(m2.itc_percent()));
  placed(t::kItcAmountLabel, amount(m1.itc_amount()));
  caption_value(19, t::kCustomText4Column, c.caption_custom_text_4(), m1.custom_text_4());
  caption_value(19, t::kCustomText3Column, c.caption_custom_text_3(), m1.custom_text_3());
  caption_value(20, t::kCustomText5Column, c.caption_custom_text_5(), m1.custom_text_5());
  caption_value(20, t::kCustomText6Column, c.caption_custom_text_6(), m1.custom_text_6());
  placed(t::kAtRiskLabel, amount(m2.at_risk_basis()));
  label_value(21, t::kCustomDateColumn, c.caption_custom_date() + std::string(t::kCustomDateWords),
              records::format_date(m1.custom_date()));
  placed(t::kDisposalDateLabel, records::format_date(m1.disposal_date()));

  // Both rows are blanked before the short-year fields are written, since those take over space on
  // rows 23 and 24.
  if (s_.block.short_years_enabled()) {
    s_.blank(23, t::kShortYearBlankColumn, t::kShortYearBlanks);
    s_.blank(24, t::kShortYearBlankColumn, t::kShortYearBlanks);
    // Adding 100 gives two digits with a leading zero: 3 becomes "103" and shows as "03". Only the
    // last two digits survive, so 100 would show as "00".
    const std::string years = std::to_string(m2.contribution_years() + 100);
    placed(t::kContributionYearsLabel, years.substr(years.size() - 2));
    placed(t::kContributionDateLabel, records::format_date(m2.contribution_date()));
    placed(t::kTransferorLabel, m2.transferor_fye_month());
    placed(t::kPurchaserLabel, m2.purchaser_fye_month());
  }
}

void AssetDisplay::draw_box_lines() {
  // The upper edge of the book area steps up at column 44. Row 10 fills columns 1 to 44 (1 + 42 +
  // 1) and ends in a corner, right under the corner that opens row 9, which runs from 44 to 80 (1
  // + 35 + 1). Row 17 spans all 80 columns.
  s_.put(10, 1, std::string(1, t::kBoxTee) + std::string(42, t::kBoxLine) + t::kBoxLowerRight);
  s_.put(9, 44, std::string(1, t::kBoxUpperLeft) + std::string(35, t::kBoxLine) + t::kBoxTeeRight);
  s_.put(17, 1, std::string(1, t::kBoxTee) + std::string(78, t::kBoxLine) + t::kBoxTeeRight);
}

void AssetDisplay::draw_lease_area() {
  const records::MasterRecord1& m1 = asset_.first;
  const auto placed = [this](const ui::PlacedText& label, const std::string& value) {
    s_.put(label);
    s_.put(label.row, label.column + static_cast<int>(label.text.size()), value, Role::kHighlight);
  };
  placed(t::kLeaseFeeLabel, amount(m1.lease_fee()));
  s_.put(t::kAssetIsLeased, Role::kHighlight);
  placed(t::kLeaseEndTypeLabel, m1.lease_end_type());
  placed(t::kLeasePriceLabel, amount(m1.sales_price()));
  placed(t::kLeaseExpiryLabel, records::format_date(m1.lease_expiry_date()));
  placed(t::kLeaseTermLabel, ui::format_number(t::kLeaseTermMask, m1.lease_term_months()));
}

// The two flags are independent. The allowance label wins over the listed label in the middle
// field, while the last field of that row follows section_179 alone, so a book with both flags
// shows the allowance and the Section 179 labels together.
void AssetDisplay::draw_book_labels(int index, bool section_179, bool allowance) {
  const bool irs = index == 0;
  s_.put(irs ? t::kIrsCostLabel : t::kCostLabel);
  s_.put(t::kMethodLabel);
  s_.put(t::kDbPercentLabel);
  s_.put(t::kLifeLabel);
  s_.put(t::kYearsAndLabel);
  s_.put(14, irs ? t::kIrsMonthsColumn : t::kMonthsColumn, t::kMonthsWord);
  s_.put(allowance ? t::kAllowanceLabel : section_179 ? t::kListedLabel : t::kBonusLabel);
  s_.put(section_179 ? t::kSection179Label : t::kSalvageLabel);
  s_.put(t::kYtdLabel);
  s_.put(t::kTotalLabel);
  s_.put(t::kLastDepLabel);
}

namespace {

// The mask has to follow the same flag as the label in draw_book_labels(), or the amount would be
// formatted for the wrong field.
std::string section_179_or_salvage(bool section_179, double value) {
  return ui::format_number(section_179 ? t::kSection179Mask : t::kSalvageMask, value);
}

}  // namespace

void AssetDisplay::draw_book(int index) {
  auto& screen = s_.pc.screen();
  // Clears between the box lines on rows 10 and 17 and inside the border columns 1 and 80, so the
  // frame from draw_box_lines() survives a change of book.
  ui::clear_window(screen, s_.colours, ui::Box{11, 2, 16, 79});
  // Titles are centred and differ in length, so the whole title width is blanked; otherwise the
  // ends of a longer title would stay beside a shorter one.
  s_.blank(t::kBookTitleRow, t::kBookTitleColumn, t::kBookTitleWidth);
  if (index == 0) {
    s_.put(t::kBookTitleRow, t::kBookTitleColumn, t::kIrsBookTitle, Role::kHighlight);
  } else {
    const records::CompanyRecord& c = s_.company;
    const std::string name = index == 1   ? std::string(t::kInternalName)
                             : index == 2 ? std::string(t::kStateName)
                             : index == 3 ? c.book_4_name()
                                          : c.book_5_name();
    const std::string title = spaced_book_title(name);
    s_.put(t::kBookTitleRow, book_title_column(title), title, Role::kHighlight);
  }

  const records::ConstAssetBook book = std::as_const(asset_).book(book_number(index));
  const records::ConstBookBlock block = book.block();
  const bool section_179 = section_179_method(block.method_code());
  draw_book_labels(index, section_179, asks_for_allowance(block.listed_or_bonus()));
  const auto value = [this](int row, int column, const std::string& text) {
    s_.put(row, column, text, Role::kHighlight);
  };
  value(12, t::kCostColumn, amount(book.book_cost()));
  value(12, t::kMethodColumn, block.method_code());
  value(12, t::kDbPercentColumn, ui::format_number(t::kDbPercentMask, block.db_percent()));
  value(14, t::kLifeYearsColumn, block.life_years_text());
  value(14, t::kLifeMonthsColumn, book.life_months_text());
  value(14, t::kListedColumn, block.listed_or_bonus());
  value(14, t::kSection179Column, section_179_or_salvage(section_179, block.sec179_or_salvage()));
  value(16, t::kYtdColumn, amount(block.ytd_depreciation()));
  value(16, t::kTotalColumn, amount(block.total_depreciation()));
  value(16, t::kLastDepColumn, records::format_month(block.last_dep_date()));
}

void AssetDisplay::draw_no_book_kept() {
  // The labels by the IRS method, without a title; the one value shown is
  // the IRS Section 179 expense or salvage value.
  const records::ConstBookBlock irs = std::as_const(asset_).first.book_block(BookNumber::kIrs);
  // Nothing is cleared here: show() is the one caller and has just cleared the work area.
  const bool section_179 = section_179_method(irs.method_code());
  draw_book_labels(0, section_179, asks_for_allowance(irs.listed_or_bonus()));
  s_.put(14, t::kSection179Column, section_179_or_salvage(section_179, irs.sec179_or_salvage()),
         Role::kHighlight);
}

void AssetDisplay::show_legend() {
  s_.put(25, 1, t::kInquiryLegend);
  s_.put(t::kLegendF8, Role::kHighlight);
  s_.put(t::kLegendF9, Role::kHighlight);
  s_.put(t::kLegendF10, Role::kHighlight);
  s_.put(t::kLegendReturn, Role::kHighlight);
}

void AssetDisplay::show_next_books_hint() {
  bool later = false;
  // Looks only at books after the one shown, the same ones next_books() would try, so the hint
  // agrees with what ENTER will do.
  for (int i = shown_ + 1; i < kBookCount; ++i) later = later || kept(i);
  if (later) {
    s_.put(t::kLegendReturn, Role::kHighlight);
    s_.put(t::kLegendNextBooks);
  } else {
    s_.blank(t::kLegendReturn.row, t::kLegendReturn.column, t::kLegendHintBlanks);
  }
}

void AssetDisplay::next_books() {
  if (asset_.first.leased()) {
    s_.sound(t::kLeasedBooksTone);
    return;
  }
  // Once past the last book, ENTER just sounds. show_book() sets shown_ back to a real book, and
  // ENTER then goes on from there.
  if (shown_ >= kBookCount) {
    s_.sound(t::kNoFurtherBookTone);
    return;
  }
  // With only the IRS and state books kept, the first ENTER goes from 0 over 1 to 2 and draws the
  // state book. The second finds 3 and 4 not kept, leaves shown_ at 5 and sounds; the state book
  // stays on the screen, and its hint was already blanked when it was drawn.
  int k = shown_ + 1;
  while (k < kBookCount && !kept(k)) ++k;
  shown_ = k;
  if (k >= kBookCount) {
    s_.sound(t::kNoFurtherBookTone);
    return;
  }
  draw_book(k);
  if (use_ == Use::kInquiry) show_next_books_hint();
}

void AssetDisplay::show_book(int number) {
  const int index = number - 1;
  // A refused key changes neither the screen nor shown_, so ENTER still continues from the book on
  // display.
  if (asset_.first.leased() || !kept(index)) {
    s_.sound(t::kRefusedKey);
    return;
  }
  shown_ = index;
  draw_book(index);
  if (use_ == Use::kInquiry) show_next_books_hint();
}

}  // namespace veldar::utilities
