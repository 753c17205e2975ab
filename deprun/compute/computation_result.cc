/*
 * Turns a skip reason into fixed wording; the returned views refer to string literals, so they
 * stay valid for the whole run and callers need not copy them.
 */
#include "deprun/compute/computation_result.h"

namespace veldar::deprun::compute {

std::string_view skip_reason_text(SkipReason reason) {
  switch (reason) {
    case SkipReason::kNone:
      return "";
    case SkipReason::kNotInService:
      return "not in service";
    case SkipReason::kAlreadyDepreciated:
      return "already depreciated";
    case SkipReason::kNotDepreciated:
      return "property type not depreciated";
    case SkipReason::kInactive:
      return "inactive";
    case SkipReason::kNoDepreciation:
      return "no depreciation";
    case SkipReason::kMethodNotInCatalogue:
      return "method not in catalogue";
    case SkipReason::kLifeOutsideRules:
      return "life outside the method's rules";
    case SkipReason::kPropertyTypeOutsideRules:
      return "property type outside the method's rules";
    case SkipReason::kUserTableNotDefined:
      return "user rate table not defined";
    case SkipReason::kDivisionByZero:
      return "division by zero";
    case SkipReason::kArithmeticOverflow:
      return "arithmetic overflow";
    case SkipReason::kDamagedRecord:
      return "damaged record";
    case SkipReason::kNotImplemented:
      return "not implemented";
  }
  // Reached only by a value that matches no case above. Leaving out a default label lets compilers
  // that check enum switches warn when a new reason has no text.
  return "unknown";
}

}  // namespace veldar::deprun::compute
