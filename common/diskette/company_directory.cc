/*
 * Moves the data drive's current directory into the company's and back, keeping path_ as the only
 * record of being inside. It changes after both disk steps have returned, so a DosError from the
 * scratch file leaves it, and the later calls that test it, as before.
 */
#include "common/diskette/company_directory.h"

#include <utility>

namespace veldar::diskette {

CompanyDirectory::CompanyDirectory(platform::DosFiles& files, std::string data_drive,
                                   std::string data_directory)
    : files_(files),
      data_drive_(std::move(data_drive)),
      data_directory_(std::move(data_directory)) {}

CompanyDirectory::CompanyDirectory(platform::DosFiles& files, const records::HandOffBlock& block)
    : CompanyDirectory(files, block.data_drive(), block.data_directory()) {}

bool CompanyDirectory::used() const {
  return data_directory_ != std::string(8, ' ') && !data_directory_.empty() &&
         files_.dos_major_version() != 0;
}

void CompanyDirectory::touch_scratch_file() {
  const std::string scratch = data_drive_ + std::string(kScratchFile);
  files_.open_sequential(scratch, platform::OpenMode::kOutput)->close();
  files_.remove(scratch);
}

void CompanyDirectory::enter() {
  if (!used()) return;
  std::string path = data_drive_ + data_directory_;
  path += '\0';
  // The write comes first so that a drive that is not ready or is write-protected raises here,
  // before the directory changes.
  touch_scratch_file();
  files_.change_directory(path);
  path_ = std::move(path);
}

void CompanyDirectory::leave() {
  if (path_.empty() || files_.dos_major_version() == 0) return;
  std::string parent = data_drive_ + "..";
  parent += '\0';
  touch_scratch_file();
  files_.change_directory(parent);
  path_.clear();
}

}  // namespace veldar::diskette
