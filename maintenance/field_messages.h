// The numbered message of each rule of the register as the maintenance
// screens show it: "* * *   324 - INVALID DEPRECIATION METHOD   * * *". An
// amount too large for the reports is the disposal's message 159; a rule
// without a message of its own gets 349. Pure.
#pragma once

#include <string>

#include "common/register/findings.h"
#include "common/register/rule_codes.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

texts::Message message_of(register_rules::Rule rule);
// The framed text of a finding's message.
std::string message_text(const register_rules::Finding& finding);

}  // namespace veldar::maintenance
