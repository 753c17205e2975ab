// What the computation hands back for one asset and book: either the reason
// the run leaves the asset out, or the amounts, markers and the values a
// final run writes into the record pair.
//
// Amounts are already rounded the way the report and the files take them
// (cents, Section 179 in single precision). The adjustment totals are this
// asset's share of the run's adjustment totals (FIXLIFE's corrections).
#pragma once

#include <optional>
#include <string_view>

namespace veldar::deprun::compute {

enum class SkipReason {
  kNone,
  kNotInService,              // as-of date before the acquisition month
  kAlreadyDepreciated,        // last run at or after the as-of month
  kNotDepreciated,            // property type "L" or "T"
  kInactive,                  // status "I"
  kNoDepreciation,            // method "N"
  kMethodNotInCatalogue,      // any code outside the catalogue
  kLifeOutsideRules,          // a "Z" life the method has no rule for
  kPropertyTypeOutsideRules,  // "U" on a property type other than "P" or "R"
  kUserTableNotDefined,       // a user rate table of length 0
  kDivisionByZero,            // a divisor of 0
  kArithmeticOverflow,        // an amount beyond what a double holds
  kDamagedRecord,             // a date that is no date, a fiscal year-end month outside 1..12
  kNotImplemented,            // a method family this build does not compute yet
};

// The text `veldar compute` prints for a skip ("not implemented" ...).
std::string_view skip_reason_text(SkipReason reason);

// This asset's contribution to the run's adjustment totals (Parts of the
// report that print them add these up).
struct AdjustmentTotals {
  double run = 0;
  double ytd = 0;
  double total = 0;
};

struct ComputationResult {
  SkipReason skipped = SkipReason::kNone;
  bool is_skipped() const { return skipped != SkipReason::kNone; }

  double basis = 0;
  char basis_marker = ' ';  // "#" basis reduced
  double ytd = 0;           // new year-to-date
  double total = 0;         // new total
  double prior_total = 0;   // stored total at the start of the run
  double run = 0;           // new total - prior total (or as a rule sets it)
  double section179 = 0;    // rounded in single precision
  double itc_amount = 0;    // rounded to cents

  char disposal_marker = ' ';
  char switch_marker[3] = {' ', ' ', '\0'};  // "  ", "*N" or "*R"
  char end_of_recovery_marker = ' ';
  char under_depreciation_marker = ' ';
  int disposal_state = 0;  // 0 not disposed, 1 disposed in the period, 2 handled

  AdjustmentTotals adjustment_totals;

  // The special depreciation allowance of the book, taken whole in the
  // fiscal year of acquisition (counted in that year's year-to-date and in
  // the total; for a car, what of it the year-1 cap lets through): the
  // amount, the part of it in this run's year-to-date (the
  // amount when the asset was acquired in the run's fiscal year, else 0),
  // whether the book's flag asks for one, and why it is 0 when it is.
  double special_allowance = 0;
  double special_allowance_in_ytd = 0;
  bool special_allowance_asked = false;
  std::string_view special_allowance_reason;

  // Values written back: the new last-run date (MMYY), the mid-quarter flag
  // when this run marks the asset, the credit's basis reduction when the
  // credit reduced the basis, and in the adjustment pass the new adjustment
  // amount (prior total - new total).
  int last_dep_date_new = 0;
  std::optional<char> mid_quarter_flag_new;
  std::optional<double> itc_basis_reduction;
  std::optional<double> adjustment_amount_new;
};

inline ComputationResult skipped_result(SkipReason reason) {
  ComputationResult r;
  r.skipped = reason;
  return r;
}

}  // namespace veldar::deprun::compute
