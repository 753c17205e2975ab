// RecordFile on a host file, through pread/pwrite: the file stays open and
// each record costs one system call.
#pragma once

#include <memory>
#include <string>

#include "common/platform/record_file.h"

namespace veldar::platform {

class PosixRecordFile : public RecordFile {
 public:
  // Opens `path` for reading and writing; a missing file is created empty,
  // as BASIC's random-access OPEN did. Raises DosError on failure.
  static std::unique_ptr<PosixRecordFile> open(const std::string& path, std::size_t record_length);
  ~PosixRecordFile() override;
  PosixRecordFile(const PosixRecordFile&) = delete;
  PosixRecordFile& operator=(const PosixRecordFile&) = delete;

  std::size_t record_length() const override { return record_length_; }
  std::uint32_t record_count() const override;
  void read(std::uint32_t number, std::span<std::uint8_t> out) override;
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override;
  const std::string& name() const override { return path_; }

 private:
  PosixRecordFile(int fd, std::string path, std::size_t record_length);
  int fd_;
  std::string path_;
  std::size_t record_length_;
};

}  // namespace veldar::platform
