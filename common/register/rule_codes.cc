/*
 * Turns a finding back into a code by looking up its field and rule text in a fixed table, and
 * answers a few questions about codes and stored assets. The texts are the only link between the
 * checks and the codes: a check that changes its wording without the same change in the table
 * falls through to the general code. The asset questions at the end stand apart from the table and
 * read the records directly, without running the rules.
 */
#include "common/register/rule_codes.h"

#include <string_view>

namespace veldar::register_rules {

namespace {

// One row of the lookup. A row with an empty field serves rules that several fields share, such as
// the limit on amounts; naming the field keeps apart rules that could be worded alike. The views
// point at string literals, so they stay valid for the whole run.
struct Entry {
  std::string_view field;  // empty: any field
  std::string_view rule;   // the rule text, or its beginning when `prefix`
  bool prefix;
  Rule code;
};

// The rule texts of asset_rules.cc, book_rules.cc, company_rules.cc and
// rule_support.cc; the first entry that matches gives the code.
constexpr Entry kEntries[] = {
    {"asset_number", "an asset number must be digits", false, Rule::kAssetNumberDigits},
    {"asset_number", "outside this diskette's range ", true, Rule::kAssetNumberOutsideRange},
    {"status", "must be \"A\" (active), \"I\" (inactive) or blank", false, Rule::kStatus},
    {"property_type", "a property type must be a capital letter", false,
     Rule::kPropertyTypeRefused},
    {"property_type", "not a property type of the catalogue: depreciated as real property", false,
     Rule::kPropertyTypeUnknown},
    {"itc_option", "an ITC option must be a capital letter", false, Rule::kItcOptionRefused},
    {"itc_option", "not an ITC option of the catalogue: it reduces no basis", false,
     Rule::kItcOptionUnknown},
    {"disposal_method", "a disposal method is one character of code 32 or above, a letter as a capital",
     false, Rule::kDisposalMethod},
    {"", "a date must be MMDDYY, a day of the calendar, or 0", false, Rule::kNotACalendarDate},
    {"disposal_date", "the disposal date is prior to the acquisition date", false,
     Rule::kDisposalBeforeAcquisition},
    {"disposal_date", "the disposal date is prior to book ", true,
     Rule::kDisposalBeforeFinalDepreciation},
    {"", "an amount must be below 100,000,000 for the reports to print it", false,
     Rule::kAmountTooLarge},
    {"", "a negative amount", false, Rule::kNegativeAmount},
    {"lease_term_months", "a lease term must not be negative", false, Rule::kNegativeLeaseTerm},
    {"book_digits_123", "one digit per book: ", true, Rule::kBookDigits},
    {"book_digits_45", "one digit per book: ", true, Rule::kBookDigits},
    {"adjustment_flags_123", "the books awaiting adjustment: ", true, Rule::kAdjustmentFlags},
    {"adjustment_flags_45", "the books awaiting adjustment: ", true, Rule::kAdjustmentFlags},
    {"mid_quarter_flag", "must be \"M\", \"N\" or blank", false, Rule::kMidQuarterFlag},
    {"disposal_flag", "the disposal writes \"Y\" here", false, Rule::kDisposalFlag},
    {"", "a month must be 01-12 or blank", false, Rule::kTwoDigitMonth},
    {"", "a count must not be negative", false, Rule::kNegativeCount},
    {"itc_percent", "a credit percentage in thousandths, 0-1000", false, Rule::kItcPercent},
    {"", "a month must be MMYY with a month 01-12, or 0", false, Rule::kMonth},
    {"life_years", "a life in years must be digits", false, Rule::kLifeYearsDigits},
    {"life_months", "the months of a life must be 0-11", false, Rule::kLifeMonths},
    {"listed_or_bonus", "the flag must be blank, ", true, Rule::kBookFlag},
    {"method_code", "not a method of the catalogue", false, Rule::kMethodCode},
    {"db_percent", "declining balance needs its percentage, above 0", false,
     Rule::kDecliningBalancePercent},
    {"method_code", "tax-preference depreciation needs property_type \"P\" or \"R\"", false,
     Rule::kTaxPreferenceProperty},
    {"life_years", "cost recovery of personal property has a life of 3, 5, 10 or 15 years", false,
     Rule::kCostRecoveryPersonalLife},
    {"life_years", "an automobile under cost recovery has a life of 3, 5, 10 or 15 years", false,
     Rule::kAutomobileLife},
    {"life_years", "modified cost recovery has a life of ", true, Rule::kModifiedCostRecoveryLife},
    {"life_years", "the method spreads the basis over a life: give life_years", false,
     Rule::kLifeNeeded},
    {"listed_or_bonus", "the automobile caps apply to methods \"Z\" and \"L\" only", false,
     Rule::kAutomobileCapsMethod},
    {"listed_or_bonus", "the 20 per cent bonus applies to the salvage methods only", false,
     Rule::kBonusMethod},
    {"sec179_or_salvage", " is above the book's cost", false, Rule::kDeductionAboveCost},
    {"fiscal_year_end_month", "the fiscal year-end month must be 01-12", false,
     Rule::kFiscalYearEndMonth},
    {"low_asset_number", "the lowest asset number must not be above the highest, ", true,
     Rule::kLowAboveHigh},
    {"converted_flag", "blank: the programs take the diskette as not converted", false,
     Rule::kConvertedBlank},
    {"converted_flag", "must be \"Y\" or blank", false, Rule::kConvertedFlag},
    {"end_of_life_writeoff", "must be \"Y\", \"N\" or blank", false, Rule::kEndOfLifeWriteoff},
    {"book_kept", "no book is kept: no run can be made", false, Rule::kNoBookKept},
    {"adjust_first_record", "a record number must not be negative", false, Rule::kAdjustmentRange},
    {"adjust_last_record", "the adjustment range must end at or after its first record, ", true,
     Rule::kAdjustmentRange},
};

// The size is compared first because the subtraction is unsigned: with a text shorter than the end
// it would wrap round and substr would throw.
bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Most rows compare the whole text. A prefix row is for a text that closes with a value of the
// moment: "the lowest asset number must not be above the highest, 250" is known by all that stands
// before 250.
Rule rule_of(const Finding& f) {
  for (const Entry& e : kEntries) {
    // A row that names a field is skipped for other fields even when the text is the same, so the
    // digits rule of "asset_number" does not answer for "class_code".
    if (!e.field.empty() && e.field != f.field) continue;
    // The deduction's rule names the deduction first ("the Section 179
    // amount" or "the salvage value"): it is known by its end.
    const bool matches = e.code == Rule::kDeductionAboveCost ? ends_with(f.rule, e.rule)
                         : e.prefix                          ? f.rule.starts_with(e.rule)
                                                             : f.rule == e.rule;
    // Rows are tried from the top, so a new row whose prefix also covers a later, longer text
    // would hide that one; put the narrower row first.
    if (matches) return e.code;
  }
  // Reached when no row fits, so the caller gets a usable code even for a text the table does not
  // hold.
  return Rule::kOther;
}

// Covers the codes of the texts life_refusal returns. The rules on how a life is written,
// kLifeYearsDigits and kLifeMonths, stay out because they hold whatever the method is. A new text
// in life_refusal needs its code in this list as well as in the table.
bool is_life_rule(Rule rule) {
  switch (rule) {
    case Rule::kCostRecoveryPersonalLife:
    case Rule::kAutomobileLife:
    case Rule::kModifiedCostRecoveryLife:
    case Rule::kLifeNeeded:
      return true;
    default:
      return false;
  }
}

bool never_used(const records::AssetRecords& asset) {
  // Spaces and zero bytes may be mixed; the first other character settles that the number is in
  // use. Only the asset number is read, so other data in the pair does not change the answer.
  for (char c : asset.first.text_view(records::master1_fields::asset_number)) {
    if (c != ' ' && c != '\0') return false;
  }
  return true;
}

bool has_depreciation_stored(const records::AssetRecords& asset) {
  // Books are numbered from 1, so the loop includes kBookCount.
  for (int b = 1; b <= records::kBookCount; ++b) {
    const auto block = asset.book(static_cast<records::BookNumber>(b)).block();
    // The test is for unequal to 0 and not for above 0, so a negative total counts as stored
    // depreciation. A run month alone is enough, even when both amounts are 0.
    if (block.total_depreciation() != 0 || block.ytd_depreciation() != 0 ||
        block.last_dep_date() != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace veldar::register_rules
