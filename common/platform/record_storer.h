// Stores of held records done on another thread, one after the other in the
// order they are given: a batch run's data files hand their held runs of
// records over and go on working while the runs reach the disk.
//
// A store raises DosError when the file refuses it (naming the record not
// written). The storer keeps the first refusal: what was given after it is
// not stored, and every later call raises it again, so the program meets it
// at its next store or when it waits, and the files hold what was stored
// before it, in order, and nothing after.
#pragma once

#include <functional>

namespace veldar::platform {

class RecordStorer {
 public:
  using Store = std::function<void()>;
  virtual ~RecordStorer() = default;
  // Queues `store` after everything given before; raises an earlier refusal
  // (the store is then not queued).
  virtual void store(Store store) = 0;
  // Waits until everything given is stored; raises a refusal.
  virtual void wait() = 0;
};

}  // namespace veldar::platform
