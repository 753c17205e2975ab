/*
 * Works out a book's special allowance from its flag and the tax-law rule, then copies the outcome
 * onto the family's result. The early returns leave the amount at 0.
 */
#include "deprun/compute/special_allowance.h"

#include "common/methods/rounding.h"
#include "common/methods/tax_law.h"

namespace veldar::deprun::compute {

SpecialAllowance special_allowance(const PreparedAsset& a, double basis) {
  const ComputationInput& in = a.input;
  const char flag = in.book.listed_or_bonus;
  const methods::FlagKind kind = methods::book_flag(flag).kind;
  SpecialAllowance s;
  s.asked = kind == methods::FlagKind::kAllowanceByDate ||
            kind == methods::FlagKind::kAllowanceAtRate ||
            kind == methods::FlagKind::kAutomobileWithAllowance;
  if (!s.asked) return s;
  const methods::AllowanceRule rule = methods::special_allowance_rule(
      flag, in.book.method_code, a.life_years, a.life_months, a.property_type, a.acquired_date_key);
  if (rule.percent == 0) {
    s.reason = rule.reason;
    return s;
  }
  // Tested after the rule, so a zero rate keeps the law's own reason even when the asset was also
  // disposed of in its first year.
  if (a.disposed && a.acquired_in_current_year()) {
    s.reason = "placed in service and disposed of in the same fiscal year";
    return s;
  }
  s.percent = rule.percent;
  // A negative basis counts as 0 instead of producing a negative allowance; 30 percent of
  // 10,000.00 gives 3,000.00.
  s.amount = methods::round_cents_half_down(rule.percent / 100.0 * (basis > 0 ? basis : 0.0));
  return s;
}

void note_allowance(FamilyResult& r, const SpecialAllowance& allowance) {
  if (r.skipped != SkipReason::kNone) return;
  r.special_allowance = allowance.amount;
  r.special_allowance_asked = allowance.asked;
  r.special_allowance_reason = allowance.reason;
}

}  // namespace veldar::deprun::compute
