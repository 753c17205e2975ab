/*
 * Gathers encoded entries in pending_ and puts them on disk at flush, and reads the journal back
 * through descriptors opened for each read. The first flush opens the append descriptor, cuts a
 * torn tail and leaves the position after the last whole entry. Both last_entry and
 * open_for_append first try to read just the end of the file, and fall back to decoding it all.
 * Readers see the file alone, so entries still in pending_ do not show in entries(), last_entry()
 * or next_id() until they are flushed.
 */
#include "common/journal/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/platform/dos_error.h"
#include "common/records/master_files.h"

namespace veldar::journal {

namespace {

// The journal is a file of the data diskette: its failures are the disk's,
// with the numbers a program's error handler knows (61 disk full, 70 write
// protected ...).
[[noreturn]] void fail(const std::string& path, const char* what, int err) {
  throw platform::DosError(platform::dos_error_from_errno(err),
                           path + ": " + what + ": " + std::strerror(err));
}

std::string read_all(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A journal not yet created reads as empty, which entries() turns into no entries rather than
    // an error.
    if (errno == ENOENT) return {};
    fail(path, "open", errno);
  }
  std::string out;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept before close, which may overwrite errno.
      const int err = errno;
      ::close(fd);
      fail(path, "read", err);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

void write_all(int fd, std::string_view bytes, const std::string& path) {
  // A write may take fewer bytes than asked, so what was taken is dropped from the front and the
  // rest is tried again.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(path, "write", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The entry that ends the file open on `fd`, when the file ends with a whole
// one (it does unless a kill tore its last append).
std::optional<Entry> entry_ending_file(int fd, std::size_t size) {
  // Two lengths and a CRC make 12 bytes, so a smaller file holds no entry; the check also keeps
  // the subtraction of the mark below from wrapping.
  if (size < kMark.size() + 12) return std::nullopt;
  // The last entry is small unless it is a change of many ranges; the tail
  // read grows until it holds it.
  for (std::size_t tail = 4096;; tail *= 4) {
    // The tail never reaches into the mark. For a file of 10016 bytes the reads are 4096 and then
    // 10000 bytes, and the second, being everything after the mark, is the last try.
    const std::size_t want = std::min(tail, size - kMark.size());
    std::string bytes(want, '\0');
    // pread leaves the descriptor's position alone, so open_for_append must still seek to the end
    // afterwards.
    const ssize_t n = ::pread(fd, bytes.data(), want, static_cast<off_t>(size - want));
    if (n != static_cast<ssize_t>(want)) return std::nullopt;
    if (auto last = entry_ending_at(bytes, want)) return last;
    if (want == size - kMark.size()) return std::nullopt;
  }
}

std::uint64_t id_of(const Entry& e) {
  return std::visit([](const auto& x) { return x.id; }, e);
}

}  // namespace

JournalFile::JournalFile(std::string folder)
    : folder_(std::move(folder)), path_(records::DataFolder::path_of(folder_, kFileName)) {}

JournalFile::~JournalFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool JournalFile::exists() const {
  struct stat st {};
  return ::stat(path_.c_str(), &st) == 0;
}

std::vector<Entry> JournalFile::entries() const {
  const std::string all = read_all(path_);
  if (all.empty()) return {};
  // A file shorter than the mark compares unequal as well and is refused.
  if (all.compare(0, kMark.size(), kMark) != 0) {
    throw JournalError(path_ + ": not a journal of this suite");
  }
  return decode(std::string_view(all).substr(kMark.size())).entries;
}

std::optional<Entry> JournalFile::last_entry() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(path_, "open", errno);
  }
  struct stat st {};
  ::fstat(fd, &st);
  const auto size = static_cast<std::size_t>(st.st_size);
  std::optional<Entry> last = entry_ending_file(fd, size);
  ::close(fd);
  if (last || size <= kMark.size()) return last;
  // A torn tail: the last whole entry lies before it.
  const std::vector<Entry> all = entries();
  if (all.empty()) return std::nullopt;
  return all.back();
}

std::uint64_t JournalFile::next_id() const {
  const std::optional<Entry> last = last_entry();
  // Numbers start at 1 in an empty journal; after an entry of operation 7 the next is 8.
  return last ? id_of(*last) + 1 : 1;
}

void JournalFile::append(const Entry& entry) { pending_ += encode(entry); }

void JournalFile::open_for_append() {
  if (fd_ >= 0) return;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) fail(path_, "open", errno);
  struct stat st {};
  ::fstat(fd_, &st);
  if (st.st_size == 0) {
    // Writing the mark leaves the position right behind it, where the first entry goes, so no seek
    // is needed.
    write_all(fd_, kMark, path_);
    return;
  }
  if (entry_ending_file(fd_, static_cast<std::size_t>(st.st_size))) {
    if (::lseek(fd_, 0, SEEK_END) < 0) fail(path_, "seek", errno);
    return;
  }
  // Appends go after the last whole entry: a torn tail left by a kill is cut.
  const std::string all = read_all(path_);
  if (all.compare(0, kMark.size(), kMark) != 0) {
    throw JournalError(path_ + ": not a journal of this suite");
  }
  // valid_bytes counts from behind the mark: 100 valid bytes mean the file is kept up to byte 116.
  const std::size_t valid = kMark.size() + decode(std::string_view(all).substr(kMark.size())).valid_bytes;
  if (valid < all.size() && ::ftruncate(fd_, static_cast<off_t>(valid)) != 0) {
    fail(path_, "truncate", errno);
  }
  if (::lseek(fd_, static_cast<off_t>(valid), SEEK_SET) < 0) fail(path_, "seek", errno);
}

void JournalFile::flush() {
  if (pending_.empty()) return;
  open_for_append();
  write_all(fd_, pending_, path_);
  pending_.clear();
}

void JournalFile::rewrite(const std::vector<Entry>& entries) {
  const std::string temporary = path_ + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail(temporary, "open", errno);
  std::string bytes(kMark);
  for (const Entry& e : entries) bytes += encode(e);
  try {
    write_all(fd, bytes, temporary);
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  // The new bytes must be on disk before the rename gives them the journal's name, or a crash
  // could leave that name on an incomplete file.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    fail(temporary, "write", err);
  }
  if (::rename(temporary.c_str(), path_.c_str()) != 0) fail(path_, "rename", errno);
  // The descriptor still refers to the replaced file, and appends through it would be lost.
  // Closing it makes the next flush open the new one.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Fingerprint fingerprint_of(const std::string& folder) {
  Fingerprint out{};
  const RegisterFile files[] = {RegisterFile::kCompany, RegisterFile::kMaster1, RegisterFile::kMaster2};
  for (std::size_t i = 0; i < 3; ++i) {
    struct stat st {};
    // A file that cannot be examined keeps size 0 and time 0. The order of the three slots is part
    // of the fingerprint, since two of them are compared slot by slot.
    if (::stat(records::DataFolder::path_of(folder, file_name(files[i])).c_str(), &st) == 0) {
      out[i].size = static_cast<std::uint64_t>(st.st_size);
      out[i].mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
  }
  return out;
}

}  // namespace veldar::journal
