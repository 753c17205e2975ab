// The special depreciation allowance of one book in the depreciation run:
// what the law lets the book take (common/methods/tax_law.h) on the basis
// its family depreciates, taken whole in the fiscal year of acquisition
// before the regular depreciation, which then runs on what is left.
//
// Property placed in service and disposed of in the same fiscal year takes
// no allowance, as the law gives none for it.
#pragma once

#include <string_view>

#include "deprun/compute/family_result.h"
#include "deprun/compute/prepare.h"

namespace veldar::deprun::compute {

struct SpecialAllowance {
  bool asked = false;  // the flag asks for it ("B", "C", "F", the rates)
  double amount = 0;   // rounded to cents
  int percent = 0;
  std::string_view reason;  // when asked and the amount is 0
};

// The allowance of the prepared asset's book on the family's depreciable
// basis `basis` (before the allowance).
SpecialAllowance special_allowance(const PreparedAsset& asset, double basis);

// What the family's result says of the allowance (a skipped family says nothing).
void note_allowance(FamilyResult& result, const SpecialAllowance& allowance);

}  // namespace veldar::deprun::compute
