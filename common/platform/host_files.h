// DOS files on host folders: each drive letter is a folder of the host, the
// current drive and a current directory per drive are kept as DOS kept them,
// and names are looked up without regard to letter case.
//
// A drive with no folder raises 68 (device unavailable) for files and gives
// DOS result 15 (invalid drive) from the directory functions. A drive whose
// folder is missing acts as a drive without a diskette: 71 (disk not ready)
// for everything, directory functions included. A missing directory inside a
// name raises 76 (path not found). New files and directories get the DOS
// name in capitals. Host failures map to DOS numbers by dos_error_from_errno.
//
// Optional FileFaults are consulted before every open, read, write and
// deletion, so tests can make any of them fail with a chosen number.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/dos_path.h"
#include "common/platform/file_faults.h"
#include "common/platform/machine.h"

namespace veldar::platform {

class HostDosFiles : public DosFiles {
 public:
  // `faults` may be null; it must outlive this object and every file it opens.
  explicit HostDosFiles(int dos_major_version = 3, FileFaults* faults = nullptr);

  // Maps `drive` (0 = A) to `folder`; the folder need not exist yet.
  void map_drive(int drive, std::filesystem::path folder);
  void unmap_drive(int drive);
  // The host folder of a drive, if mapped.
  std::optional<std::filesystem::path> drive_folder(int drive) const;
  // The host path a DOS name resolves to (for tests and tools); DosError as an open would.
  std::filesystem::path host_path(std::string_view dos_path);

  int dos_major_version() const override { return dos_major_version_; }
  int current_drive() const override { return current_drive_; }
  void set_current_drive(int drive) override;
  std::string current_directory(int drive) const override;

  int make_directory(std::string_view path) override;
  int change_directory(std::string_view path) override;
  int remove_directory(std::string_view path) override;

  std::unique_ptr<RecordFile> open_records(std::string_view path,
                                           std::size_t record_length) override;
  std::unique_ptr<SequentialFile> open_sequential(std::string_view path, OpenMode mode) override;
  void remove(std::string_view path) override;
  bool exists(std::string_view path) override;

 private:
  struct Resolved {
    int drive = 0;
    std::vector<std::string> components;  // from the root of the drive, "." and ".." applied
    std::filesystem::path host;           // existing entry, or where a new one goes
    bool exists = false;
  };
  // Resolves a name; every component but the last must be an existing
  // directory. Raises DosError 68, 71, 76 or 64.
  Resolved resolve(std::string_view path);
  // The same for the directory functions: a DOS result instead of raising
  // 68 and 76; 71 still raises.
  int resolve_directory(std::string_view path, Resolved& out);

  int dos_major_version_;
  FileFaults* faults_;
  int current_drive_ = 0;
  std::array<std::optional<std::filesystem::path>, 26> folders_{};
  std::array<std::vector<std::string>, 26> current_dirs_{};
};

// The program-file test on a DosFiles: the file in the current directory of the current drive.
class DosPrograms : public Programs {
 public:
  explicit DosPrograms(DosFiles& files) : files_(files) {}
  bool program_file_exists(std::string_view file_name) override;

 private:
  DosFiles& files_;
};

}  // namespace veldar::platform
