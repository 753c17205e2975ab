/*
 * Ties each field of the asset's screens to its place in the pair of master records. One group of
 * functions gives a field's entry form, its starting text and the name and book its rule goes by,
 * and apply takes the typed text back into the records. The starting text links the two
 * directions: apply compares it with what was typed and writes only on a difference. Plain texts
 * and dates are found through three lookup switches tried first, and the other fields have a case
 * of their own in each function. A new field therefore needs its case in every one of them.
 */
#include "maintenance/asset_fields.h"

#include <cmath>
#include <cstdio>

#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/ui/field_editor.h"

namespace veldar::maintenance {

namespace {

namespace m1 = records::master1_fields;
namespace m2 = records::master2_fields;
using records::FieldDef;

// Eight digits, the point and two decimals, the length of kZeroAmount below; amounts up to
// 99999999.99 fit.
constexpr int kAmountWidth = 11;
// Half a cent up, a little above one half (0.5 + 11 / 2^27) as the
// disposal rounds its amounts: 99.995 typed is held in binary a little
// below itself and still comes to 100.00.
constexpr double kCentHalfUpConstant = 0.5 + 11.0 / 134217728.0;
constexpr char kZeroAmount[] = "00000000.00";

// The text field of the pair that a field of the asset's screen edits as it
// stands; nullptr for the fields that are not plain texts.
const FieldDef* text_field(FieldId id) {
  switch (id) {
    case FieldId::kClass:
      return &m1::class_code;
    case FieldId::kDescription:
      return &m1::description;
    case FieldId::kLocation:
      return &m1::location_code;
    case FieldId::kCustom1:
      return &m1::custom_text_1;
    case FieldId::kCustom2:
      return &m1::custom_text_2;
    case FieldId::kCustom3:
      return &m1::custom_text_3;
    case FieldId::kCustom4:
      return &m1::custom_text_4;
    case FieldId::kCustom5:
      return &m1::custom_text_5;
    case FieldId::kCustom6:
      return &m1::custom_text_6;
    case FieldId::kPropertyType:
      return &m1::property_type;
    case FieldId::kLeaseEndType:
      return &m1::lease_end_type;
    case FieldId::kItcOption:
      return &m1::itc_option;
    default:
      return nullptr;
  }
}

// Kept apart from text_field because the field found must be read and written through the second
// record, not the first.
const FieldDef* second_text_field(FieldId id) {
  switch (id) {
    case FieldId::kOptional1:
      return &m2::optional_field_1;
    case FieldId::kOptional2:
      return &m2::optional_field_2;
    case FieldId::kOptional3:
      return &m2::optional_field_3;
    case FieldId::kOptional4:
      return &m2::optional_field_4;
    case FieldId::kTransferorFye:
      return &m2::transferor_fye_month;
    case FieldId::kPurchaserFye:
      return &m2::purchaser_fye_month;
    default:
      return nullptr;
  }
}

// A date field of the first record (MMDDYY in an MBF single).
const FieldDef* date_field(FieldId id) {
  switch (id) {
    case FieldId::kAcquisitionDate:
      return &m1::acquisition_date;
    case FieldId::kLeaseExpiry:
      return &m1::lease_expiry_date;
    case FieldId::kCustomDate:
      return &m1::custom_date;
    default:
      return nullptr;
  }
}

// Pads with zeros on the left to at least the width: 7 in width 3 gives 007. A longer value is not
// cut here; callers that need an exact width pass the result through fitted.
std::string digits(long value, int width) {
  char out[32];
  std::snprintf(out, sizeof out, "%0*ld", width, value);
  return out;
}

// Gives exactly the width, with blanks added at the end or the end cut off.
std::string fitted(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// Rounds to the nearest whole number, halves away from zero, so a value of 12.5 becomes 13.
long typed_number(const std::string& typed) { return std::lround(records::basic_val(typed)); }

// Which digit of its book-digit number, and which bit of its adjustment
// flag, a book has: IRS, internal and state share the first record's
// fields, books 4 and 5 the second's.
bool in_first_record(int book) { return book <= 3; }
// Counts from 0 within the book's own record: book 3 is index 2 of the first record's digits, and
// book 5 is index 1 of the second's.
int digit_index(int book) { return in_first_record(book) ? book - 1 : book - 4; }
// Follows the same numbering as digit_index: book 3 has bit value 4 in the first record, and book
// 5 has bit value 2 in the second.
unsigned flag_bit(int book) { return 1u << (in_first_record(book) ? book - 1 : book - 4); }

std::string book_digits(const records::AssetRecords& a, int book) {
  return in_first_record(book) ? records::format_book_digits_123(a.first.book_digits_123())
                               : records::format_book_digits_45(a.second.book_digits_45());
}

// The flag read as a set of books, one bit each, to be tested or changed with flag_bit. A value of
// 5 for the first record means books 1 and 3.
unsigned adjustment_books(const records::AssetRecords& a, int book) {
  return in_first_record(book) ? records::adjustment_books_123(a.first.adjustment_flags_123())
                               : records::adjustment_books_45(a.second.adjustment_flags_45());
}

}  // namespace

// The first value is the width, which start_text also pads to. The amount fields leave the switch
// and share the return at the end; since there is no default, a field without a case here would be
// entered as an amount too.
FieldEntry entry_of(FieldId id) {
  switch (id) {
    case FieldId::kClass:
      return {1, 0, true, false, Hint::kNone};
    case FieldId::kDescription:
      return {25, 0, false, false, Hint::kNone};
    case FieldId::kLocation:
      return {6, 0, false, false, Hint::kNone};
    case FieldId::kCustom1:
    case FieldId::kCustom3:
      return {10, 0, false, false, Hint::kNone};
    case FieldId::kCustom2:
    case FieldId::kCustom6:
      return {20, 0, false, false, Hint::kNone};
    case FieldId::kCustom4:
      return {12, 0, false, false, Hint::kNone};
    case FieldId::kCustom5:
      return {25, 0, false, false, Hint::kNone};
    case FieldId::kOptional1:
      return {2, 0, false, false, Hint::kNone};
    case FieldId::kOptional2:
      return {8, 0, false, false, Hint::kNone};
    case FieldId::kOptional3:
      return {3, 0, false, false, Hint::kNone};
    case FieldId::kOptional4:
      return {10, 0, false, false, Hint::kNone};
    case FieldId::kAcquisitionDate:
      return {6, 2, false, false, Hint::kDate};
    case FieldId::kLeaseExpiry:
    case FieldId::kContributionDate:
    case FieldId::kCustomDate:
      return {6, 4, false, false, Hint::kDate};
    case FieldId::kPropertyType:
      return {1, 0, true, false, Hint::kProperty};
    case FieldId::kLeaseEndType:
    case FieldId::kItcOption:
      return {1, 0, true, false, Hint::kNone};
    case FieldId::kLeaseTerm:
    case FieldId::kItcPercent:
    case FieldId::kDbPercent:
      return {3, 5, false, false, Hint::kNone};
    case FieldId::kContributionYears:
    case FieldId::kLifeYears:
    case FieldId::kLifeMonths:
      return {2, 5, false, false, Hint::kNone};
    case FieldId::kTransferorFye:
    case FieldId::kPurchaserFye:
      return {2, 1, false, false, Hint::kNone};
    case FieldId::kMethod:
      return {1, 0, false, false, Hint::kMethod};
    case FieldId::kListedOrBonus:
      return {1, 0, true, false, Hint::kFlag};
    case FieldId::kSwitchDigit:
      return {1, 1, false, false, Hint::kSwitch};
    case FieldId::kLastDepDate:
    case FieldId::kAdjustmentDate:
      return {4, 5, false, false, Hint::kMonth};
    case FieldId::kAdjustment:
      return {1, 0, true, true, Hint::kAdjustment};
    case FieldId::kLeaseFee:
    case FieldId::kLeasePrice:
    case FieldId::kItcAmount:
    case FieldId::kAtRiskBasis:
    case FieldId::kBookCost:
    case FieldId::kDeduction:
    case FieldId::kYtd:
    case FieldId::kTotal:
      break;
  }
  return {kAmountWidth, 3, false, false, Hint::kNone};
}

// Rests on the order of the FieldId enumeration: the fields kept for each book must be declared
// from kBookCost on, and those of the whole asset before it.
bool is_book_field(FieldId id) { return id >= FieldId::kBookCost; }

// Zero is shown as a full row of zeros, while other amounts start at the left with blanks after
// them: 1234.5 gives 1234.50 and four blanks.
std::string amount_text(double amount) {
  if (amount == 0) return kZeroAmount;
  char out[64];
  std::snprintf(out, sizeof out, "%.2f", amount);
  return fitted(out, kAmountWidth);
}

double typed_amount(const std::string& typed) {
  // Works in whole cents: 12.345 is about 1234.5 cents, the constant lifts it just over 1235, and
  // floor then gives 12.35. Halves go up for negative amounts as well, so -12.345 becomes -12.34.
  return std::floor(records::basic_val(typed) * 100 + kCentHalfUpConstant) / 100;
}

std::string start_text(const records::AssetRecords& a, FieldId id, int book) {
  const int width = entry_of(id).width;
  if (const FieldDef* f = text_field(id)) return fitted(a.first.text(*f), width);
  if (const FieldDef* f = second_text_field(id)) return fitted(a.second.text(*f), width);
  if (const FieldDef* f = date_field(id)) return records::format_date(a.first.single(*f));
  // Fields of the whole asset may come with a book below 1; they do not use b, but the cast still
  // has to give a real book, so book 1 stands in.
  const auto b = static_cast<records::BookNumber>(book < 1 ? 1 : book);
  switch (id) {
    case FieldId::kContributionDate:
      return records::format_date(a.second.contribution_date());
    case FieldId::kLeaseFee:
      return amount_text(a.first.lease_fee());
    case FieldId::kLeasePrice:
      return amount_text(a.first.sales_price());
    case FieldId::kLeaseTerm:
      return fitted(digits(a.first.lease_term_months(), width), width);
    case FieldId::kContributionYears:
      return fitted(digits(a.second.contribution_years(), width), width);
    case FieldId::kItcPercent: {
      // Adding 1000 and keeping the last three characters gives three digits with leading zeros: 8
      // becomes 1008 and then 008.
      const std::string shown = digits(std::lround(a.second.itc_percent()) + 1000, 4);
      return shown.substr(shown.size() - 3);
    }
    case FieldId::kItcAmount:
      return amount_text(a.first.itc_amount());
    case FieldId::kAtRiskBasis:
      return amount_text(a.second.at_risk_basis());
    case FieldId::kBookCost:
      return amount_text(a.book(b).book_cost());
    case FieldId::kMethod:
      return a.book(b).block().method_code();
    case FieldId::kDbPercent:
      return fitted(digits(a.book(b).block().db_percent(), width), width);
    case FieldId::kLifeYears:
      // As the entry leaves it when nothing is typed: right-justified.
      return ui::justify_kind_5(a.book(b).block().life_years_text(), 1);
    case FieldId::kLifeMonths:
      return ui::justify_kind_5(a.book(b).life_months_text(), 1);
    case FieldId::kListedOrBonus:
      return a.book(b).block().listed_or_bonus();
    case FieldId::kDeduction:
      return amount_text(a.book(b).block().sec179_or_salvage());
    case FieldId::kSwitchDigit:
      // Each record keeps the digits of its books together in one number, so a single character is
      // taken out: for book 5, the second character of the digits of books 4 and 5.
      return book_digits(a, book).substr(static_cast<std::size_t>(digit_index(book)), 1);
    case FieldId::kYtd:
      return amount_text(a.book(b).block().ytd_depreciation());
    case FieldId::kTotal:
      return amount_text(a.book(b).block().total_depreciation());
    case FieldId::kLastDepDate:
      return records::format_month(a.book(b).block().last_dep_date());
    case FieldId::kAdjustment:
      return (adjustment_books(a, book) & flag_bit(book)) != 0 ? "Y" : "N";
    case FieldId::kAdjustmentDate:
      return records::format_month(a.book(b).adjustment_date());
    default:
      return std::string(static_cast<std::size_t>(width), ' ');
  }
}

void apply(records::AssetRecords& a, FieldId id, int book, const std::string& start,
           const std::string& typed) {
  // Leaves the stored value alone when the text is unchanged, which matters where the text shows
  // less than the record holds. An ITC percent of 7.5 is shown as 008 and stays 7.5 when the user
  // only passes over the field.
  if (typed == start) return;
  if (const FieldDef* f = text_field(id)) return a.first.set_text(*f, typed);
  if (const FieldDef* f = second_text_field(id)) return a.second.set_text(*f, typed);
  // Dates and the ITC percent are stored as this number, without rounding. A date typed as 010188
  // is the number 10188, the leading zero coming back only when it is formatted.
  const double number = records::basic_val(typed);
  if (const FieldDef* f = date_field(id)) return a.first.set_single(*f, number);
  const auto b = static_cast<records::BookNumber>(book < 1 ? 1 : book);
  // Works on the records of a itself, so setting a value through ab changes the asset that the
  // caller passed in.
  records::AssetBook ab = a.book(b);
  switch (id) {
    case FieldId::kContributionDate:
      return a.second.set_single(m2::contribution_date, number);
    case FieldId::kLeaseFee:
      // A leased asset's IRS cost field holds its monthly fee.
      return a.book(records::BookNumber::kIrs).set_book_cost(typed_amount(typed));
    case FieldId::kLeasePrice:
      return a.first.set_sales_price(typed_amount(typed));
    case FieldId::kLeaseTerm:
      // The lease term and the switch digits of books 1 to 3 are stored in the same integer, so
      // writing either one replaces the other.
      return a.first.set_integer(m1::book_digits_123, typed_number(typed));
    case FieldId::kContributionYears:
      return a.second.set_integer(m2::contribution_years, typed_number(typed));
    case FieldId::kItcPercent:
      return a.second.set_single(m2::itc_percent, number);
    case FieldId::kItcAmount:
      return a.first.set_real(m1::itc_amount, typed_amount(typed));
    case FieldId::kAtRiskBasis:
      return a.second.set_real(m2::at_risk_basis, typed_amount(typed));
    case FieldId::kBookCost:
      return ab.set_book_cost(typed_amount(typed));
    case FieldId::kMethod:
      return ab.block().set_method_code(typed);
    case FieldId::kDbPercent:
      return ab.block().set_db_percent(typed_number(typed));
    case FieldId::kLifeYears:
      return ab.block().set_life_years_text(typed);
    case FieldId::kLifeMonths:
      return ab.set_life_months_text(typed);
    case FieldId::kListedOrBonus:
      return ab.block().set_listed_or_bonus(typed);
    case FieldId::kDeduction:
      return ab.block().set_sec179_or_salvage(typed_amount(typed));
    case FieldId::kSwitchDigit: {
      std::string all = book_digits(a, book);
      // A blank counts as 0. Left as a blank it would end the number early in stol: 1, blank, 0
      // would be read as 1 instead of 100. With digits 120, typing 5 for book 2 gives 150. The
      // typed text must hold at least one character, and that character must be a digit or a
      // blank.
      all[static_cast<std::size_t>(digit_index(book))] = typed[0] == ' ' ? '0' : typed[0];
      const long value = std::stol(all);
      if (in_first_record(book)) return a.first.set_integer(m1::book_digits_123, value);
      return a.second.set_integer(m2::book_digits_45, value);
    }
    case FieldId::kYtd:
      return ab.block().set_ytd_depreciation(typed_amount(typed));
    case FieldId::kTotal:
      return ab.block().set_total_depreciation(typed_amount(typed));
    case FieldId::kLastDepDate:
      return ab.block().set_last_dep_date(static_cast<int>(typed_number(typed)));
    case FieldId::kAdjustment: {
      // Only Y sets the flag; any other changed text clears it.
      const bool pending = typed == "Y";
      unsigned books = adjustment_books(a, book);
      // Changes this book's bit and keeps those of the books sharing the flag: with 5 stored, Y
      // for book 2 gives 7, and N afterwards gives 5 again. Clearing the bit leaves the adjustment
      // date as it was.
      books = pending ? books | flag_bit(book) : books & ~flag_bit(book);
      const std::string flag = std::to_string(books);
      if (in_first_record(book)) {
        a.first.set_adjustment_flags_123(flag);
      } else {
        a.second.set_adjustment_flags_45(flag);
      }
      // The pass recomputes the book to its adjustment month: without one
      // given, to the month it was last run through.
      if (pending && ab.adjustment_date() == 0) {
        ab.set_adjustment_date(ab.block().last_dep_date());
      }
      return;
    }
    case FieldId::kAdjustmentDate:
      return ab.set_adjustment_date(static_cast<int>(typed_number(typed)));
    default:
      return;
  }
}

// Gives the name under which a field's rule is found, with the book it belongs to, or 0 for a
// field that is not kept per book. An unknown field gets an empty name.
RuleField rule_field(FieldId id, int book) {
  if (const FieldDef* f = text_field(id)) return {f->name, 0};
  if (const FieldDef* f = second_text_field(id)) return {f->name, 0};
  if (const FieldDef* f = date_field(id)) return {f->name, 0};
  switch (id) {
    case FieldId::kContributionDate:
      return {m2::contribution_date.name, 0};
    case FieldId::kLeaseFee:
      return {"book_cost", 1};  // the IRS cost field holds the lease fee
    case FieldId::kLeasePrice:
      return {m1::sales_price.name, 0};
    case FieldId::kLeaseTerm:
      return {"lease_term_months", 0};
    case FieldId::kContributionYears:
      return {m2::contribution_years.name, 0};
    case FieldId::kItcPercent:
      return {m2::itc_percent.name, 0};
    case FieldId::kItcAmount:
      return {m1::itc_amount.name, 0};
    case FieldId::kAtRiskBasis:
      return {m2::at_risk_basis.name, 0};
    case FieldId::kBookCost:
      return {"book_cost", book};
    case FieldId::kMethod:
      return {"method_code", book};
    case FieldId::kDbPercent:
      return {"db_percent", book};
    case FieldId::kLifeYears:
      return {"life_years", book};
    case FieldId::kLifeMonths:
      return {"life_months", book};
    case FieldId::kListedOrBonus:
      return {"listed_or_bonus", book};
    case FieldId::kDeduction:
      return {"sec179_or_salvage", book};
    case FieldId::kSwitchDigit:
      // The book picks only which record's number is meant. The book returned is 0 because that
      // number holds the digits of several books at once; the adjustment flags below are treated
      // the same way.
      return {in_first_record(book) ? m1::book_digits_123.name : m2::book_digits_45.name, 0};
    case FieldId::kYtd:
      return {"ytd_depreciation", book};
    case FieldId::kTotal:
      return {"total_depreciation", book};
    case FieldId::kLastDepDate:
      return {"last_dep_date", book};
    case FieldId::kAdjustment:
      return {in_first_record(book) ? m1::adjustment_flags_123.name : m2::adjustment_flags_45.name,
              0};
    case FieldId::kAdjustmentDate:
      return {"adjustment_date", book};
    default:
      return {"", 0};
  }
}

}  // namespace veldar::maintenance
