/*
 * Carries out DOS file and directory calls on host folders. A name goes through resolve, which
 * applies the drive, that drive's current directory and a lookup in any letter case, and yields a
 * host path and whether it exists; the opens, deletions and directory functions then act on that
 * path. Record files are wrapped to meet injected faults when there are any, and sequential files
 * hold either their input text in memory or an output descriptor. The current drive and
 * directories are state that later calls depend on, and no lock guards them here.
 */
#include "common/platform/host_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/platform/dos_error.h"
#include "common/platform/forwarding_record_file.h"
#include "common/platform/posix_record_file.h"

namespace veldar::platform {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}

// Drive 0 gives "A:", drive 1 "B:".
std::string drive_name(int drive) { return std::string(1, static_cast<char>('A' + drive)) + ":"; }

[[noreturn]] void fail_errno(int err, std::string_view what) {
  throw DosError(dos_error_from_errno(err), std::string(what) + ": " + std::strerror(err));
}

// The entry of `dir` whose name is `dos_name` in any letter case; an entry
// already in capitals wins over other spellings.
std::optional<fs::path> find_entry(const fs::path& dir, const std::string& dos_name) {
  std::error_code ec;
  // The error code keeps a failed look from throwing, and a directory that cannot be opened is
  // scanned as an empty one. The name must already be in capitals, since the scan compares it with
  // the capitals of each entry.
  if (fs::exists(dir / dos_name, ec)) return dir / dos_name;
  std::optional<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // Of several spellings the lowest in byte order is kept, "Master1.Vld" before "master1.vld",
    // so the choice does not hang on the order in which the host lists its entries.
    if (upper(name) == dos_name && (!found || name < found->filename().string())) {
      found = entry.path();
    }
  }
  return found;
}

// Record reads and writes that first ask the injected faults.
class FaultingRecordFile : public ForwardingRecordFile {
 public:
  FaultingRecordFile(std::unique_ptr<RecordFile> inner, FileFaults& faults, std::string dos_name)
      : ForwardingRecordFile(std::move(inner)), faults_(faults), dos_name_(std::move(dos_name)) {}
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    faults_.check(dos_name_, FileOperation::kRead);
    ForwardingRecordFile::read(number, out);
  }
  // A write of several records asks for each: those before a refused one
  // are written, as a DOS write that stopped at it.
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
    const std::size_t length = record_length();
    // With 128-byte records a write of 384 bytes asks at 0, 128 and 256. A refusal at 256 writes
    // the first 256 bytes and then passes the error on; if none is refused, all the bytes go down
    // in one call.
    for (std::size_t at = 0; at < bytes.size(); at += length) {
      try {
        faults_.check(dos_name_, FileOperation::kWrite);
      } catch (const DosError&) {
        if (at > 0) ForwardingRecordFile::write(number, bytes.first(at));
        throw;
      }
    }
    ForwardingRecordFile::write(number, bytes);
  }

 private:
  FileFaults& faults_;
  std::string dos_name_;
};

// A text file open in one direction. For input, contents_ holds the whole text, at_ is the next
// byte to read and fd_ is -1. For output, fd_ is a descriptor this object owns, and contents_ is
// empty, so a read raises input past end.
class HostSequentialFile : public SequentialFile {
 public:
  HostSequentialFile(int fd, std::string name, std::string contents, FileFaults* faults)
      : fd_(fd), name_(std::move(name)), contents_(std::move(contents)), faults_(faults) {
    // A Ctrl-Z ends a text file for input, as it did under DOS.
    const auto eof = contents_.find('\x1a');
    if (eof != std::string::npos) contents_.resize(eof);
  }
  ~HostSequentialFile() override { close(); }

  std::string read_line() override {
    if (at_end()) {
      throw DosError(dos_errors::kInputPastEnd, name_ + ": input past end");
    }
    // Asked after the end test, so a read past the end does not use up an occurrence.
    if (faults_ != nullptr) faults_->check(name_, FileOperation::kRead);
    // A line ends at CR, LF or the pair. In "A\r\nB" the CR is found at 1, at_ becomes 2 and then
    // 3 to pass the LF; without that step an empty line would follow each CR LF. A last line with
    // no ending runs to the end of the text.
    const auto end = contents_.find_first_of("\r\n", at_);
    std::string line =
        contents_.substr(at_, end == std::string::npos ? std::string::npos : end - at_);
    at_ = end == std::string::npos ? contents_.size() : end + 1;
    if (end != std::string::npos && contents_[end] == '\r' && at_ < contents_.size() &&
        contents_[at_] == '\n') {
      ++at_;
    }
    return line;
  }

  bool at_end() override { return at_ >= contents_.size(); }

  void write(std::string_view bytes) override {
    if (fd_ < 0) throw DosError(dos_errors::kBadFileNumber, name_ + ": not open for output");
    // One call counts as one write, however many bytes or lines it carries.
    if (faults_ != nullptr) faults_->check(name_, FileOperation::kWrite);
    std::size_t done = 0;
    // The host may take only part of the bytes, so the loop goes on from the first one not yet
    // written. A call interrupted by a signal is made again.
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        fail_errno(errno, name_ + ": write");
      }
      done += static_cast<std::size_t>(n);
    }
  }

  void close() override {
    if (fd_ >= 0) ::close(fd_);
    // The -1 makes a second close, or the destructor after a close, do nothing, and makes a later
    // write raise the bad file number error.
    fd_ = -1;
  }

 private:
  int fd_;
  std::string name_;
  std::string contents_;
  std::size_t at_ = 0;
  FileFaults* faults_;
};

}  // namespace

HostDosFiles::HostDosFiles(int dos_major_version, FileFaults* faults)
    : dos_major_version_(dos_major_version), faults_(faults) {}

void HostDosFiles::map_drive(int drive, fs::path folder) {
  folders_.at(static_cast<std::size_t>(drive)) = std::move(folder);
  // The old directory belonged to the former folder, so the drive starts again at its root. The
  // at() calls throw std::out_of_range for a drive outside 0 to 25.
  current_dirs_.at(static_cast<std::size_t>(drive)).clear();
}

void HostDosFiles::unmap_drive(int drive) { folders_.at(static_cast<std::size_t>(drive)).reset(); }

std::optional<fs::path> HostDosFiles::drive_folder(int drive) const {
  if (drive < 0 || drive >= 26) return std::nullopt;
  return folders_[static_cast<std::size_t>(drive)];
}

void HostDosFiles::set_current_drive(int drive) {
  // Any other number leaves the current drive as it was. Whether the drive has a folder is not
  // asked until a name is resolved.
  if (drive >= 0 && drive < 26) current_drive_ = drive;
}

std::string HostDosFiles::current_directory(int drive) const {
  std::string out;
  if (drive < 0 || drive >= 26) return out;
  for (const auto& c : current_dirs_[static_cast<std::size_t>(drive)]) {
    // The components ACME and SUB give "ACME\SUB", without drive or leading backslash; the root
    // gives an empty string.
    if (!out.empty()) out += '\\';
    out += c;
  }
  return out;
}

// First builds the list of components, then walks the host folders along it. A ".." takes a name
// off the list and is not handed to the host, so it cannot climb above the drive's folder.
HostDosFiles::Resolved HostDosFiles::resolve(std::string_view text) {
  const DosPath path = parse_dos_path(text);
  Resolved r;
  r.drive = path.drive.value_or(current_drive_);
  const auto& folder = folders_.at(static_cast<std::size_t>(r.drive));
  if (!folder) {
    throw DosError(dos_errors::kDeviceUnavailable,
                   "drive " + drive_name(r.drive) + " does not exist");
  }
  std::error_code ec;
  if (!fs::is_directory(*folder, ec)) {
    throw DosError(dos_errors::kDiskNotReady, "drive " + drive_name(r.drive) + " not ready: " +
                                                  folder->string() + " is missing");
  }
  // With ACME current on B, "B:X.DAT" becomes ACME, X.DAT even while A is the current drive.
  if (!path.from_root) r.components = current_dirs_[static_cast<std::size_t>(r.drive)];
  for (const auto& c : path.components) {
    if (c == ".") continue;
    if (c == "..") {
      if (r.components.empty()) {
        throw DosError(dos_errors::kPathNotFound, std::string(text) + ": path not found");
      }
      r.components.pop_back();
      continue;
    }
    r.components.push_back(c);
  }
  fs::path host = *folder;
  // For the root the list is empty, the loop does not run, and the result is the drive's own
  // folder.
  r.exists = true;
  for (std::size_t i = 0; i < r.components.size(); ++i) {
    const bool last = i + 1 == r.components.size();
    auto entry = find_entry(host, r.components[i]);
    if (!entry) {
      if (!last) throw DosError(dos_errors::kPathNotFound, std::string(text) + ": path not found");
      // The path ends in the DOS name itself, which a caller may then create.
      host /= r.components[i];
      r.exists = false;
      break;
    }
    if (!last && !fs::is_directory(*entry, ec)) {
      throw DosError(dos_errors::kPathNotFound, std::string(text) + ": path not found");
    }
    host = *entry;
  }
  r.host = host;
  return r;
}

int HostDosFiles::resolve_directory(std::string_view path, Resolved& out) {
  try {
    out = resolve(path);
  } catch (const DosError& e) {
    // A malformed name counts as a missing path here. Disk not ready reaches the default and is
    // raised.
    switch (e.number()) {
      case dos_errors::kDeviceUnavailable:
        return dos_results::kInvalidDrive;
      case dos_errors::kPathNotFound:
      case dos_errors::kBadFileName:
        return dos_results::kPathNotFound;
      default:
        throw;
    }
  }
  return dos_results::kDone;
}

fs::path HostDosFiles::host_path(std::string_view dos_path) { return resolve(dos_path).host; }

int HostDosFiles::make_directory(std::string_view path) {
  Resolved r;
  if (int result = resolve_directory(path, r); result != dos_results::kDone) return result;
  // A plain file of that name is refused too, and so is the root, which has no components.
  if (r.exists || r.components.empty()) return dos_results::kAccessDenied;
  std::error_code ec;
  if (!fs::create_directory(r.host, ec)) {
    if (dos_error_from_errno(ec.value()) == dos_errors::kDiskFull) {
      throw DosError(dos_errors::kDiskFull, r.host.string() + ": disk full");
    }
    return dos_results::kAccessDenied;
  }
  return dos_results::kDone;
}

int HostDosFiles::change_directory(std::string_view path) {
  Resolved r;
  if (int result = resolve_directory(path, r); result != dos_results::kDone) return result;
  std::error_code ec;
  if (!r.exists || !fs::is_directory(r.host, ec)) return dos_results::kPathNotFound;
  // The resolved list is stored, not the text given, so ".." from ACME\SUB leaves just ACME.
  current_dirs_[static_cast<std::size_t>(r.drive)] = r.components;
  return dos_results::kDone;
}

int HostDosFiles::remove_directory(std::string_view path) {
  Resolved r;
  if (int result = resolve_directory(path, r); result != dos_results::kDone) return result;
  std::error_code ec;
  if (!r.exists || !fs::is_directory(r.host, ec)) return dos_results::kPathNotFound;
  if (r.components.empty()) return dos_results::kAccessDenied;
  // This catches the current directory itself. With ACME\SUB current, ACME is refused below
  // because it is not empty.
  if (r.components == current_dirs_[static_cast<std::size_t>(r.drive)]) {
    return dos_results::kCurrentDirectory;
  }
  if (!fs::is_empty(r.host, ec) || !fs::remove(r.host, ec)) return dos_results::kAccessDenied;
  return dos_results::kDone;
}

std::unique_ptr<RecordFile> HostDosFiles::open_records(std::string_view path,
                                                       std::size_t record_length) {
  const Resolved r = resolve(path);
  const std::string name = dos_file_name(path);
  // Resolving comes first, so a bad name or drive raises its own error and is not counted as an
  // open.
  if (faults_ != nullptr) faults_->check(name, FileOperation::kOpen);
  if (faults_ == nullptr) return PosixRecordFile::open(r.host.string(), record_length);
  // kStore faults are met as each record reaches the host file.
  FileFaults* faults = faults_;
  // The callback takes copies of the pointer and the name, because records are stored after this
  // function has returned.
  std::unique_ptr<RecordFile> file =
      PosixRecordFile::open(r.host.string(), record_length,
                            [faults, name] { faults->check(name, FileOperation::kStore); });
  return std::make_unique<FaultingRecordFile>(std::move(file), *faults_, name);
}

std::unique_ptr<SequentialFile> HostDosFiles::open_sequential(std::string_view path,
                                                              OpenMode mode) {
  const Resolved r = resolve(path);
  const std::string name = dos_file_name(path);
  if (faults_ != nullptr) faults_->check(name, FileOperation::kOpen);
  if (mode == OpenMode::kInput) {
    if (!r.exists)
      throw DosError(dos_errors::kFileNotFound, std::string(path) + ": file not found");
    const int fd = ::open(r.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail_errno(errno, r.host.string());
    std::string contents;
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // The close that follows may change errno, so the value is kept first.
        const int err = errno;
        ::close(fd);
        fail_errno(err, r.host.string());
      }
      if (n == 0) break;
      contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The text is in memory and the descriptor closed, so the object gets -1 and refuses writes.
    return std::make_unique<HostSequentialFile>(-1, name, std::move(contents), faults_);
  }
  // Both modes create a missing file. Append puts each write at the end, while output empties the
  // file as it opens.
  const int flags =
      O_WRONLY | O_CREAT | O_CLOEXEC | (mode == OpenMode::kAppend ? O_APPEND : O_TRUNC);
  const int fd = ::open(r.host.c_str(), flags, 0644);
  if (fd < 0) fail_errno(errno, r.host.string());
  return std::make_unique<HostSequentialFile>(fd, name, std::string{}, faults_);
}

void HostDosFiles::remove(std::string_view path) {
  const Resolved r = resolve(path);
  std::error_code ec;
  if (!r.exists || fs::is_directory(r.host, ec)) {
    throw DosError(dos_errors::kFileNotFound, std::string(path) + ": file not found");
  }
  // Asked once the file is known to exist, so deleting a missing one does not use up an
  // occurrence.
  if (faults_ != nullptr) faults_->check(dos_file_name(path), FileOperation::kDelete);
  if (::unlink(r.host.c_str()) != 0) fail_errno(errno, r.host.string());
}

bool HostDosFiles::exists(std::string_view path) {
  Resolved r;
  try {
    r = resolve(path);
  } catch (const DosError& e) {
    // A missing directory means the file is missing too; an unmapped drive, a missing folder or a
    // malformed name still raises.
    if (e.number() == dos_errors::kPathNotFound) return false;
    throw;
  }
  // The test counts as an open: a kOpen fault with occurrence 2 strikes the open that follows one
  // such test.
  if (faults_ != nullptr) faults_->check(dos_file_name(path), FileOperation::kOpen);
  std::error_code ec;
  return r.exists && !fs::is_directory(r.host, ec);
}

bool DosPrograms::program_file_exists(std::string_view file_name) {
  // Any drive or directory in the name is dropped, so the look is in the current directory of the
  // current drive.
  const std::string name = dos_file_name(file_name);
  if (name.empty()) return false;
  return files_.exists(name);
}

}  // namespace veldar::platform
