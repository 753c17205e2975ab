#include "common/records/master_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>

#include "common/platform/dos_error.h"
#include "common/platform/posix_record_file.h"

namespace veldar::records {

using platform::DosError;
namespace dos_errors = platform::dos_errors;

RecordNumberResult record_number_for(double asset_number, const CompanyRecord& company) {
  const double low = static_cast<double>(company.low_asset_number());
  const double high = static_cast<double>(company.high_asset_number());
  if (asset_number < low) return {AssetNumberCheck::kBelowLowest, 0};
  if (asset_number > high) return {AssetNumberCheck::kAboveHighest, 0};
  return {AssetNumberCheck::kInRange, static_cast<std::uint32_t>(asset_number - low + 1)};
}

MasterFiles::MasterFiles(std::unique_ptr<platform::RecordFile> first,
                         std::unique_ptr<platform::RecordFile> second)
    : first_(std::move(first)), second_(std::move(second)) {}

AssetRecords MasterFiles::read(std::uint32_t record_number) {
  AssetRecords asset;
  read(record_number, asset);
  return asset;
}

void MasterFiles::read(std::uint32_t record_number, AssetRecords& into) {
  first_->read(record_number, into.first.bytes());
  if (record_number <= second_->record_count()) {
    second_->read(record_number, into.second.bytes());
  } else {
    into.second.bytes().fill(0);
  }
}

std::optional<AssetRecords> MasterFiles::read_if_present(std::uint32_t record_number) {
  if (record_number == 0 || record_number > first_->record_count()) return std::nullopt;
  return read(record_number);
}

MasterRecord1 MasterFiles::read_first(std::uint32_t record_number) {
  MasterRecord1 first;
  first_->read(record_number, first.bytes());
  return first;
}

void MasterFiles::write(std::uint32_t record_number, const AssetRecords& asset) {
  // The second part first: the first part holds the last-run dates of the
  // IRS, internal and state books, by which a later run takes the asset as
  // done and leaves it alone. A write that stops between the two (a full
  // disk, a failing drive, the PC switched off) then leaves an asset that
  // the next run computes and writes again whole, never one whose run
  // history in the second part was lost behind a moved date.
  second_->write(record_number, asset.second.bytes());
  first_->write(record_number, asset.first.bytes());
}

void MasterFiles::write_first(std::uint32_t record_number, const MasterRecord1& first) {
  first_->write(record_number, first.bytes());
}

void MasterFiles::close() {
  // In the order of write(): what the second file has not stored yet goes
  // out before the first file's.
  std::exception_ptr failure;
  for (platform::RecordFile* file : {second_.get(), first_.get()}) {
    try {
      file->close();
    } catch (const DosError&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::string DataFolder::path_of(const std::string& folder, const std::string& name) {
  if (DIR* dir = ::opendir(folder.c_str())) {
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
      if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
        found = entry->d_name;
        break;
      }
    }
    ::closedir(dir);
    if (!found.empty()) return folder + "/" + found;
  }
  return folder + "/" + name;
}

bool DataFolder::exists(const std::string& folder, const std::string& name) {
  struct stat st {};
  return ::stat(path_of(folder, name).c_str(), &st) == 0;
}

CompanyRecord DataFolder::read_company(const std::string& folder) {
  if (!exists(folder, kCompanyFile)) {
    throw DosError(dos_errors::kFileNotFound, folder + ": no " + kCompanyFile);
  }
  auto file = platform::PosixRecordFile::open(path_of(folder, kCompanyFile), layout::kCompanySize);
  if (file->record_count() == 0) {
    throw DosError(dos_errors::kFileNotFound, file->name() + ": the company file is empty");
  }
  CompanyRecord company;
  file->read(1, company.bytes());
  return company;
}

void DataFolder::require_masters(const std::string& folder) {
  for (const char* name : {kMaster1File, kMaster2File}) {
    if (!exists(folder, name)) {
      throw DosError(dos_errors::kFileNotFound, folder + ": no " + name);
    }
  }
}

MasterFiles DataFolder::open_masters(const std::string& folder) {
  require_masters(folder);
  return MasterFiles(
      platform::PosixRecordFile::open(path_of(folder, kMaster1File), layout::kMaster1Size),
      platform::PosixRecordFile::open(path_of(folder, kMaster2File), layout::kMaster2Size));
}

void DataFolder::check_writable(const std::string& folder, const std::string& name) {
  const std::string path = path_of(folder, name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    throw DosError(platform::dos_error_from_errno(err),
                   path + ": cannot be written: " + std::strerror(err));
  }
  ::close(fd);
}

}  // namespace veldar::records
