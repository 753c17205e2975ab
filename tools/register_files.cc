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

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw RegisterError(temp + ": cannot create: " + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      throw RegisterError(temp + ": cannot write: " + std::strerror(err));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    throw RegisterError(temp + ": cannot write: " + std::strerror(errno));
  }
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

void write_register(const std::string& folder, const Register& reg, bool replace) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw RegisterError(folder + ": cannot create the folder: " + ec.message());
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
  write_file(paths[0], company);
  write_file(paths[1], m1);
  write_file(paths[2], m2);
  for (const std::string& p : paths) {
    if (::rename((p + ".new").c_str(), p.c_str()) != 0) {
      throw RegisterError(p + ": cannot replace: " + std::strerror(errno));
    }
  }
}

}  // namespace veldar::tools
