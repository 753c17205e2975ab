#include "tools/demo_registers.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "outside/sample_register.h"
#include "tools/commands.h"
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

namespace fs = std::filesystem;

void write_sample_company(const fs::path& folder, bool replace) {
  const Register reg = register_from_json(Json::parse(outside::sample_register_json()));
  write_register(folder.string(), reg, replace);
}

void write_current_company(const fs::path& folder, bool replace) {
  const Register reg = register_from_json(Json::parse(outside::current_register_json()));
  write_register(folder.string(), reg, replace);
  // The printout of the booking runs is nobody's: a scratch file.
  const fs::path report =
      fs::temp_directory_path() / ("veldar-demo-booking-" + std::to_string(::getpid()) + ".txt");
  for (int book : {1, 2}) {
    run_final_depreciation(folder.string(), book, kCurrentCompanyBookedThrough, report.string());
  }
  std::error_code ignored;
  fs::remove(report, ignored);
}

}  // namespace veldar::tools
