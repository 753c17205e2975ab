#include "tools/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace veldar::tools {

ReportFile::ReportFile(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throw std::runtime_error(path + ": cannot be written");
  struct stat st {};
  // Only a regular file holds old contents to cut off (a device or a pipe has none).
  cutting_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  thread_ = std::thread([this] { writer(); });
}

ReportFile::~ReportFile() { close(); }

void ReportFile::writer() {
  std::unique_lock lock(mutex_);
  bool failed = false;
  if (cutting_) {
    lock.unlock();
    failed = ::ftruncate(fd_, 0) != 0;
    lock.lock();
    cutting_ = false;
    written_.notify_all();
  }
  for (;;) {
    if (failed) {
      failed_ = true;
      for (std::string& piece : queue_) spare_.push_back(std::move(piece));
      queue_.clear();
      written_.notify_all();
    }
    handed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;
    std::string_view bytes = queue_.front();
    lock.unlock();
    while (!failed && !bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed = true;
      } else {
        bytes.remove_prefix(static_cast<std::size_t>(n));
      }
    }
    lock.lock();
    spare_.push_back(std::move(queue_.front()));
    queue_.pop_front();
    written_.notify_all();
  }
}

bool ReportFile::write(std::string& piece) {
  std::unique_lock lock(mutex_);
  written_.wait(lock, [&] { return failed_ || queue_.size() < kWaitingPieces; });
  if (failed_ || fd_ < 0) return false;
  std::string room;
  if (!spare_.empty()) {
    room = std::move(spare_.back());
    spare_.pop_back();
  }
  room.clear();
  queue_.push_back(std::move(piece));
  piece = std::move(room);
  handed_.notify_one();
  return true;
}

bool ReportFile::good() {
  std::unique_lock lock(mutex_);
  written_.wait(lock, [&] { return failed_ || (!cutting_ && queue_.empty()); });
  return !failed_;
}

bool ReportFile::close() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    handed_.notify_one();
    thread_.join();
  }
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && errno != EINTR) failed_ = true;
    fd_ = -1;
  }
  return !failed_;
}

}  // namespace veldar::tools
