// The threads of a batch run: every thread the batch layer starts (the
// look-ahead's reader and workers, the report file's writer) is a Thread,
// started here and nowhere else, named so that a profile or a debugger
// tells them apart (vl-read, vl-work, vl-report), and joined when it goes.
#pragma once

#include <functional>
#include <thread>

namespace veldar::batch {

class Thread {
 public:
  // Starts `body` on a new thread called `name` (up to 15 characters).
  Thread(const char* name, std::function<void()> body);
  // Waits for the thread to end.
  ~Thread() { join(); }
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  Thread(Thread&&) = default;
  Thread& operator=(Thread&&) = delete;

  void join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// The threads a batch run works its records on beside its own: the
// processors there are, at most three (more only contend on a busy
// machine), at least one.
int worker_threads();

}  // namespace veldar::batch
