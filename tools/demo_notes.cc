/*
 * Builds the two texts that tell the user about a demo installation, one for the end of the menus
 * and one for the help. Both take the description of the folder from one helper, which leaves off
 * the final period, so each caller adds it.
 */
#include "tools/demo_notes.h"

#include "outside/demo_installation.h"
#include "tools/demo_registers.h"

namespace veldar::tools {

namespace {

// What the installation holds and how today's company is reached.
std::string contents() {
  // The leading std::string makes each + a string concatenation; the literals and character arrays
  // alone could not be added.
  return std::string(
             "(settings in INSTALL.CFG, printed reports in printer.txt; today's company, "
             "booked through ") +
         kCurrentCompanyBookedThrough + ", in " + outside::kDemoCurrentDataFolder +
         ": veldar demo --today)";
}

}  // namespace

std::string demo_end_note(const std::filesystem::path& folder, DemoFolder what) {
  if (what == DemoFolder::kNotTheDemo) {
    return "VELDAR installation (not the demo's, left as it is): " + folder.string() + "\n";
  }
  // kFound falls through to the empty text.
  const char* made = what == DemoFolder::kCreated ? ", created now"
                     : what == DemoFolder::kReset ? ", its data diskettes put back"
                                                  : "";
  return "The demo installation is in " + folder.string() + made + "\n" + contents() + ".\n";
}

std::string demo_help_note(const std::filesystem::path& default_folder) {
  return "The demo installation is in " + default_folder.string() +
         " unless --install names another folder\n" + contents() +
         ".\nThe main menu covers the terminal; the folder is named again when the menus end.";
}

}  // namespace veldar::tools
