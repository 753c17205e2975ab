// Pieces that the straight-line and the sum-of-the-years'-digits families
// share: the first-year bonus, the quarter factors of the mid-quarter
// convention and the label of a loop year in the adjustment test.
//
// Quarters are quarters of the fiscal year (quarter 1 = the three months
// after the year-end month). An acquisition in quarter 1..4 earns 0.875,
// 0.625, 0.375 or 0.125 of its first year (10.5, 7.5, 4.5, 1.5 months); a
// disposal in quarter 1..4 earns 0.125, 0.375, 0.625 or 0.875 of its year.
#pragma once

#include <string_view>

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

// The schedule stops once the accumulated amount comes this close to the
// basis.
inline constexpr double kBasisMargin = 0.1;

inline bool is_one_of(char c, std::string_view letters) {
  return letters.find(c) != std::string_view::npos;
}

// 20 per cent of cost rounded to cents, at most 2000, for a book whose
// method takes the bonus and whose flag is "Y"; else 0.
double first_year_bonus(const PreparedAsset& a);

double acquisition_quarter_factor(int calendar_month, int fye);
double disposal_quarter_factor(int calendar_month, int fye);

// The label of loop year 1 less 1: the acquisition year when the year-end
// month is below the acquisition month, else the acquisition year - 1. Loop
// year y has the label base + y.
int acquisition_label_base(const PreparedAsset& a);

// The book's manual adjustment, pending while its date is set.
PendingAdjustment book_adjustment(const PreparedAsset& a);

}  // namespace veldar::deprun::compute
