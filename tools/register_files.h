// A data diskette's three files read an asset at a time and written as the
// records come, and the whole Register read or written through them.
//
// Reading checks the files first (a company record, both master files, each
// a whole number of records) and leaves out every record pair identical to a
// blank pair. Writing puts each file together under a name of its own and
// renames all three over the old ones only once all are complete, so that a
// failure or a kill on the way leaves the folder as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/records/master_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

// The files of `folder` (names matched without regard to case) walked in
// record order. Raises RegisterError naming the file on a missing company
// record or master file, or a file that is not a whole number of records.
class RegisterWalk {
 public:
  explicit RegisterWalk(const std::string& folder);

  const records::CompanyRecord& company() const { return company_; }
  std::uint32_t master1_count() const { return master1_count_; }
  std::uint32_t master2_count() const { return master2_count_; }

  // The next pair that is not blank and its record number; false past the
  // end of MASTER1.VLD. A MASTER2.VLD shorter than MASTER1.VLD reads as zero
  // bytes there (MasterFiles::read).
  bool next(std::uint32_t& record_number, records::AssetRecords& asset);
  // The same pairs, of which only the first part is read unless it is blank
  // (then the second tells whether the pair is): for a pass that needs only
  // what the first part says.
  bool next_first(std::uint32_t& record_number, records::MasterRecord1& first);
  // The pair under `record_number`; nothing when it is blank or past the end.
  std::optional<records::AssetRecords> at(std::uint32_t record_number);
  // Back to record 1.
  void rewind() { next_ = 1; }

 private:
  records::CompanyRecord company_;
  std::uint32_t master1_count_ = 0;
  std::uint32_t master2_count_ = 0;
  std::optional<records::MasterFiles> files_;
  const records::AssetRecords blank_ = records::AssetRecords::blank();
  std::uint32_t next_ = 1;
};

// Reads the whole register of `folder` (RegisterWalk's checks).
Register read_register(const std::string& folder);

// How a file is written before it takes its place: as an unnamed file of
// the folder (O_TMPFILE) where the file system has them, else under a
// temporary name; or under the temporary name at once.
enum class FileNaming { kUnnamedFirst, kNamedOnly };

class PendingFile;

// The three files of a register written as its records come, in any order
// of record numbers (each at most once). Creating the writer creates the
// folder when it is missing and refuses existing register files unless
// `replace` is set. Nothing takes the place of the old files before
// commit(); a writer dropped without it leaves the folder as it was (a
// folder created for it removed again). Raises RegisterError naming the
// file.
class RegisterFileWriter {
 public:
  RegisterFileWriter(const std::string& folder, bool replace,
                     FileNaming naming = FileNaming::kUnnamedFirst);
  ~RegisterFileWriter();
  RegisterFileWriter(const RegisterFileWriter&) = delete;
  RegisterFileWriter& operator=(const RegisterFileWriter&) = delete;

  void asset(std::uint32_t record_number, const records::AssetRecords& asset);
  // Writes the company record, makes each master file `count` records long
  // (blank records after the last asset, or records past the count left
  // out), and puts the three files in place.
  void commit(const records::CompanyRecord& company, std::uint32_t master1_count,
              std::uint32_t master2_count);

 private:
  class NewFolders;
  std::string folder_;
  std::unique_ptr<NewFolders> made_;
  std::unique_ptr<PendingFile> files_[3];  // COMPANY1, MASTER1, MASTER2
  // Records 1..written_ of both master files hold an asset or a blank.
  std::uint32_t written_ = 0;
};

// Writes `reg` whole through a RegisterFileWriter.
void write_register(const std::string& folder, const Register& reg, bool replace,
                    FileNaming naming = FileNaming::kUnnamedFirst);

}  // namespace veldar::tools
