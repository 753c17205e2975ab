// A short-year run: the year's depreciation prorated by the months of the
// short year.
//
// The months of the short year m run from the short year's first month
// (`short_year_begin_mmyy`) to the as-of month, both counted, on full years:
// 07/89 to 12/89 is 6 months, 12/99 to 06/00 is 7. The selection lets a
// short year reach thirteen months (06/87 to 06/88); m is held to 12.
//
// The year's amount is what the method family computes for the whole fiscal
// year in which the as-of month falls, as a normal run as of that fiscal
// year's last month gives it: the family runs with its as-of month moved to
// the year-end (a disposed asset keeps its disposal month, so the family's
// disposal rule applies first). Its year-to-date is then multiplied by
// m / 12 and rounded to cents, and the new total and the run depreciation
// drop by what the year-to-date lost. FIXLIFE, the positive adjustment and
// the final rounding follow as in any run. Placed in service inside the
// short year, an asset gets its first-year amount (with its convention)
// prorated the same way when the convention gives a share of the whole year
// (the half year, the quarter of the mid-quarter convention); so does a
// disposal under the half-year or mid-quarter rule.
//
// A year whose amount counts the months the asset is held in it (a first
// year of months held or mid-month, a year of disposal of months held)
// already counts months, and the short year's months are those of its own:
// such an asset gets what a normal run as of the short year's last month
// gives it, less what a normal run as of the month before the short year's
// first month gave it within the same fiscal year (a building placed in
// service in the short year's first month takes its 5.5 months; an asset
// disposed of in a short year that opens the fiscal year takes the months
// to its disposal).
//
// Not prorated either: what the year-to-date holds besides the year's
// depreciation, the 20 % first-year bonus (an allowance of the first year,
// whole like the Section 179 amount) and a manual adjustment added in the
// year (the books' own correction, which the total keeps in every run).
//
// Left as the family gives them: a result the family itself settled as an
// under-depreciation (the basis reached with the marker), and one whose run
// depreciation the family fixed apart from its year-to-date (a book left at
// its basis, a disposal of an earlier year): neither is a year's amount.
//
// The years after a short year are not shortened: every run recomputes the
// schedule from the acquisition, so the next normal run gives the method's
// normal schedule (and catches up what the short year did not take).
#pragma once

#include <optional>

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

// m (1..12) in a short-year run; nothing in a normal run, in the adjustment
// pass, or when the short year's first month is no month.
std::optional<int> short_year_months(const PreparedAsset& asset);

// The asset as a run as of the last month of its current fiscal year sees
// it; a disposed asset is left as it is.
PreparedAsset at_fiscal_year_end(const PreparedAsset& asset);

// The family's year prorated by m / 12, the bonus and the adjustment of the
// year left whole.
void prorate_short_year(FamilyResult& result, int months);

// The asset as a run as of the month before the short year's first month
// sees it, when that month lies in the run's fiscal year and the asset is in
// service then; nothing otherwise (nothing of the year lies before the short
// year).
std::optional<PreparedAsset> before_short_year(const PreparedAsset& asset);

// `through_end`, a year of months held as of the short year's last month,
// less what `before` (the same as of the month before the short year) had
// taken: the year-to-date is the short year's months, and the total keeps an
// adjustment of the year.
void take_months_of_short_year(FamilyResult& through_end, const FamilyResult& before);

}  // namespace veldar::deprun::compute
