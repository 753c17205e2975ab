// For tests of what the host does outside the program: a printer command
// is not waited for, so its work shows up a little later.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace veldar::platform::testing_support {

// Whether `done` comes true within five seconds (looked at every 2 ms).
inline bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline std::string file_contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// For as long as it lives, the test's thread is bound by file permissions as
// any user is: root passes them by (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH),
// so these leave the thread's effective capabilities and come back at the
// end. A file made read-only then refuses to be opened for writing, as a
// write-protected diskette does.
class BoundByFilePermissions {
 public:
  BoundByFilePermissions() {
    if (::geteuid() != 0 || !get()) return;
    const __u32 override_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    saved_ = data_[0].effective;
    data_[0].effective &= ~override_bits;
    dropped_ = set();
  }
  ~BoundByFilePermissions() {
    if (!dropped_) return;
    data_[0].effective = saved_;
    set();
  }
  BoundByFilePermissions(const BoundByFilePermissions&) = delete;
  BoundByFilePermissions& operator=(const BoundByFilePermissions&) = delete;

 private:
  bool get() { return ::syscall(SYS_capget, &header_, data_) == 0; }
  bool set() { return ::syscall(SYS_capset, &header_, data_) == 0; }

  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data_[2]{};
  __u32 saved_ = 0;
  bool dropped_ = false;
};

}  // namespace veldar::platform::testing_support
