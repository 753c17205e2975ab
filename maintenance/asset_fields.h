// The fields of the asset's screens as values of its record pair: what a
// field's entry starts from, how a typed value goes into the records, and
// under which name the register's rules report it. Pure: records in,
// records out.
//
// A field the user leaves as it started changes nothing: apply() is given
// the start text as well and writes no byte when the typed text is the
// same, so a record written back after a change of one field keeps every
// other byte as read (an amount of 1234.567, shown 1234.56, stays 1234.567).
// A typed amount is kept to the cent (half a cent up). Dates go in as the
// number MMDDYY, months as MMYY, the ITC percentage in thousandths.
//
// Fields shared by the books in one number: the switch digit of each book
// is its digit of `book_digits_123` (hundreds IRS, tens internal, units
// state) or `book_digits_45` (tens book 4, units book 5); the adjustment
// answer "Y" of a book is its bit in `adjustment_flags_123` (1, 2, 4) or
// `adjustment_flags_45` (1, 2), and sets the book's adjustment month to its
// last depreciation month when none is given yet.
#pragma once

#include <string>
#include <string_view>

#include "common/records/master_records.h"

namespace veldar::maintenance {

enum class FieldId {
  // The asset's screen.
  kClass,
  kDescription,
  kLocation,
  kCustom1,
  kCustom2,
  kOptional1,
  kOptional2,
  kOptional3,
  kOptional4,
  kAcquisitionDate,
  kPropertyType,
  kLeaseFee,
  kLeaseEndType,
  kLeasePrice,
  kLeaseExpiry,
  kLeaseTerm,
  kContributionYears,
  kContributionDate,
  kTransferorFye,
  kPurchaserFye,
  kItcOption,
  kItcPercent,
  kItcAmount,
  kCustom4,
  kCustom3,
  kCustom5,
  kCustom6,
  kAtRiskBasis,
  kCustomDate,
  // A book's screen.
  kBookCost,
  kMethod,
  kDbPercent,
  kLifeYears,
  kLifeMonths,
  kListedOrBonus,
  kDeduction,
  kSwitchDigit,
  kYtd,
  kTotal,
  kLastDepDate,
  kAdjustment,
  kAdjustmentDate,
};

// What the row 23 hint of a field says while it is edited.
enum class Hint { kNone, kDate, kMonth, kProperty, kMethod, kFlag, kSwitch, kAdjustment };

struct FieldEntry {
  int width;
  int kind;      // the field editor's kind
  bool capital;  // a small letter typed is made a capital
  bool yes_no;   // only "Y" and "N" are answers (message 112)
  Hint hint;
};

FieldEntry entry_of(FieldId id);
bool is_book_field(FieldId id);

// The text the field's entry starts from, `width` characters. `book` 1-5
// for a book's field, 0 otherwise.
std::string start_text(const records::AssetRecords& asset, FieldId id, int book);
// Puts `typed` into the records unless it is `start` (what start_text gave).
void apply(records::AssetRecords& asset, FieldId id, int book, const std::string& start,
           const std::string& typed);

// Where the register's rules report the field: the record field's name and
// its book (0 for the asset's own fields and for those the books share).
struct RuleField {
  std::string_view field;
  int book;
};
RuleField rule_field(FieldId id, int book);

// An amount's start text: "00000000.00" for 0, else its digits with two
// decimals, blank-padded to 11 characters.
std::string amount_text(double amount);
// A typed amount kept to the cent, half a cent up.
double typed_amount(const std::string& typed);

}  // namespace veldar::maintenance
