/*
 * Runs the register's rules over a company record and its assets, either for a whole register at
 * once or as the parts come in, and turns the findings into lines on a stream and a count of
 * refusals.
 */
#include "tools/register_checks.h"

#include <ostream>

#include "common/register/rules.h"

namespace veldar::tools {

register_rules::Findings check_register(const Register& reg, const records::CenturyWindow& years) {
  register_rules::Findings out = register_rules::check_company(reg.company);
  for (const auto& [number, asset] : reg.assets) {
    register_rules::Findings found = register_rules::check_asset(asset, reg.company, years);
    out.insert(out.end(), std::make_move_iterator(found.begin()),
               std::make_move_iterator(found.end()));
  }
  return out;
}

std::size_t report_findings(const register_rules::Findings& findings, bool as_stored,
                            std::ostream& err) {
  std::size_t refused = 0;
  for (const register_rules::Finding& f : findings) {
    const bool refusal = f.severity == register_rules::Severity::kRefused && !as_stored;
    if (refusal) ++refused;
    err << "veldar: " << (refusal ? "refused: " : "warning: ") << register_rules::describe(f)
        << "\n";
  }
  return refused;
}

void RuleReport::company(const records::CompanyRecord& company) {
  company_ = company;
  refused_ += report_findings(register_rules::check_company(company), as_stored_, err_);
}

// company() has to come first: until then company_ is blank, and the asset would be checked
// against that. The refusals add up over the calls.
void RuleReport::asset(const records::AssetRecords& asset) {
  refused_ +=
      report_findings(register_rules::check_asset(asset, company_, years_), as_stored_, err_);
}

}  // namespace veldar::tools
