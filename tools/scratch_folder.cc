/*
 * Ties a uniquely named directory to an object's lifetime: the constructor makes it, and the
 * destructor deletes it with its contents.
 */
#include "tools/scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace veldar::tools {

ScratchFolder::ScratchFolder(const std::string& what) {
  const std::string pattern =
      (std::filesystem::temp_directory_path() / (what + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's, so it needs a writable, NUL-ended copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error(pattern + ": cannot make a scratch folder: " + std::strerror(errno));
  }
  path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
  // Taking the error here keeps a failed removal from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace veldar::tools
