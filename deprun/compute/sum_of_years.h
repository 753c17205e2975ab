// The sum-of-the-years'-digits methods: "X" (half-year first year) and "Y"
// (first year by the months held, a month of acquisition after the 15th not
// counted).
//
// With S = (life years + life years squared) / 2 rounded to a whole number,
// recovery year j takes k / S of the base (basis - bonus), k = life years -
// j + 1. Recovery years start in the month of acquisition, so a fiscal year
// after the first takes the rest of one recovery year and the beginning of
// the next: (12 - f) / 12 of recovery year j and f / 12 of recovery year
// j + 1, where f is what the first fiscal year took (6 for "X"). The
// schedule stops at the basis; the current fiscal year takes its months.
//
// An asset whose stored total has already reached the basis is not
// recomputed outside the adjustment pass. A life of 0 years divides by zero
// and skips the asset.
#pragma once

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

FamilyResult compute_sum_of_years_digits(const PreparedAsset& asset);

}  // namespace veldar::deprun::compute
