#include "tools/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace veldar::tools {

ReportFile::ReportFile(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throw std::runtime_error(path + ": cannot be written");
  struct stat st {};
  // Only a regular file holds old contents to cut off (a device or a pipe has none).
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
  cut_done_.store(false, std::memory_order_relaxed);
  cut_ = std::thread([this] {
    if (::ftruncate(fd_, 0) != 0) cut_error_ = errno;
    cut_done_.store(true, std::memory_order_release);
  });
}

ReportFile::~ReportFile() { close(); }

void ReportFile::wait_for_cut() {
  if (!cut_.joinable()) return;
  cut_.join();
  if (cut_error_ != 0) failed_ = true;
}

bool ReportFile::write(std::string_view bytes) {
  wait_for_cut();
  if (failed_ || fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReportFile::close() {
  wait_for_cut();
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && errno != EINTR) failed_ = true;
    fd_ = -1;
  }
  return !failed_;
}

}  // namespace veldar::tools
