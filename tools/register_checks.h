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

}  // namespace veldar::tools
