// The sample registers that come with VELDAR, built into the program as the
// demo installation's data diskettes. The texts are JSON registers of
// `veldar data create`:
// - data/sample_register.json, a company of the late 1980s, booked through 1988;
// - data/current_register.json, a company of today with a dozen assets placed
//   in service 2019-2026 (the special allowance, cars, 27.5- and 39-year
//   buildings, land), booked through 12/25 once written (the demo runs the
//   final runs), so that a run as of 12/26 shows today's law at work.
#pragma once

#include <string_view>

namespace veldar::outside {

std::string_view sample_register_json();
std::string_view current_register_json();

}  // namespace veldar::outside
