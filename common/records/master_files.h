// The asset register of one data diskette: MASTER1.VLD (320-byte records)
// and MASTER2.VLD (400-byte records), record n of each belonging to the same
// asset. Both files stay open until they are closed; each record costs one
// read or write call.
//
// An asset's record number is its asset number - low_asset_number + 1; an
// asset number outside low..high is refused (messages 101 and 102 of the
// programs) before anything is read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/platform/record_file.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"

namespace veldar::records {

enum class AssetNumberCheck {
  kInRange,
  kBelowLowest,   // message 101
  kAboveHighest,  // message 102
};

struct RecordNumberResult {
  AssetNumberCheck check;
  std::uint32_t record_number;  // valid when check is kInRange
};

// Turns an asset number into its record number against the diskette's range.
RecordNumberResult record_number_for(double asset_number, const CompanyRecord& company);

class MasterFiles {
 public:
  MasterFiles(std::unique_ptr<platform::RecordFile> first,
              std::unique_ptr<platform::RecordFile> second);
  MasterFiles(MasterFiles&&) noexcept = default;
  MasterFiles& operator=(MasterFiles&&) = delete;

  // The number of records in MASTER1.VLD: the end of the sequential walk.
  std::uint32_t record_count() const { return first_->record_count(); }
  // The number of pairs both files hold: where a walk that stops at the end
  // of either file ends.
  std::uint32_t pair_count() const {
    return std::min(first_->record_count(), second_->record_count());
  }

  // Reads the pair under `record_number`. Raises DosError past the end of
  // MASTER1; a MASTER2 shorter than MASTER1 reads as zero bytes there.
  AssetRecords read(std::uint32_t record_number);
  // The same into a pair the caller keeps (a walk reads every record into one).
  void read(std::uint32_t record_number, AssetRecords& into);
  // The pair, or nothing once the walk has passed the end of MASTER1.
  std::optional<AssetRecords> read_if_present(std::uint32_t record_number);
  MasterRecord1 read_first(std::uint32_t record_number);

  // Writes the pair, MASTER2.VLD before MASTER1.VLD.
  void write(std::uint32_t record_number, const AssetRecords& asset);
  void write_first(std::uint32_t record_number, const MasterRecord1& first);

  // Closes both files, MASTER2.VLD first (RecordFile::close); raises the
  // first failure, with both files closed all the same.
  void close();

 private:
  std::unique_ptr<platform::RecordFile> first_;
  std::unique_ptr<platform::RecordFile> second_;
};

// The files of a data diskette held in a host folder, names matched without
// regard to letter case. The master files are opened only where they are.
struct DataFolder {
  static constexpr const char* kCompanyFile = "COMPANY1.VLD";
  static constexpr const char* kMaster1File = "MASTER1.VLD";
  static constexpr const char* kMaster2File = "MASTER2.VLD";

  // The path of `name` in `folder`: an existing file whose name matches
  // without regard to case, or folder/name as given.
  static std::string path_of(const std::string& folder, const std::string& name);
  static bool exists(const std::string& folder, const std::string& name);

  // Reads record 1 of COMPANY1.VLD; DosError 53 when it is missing or empty.
  static CompanyRecord read_company(const std::string& folder);
  // Opens both master files; DosError 53 when either is missing (require_masters).
  static MasterFiles open_masters(const std::string& folder);
  // Raises DosError 53 naming the file when MASTER1.VLD or MASTER2.VLD is not
  // in `folder`: opened, it would be created empty beside a company record,
  // and a register read from it would be empty.
  static void require_masters(const std::string& folder);
  // Raises DosError (70 for a refusal to write) with the system's reason
  // when `name` in `folder` cannot be opened for writing; creates nothing.
  static void check_writable(const std::string& folder, const std::string& name);
};

}  // namespace veldar::records
