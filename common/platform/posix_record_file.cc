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
}  // namespace

std::unique_ptr<PosixRecordFile> PosixRecordFile::open(const std::string& path,
                                                       std::size_t record_length,
                                                       StoreCheck store_check) {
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
  return std::unique_ptr<PosixRecordFile>(new PosixRecordFile(
      fd, path, record_length, static_cast<std::uint64_t>(st.st_size), std::move(store_check)));
}

PosixRecordFile::PosixRecordFile(int fd, std::string path, std::size_t record_length,
                                 std::uint64_t size, StoreCheck store_check)
    : fd_(fd),
      path_(std::move(path)),
      record_length_(record_length),
      size_(size),
      store_check_(std::move(store_check)) {}

PosixRecordFile::~PosixRecordFile() {
  try {
    flush();
  } catch (const DosError&) {
    // Closing cannot report; the program flushes first where it must know.
  }
  ::close(fd_);
}

std::uint32_t PosixRecordFile::record_count() const {
  return static_cast<std::uint32_t>((size_ + record_length_ - 1) / record_length_);
}

namespace {
constexpr std::size_t kReadAheadBytes = 64 * 1024;
constexpr std::size_t kSpareRuns = 4;  // runs' room kept for reuse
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
  if (held(number)) {
    std::memcpy(out.data(), held_.data() + (number - held_first_) * record_length_, record_length_);
    return;
  }
  const bool buffered =
      at >= buffer_start_ && at + record_length_ <= buffer_start_ + buffer_.size();
  if (!buffered) {
    // The file holds the runs handed to the storer once they are stored.
    wait_stored();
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
      // Inside the file but not yet in it: a gap before held records, which
      // storing them fills with zeros.
      std::memset(out.data(), 0, record_length_);
      return;
    }
    overlay_held();
  }
  std::memcpy(out.data(), buffer_.data() + (at - buffer_start_), record_length_);
}

void PosixRecordFile::write(std::uint32_t number, std::span<const std::uint8_t> bytes) {
  if (number == 0 || bytes.size() != record_length_) {
    throw DosError(dos_errors::kBadFileNumber, path_ + ": bad record number or length");
  }
  const std::uint64_t start = static_cast<std::uint64_t>(number - 1) * record_length_;
  if (held(number)) {
    std::memcpy(held_.data() + (number - held_first_) * record_length_, bytes.data(),
                record_length_);
  } else if (hold_room_ > 0) {
    // Held records that this one does not follow go out first; a refusal
    // raises before this record is taken.
    if (held_count_ > 0 && (number != held_first_ + held_count_ || held_count_ >= hold_room_)) {
      store_held();
    }
    if (held_count_ == 0) held_first_ = number;
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    ++held_count_;
  } else {
    wait_stored();
    if (store_check_) store_check_();
    std::uint32_t stored = 0;
    store(number, bytes.data(), 1, stored);
  }
  size_ = std::max(size_, start + bytes.size());
  if (start >= buffer_start_ && start + bytes.size() <= buffer_start_ + buffer_.size()) {
    std::memcpy(buffer_.data() + (start - buffer_start_), bytes.data(), bytes.size());
  } else if (start < buffer_start_ + buffer_.size() && start + bytes.size() > buffer_start_) {
    buffer_.clear();  // a partial overlap: read afresh next time
  }
}

namespace {

// pwrite of `count` records of `record_length` bytes from record `first`;
// on failure raises DosError (naming the first record not written) after
// `stored` of them reached the file.
void store_records(int fd, const std::string& path, std::size_t record_length, std::uint32_t first,
                   const std::uint8_t* bytes, std::uint32_t count, std::uint32_t& stored) {
  const off_t at = static_cast<off_t>(first - 1) * static_cast<off_t>(record_length);
  const std::size_t size = static_cast<std::size_t>(count) * record_length;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, bytes + done, size - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno == EBADF ? EROFS : errno;
      // A record written only in part is written again whole.
      stored = static_cast<std::uint32_t>(done / record_length);
      throw DosError(dos_error_from_errno(err), path + ": record " +
                                                    std::to_string(first + stored) +
                                                    " not written: " + std::strerror(err));
    }
    done += static_cast<std::size_t>(n);
  }
  stored = count;
}

}  // namespace

void PosixRecordFile::store(std::uint32_t first, const std::uint8_t* bytes, std::uint32_t count,
                            std::uint32_t& stored) {
  if (count > 0 && before_store_) before_store_();
  store_records(fd_, path_, record_length_, first, bytes, count, stored);
}

void PosixRecordFile::wait_stored() {
  if (!handed_) return;
  // Cleared only once all of it is stored: after a refusal every read from
  // the file and every store raises it again.
  storer_->wait();
  handed_ = false;
}

void PosixRecordFile::hold_writes(std::size_t records) {
  if (records == 0) flush();
  hold_room_ = records;
  held_.reserve(records * record_length_);
}

void PosixRecordFile::flush() {
  store_held();
  wait_stored();
}

void PosixRecordFile::store_held() {
  while (held_count_ > 0) {
    // The records the store checks let through, up to the first refused.
    std::uint32_t passing = held_count_;
    std::string refusal;
    int refused = 0;
    if (store_check_) {
      for (std::uint32_t i = 0; i < held_count_; ++i) {
        try {
          store_check_();
        } catch (const DosError& e) {
          passing = i;
          refused = e.number();
          refusal = e.what();
          break;
        }
      }
    }
    if (storer_ != nullptr && passing > 0) {
      hand_to_storer(passing);
      held_first_ += passing;
      held_count_ -= passing;
    } else {
      // What reached the file is no longer held, whether the store ends or fails.
      std::uint32_t stored = 0;
      const auto let_go = [&] {
        held_.erase(held_.begin(),
                    held_.begin() + static_cast<std::ptrdiff_t>(stored * record_length_));
        held_first_ += stored;
        held_count_ -= stored;
      };
      try {
        store(held_first_, held_.data(), passing, stored);
      } catch (const DosError&) {
        let_go();
        throw;
      }
      let_go();
    }
    if (refused != 0) {
      throw DosError(
          refused, path_ + ": record " + std::to_string(held_first_) + " not written: " + refusal);
    }
  }
  held_.clear();
}

std::vector<std::uint8_t> PosixRecordFile::take_held_bytes(std::uint32_t count) {
  const std::size_t size = static_cast<std::size_t>(count) * record_length_;
  std::vector<std::uint8_t> bytes;
  if (size < held_.size()) {
    bytes.assign(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(size));
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(size));
    return bytes;
  }
  bytes.swap(held_);
  {
    std::lock_guard lock(spare_runs_->mutex);
    if (!spare_runs_->runs.empty()) {
      held_ = std::move(spare_runs_->runs.back());
      spare_runs_->runs.pop_back();
    }
  }
  held_.clear();
  held_.reserve(bytes.capacity());
  return bytes;
}

void PosixRecordFile::hand_to_storer(std::uint32_t count) {
  auto run = std::make_shared<std::vector<std::uint8_t>>(take_held_bytes(count));
  try {
    storer_->store([fd = fd_, path = path_, length = record_length_, first = held_first_, count,
                    run, spares = spare_runs_] {
      std::uint32_t done = 0;
      store_records(fd, path, length, first, run->data(), count, done);
      std::lock_guard lock(spares->mutex);
      if (spares->runs.size() < kSpareRuns) spares->runs.push_back(std::move(*run));
    });
  } catch (const DosError&) {
    // Refused before it was taken (an earlier run's refusal): still held.
    held_.insert(held_.begin(), run->begin(), run->end());
    throw;
  }
  handed_ = true;
}

void PosixRecordFile::drop_held() {
  if (held_count_ == 0) return;
  held_.clear();
  held_count_ = 0;
  // The read-ahead buffer and the size took the held records in: both as
  // the file has them again.
  buffer_.clear();
  buffer_start_ = 0;
  struct stat st {};
  if (::fstat(fd_, &st) == 0) size_ = static_cast<std::uint64_t>(st.st_size);
}

void PosixRecordFile::overlay_held() {
  if (held_count_ == 0 || buffer_.empty()) return;
  const std::uint64_t held_start = static_cast<std::uint64_t>(held_first_ - 1) * record_length_;
  const std::uint64_t held_end = held_start + held_.size();
  const std::uint64_t begin = std::max(held_start, buffer_start_);
  const std::uint64_t end = std::min(held_end, buffer_start_ + buffer_.size());
  if (begin >= end) return;
  std::memcpy(buffer_.data() + (begin - buffer_start_), held_.data() + (begin - held_start),
              end - begin);
}

}  // namespace veldar::platform
