// The text of each of the disposal's numbered messages as its screens show
// it, framed by asterisks: 101 and 102 with the diskette's numbers in them.
// The batch command reports its refusals with the same texts.
#pragma once

#include <string>

#include "common/records/company_record.h"
#include "disposal/compute/messages.h"

namespace veldar::disposal {

std::string message_text(compute::Message message, const records::CompanyRecord& company);

// The text without the asterisks and blanks around it:
// "115 - DISPOSAL DATE IS PRIOR TO ACQUISITION DATE".
std::string unframed(const std::string& text);

}  // namespace veldar::disposal
