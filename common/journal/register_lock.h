// One writer at a time on a register: a lock on the data folder (its file
// VELDAR.LCK), held shared by the programs and commands that only read the
// register and exclusive by the one that writes it, for the whole of what
// each does. A lock dies with the process that held it (flock), so a
// program killed while it held one leaves no lock behind.
//
// Locks of one process on one folder are counted here, since a second
// flock of the same process would wait for its own first one: every
// holder in a process takes its lock through the same RegisterLocks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace veldar::journal {

// The register is held by another process and the caller would not wait.
class RegisterBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LockMode { kShared, kExclusive };

// What a taker does when another process holds the register: refuse, or
// wait (after `waiting` is called once, for a message to the user).
struct LockWait {
  bool wait = false;
  std::function<void()> waiting;
};

class RegisterLocks {
 public:
  static constexpr const char* kFileName = "VELDAR.LCK";

  RegisterLocks() = default;
  ~RegisterLocks();
  RegisterLocks(const RegisterLocks&) = delete;
  RegisterLocks& operator=(const RegisterLocks&) = delete;

  // A hold of one folder's lock; the lock goes when the last hold of the
  // process goes (an exclusive hold going back to shared while shared holds
  // remain).
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept { *this = std::move(other); }
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { release(); }
    void release();
    explicit operator bool() const { return owner_ != nullptr; }

   private:
    friend class RegisterLocks;
    Hold(RegisterLocks* owner, std::string key, LockMode mode)
        : owner_(owner), key_(std::move(key)), mode_(mode) {}
    RegisterLocks* owner_ = nullptr;
    std::string key_;
    LockMode mode_ = LockMode::kShared;
  };

  // Takes the lock of `folder` in `mode`. Raises RegisterBusy when another
  // process holds it and `wait` says not to wait. A folder whose lock file
  // cannot be made (a write-protected diskette) is read without a lock: no
  // one can write it either.
  Hold take(const std::string& folder, LockMode mode, const LockWait& wait = {});

 private:
  struct Folder {
    int fd = -1;
    int shared = 0;
    int exclusive = 0;
  };
  void give_back(const std::string& key, LockMode mode);
  // flock to the mode the counts now ask for.
  void settle(const std::string& key, Folder& f, const LockWait& wait, const std::string& folder);
  std::map<std::string, Folder> folders_;
};

}  // namespace veldar::journal
