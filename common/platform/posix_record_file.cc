#include "common/platform/posix_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/platform/dos_error.h"

namespace veldar::platform {

namespace {
[[noreturn]] void fail(int err, const std::string& path, const char* what) {
  throw DosError(dos_error_from_errno(err), path + ": " + what + ": " + std::strerror(err));
}
}  // namespace

std::unique_ptr<PosixRecordFile> PosixRecordFile::open(const std::string& path,
                                                       std::size_t record_length) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    // A write-protected diskette can still be read; writing then fails with 70.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) fail(errno, path, "open");
  return std::unique_ptr<PosixRecordFile>(new PosixRecordFile(fd, path, record_length));
}

PosixRecordFile::PosixRecordFile(int fd, std::string path, std::size_t record_length)
    : fd_(fd), path_(std::move(path)), record_length_(record_length) {}

PosixRecordFile::~PosixRecordFile() { ::close(fd_); }

std::uint32_t PosixRecordFile::record_count() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail(errno, path_, "stat");
  return static_cast<std::uint32_t>((static_cast<std::size_t>(st.st_size) + record_length_ - 1) /
                                    record_length_);
}

void PosixRecordFile::read(std::uint32_t number, std::span<std::uint8_t> out) {
  if (number == 0 || out.size() != record_length_) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
  const off_t at = static_cast<off_t>(number - 1) * static_cast<off_t>(record_length_);
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno, path_, "read");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done == 0) {
    throw DosError(dos_errors::kInputPastEnd,
                   path_ + ": record " + std::to_string(number) + " lies past the end");
  }
  std::memset(out.data() + done, 0, out.size() - done);
}

void PosixRecordFile::write(std::uint32_t number, std::span<const std::uint8_t> bytes) {
  if (number == 0 || bytes.size() != record_length_) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
  const off_t at = static_cast<off_t>(number - 1) * static_cast<off_t>(record_length_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno == EBADF ? EROFS : errno, path_, "write");
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace veldar::platform
