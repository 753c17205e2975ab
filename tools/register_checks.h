// The register's rules as the commands apply them: every value of a register
// checked, each finding reported on standard error, and the refusals counted
// so that a command writes nothing while any stands.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "common/records/years.h"
#include "common/register/findings.h"
#include "tools/register_json.h"

namespace veldar::tools {

// The company record's findings, then each asset's in record order.
register_rules::Findings check_register(const Register& reg, const records::CenturyWindow& years);

// Writes each finding as one line, "veldar: refused: ..." or "veldar:
// warning: ..."; with `as_stored` a refusal is only a warning (the register
// is taken as it stands). Returns how many values stand refused.
std::size_t report_findings(const register_rules::Findings& findings, bool as_stored,
                            std::ostream& err);

// The same rules for a register read a part at a time: the company record
// first, then each asset checked against it as it comes, each finding
// reported (report_findings) at once, so that nothing needs every asset.
class RuleReport {
 public:
  RuleReport(const records::CenturyWindow& years, bool as_stored, std::ostream& err)
      : years_(years), as_stored_(as_stored), err_(err) {}

  void company(const records::CompanyRecord& company);
  void asset(const records::AssetRecords& asset);
  // How many values stand refused so far.
  std::size_t refused() const { return refused_; }

 private:
  records::CenturyWindow years_;
  bool as_stored_;
  std::ostream& err_;
  records::CompanyRecord company_ = records::CompanyRecord::blank();
  std::size_t refused_ = 0;
};

}  // namespace veldar::tools
