#include "tools/report_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace veldar::tools {

namespace {
constexpr std::size_t kGathered = 1024;  // texts in one gathering write (IOV_MAX)
}  // namespace

ReportFile::ReportFile(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throw std::runtime_error(path + ": cannot be written");
  struct stat st {};
  // Only a regular file holds old contents to cut off (a device or a pipe has none).
  cutting_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  thread_ = std::thread([this] {
    // Named, so that a profile of a batch run tells its threads apart.
    pthread_setname_np(pthread_self(), "vl-report");
    writer();
  });
}

ReportFile::~ReportFile() { close(); }

bool ReportFile::write_out(const Batch& batch) {
  iovec parts[kGathered];
  std::size_t next = 0;  // the first text not yet in parts
  for (;;) {
    std::size_t count = 0;
    for (; next < batch.size() && count < kGathered; ++next) {
      if (batch[next].empty()) continue;
      parts[count++] = iovec{const_cast<char*>(batch[next].data()), batch[next].size()};
    }
    if (count == 0) return true;
    std::size_t first = 0;
    while (first < count) {
      const ssize_t n = ::writev(fd_, parts + first, static_cast<int>(count - first));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      wrote_ = true;
      // A write cut short goes on where it stopped.
      auto left = static_cast<std::size_t>(n);
      while (first < count && left >= parts[first].iov_len) left -= parts[first++].iov_len;
      if (left > 0) {
        parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
        parts[first].iov_len -= left;
      }
    }
  }
}

template <typename Done>
void ReportFile::wait_written(std::unique_lock<std::mutex>& lock, Done done) {
  ++waiters_;
  written_.wait(lock, done);
  --waiters_;
}

void ReportFile::drop_queue() {
  for (Item& item : queue_) {
    for (std::string& text : item.batch) text.clear();
    if (!item.batch.empty()) spare_.push_back(std::move(item.batch));
  }
  queue_.clear();
  written_.notify_all();
}

void ReportFile::writer() {
  std::unique_lock lock(mutex_);
  bool failed = false;
  if (cutting_) {
    lock.unlock();
    failed = ::ftruncate(fd_, 1) != 0;
    lock.lock();
    cutting_ = false;
    kept_byte_ = !failed;
    written_.notify_all();
  }
  for (;;) {
    if (failed && !failed_) {
      failed_ = true;
      drop_queue();
    }
    handed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;
    lock.unlock();
    Item& item = queue_.front();  // stays put: the deque only grows at its back meanwhile
    std::exception_ptr refused;
    if (item.store) {
      try {
        item.store();
      } catch (...) {
        refused = std::current_exception();
      }
      item.store = nullptr;
    } else {
      failed = failed || !write_out(item.batch);
      for (std::string& text : item.batch) text.clear();
    }
    lock.lock();
    if (!item.batch.empty()) spare_.push_back(std::move(item.batch));
    queue_.pop_front();
    if (refused) {
      refused_ = refused;
      drop_queue();
    }
    if (waiters_ > 0) written_.notify_all();
  }
}

bool ReportFile::write(Batch& batch) {
  std::unique_lock lock(mutex_);
  wait_written(lock, [&] { return failed_ || queue_.size() < kWaitingBatches; });
  if (failed_ || fd_ < 0) return false;
  if (refused_) {
    // The run stops at the refused store: what it printed since is not written.
    for (std::string& text : batch) text.clear();
    return true;
  }
  Batch room;
  if (!spare_.empty()) {
    room = std::move(spare_.back());
    spare_.pop_back();
  }
  queue_.push_back(Item{std::move(batch), nullptr});
  batch = std::move(room);
  handed_.notify_one();
  return true;
}

bool ReportFile::store_after(std::function<void()> store) {
  std::unique_lock lock(mutex_);
  wait_written(lock, [&] { return failed_ || queue_.size() < kWaitingBatches; });
  if (refused_) std::rethrow_exception(refused_);
  if (failed_ || fd_ < 0) return false;
  queue_.push_back(Item{{}, std::move(store)});
  handed_.notify_one();
  return true;
}

bool ReportFile::wait_stored() {
  std::unique_lock lock(mutex_);
  // Until the queue is empty even when the report failed: a store still
  // running writes to a data file its caller is about to close.
  wait_written(lock, [&] { return !cutting_ && queue_.empty(); });
  if (refused_) std::rethrow_exception(refused_);
  return !failed_;
}

bool ReportFile::write_through(Batch& batch) {
  {
    std::unique_lock lock(mutex_);
    // With nothing queued the writing thread writes nothing until the next hand-over.
    wait_written(lock, [&] { return failed_ || (!cutting_ && queue_.empty()); });
    if (failed_ || fd_ < 0) return false;
    if (refused_) {
      for (std::string& text : batch) text.clear();
      return true;
    }
  }
  const bool written = write_out(batch);
  for (std::string& text : batch) text.clear();
  if (written) return true;
  std::lock_guard lock(mutex_);
  failed_ = true;
  return false;
}

void ReportFile::drop_kept_byte() {
  if (!kept_byte_ || wrote_) return;
  kept_byte_ = false;
  if (::ftruncate(fd_, 0) != 0) failed_ = true;
}

bool ReportFile::good() {
  std::unique_lock lock(mutex_);
  wait_written(lock, [&] { return failed_ || (!cutting_ && queue_.empty()); });
  drop_kept_byte();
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
    {
      std::lock_guard lock(mutex_);
      drop_kept_byte();
    }
    if (::close(fd_) != 0 && errno != EINTR) failed_ = true;
    fd_ = -1;
  }
  return !failed_;
}

}  // namespace veldar::tools
