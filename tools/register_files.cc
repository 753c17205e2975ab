#include "tools/register_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "common/platform/dos_error.h"

namespace veldar::tools {

namespace fs = std::filesystem;
using records::DataFolder;

namespace {

void check_whole_records(const std::string& path, std::size_t length) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (!ec && size % length != 0) {
    throw RegisterError(path + ": " + std::to_string(size) + " bytes is not a whole number of " +
                        std::to_string(length) + "-byte records");
  }
}

[[noreturn]] void fail(const std::string& what, int err) {
  throw RegisterError(what + ": " + std::strerror(err));
}

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// ---- reading -----------------------------------------------------------------

RegisterWalk::RegisterWalk(const std::string& folder) {
  try {
    check_whole_records(DataFolder::path_of(folder, DataFolder::kCompanyFile),
                        records::layout::kCompanySize);
    company_ = DataFolder::read_company(folder);
  } catch (const platform::DosError& e) {
    throw RegisterError(e.what());
  }
  for (const char* name : {DataFolder::kMaster1File, DataFolder::kMaster2File}) {
    if (!DataFolder::exists(folder, name)) {
      throw RegisterError(folder + ": no " + name);
    }
  }
  const std::string m1 = DataFolder::path_of(folder, DataFolder::kMaster1File);
  const std::string m2 = DataFolder::path_of(folder, DataFolder::kMaster2File);
  check_whole_records(m1, records::layout::kMaster1Size);
  check_whole_records(m2, records::layout::kMaster2Size);
  master1_count_ = static_cast<std::uint32_t>(fs::file_size(m1) / records::layout::kMaster1Size);
  master2_count_ = static_cast<std::uint32_t>(fs::file_size(m2) / records::layout::kMaster2Size);
  files_.emplace(DataFolder::open_masters(folder));
}

bool RegisterWalk::next(std::uint32_t& record_number, records::AssetRecords& asset) {
  for (; next_ <= master1_count_; ++next_) {
    files_->read(next_, asset);
    if (asset != blank_) {
      record_number = next_++;
      return true;
    }
  }
  return false;
}

bool RegisterWalk::next_first(std::uint32_t& record_number, records::MasterRecord1& first) {
  for (; next_ <= master1_count_; ++next_) {
    first = files_->read_first(next_);
    if (first != blank_.first || files_->read(next_) != blank_) {
      record_number = next_++;
      return true;
    }
  }
  return false;
}

std::optional<records::AssetRecords> RegisterWalk::at(std::uint32_t record_number) {
  if (record_number == 0 || record_number > master1_count_) return std::nullopt;
  records::AssetRecords asset = files_->read(record_number);
  if (asset == blank_) return std::nullopt;
  return asset;
}

Register read_register(const std::string& folder) {
  RegisterWalk walk(folder);
  Register reg;
  reg.company = walk.company();
  reg.master1_count = walk.master1_count();
  reg.master2_count = walk.master2_count();
  std::uint32_t n = 0;
  for (records::AssetRecords asset; walk.next(n, asset);) reg.assets.emplace(n, asset);
  return reg;
}

// ---- writing -----------------------------------------------------------------

// A file put together before it takes its place: its bytes go to a file of
// the folder that has no name yet (O_TMPFILE), so a process that dies while
// writing leaves nothing behind; only once every file is complete is each
// given a temporary name and renamed over the old one. Where the file
// system has no unnamed files, the file is written under its temporary
// name at once. A temporary name left by a failure is removed. Writes that
// follow one another are gathered and go out in large pieces.
class PendingFile {
 public:
  PendingFile(const std::string& folder, std::string path, FileNaming naming)
      : path_(std::move(path)), temp_(path_ + ".new") {
    if (naming == FileNaming::kUnnamedFirst) {
      fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    }
    if (fd_ < 0) {
      ::unlink(temp_.c_str());
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ < 0) fail(temp_ + ": cannot create", errno);
      named_ = true;
    }
    pending_.reserve(kPiece);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() { discard(); }

  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset != pending_at_ + pending_.size()) {
      flush();
      pending_at_ = offset;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    if (pending_.size() >= kPiece) flush();
  }

  void truncate(std::uint64_t size) {
    flush();
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) fail(temp_ + ": cannot write", errno);
  }

  // Everything on the disk.
  void finish() {
    flush();
    if (::fsync(fd_) != 0) fail(temp_ + ": cannot write", errno);
  }

  // Gives the complete file its temporary name.
  void name() {
    if (named_) return;
    ::unlink(temp_.c_str());
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      fail(temp_ + ": cannot create", errno);
    }
    named_ = true;
  }

  void put_in_place() {
    if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(path_ + ": cannot replace", errno);
    in_place_ = true;
  }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;

  void flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
      const ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                                 static_cast<off_t>(pending_at_ + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(temp_ + ": cannot write", errno);
      done += static_cast<std::size_t>(n);
    }
    pending_at_ += pending_.size();
    pending_.clear();
  }

  void discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (named_ && !in_place_) ::unlink(temp_.c_str());
    named_ = false;
  }

  std::string path_;
  std::string temp_;
  int fd_ = -1;
  bool named_ = false;
  bool in_place_ = false;
  std::vector<std::uint8_t> pending_;
  std::uint64_t pending_at_ = 0;  // the file offset of pending_'s first byte
};

// The folders that creating `folder` makes, the deepest first; removed
// again (each only while empty) when what was to go into them fails.
class RegisterFileWriter::NewFolders {
 public:
  explicit NewFolders(const std::string& folder) {
    std::error_code ec;
    for (fs::path p = fs::path(folder).lexically_normal(); !p.empty() && !fs::exists(p, ec);
         p = p.parent_path()) {
      made_.push_back(p);
      if (p == p.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    if (ec) {
      remove();
      throw RegisterError(folder + ": cannot create the folder: " + ec.message());
    }
  }
  ~NewFolders() {
    if (!kept_) remove();
  }
  NewFolders(const NewFolders&) = delete;
  NewFolders& operator=(const NewFolders&) = delete;
  void keep() { kept_ = true; }

 private:
  void remove() {
    std::error_code ignored;
    for (const fs::path& p : made_) fs::remove(p, ignored);
  }
  std::vector<fs::path> made_;
  bool kept_ = false;
};

namespace {

constexpr std::size_t kSizes[3] = {records::layout::kCompanySize, records::layout::kMaster1Size,
                                   records::layout::kMaster2Size};

std::span<const std::uint8_t> bytes_of(const records::AssetRecords& a, int file) {
  return file == 1 ? std::span<const std::uint8_t>(a.first.bytes())
                   : std::span<const std::uint8_t>(a.second.bytes());
}

}  // namespace

RegisterFileWriter::RegisterFileWriter(const std::string& folder, bool replace, FileNaming naming)
    : folder_(folder), made_(std::make_unique<NewFolders>(folder)) {
  const char* names[3] = {DataFolder::kCompanyFile, DataFolder::kMaster1File,
                          DataFolder::kMaster2File};
  if (!replace) {
    for (const char* name : names) {
      if (DataFolder::exists(folder, name)) {
        throw RegisterError(DataFolder::path_of(folder, name) +
                            " exists: give --force to replace the register");
      }
    }
  }
  for (int f = 0; f < 3; ++f) {
    files_[f] =
        std::make_unique<PendingFile>(folder, DataFolder::path_of(folder, names[f]), naming);
  }
}

// Out of line, where PendingFile and NewFolders are whole types; the files
// go before the folders made for them.
RegisterFileWriter::~RegisterFileWriter() {
  for (auto& f : files_) f.reset();
}

void RegisterFileWriter::asset(std::uint32_t record_number, const records::AssetRecords& asset) {
  static const records::AssetRecords blank = records::AssetRecords::blank();
  const auto put = [&](std::uint32_t n, const records::AssetRecords& a) {
    for (int f : {1, 2}) files_[f]->write_at(std::uint64_t{n - 1} * kSizes[f], bytes_of(a, f));
  };
  // The records between the last one written and this one are blank.
  for (; written_ + 1 < record_number; ++written_) put(written_ + 1, blank);
  put(record_number, asset);
  written_ = std::max(written_, record_number);
}

void RegisterFileWriter::commit(const records::CompanyRecord& company, std::uint32_t master1_count,
                                std::uint32_t master2_count) {
  static const records::AssetRecords blank = records::AssetRecords::blank();
  files_[0]->write_at(0, company.bytes());
  const std::uint32_t counts[3] = {1, master1_count, master2_count};
  for (int f : {1, 2}) {
    if (written_ > counts[f]) files_[f]->truncate(std::uint64_t{counts[f]} * kSizes[f]);
    for (std::uint32_t n = written_ + 1; n <= counts[f]; ++n) {
      files_[f]->write_at(std::uint64_t{n - 1} * kSizes[f], bytes_of(blank, f));
    }
  }
  // All three complete before any takes its place, so a failure or a kill
  // while writing leaves the folder as it was; only the three renames at
  // the end can be cut between one another.
  for (auto& f : files_) f->finish();
  for (auto& f : files_) f->name();
  made_->keep();
  for (auto& f : files_) f->put_in_place();
  sync_folder(folder_);
}

void write_register(const std::string& folder, const Register& reg, bool replace,
                    FileNaming naming) {
  RegisterFileWriter files(folder, replace, naming);
  for (const auto& [n, asset] : reg.assets) files.asset(n, asset);
  files.commit(reg.company, reg.master1_count, reg.master2_count);
}

}  // namespace veldar::tools
