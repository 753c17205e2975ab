#include "common/platform/posix_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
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
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    fail(err, path, "stat");
  }
  return std::unique_ptr<PosixRecordFile>(
      new PosixRecordFile(fd, path, record_length, static_cast<std::uint64_t>(st.st_size)));
}

PosixRecordFile::PosixRecordFile(int fd, std::string path, std::size_t record_length,
                                 std::uint64_t size)
    : fd_(fd), path_(std::move(path)), record_length_(record_length), size_(size) {}

PosixRecordFile::~PosixRecordFile() { ::close(fd_); }

std::uint32_t PosixRecordFile::record_count() const {
  return static_cast<std::uint32_t>((size_ + record_length_ - 1) / record_length_);
}

namespace {
constexpr std::size_t kReadAheadBytes = 64 * 1024;
}  // namespace

void PosixRecordFile::read(std::uint32_t number, std::span<std::uint8_t> out) {
  if (number == 0 || out.size() != record_length_) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
  const std::uint64_t at = static_cast<std::uint64_t>(number - 1) * record_length_;
  if (at >= size_) {
    throw DosError(dos_errors::kInputPastEnd,
                   path_ + ": record " + std::to_string(number) + " lies past the end");
  }
  const bool buffered =
      at >= buffer_start_ && at + record_length_ <= buffer_start_ + buffer_.size();
  if (!buffered) {
    std::size_t want = std::max(kReadAheadBytes / record_length_, std::size_t{1}) * record_length_;
    buffer_.resize(want);
    std::size_t done = 0;
    while (done < want) {
      ssize_t n = ::pread(fd_, buffer_.data() + done, want - done, static_cast<off_t>(at + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        buffer_.clear();
        fail(errno, path_, "read");
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    // A short last record reads padded with zero bytes.
    std::size_t whole = (done + record_length_ - 1) / record_length_ * record_length_;
    std::memset(buffer_.data() + done, 0, whole - done);
    buffer_.resize(whole);
    buffer_start_ = at;
    if (whole == 0) {
      throw DosError(dos_errors::kInputPastEnd,
                     path_ + ": record " + std::to_string(number) + " lies past the end");
    }
  }
  std::memcpy(out.data(), buffer_.data() + (at - buffer_start_), record_length_);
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
  size_ = std::max(size_, at + bytes.size());
  const std::uint64_t start = static_cast<std::uint64_t>(at);
  if (start >= buffer_start_ && start + bytes.size() <= buffer_start_ + buffer_.size()) {
    std::memcpy(buffer_.data() + (start - buffer_start_), bytes.data(), bytes.size());
  } else if (start < buffer_start_ + buffer_.size() && start + bytes.size() > buffer_start_) {
    buffer_.clear();  // a partial overlap: read afresh next time
  }
}

}  // namespace veldar::platform
