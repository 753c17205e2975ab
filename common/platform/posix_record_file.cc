/*
 * Serves fixed-length records from a host file by offset, keeping one block of read-ahead bytes
 * and a running file size beside the descriptor. A read is answered from the block, which is
 * refilled from the wanted record when it does not cover it. A write asks the store checks first,
 * sends the accepted records to the file, and only then updates the size and the block, so that
 * later reads do not show records the file refused.
 */
#include "common/platform/posix_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "common/platform/dos_error.h"

namespace veldar::platform {

namespace {
[[noreturn]] void fail(int err, const std::string& path, const char* what) {
  throw DosError(dos_error_from_errno(err), path + ": " + what + ": " + std::strerror(err));
}

constexpr std::size_t kReadAheadBytes = 64 * 1024;
}  // namespace

std::unique_ptr<PosixRecordFile> PosixRecordFile::open(const std::string& path,
                                                       std::size_t record_length,
                                                       StoreCheck store_check) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  int read_only_reason = 0;
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    // A write-protected diskette can still be read; writing then fails with
    // 70, for the reason the system gave here.
    read_only_reason = errno;
    // Without O_CREAT, a file that is missing as well fails with this second errno, which is the
    // one reported below.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) fail(errno, path, "open");
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    fail(err, path, "stat");
  }
  auto file = std::unique_ptr<PosixRecordFile>(new PosixRecordFile(
      fd, path, record_length, static_cast<std::uint64_t>(st.st_size), std::move(store_check)));
  file->read_only_reason_ = read_only_reason;
  return file;
}

PosixRecordFile::PosixRecordFile(int fd, std::string path, std::size_t record_length,
                                 std::uint64_t size, StoreCheck store_check)
    : fd_(fd),
      path_(std::move(path)),
      record_length_(record_length),
      size_(size),
      store_check_(std::move(store_check)) {}

PosixRecordFile::~PosixRecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void PosixRecordFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Marked closed before the result is known: if closing fails and raises, neither a second call
  // nor the destructor closes the same descriptor number again.
  fd_ = -1;
  buffer_.clear();
  // Every write went out at once: nothing is left to store.
  if (::close(fd) != 0 && errno != EINTR) fail(errno, path_, "close");
}

std::uint32_t PosixRecordFile::record_count() const {
  // Rounds up so that a partial last record counts: 6 bytes in records of 4 give (6 + 3) / 4 = 2.
  return static_cast<std::uint32_t>((size_ + record_length_ - 1) / record_length_);
}

void PosixRecordFile::check_call(std::uint32_t number, std::size_t bytes) const {
  if (fd_ < 0) throw DosError(dos_errors::kBadFileNumber, path_ + ": file closed");
  if (number == 0 || bytes == 0 || bytes % record_length_ != 0) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
}

void PosixRecordFile::read(std::uint32_t number, std::span<std::uint8_t> out) {
  check_call(number, out.size());
  if (out.size() != record_length_) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
  const std::uint64_t at = static_cast<std::uint64_t>(number - 1) * record_length_;
  // Only the start must lie inside: with 6 bytes and a length of 4, record 2 starts at 4 and is
  // read, record 3 starts at 8 and raises.
  if (at >= size_) {
    throw DosError(dos_errors::kInputPastEnd,
                   path_ + ": record " + std::to_string(number) + " lies past the end");
  }
  const bool buffered =
      at >= buffer_start_ && at + record_length_ <= buffer_start_ + buffer_.size();
  if (!buffered) {
    // Whole records only, and at least one: a length of 100 gives 655 records or 65,500 bytes, a
    // length above 64 KiB gives a single record.
    std::size_t want = std::max(kReadAheadBytes / record_length_, std::size_t{1}) * record_length_;
    buffer_.resize(want);
    std::size_t done = 0;
    while (done < want) {
      ssize_t n = ::pread(fd_, buffer_.data() + done, want - done, static_cast<off_t>(at + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        // The vector already has its new size while buffer_start_ still names the old block, so
        // leaving it filled would serve wrong bytes to a later read.
        buffer_.clear();
        fail(errno, path_, "read");
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    // A short last record reads padded with zero bytes.
    std::size_t whole = (done + record_length_ - 1) / record_length_ * record_length_;
    // resize() keeps bytes of an earlier block, so the padding must be written: after 6 bytes with
    // a length of 4, whole is 8 and two bytes are cleared.
    std::memset(buffer_.data() + done, 0, whole - done);
    buffer_.resize(whole);
    buffer_start_ = at;
  }
  std::memcpy(out.data(), buffer_.data() + (at - buffer_start_), record_length_);
}

void PosixRecordFile::write(std::uint32_t number, std::span<const std::uint8_t> bytes) {
  check_call(number, bytes.size());
  const auto count = static_cast<std::uint32_t>(bytes.size() / record_length_);
  // The records the store checks let through, up to the first refused.
  std::uint32_t passing = count;
  std::exception_ptr refusal;
  if (store_check_) {
    // One check for each record, all before the first byte is written; a DosError from the third
    // leaves passing at 2.
    for (std::uint32_t i = 0; i < count; ++i) {
      try {
        store_check_();
      } catch (const DosError&) {
        passing = i;
        refusal = std::current_exception();
        break;
      }
    }
  }
  if (passing > 0) {
    const std::span<const std::uint8_t> stored = bytes.first(passing * record_length_);
    // If this raises, the refusal above is dropped and the host's error, which concerns an earlier
    // record, is reported; store() has then updated size and buffer itself.
    store(number, stored.data(), passing);
    const std::uint64_t start = static_cast<std::uint64_t>(number - 1) * record_length_;
    size_ = std::max(size_, start + stored.size());
    update_buffer(start, stored);
  }
  if (refusal) {
    try {
      std::rethrow_exception(refusal);
    } catch (const DosError& e) {
      throw DosError(e.number(), path_ + ": record " + std::to_string(number + passing) +
                                     " not written: " + e.what());
    }
  }
}

void PosixRecordFile::store(std::uint32_t first, const std::uint8_t* bytes, std::uint32_t count) {
  const off_t at = static_cast<off_t>(first - 1) * static_cast<off_t>(record_length_);
  const std::size_t size = static_cast<std::size_t>(count) * record_length_;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, bytes + done, size - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A file opened for reading only refuses with EBADF: the reason is
      // the one its opening for writing was refused with.
      const int err = errno != EBADF ? errno : read_only_reason_ != 0 ? read_only_reason_ : EROFS;
      // Rounded down to whole records: 10 bytes stored with a length of 4 make 2, so a write from
      // record 1 names record 3.
      const std::uint32_t written = static_cast<std::uint32_t>(done / record_length_);
      // What reached the file is in it: the size and the buffer follow it,
      // and a record written only in part is written again whole next time.
      if (written > 0) {
        const std::uint64_t start = static_cast<std::uint64_t>(at);
        const std::size_t whole = written * record_length_;
        size_ = std::max(size_, start + whole);
        update_buffer(start, {bytes, whole});
      }
      throw DosError(dos_error_from_errno(err), path_ + ": record " +
                                                    std::to_string(first + written) +
                                                    " not written: " + std::strerror(err));
    }
    done += static_cast<std::size_t>(n);
  }
}

// Bytes wholly inside the block are copied in, a partial overlap empties it, and bytes beside it
// leave it alone. With a block over offsets 0 to 200, a write at 76 is copied, while one at 236
// changes nothing.
void PosixRecordFile::update_buffer(std::uint64_t start, std::span<const std::uint8_t> bytes) {
  const std::uint64_t end = start + bytes.size();
  const std::uint64_t buffer_end = buffer_start_ + buffer_.size();
  if (start >= buffer_start_ && end <= buffer_end) {
    std::memcpy(buffer_.data() + (start - buffer_start_), bytes.data(), bytes.size());
  } else if (start < buffer_end && end > buffer_start_) {
    buffer_.clear();  // a partial overlap: read afresh next time
  }
}

}  // namespace veldar::platform
