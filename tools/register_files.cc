#include "tools/register_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/records/master_files.h"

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

// A file written in full before it takes its place: its bytes go to a file
// of the folder that has no name yet (O_TMPFILE), so a process that dies
// while writing leaves nothing behind; only once every file is complete is
// each given a temporary name and renamed over the old one. Where the file
// system has no unnamed files, the file is written under its temporary
// name at once. A temporary name left by a failure is removed.
class PendingFile {
 public:
  PendingFile(const std::string& folder, std::string path, const std::vector<std::uint8_t>& bytes,
              FileNaming naming)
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
    try {
      std::size_t done = 0;
      while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(temp_ + ": cannot write", errno);
        done += static_cast<std::size_t>(n);
      }
      if (::fsync(fd_) != 0) fail(temp_ + ": cannot write", errno);
    } catch (...) {
      // No destructor runs for a file not made: its temporary name goes here.
      discard();
      throw;
    }
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() { discard(); }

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
};

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Register read_register(const std::string& folder) {
  Register reg;
  try {
    check_whole_records(DataFolder::path_of(folder, DataFolder::kCompanyFile),
                        records::layout::kCompanySize);
    reg.company = DataFolder::read_company(folder);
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
  reg.master1_count = static_cast<std::uint32_t>(fs::file_size(m1) / records::layout::kMaster1Size);
  reg.master2_count = static_cast<std::uint32_t>(fs::file_size(m2) / records::layout::kMaster2Size);
  records::MasterFiles files = DataFolder::open_masters(folder);
  const records::AssetRecords blank = records::AssetRecords::blank();
  for (std::uint32_t n = 1; auto asset = files.read_if_present(n); ++n) {
    if (*asset != blank) reg.assets.emplace(n, *asset);
  }
  return reg;
}

namespace {

// The folders that creating `folder` makes, the deepest first; removed
// again (each only while empty) when what was to go into them fails.
class NewFolders {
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

}  // namespace

void write_register(const std::string& folder, const Register& reg, bool replace,
                    FileNaming naming) {
  NewFolders made(folder);
  if (!replace) {
    for (const char* name :
         {DataFolder::kCompanyFile, DataFolder::kMaster1File, DataFolder::kMaster2File}) {
      if (DataFolder::exists(folder, name)) {
        throw RegisterError(DataFolder::path_of(folder, name) +
                            " exists: give --force to replace the register");
      }
    }
  }
  std::vector<std::uint8_t> company(reg.company.bytes().begin(), reg.company.bytes().end());
  std::vector<std::uint8_t> m1(reg.master1_count * records::layout::kMaster1Size);
  std::vector<std::uint8_t> m2(reg.master2_count * records::layout::kMaster2Size);
  const records::AssetRecords blank = records::AssetRecords::blank();
  for (std::uint32_t n = 1; n <= std::max(reg.master1_count, reg.master2_count); ++n) {
    auto it = reg.assets.find(n);
    const records::AssetRecords& a = it == reg.assets.end() ? blank : it->second;
    if (n <= reg.master1_count) {
      std::copy(a.first.bytes().begin(), a.first.bytes().end(),
                m1.begin() + (n - 1) * records::layout::kMaster1Size);
    }
    if (n <= reg.master2_count) {
      std::copy(a.second.bytes().begin(), a.second.bytes().end(),
                m2.begin() + (n - 1) * records::layout::kMaster2Size);
    }
  }
  const std::string paths[3] = {DataFolder::path_of(folder, DataFolder::kCompanyFile),
                                DataFolder::path_of(folder, DataFolder::kMaster1File),
                                DataFolder::path_of(folder, DataFolder::kMaster2File)};
  // All three complete before any takes its place, so a failure or a kill
  // while writing leaves the folder as it was; only the three renames at
  // the end can be cut between one another.
  PendingFile files[3] = {{folder, paths[0], company, naming},
                          {folder, paths[1], m1, naming},
                          {folder, paths[2], m2, naming}};
  for (PendingFile& f : files) f.name();
  made.keep();
  for (PendingFile& f : files) f.put_in_place();
  sync_folder(folder);
}

}  // namespace veldar::tools
