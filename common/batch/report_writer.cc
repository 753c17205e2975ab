/*
 * Puts texts and stores from callers into one queue under mutex_, and a single thread takes them
 * off in order, doing the slow file work with the mutex released. A failed text and a refused
 * store end the flow differently: failed_ makes later hand-overs return false, while refused_ lets
 * write() swallow text and makes the store calls throw. handed_ wakes the thread; done_ wakes
 * callers waiting for room or for the work to end.
 */
#include "common/batch/report_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace veldar::batch {

ReportWriter::ReportWriter(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throw std::runtime_error(path + ": cannot be written");
  struct stat st {};
  {
    MutexLock lock(mutex_);
    // Only a regular file holds old contents to cut off (a device or a pipe has none).
    cutting_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  }
  thread_.emplace("vl-report", [this] { writer(); });
}

ReportWriter::~ReportWriter() { close(); }

bool ReportWriter::write_out(const std::string& text, bool& wrote) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part: if 4 of 10 bytes go, the next call starts at byte 4 with 6 left.
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    wrote = true;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void ReportWriter::drop_queue() {
  for (Item& item : queue_) {
    if (!item.store) {
      item.text.clear();
      spare_.push_back(std::move(item.text));
    }
  }
  queue_.clear();
  done_.notify_all();
}

void ReportWriter::writer() {
  MutexLock lock(mutex_);
  bool failed = false;
  if (cutting_) {
    lock.unlock();
    // Truncation leaves the file offset at 0, so the first text overwrites the kept byte. cutting_
    // stays true meanwhile, holding back wait_done() while callers can still queue.
    failed = ::ftruncate(fd_, 1) != 0;
    lock.lock();
    cutting_ = false;
    kept_byte_ = !failed;
    done_.notify_all();
  }
  for (;;) {
    if (failed && !failed_) {
      failed_ = true;
      drop_queue();
    }
    while (!closing_ && queue_.empty()) handed_.wait(lock);
    // Closing still works off the queue; the thread ends only once it is empty.
    if (queue_.empty()) return;
    Item item = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr refused;
    bool wrote = false;
    const bool text = !item.store;
    if (text) {
      failed = !write_out(item.text, wrote);
      item.text.clear();
    } else {
      try {
        item.store();
      } catch (...) {
        refused = std::current_exception();
      }
      // Frees what the store captured before busy_ clears, so a caller leaving wait_stored() finds
      // it gone.
      item.store = nullptr;
    }
    lock.lock();
    busy_ = false;
    wrote_ = wrote_ || wrote;
    if (text) spare_.push_back(std::move(item.text));
    if (refused) {
      refused_ = refused;
      drop_queue();
    }
    if (waiters_ > 0) done_.notify_all();
  }
}

// The item in hand is off the queue, so 64 can wait behind it; the next hand-over blocks.
void ReportWriter::wait_to_queue(MutexLock& lock) {
  ++waiters_;
  while (!failed_ && queue_.size() >= kWaiting) done_.wait(lock);
  --waiters_;
}

void ReportWriter::wait_done(MutexLock& lock, bool or_failed) {
  ++waiters_;
  while (!(or_failed && failed_) && (cutting_ || busy_ || !queue_.empty())) done_.wait(lock);
  --waiters_;
}

bool ReportWriter::write(std::string& text) {
  MutexLock lock(mutex_);
  wait_to_queue(lock);
  if (failed_ || closing_) return false;
  if (refused_) {
    // The run stops at the refused store: what it printed since is not written.
    text.clear();
    return true;
  }
  std::string reuse;
  if (!spare_.empty()) {
    reuse = std::move(spare_.back());
    spare_.pop_back();
  }
  queue_.push_back(Item{std::move(text), nullptr});
  text = std::move(reuse);
  handed_.notify_one();
  return true;
}

bool ReportWriter::store_after(Store store) {
  MutexLock lock(mutex_);
  wait_to_queue(lock);
  if (refused_) std::rethrow_exception(refused_);
  if (failed_ || closing_) return false;
  queue_.push_back(Item{{}, std::move(store)});
  handed_.notify_one();
  return true;
}

bool ReportWriter::wait_stored() {
  MutexLock lock(mutex_);
  // Until nothing is left even when the report failed: a store still
  // running writes to a data file its caller is about to close.
  wait_done(lock, false);
  if (refused_) std::rethrow_exception(refused_);
  return !failed_;
}

void ReportWriter::drop_kept_byte() {
  // Once a byte was written it has replaced the kept one, and cutting to 0 would lose the report.
  if (!kept_byte_ || wrote_) return;
  kept_byte_ = false;
  if (::ftruncate(fd_, 0) != 0) failed_ = true;
}

bool ReportWriter::good() {
  MutexLock lock(mutex_);
  wait_done(lock, true);
  drop_kept_byte();
  return !failed_;
}

bool ReportWriter::close() {
  // The join must come before ::close(), since the thread uses fd_ until it ends; the emptied
  // thread_ lets the destructor call close() again.
  if (thread_) {
    {
      MutexLock lock(mutex_);
      closing_ = true;
    }
    handed_.notify_one();
    thread_.reset();  // joins it
  }
  MutexLock lock(mutex_);
  if (fd_ >= 0) {
    drop_kept_byte();
    if (::close(fd_) != 0 && errno != EINTR) failed_ = true;
    fd_ = -1;
  }
  return !failed_;
}

}  // namespace veldar::batch
