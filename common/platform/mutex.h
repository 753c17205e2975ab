// The lock and the condition variable of state that more than one thread
// uses (the batch layer's threads, the injected faults they meet), written
// so that clang's thread-safety analysis sees them (std::mutex is not
// annotated): members marked GUARDED_BY(mutex_) are read and written only
// under a MutexLock of that mutex, or the build fails.
//
// A wait is a loop over its condition, so that the condition, which reads
// guarded members, is checked under the lock:
//
//   MutexLock lock(mutex_);
//   while (queue_.empty()) queued_.wait(lock);
#pragma once

#include <condition_variable>
#include <mutex>

#include "common/platform/thread_annotations.h"

namespace veldar::platform {

class CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() ACQUIRE() { mutex_.lock(); }
  void unlock() RELEASE() { mutex_.unlock(); }

 private:
  friend class CondVar;
  std::mutex mutex_;
};

// Holds `mutex` from construction to destruction; unlock() lets go of it
// for a while (work done without the lock) and lock() takes it again.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
  ~MutexLock() RELEASE() {
    if (held_) mutex_.unlock();
  }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void unlock() RELEASE() {
    mutex_.unlock();
    held_ = false;
  }
  void lock() ACQUIRE() {
    mutex_.lock();
    held_ = true;
  }

 private:
  friend class CondVar;
  Mutex& mutex_;
  bool held_ = true;
};

class CondVar {
 public:
  // Lets go of the lock until notified (or woken spuriously) and takes it
  // again before it returns.
  void wait(MutexLock& lock) {
    std::unique_lock<std::mutex> held(lock.mutex_.mutex_, std::adopt_lock);
    condition_.wait(held);
    held.release();
  }
  void notify_one() { condition_.notify_one(); }
  void notify_all() { condition_.notify_all(); }

 private:
  std::condition_variable condition_;
};

}  // namespace veldar::platform
