/*
 * Lets the many holds of one process share a single flock per folder. RegisterLocks counts shared
 * and exclusive holds: take raises a count and settle brings the flock to the strongest mode
 * counted, while a released Hold lowers its count and the last one closes the file. A Hold points
 * back at its RegisterLocks, which must outlive it.
 */
#include "common/journal/register_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace veldar::journal {

namespace {

// Different spellings of one folder must give one key, or a second descriptor would contend with
// the first.
std::string key_of(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
  return ec ? folder : canonical.string();
}

}  // namespace

RegisterLocks::~RegisterLocks() {
  for (auto& [key, f] : folders_) {
    if (f.fd >= 0) ::close(f.fd);
  }
}

RegisterLocks::Hold& RegisterLocks::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    // Gives back the hold already here, whose count would otherwise stay raised for good.
    release();
    owner_ = std::exchange(other.owner_, nullptr);
    key_ = std::move(other.key_);
    mode_ = other.mode_;
  }
  return *this;
}

void RegisterLocks::Hold::release() {
  if (owner_ == nullptr) return;
  // The owner is cleared before the count is lowered, so a second release does nothing.
  std::exchange(owner_, nullptr)->give_back(key_, mode_);
}

RegisterLocks::Hold RegisterLocks::take(const std::string& folder, LockMode mode,
                                        const LockWait& wait) {
  const std::string key = key_of(folder);
  Folder& f = folders_[key];
  if (f.fd < 0) {
    const std::string path = key + "/" + kFileName;
    f.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that may not be written can still be locked, as flock accepts a descriptor
    // opened for reading.
    if (f.fd < 0) f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) {
      // No lock file can be made: nothing can write the folder either.
      folders_.erase(key);
      return Hold(this, "", mode);
    }
  }
  (mode == LockMode::kExclusive ? f.exclusive : f.shared)++;
  // The count is raised before settle, which derives the mode from the counts, and lowered again
  // if the lock is refused.
  try {
    settle(key, f, wait, folder);
  } catch (...) {
    (mode == LockMode::kExclusive ? f.exclusive : f.shared)--;
    if (f.shared == 0 && f.exclusive == 0) {
      ::close(f.fd);
      folders_.erase(key);
    } else {
      // A refused change from shared to exclusive lets go of the shared lock
      // first: take it again where it can be had.
      ::flock(f.fd, (f.exclusive > 0 ? LOCK_EX : LOCK_SH) | LOCK_NB);
    }
    throw;
  }
  return Hold(this, key, mode);
}

void RegisterLocks::give_back(const std::string& key, LockMode mode) {
  const auto it = folders_.find(key);
  if (it == folders_.end()) return;
  Folder& f = it->second;
  (mode == LockMode::kExclusive ? f.exclusive : f.shared)--;
  if (f.shared == 0 && f.exclusive == 0) {
    ::flock(f.fd, LOCK_UN);
    ::close(f.fd);
    folders_.erase(it);
    return;
  }
  if (f.exclusive == 0 && mode == LockMode::kExclusive) ::flock(f.fd, LOCK_SH);
}

void RegisterLocks::settle(const std::string& key, Folder& f, const LockWait& wait,
                           const std::string& folder) {
  const int want = f.exclusive > 0 ? LOCK_EX : LOCK_SH;
  if (::flock(f.fd, want | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) {
    throw RegisterBusy(folder + ": the register's lock: " + std::strerror(errno));
  }
  if (!wait.wait) {
    throw RegisterBusy(folder + ": another program is " +
                       (want == LOCK_EX ? "using" : "writing") +
                       " this register; --wait waits until it is done");
  }
  if (wait.waiting) wait.waiting();
  // A signal can interrupt the blocking call without the lock being had, so only that error tries
  // again.
  while (::flock(f.fd, want) != 0) {
    if (errno != EINTR) throw RegisterBusy(folder + ": the register's lock: " + std::strerror(errno));
  }
  (void)key;
}

}  // namespace veldar::journal
