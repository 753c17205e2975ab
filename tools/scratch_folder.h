// A folder of the command's own under the system's temporary folder, made
// with mkdtemp (a name no one else can have taken, readable by this user
// alone) and removed with what it holds when the command is done: where a
// batch command keeps a program diskette, a printout nobody reads or a copy
// of its standard input.
#pragma once

#include <filesystem>
#include <string>

namespace veldar::tools {

class ScratchFolder {
 public:
  // `what` starts the folder's name ("veldar-project"); raises
  // std::runtime_error when the folder cannot be made.
  explicit ScratchFolder(const std::string& what);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace veldar::tools
