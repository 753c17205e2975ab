// The host file a batch run's printout goes to, written by a thread of its
// own so that the run does not wait for the file system, nor copy its lines
// once more: the printout is handed over in batches of texts, which the
// writing thread sends to the file with one gathering write per thousand.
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
// A batch the file does not take (disk full, file-size limit, I/O error)
// leaves the file failed: nothing after it is written, and the next hand-over
// or good() says so. good() waits until everything handed over is written,
// so a caller that must have the report on file before something else (the
// records of a final run) asks it first.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace veldar::tools {

class ReportFile {
 public:
  // Texts written one after the other.
  using Batch = std::vector<std::string>;
  // Batches waiting to be written before a hand-over waits for the writer.
  static constexpr std::size_t kWaitingBatches = 64;

  // Opens `path` for writing; std::runtime_error "PATH: cannot be written" when it cannot.
  explicit ReportFile(const std::string& path);
  // Waits for what was handed over and closes the file.
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Hands `batch` over to be written and gives back in it a batch written
  // before, its texts emptied but keeping their room (or no texts at all);
  // false when an earlier batch failed (this one is then dropped).
  bool write(Batch& batch);
  // Writes `batch` on the calling thread, after everything handed over
  // before, and gives back its emptied texts in it; false when it or an
  // earlier batch failed. For a caller that must have the report on file
  // now (before a store of records): one write of its own costs less than
  // waking the writing thread and waiting for it.
  bool write_through(Batch& batch);
  // Queues `store` after everything handed over before; raises the refusal
  // of an earlier store; false when the report failed (the store is dropped).
  bool store_after(std::function<void()> store);
  // Waits until everything handed over is written and stored; raises the
  // refusal of a store; false when the report failed.
  bool wait_stored();
  // Waits until everything handed over is written; whether all of it reached the file.
  bool good();
  // Waits for what was handed over and closes the file; false when anything failed.
  bool close();

 private:
  void writer();
  struct Item {
    Batch batch;
    std::function<void()> store;  // or a store of records
  };
  // Writes the texts of `batch` in order; false when the file did not take them.
  bool write_out(const Batch& batch);
  // Drops what is queued (a failure before it); with mutex_ held.
  void drop_queue();
  // written_.wait, counted in waiters_ (the writer wakes only a waiting caller).
  template <typename Done>
  void wait_written(std::unique_lock<std::mutex>& lock, Done done);
  // Cuts off the old byte a cut kept when nothing was written over it; with mutex_ held.
  void drop_kept_byte();

  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable handed_;   // a batch is queued, or closing
  std::condition_variable written_;  // a batch is written, or the cut done
  std::deque<Item> queue_;           // oldest first; the front is being written
  std::vector<Batch> spare_;         // written, their room kept
  bool cutting_ = false;             // the old contents are still being cut off
  bool kept_byte_ = false;           // cut to its old first byte (nothing written over it yet)
  std::atomic<bool> wrote_{false};   // a byte reached the file
  bool closing_ = false;
  bool failed_ = false;
  std::exception_ptr refused_;  // the first refused store
  int waiters_ = 0;             // callers waiting on written_
  std::thread thread_;
};

}  // namespace veldar::tools
