// The host file a batch run's printout goes to. It is opened (created, or
// an existing one taken over) at once, so a report that cannot be written
// stops the command before the run starts; cutting off what an existing
// file held happens on a thread of its own: on a journalled file system
// that cut can wait for the disk (the previous report still on its way
// there) for longer than the first hundred pages of a run take to make.
// No byte is written before the cut is done, so the file ends up holding
// exactly what was written, as a file opened with truncation would.
//
// A write the file does not take (disk full, file-size limit, I/O error)
// leaves the file failed: every later write fails too.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace veldar::tools {

class ReportFile {
 public:
  // Opens `path` for writing; std::runtime_error "PATH: cannot be written" when it cannot.
  explicit ReportFile(const std::string& path);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Whether a write would go ahead at once (no cut still running).
  bool ready() const { return cut_done_.load(std::memory_order_acquire); }
  // Writes all of `bytes`, after the cut; false when the file did not take them.
  bool write(std::string_view bytes);
  // Whether everything written so far reached the file (after the cut).
  bool good() {
    wait_for_cut();
    return !failed_;
  }
  // Waits for the cut and closes the file; false when anything failed.
  bool close();

 private:
  void wait_for_cut();

  int fd_ = -1;
  std::thread cut_;
  std::atomic<bool> cut_done_{true};
  int cut_error_ = 0;  // errno of the cut, read once it is done
  bool failed_ = false;
};

}  // namespace veldar::tools
