// What `veldar demo` tells about its installation, in words the user can
// still read: the main menu takes the whole terminal at once, so the notes
// come after the menus end, and the folder is named in `veldar demo --help`.
#pragma once

#include <filesystem>
#include <string>

namespace veldar::tools {

// What the start found or did to the demo installation's folder.
enum class DemoFolder {
  kFound,      // the demo installation, as it was
  kCreated,    // made now
  kReset,      // its data diskettes put back (--reset)
  kNotTheDemo  // an installation of the user's own, left as it is
};

// Printed when the menus have ended.
std::string demo_end_note(const std::filesystem::path& folder, DemoFolder what);

// The end of `veldar demo --help`: where the installation goes and what it holds.
std::string demo_help_note(const std::filesystem::path& default_folder);

}  // namespace veldar::tools
