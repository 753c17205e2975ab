// What a method family hands back to the framework, and the manual
// adjustment that every family adds once to its accumulated amount.
//
// A family computes the depreciable basis, the new year-to-date and total,
// and may set the markers, the disposal state and the credit's basis
// reduction. The run depreciation is new total - prior total unless the
// family's rules fix it otherwise. A family may also skip the asset (an
// undefined user table, a division by zero).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "deprun/compute/computation_result.h"

namespace veldar::deprun::compute {

struct FamilyResult {
  SkipReason skipped = SkipReason::kNone;
  double basis = 0;
  char basis_marker = ' ';
  double ytd = 0;
  double total = 0;
  double prior_total = 0;
  std::optional<double> run;  // set where a rule fixes it; else total - prior total
  std::string switch_marker = "  ";
  char end_of_recovery_marker = ' ';
  char under_depreciation_marker = ' ';
  int disposal_state = 0;
  std::optional<double> itc_basis_reduction;

  // What a short-year run needs to know (short_year.h): the parts of the
  // year-to-date that are no depreciation of the year's months, the
  // first-year bonus and a manual adjustment added in the year of
  // acquisition;
  double bonus_in_ytd = 0;
  double adjustment_in_ytd = 0;
  // The special allowance of the book (taken in its first year), and why a
  // book whose flag asks for it takes none.
  double special_allowance = 0;
  bool special_allowance_asked = false;
  std::string_view special_allowance_reason;
  // and whether the current year's amount counts the months the asset is
  // held in it through the as-of month (a first year of months held or
  // mid-month, a year of disposal of months held), not a share of a whole
  // year.
  bool year_by_months = false;
};

inline FamilyResult skipped_family(SkipReason reason) {
  FamilyResult r;
  r.skipped = reason;
  return r;
}

// The book's manual adjustment, added once to the accumulated amount in the
// loop year whose label reaches the adjustment month: a label above the
// adjustment year, or equal to it with the month tested at least the
// adjustment month.
class PendingAdjustment {
 public:
  PendingAdjustment(bool pending, double amount, int month, int year)
      : pending_(pending), amount_(amount), month_(month), year_(year) {}

  // Adds the amount to `accumulated` when it is due; true when added now.
  bool apply_if_due(int label, int month_tested, double& accumulated) {
    if (!pending_) return false;
    if (label > year_ || (label == year_ && month_tested >= month_)) {
      accumulated += amount_;
      pending_ = false;
      applied_ = true;
      return true;
    }
    return false;
  }

  bool pending() const { return pending_; }
  bool applied() const { return applied_; }

 private:
  bool pending_;
  bool applied_ = false;
  double amount_;
  int month_;
  int year_;
};

}  // namespace veldar::deprun::compute
