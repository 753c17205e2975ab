// The company's directory on the data drive, entered when a program starts
// and left before it hands over.
//
// The directory is used only when `data_directory` is not 8 blanks and DOS
// has directories (major version not 0). Entering writes and at once deletes
// an empty ZEROBYTE.VLD on the data drive, then makes data drive + directory
// (with its trailing blanks and a NUL, as DOS was given it) the data drive's
// current directory; the result of that change is not examined (a failed
// change leaves the data files looked for in the current directory). The
// path is remembered, so that leaving, which does the same with "..", runs
// once only: a second leave does nothing. Failures of the scratch file
// (disk not ready, write protection) raise DosError for the error handler.
#pragma once

#include <string>

#include "common/platform/machine.h"
#include "common/records/hand_off_block.h"

namespace veldar::diskette {

inline constexpr std::string_view kScratchFile = "ZEROBYTE.VLD";

class CompanyDirectory {
 public:
  CompanyDirectory(platform::DosFiles& files, std::string data_drive, std::string data_directory);
  CompanyDirectory(platform::DosFiles& files, const records::HandOffBlock& block);

  // Whether the directory is used at all.
  bool used() const;
  void enter();
  void leave();
  bool inside() const { return !path_.empty(); }
  // The remembered path (drive + directory + NUL); empty when outside.
  const std::string& path() const { return path_; }

 private:
  void touch_scratch_file();

  platform::DosFiles& files_;
  std::string data_drive_;
  std::string data_directory_;
  std::string path_;
};

}  // namespace veldar::diskette
