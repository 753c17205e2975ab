// The methods whose yearly rates come from a table: cost recovery "A", the
// straight-line percentage tables "T", low-income housing "I", the passenger
// automobile under cost recovery "L" (acquired up to 1986) and the 36 user
// rate tables ("0".."9", "a".."z").
//
// Recovery year 1 is the fiscal year of acquisition; the prior years are
// 1..P and the current fiscal year is P + 1. Each prior year's amount is
// rate x basis rounded to cents and the schedule stops at the basis (the
// at-least test against basis - 0.1); the current year takes its months'
// share of the year's amount. The manual adjustment is added in the first
// loop year whose label L + y reaches the adjustment month.
#pragma once

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

// Methods "A", "T" and "I".
FamilyResult compute_recovery_table(const PreparedAsset& asset, const methods::RateTables& tables);

// Method "L" acquired up to 1986, with the automobile limits.
FamilyResult compute_automobile(const PreparedAsset& asset, const methods::RateTables& tables);

// A user rate table (1..36); a table of length 0 skips the asset.
FamilyResult compute_user_table(const PreparedAsset& asset, int table,
                                const methods::UserRateTables& user_tables);

}  // namespace veldar::deprun::compute
