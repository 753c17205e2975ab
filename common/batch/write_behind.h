// Write-behind for a batch run's data files: the records a run rewrites one
// after the other are held and stored in runs of consecutive records, each
// run one write of the host file, done on the report writer's thread while
// the run goes on working.
//
// The order of stores. A file the store order names holds its writes; the
// held runs of all such files are stored together, the files in the store
// order, and always after the printout printed before them (the printer's
// gathered text is handed over first): so the report reaches the disk
// before the records it lists, and of the register's two files MASTER2.VLD
// before MASTER1.VLD. Every record the run wrote to MASTER1.VLD after its
// MASTER2.VLD part was written is stored after it (the run writes each
// pair second part first; records/master_files.h says why), however the
// runs fall. Held runs are stored when a file must hold a record that does
// not follow its run or its run is full, when a file the order does not
// name is written (that write then waits until everything before it is
// stored, and goes out on the caller's thread), and when a file closes.
//
// A store the file refuses (disk full, write protected, an injected fault)
// stops the writer's thread there (ReportWriter): nothing handed over after
// it is stored or printed, and the refusal, which names its record, is
// raised at the run's next store, write of an unnamed file, or close, and
// again at every one after. A batch run stops at its first failure: the
// files then hold what was stored before the refused store, in order, and
// nothing after it.
//
// A held file's reads see its held records; a read of a record not held
// waits for the file's stores under way. The files and the WriteBehind are
// used by the run's thread only; files that are only read (the look-ahead's)
// may be read from another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/batch_printer.h"
#include "common/batch/report_writer.h"
#include "common/platform/forwarding_machine.h"
#include "common/platform/mutex.h"
#include "common/platform/record_file.h"

namespace veldar::batch {

using platform::CondVar;
using platform::Mutex;
using platform::MutexLock;

// The register's store order: a record's second part before its first.
inline const std::vector<std::string> kRegisterStoreOrder = {"MASTER2.VLD", "MASTER1.VLD"};

class HeldRecordFile;

class WriteBehind {
 public:
  // Consecutive records a file holds before its run is stored: a run of a
  // thousand records costs one hand-over and one host write.
  static constexpr std::size_t kHeldRecords = 1024;

  // `store_order`: DOS file names (any letter case) of the files that hold
  // their writes, in the order they store.
  WriteBehind(ReportWriter& writer, BatchPrinter& printer,
              std::vector<std::string> store_order = kRegisterStoreOrder,
              std::size_t held_records = kHeldRecords);
  // Waits for the stores under way, which use its buffers.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // The batch form of `file`, opened under the DOS name `path`.
  std::unique_ptr<platform::RecordFile> wrap(std::unique_ptr<platform::RecordFile> file,
                                             std::string_view path);

  // Hands the printout and every held run over to be stored, in the store
  // order; raises an earlier refusal (and 61 when the report failed).
  void store_held();
  // store_held(), then waits until all of it is stored; raises a refusal.
  void store_all_and_wait();
  // Waits until what was handed over is stored; raises a refusal.
  void wait_stored();

 private:
  friend class HeldRecordFile;
  // The place of `dos_name` in the store order; -1 when it is not there.
  int order_of(std::string_view dos_name) const;
  void started_holding(HeldRecordFile* file);
  void closed(HeldRecordFile* file);
  // Waits for what was handed over; a refusal is not raised (the files hold what was stored).
  void wait_quietly();
  // A buffer for a run of `bytes`, kept from a run stored before where there is one.
  std::vector<std::uint8_t> run_buffer(std::size_t bytes);
  void give_back(std::vector<std::uint8_t> buffer);

  ReportWriter& writer_;
  BatchPrinter& printer_;
  const std::vector<std::string> store_order_;
  const std::size_t held_records_;
  std::vector<HeldRecordFile*> holding_;  // files with records held or stored, as they began

  // Buffers of stored runs, given back by the writer's thread.
  Mutex spare_mutex_;
  std::vector<std::vector<std::uint8_t>> spare_ GUARDED_BY(spare_mutex_);
};

// The data files of a batch run's machine: every record file opened goes
// through the WriteBehind.
class WriteBehindFiles : public platform::ForwardingDosFiles {
 public:
  WriteBehindFiles(platform::DosFiles& inner, WriteBehind& behind)
      : ForwardingDosFiles(inner), behind_(behind) {}
  std::unique_ptr<platform::RecordFile> open_records(std::string_view path,
                                                     std::size_t record_length) override {
    return behind_.wrap(inner().open_records(path, record_length), path);
  }

 private:
  WriteBehind& behind_;
};

}  // namespace veldar::batch
