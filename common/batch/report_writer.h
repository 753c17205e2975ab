// The host file a batch run's printout goes to, written by a thread of its
// own (vl-report) so that the run does not wait for the file system: the
// printout is handed over in texts of about a megabyte, and the stores of
// the run's records are handed over between them, to be done on the same
// thread in the order they came. So the report reaches the file before the
// records it lists, and the run goes on working while both reach the disk.
//
// The file is opened (created, or an existing one taken over) at once, so a
// report that cannot be written stops the command before the run starts.
// What an existing file held is cut off on the writing thread, before its
// first byte: on a journalled file system that cut can wait for the disk
// (the previous report still on its way there) for longer than the first
// hundred pages of a run take to make. The file ends up holding exactly what
// was handed over, in order, as a file opened with truncation would.
//
// The cut keeps the old first byte, which the first byte written replaces:
// a file cut to nothing is pushed to the disk when it is closed (the file
// system's guard for programs that rewrite a file without syncing it), and
// for a report of 15 MB that push took a tenth of a trial run. A report
// left with nothing written (or not one byte taken) is cut to nothing when
// good() or close() says the file is complete, so that it then holds exactly
// what was handed over; only a run killed before its first byte leaves that
// old byte behind.
//
// A text the file does not take (disk full, file-size limit, I/O error)
// leaves the file failed: nothing after it is written, and the next hand-over
// or good() says so. A store that raises (DosError, naming the record not
// written) is kept as the refusal: what was handed over after it is neither
// written nor stored, and every later store_after() and wait_stored() raises
// it again, so the files hold what was stored before it, in order.
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/batch/thread.h"
#include "common/platform/mutex.h"

namespace veldar::batch {

using platform::CondVar;
using platform::Mutex;
using platform::MutexLock;

class ReportWriter {
 public:
  using Store = std::function<void()>;
  // Hand-overs waiting to be done before a hand-over waits for the writer.
  static constexpr std::size_t kWaiting = 64;

  // Opens `path` for writing; std::runtime_error "PATH: cannot be written" when it cannot.
  explicit ReportWriter(const std::string& path);
  // Waits for what was handed over and closes the file.
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Hands `text` over to be written and gives back in it a text written
  // before, emptied but keeping its capacity (or an empty one); false when
  // an earlier text failed (this one is then dropped).
  bool write(std::string& text) EXCLUDES(mutex_);
  // Queues `store` after everything handed over before; raises the refusal
  // of an earlier store; false when the report failed (the store is dropped).
  bool store_after(Store store) EXCLUDES(mutex_);
  // Waits until everything handed over is written and stored; raises the
  // refusal of a store; false when the report failed.
  bool wait_stored() EXCLUDES(mutex_);
  // Waits until everything handed over is written; whether all of it reached the file.
  bool good() EXCLUDES(mutex_);
  // Waits for what was handed over and closes the file; false when anything failed.
  bool close() EXCLUDES(mutex_);

 private:
  // A text to write, or a store of records.
  struct Item {
    std::string text;
    Store store;
  };

  void writer() EXCLUDES(mutex_);
  // Writes `text`; false when the file did not take it. `wrote`: a byte reached the file.
  bool write_out(const std::string& text, bool& wrote);
  // Waits until a hand-over may queue (or the file failed).
  void wait_to_queue(MutexLock& lock) REQUIRES(mutex_);
  // Waits until nothing is queued or being done (or, with `or_failed`, the file failed).
  void wait_done(MutexLock& lock, bool or_failed) REQUIRES(mutex_);
  // Drops what is queued (a failure before it).
  void drop_queue() REQUIRES(mutex_);
  // Cuts off the old byte a cut kept when nothing was written over it.
  void drop_kept_byte() REQUIRES(mutex_);

  // Set before the thread starts, closed after it ended.
  int fd_ = -1;

  Mutex mutex_;
  CondVar handed_;                                     // something is queued, or closing
  CondVar done_;                                       // an item is done, or the cut
  std::deque<Item> queue_ GUARDED_BY(mutex_);          // oldest first
  std::vector<std::string> spare_ GUARDED_BY(mutex_);  // written texts, kept for reuse
  bool busy_ GUARDED_BY(mutex_) = false;       // the writer is doing an item taken off the queue
  bool cutting_ GUARDED_BY(mutex_) = false;    // the old contents are still being cut off
  bool kept_byte_ GUARDED_BY(mutex_) = false;  // cut to its old first byte, nothing written over it
  bool wrote_ GUARDED_BY(mutex_) = false;      // a byte reached the file
  bool closing_ GUARDED_BY(mutex_) = false;
  bool failed_ GUARDED_BY(mutex_) = false;
  std::exception_ptr refused_ GUARDED_BY(mutex_);  // the first refused store
  int waiters_ GUARDED_BY(mutex_) = 0;             // callers waiting on done_

  // Last: started once everything above is made.
  std::optional<Thread> thread_;
};

}  // namespace veldar::batch
