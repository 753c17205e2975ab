// The sample register that comes with VELDAR (data/sample_register.json),
// built into the program as the demo installation's data diskette. The text
// is the JSON register of `veldar data create`.
#pragma once

#include <string_view>

namespace veldar::outside {

std::string_view sample_register_json();

}  // namespace veldar::outside
