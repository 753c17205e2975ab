/*
 * Writes the two demo registers: built-in JSON is parsed into a register and stored as data files.
 * Today's company is then also run through final depreciation, which works on the files just
 * written.
 */
#include "tools/demo_registers.h"

#include <string>
#include <system_error>

#include "outside/sample_register.h"
#include "tools/commands.h"
#include "tools/register_files.h"
#include "tools/register_json.h"
#include "tools/scratch_folder.h"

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
  const ScratchFolder scratch("veldar-demo-booking");
  const fs::path report = scratch.path() / "booking.txt";
  // One final run per book, both naming the same report file; the scratch folder must outlive the
  // loop.
  for (int book : {1, 2}) {
    run_final_depreciation(folder.string(), book, kCurrentCompanyBookedThrough, report.string());
  }
}

}  // namespace veldar::tools
