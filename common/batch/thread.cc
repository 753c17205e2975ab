/*
 * Names each new thread from inside it before its body runs, and picks a worker count.
 */
#include "common/batch/thread.h"

#if defined(__linux__)
#include <pthread.h>
#endif

#include <algorithm>
#include <utility>

namespace veldar::batch {

Thread::Thread(const char* name, std::function<void()> body)
    : thread_([name, body = std::move(body)] {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), name);
#else
        (void)name;
#endif
        body();
      }) {
}

int worker_threads() {
  const unsigned processors = std::thread::hardware_concurrency();
  // A count of 0 (unknown) or 1 gives one worker, 8 gives three.
  return static_cast<int>(std::clamp(processors, 2U, 4U) - 1);
}

}  // namespace veldar::batch
