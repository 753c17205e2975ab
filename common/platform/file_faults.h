// Injected failures for tests: "the third write to MASTER1.VLD fails with 71",
// "the printer runs out of paper after 40 lines".
//
// A fault names a file (its last name component, any letter case; "" matches
// every file) or a printer device ("LPT1", "PRN"), an operation, the
// occurrence that fails (counted from 1 among the matching operations since
// the fault was added) and the error number raised. A lasting fault keeps
// failing every later matching operation (a printer stays out of paper)
// until the faults are cleared; otherwise it fails once.
//
// For kPrintLine the occurrence counts printed lines (line feeds): the write
// that would complete line `occurrence` fails, so "out of paper after 40
// lines" is {"LPT1", kPrintLine, 41, 27, lasting}; once it has struck, every
// write to that printer fails while it lasts.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/mutex.h"

namespace veldar::platform {

// kWrite counts the records of the record files' writes (a batch run's
// write-behind writes them when it stores them, several at a time); kStore
// counts them again as they reach the host file, up to the one refused.
enum class FileOperation { kOpen, kRead, kWrite, kDelete, kPrintLine, kStore };

struct Fault {
  std::string file;
  FileOperation operation = FileOperation::kWrite;
  int occurrence = 1;
  int error = 0;
  bool lasting = false;
};

class FileFaults {
 public:
  void add(Fault fault) EXCLUDES(mutex_);
  void clear() EXCLUDES(mutex_) {
    MutexLock lock(mutex_);
    faults_.clear();
    armed_.store(false, std::memory_order_release);
  }
  bool empty() const { return !armed_.load(std::memory_order_acquire); }

  // Counts one `operation` on `file` and raises the DosError of a fault that
  // strikes it.
  void check(std::string_view file, FileOperation operation) EXCLUDES(mutex_);
  // A printer write of `bytes` to `device`.
  void check_print(std::string_view device, std::string_view bytes) EXCLUDES(mutex_);

 private:
  struct Armed {
    Fault fault;
    int seen = 0;
    bool struck = false;
  };
  static bool matches(const Fault& fault, std::string_view file);
  // A batch run reads ahead and stores on threads of its own while it
  // works: the counts are kept under a lock.
  Mutex mutex_;
  std::vector<Armed> faults_ GUARDED_BY(mutex_);
  std::atomic<bool> armed_{false};  // faults_ is not empty: without any, no lock is taken
};

}  // namespace veldar::platform
