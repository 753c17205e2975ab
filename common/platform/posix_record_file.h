// RecordFile on a host file, through pread/pwrite. The file stays open until
// it is closed. Reads are buffered ahead in blocks, so a sequential walk
// costs one system call per block rather than per record; a write goes
// straight to the file (and into the buffer): one pwrite for the records it
// carries. The buffer assumes this handle is the only writer of the file
// while it is open, as a program's open data file is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/record_file.h"

namespace veldar::platform {

class PosixRecordFile : public RecordFile {
 public:
  // Asked before each record reaches the host file; raising DosError
  // refuses it and the records after it (injected faults).
  using StoreCheck = std::function<void()>;

  // Opens `path` for reading and writing; a missing file is created empty,
  // as BASIC's random-access OPEN did. A file that may not be written
  // (EROFS, EACCES) is opened for reading, and each write then raises
  // DosError 70 with the reason the system gave. Raises DosError on failure.
  static std::unique_ptr<PosixRecordFile> open(const std::string& path, std::size_t record_length,
                                               StoreCheck store_check = {});
  ~PosixRecordFile() override;
  PosixRecordFile(const PosixRecordFile&) = delete;
  PosixRecordFile& operator=(const PosixRecordFile&) = delete;

  std::size_t record_length() const override { return record_length_; }
  std::uint32_t record_count() const override;
  void read(std::uint32_t number, std::span<std::uint8_t> out) override;
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override;
  const std::string& name() const override { return path_; }
  void close() override;

 private:
  PosixRecordFile(int fd, std::string path, std::size_t record_length, std::uint64_t size,
                  StoreCheck store_check);
  // Raises DosError 52 (bad file number) when the file is closed, or
  // `bytes` is not a whole number of records, or `number` is 0.
  void check_call(std::uint32_t number, std::size_t bytes) const;
  // pwrite of `count` records from `first`; raises DosError naming the
  // first record not written.
  void store(std::uint32_t first, const std::uint8_t* bytes, std::uint32_t count);
  // The written bytes into the read-ahead buffer where it holds them.
  void update_buffer(std::uint64_t start, std::span<const std::uint8_t> bytes);

  int fd_;
  std::string path_;
  std::size_t record_length_;
  std::uint64_t size_;  // bytes in the file, kept as it is written
  std::vector<std::uint8_t> buffer_;
  std::uint64_t buffer_start_ = 0;  // file offset of buffer_[0]
  StoreCheck store_check_;
  // The errno that refused the opening for writing (EROFS, EACCES) when the
  // file is open for reading only; 0 when it is open for both.
  int read_only_reason_ = 0;
};

}  // namespace veldar::platform
