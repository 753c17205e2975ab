// The straight-line family: "H" (half-year), "S" (months held), "M"
// (modified straight line), "V" (alternative depreciation system), "U" on
// real property "R" (tax preference) and "Z" with a life of 27 or 31 years
// and 6 months (27.5- and 31.5-year real property).
//
// The annual amount a = (basis - bonus) / life in years, rounded to cents,
// where the life in years is (12 x life years + life months) / 12. The first
// fiscal year takes its months f by the method's and the property type's
// convention: six months for the half-year methods, the months held for "S"
// and property type "A" (a month of acquisition after the 15th not
// counted), the months held less half a month for real property under the
// mid-month convention (taken once), the quarter factor under the
// mid-quarter convention. Every later year takes a until the basis is
// reached; the current fiscal year takes its months' share, with the
// disposal rules of the method.
//
// Real property under "U", "Z" or "V" disposed in the run's fiscal year is
// brought from the last run to the disposal (the months between them, less
// the half month of disposal); when the last run lies in an earlier fiscal
// year the months count from the start of the run's fiscal year.
//
// A life of 0 years and 0 months cannot be divided by: the asset is skipped.
#pragma once

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

FamilyResult compute_straight_line(const PreparedAsset& asset);

}  // namespace veldar::deprun::compute
