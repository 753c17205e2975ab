// RecordFile on a host file, through pread/pwrite. The file stays open.
// Reads are buffered ahead in blocks, so a sequential walk costs one system
// call per block rather than per record; a write goes straight to the file
// (and into the buffer), or with write-behind (hold_writes) into the held
// run of records, which one pwrite stores: on the calling thread, or on the
// thread of a storer (store_by), which then owns the run's bytes. The store
// checks are asked on the calling thread either way, record by record, as
// the run is handed over. The buffers assume this handle is
// the only writer of the file while it is open, as a program's open data
// file is. Records still held when the file closes are stored then, a
// failure ignored: a program that must know flushes first.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/platform/record_file.h"

namespace veldar::platform {

class PosixRecordFile : public RecordFile {
 public:
  // Asked before each record reaches the host file; raising DosError
  // refuses it (injected faults).
  using StoreCheck = std::function<void()>;

  // Opens `path` for reading and writing; a missing file is created empty,
  // as BASIC's random-access OPEN did. Raises DosError on failure.
  static std::unique_ptr<PosixRecordFile> open(const std::string& path, std::size_t record_length,
                                               StoreCheck store_check = {});
  ~PosixRecordFile() override;
  PosixRecordFile(const PosixRecordFile&) = delete;
  PosixRecordFile& operator=(const PosixRecordFile&) = delete;

  std::size_t record_length() const override { return record_length_; }
  std::uint32_t record_count() const override;
  void read(std::uint32_t number, std::span<std::uint8_t> out) override;
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override;
  const std::string& name() const override { return path_; }
  void hold_writes(std::size_t records) override;
  void flush() override;
  void drop_held() override;
  bool before_storing(std::function<void()> hook) override {
    before_store_ = std::move(hook);
    return true;
  }
  bool store_by(RecordStorer* storer) override {
    storer_ = storer;
    return true;
  }

 private:
  PosixRecordFile(int fd, std::string path, std::size_t record_length, std::uint64_t size,
                  StoreCheck store_check);
  // pwrite of `count` records from `first`; on failure raises DosError after
  // `stored` of them reached the file.
  void store(std::uint32_t first, const std::uint8_t* bytes, std::uint32_t count,
             std::uint32_t& stored);
  bool held(std::uint32_t number) const {
    return held_count_ > 0 && number >= held_first_ && number - held_first_ < held_count_;
  }
  // The held records over the read-ahead buffer just filled from the file.
  void overlay_held();
  // Stores the held records the store checks let through (on the storer's
  // thread when there is one) and raises the refusal of the first they do not.
  void store_held();
  // Waits for the runs handed to the storer; raises a refusal.
  void wait_stored();
  // The bytes of the first `count` held records, taken out of the held run
  // (whose room is then that of a run stored before, when there is one).
  std::vector<std::uint8_t> take_held_bytes(std::uint32_t count);
  // Hands the first `count` held records to the storer, which owns their
  // bytes from then on; raises an earlier refusal with them still held.
  void hand_to_storer(std::uint32_t count);

  int fd_;
  std::string path_;
  std::size_t record_length_;
  std::uint64_t size_;  // bytes in the file, kept as it is written
  std::vector<std::uint8_t> buffer_;
  std::uint64_t buffer_start_ = 0;  // file offset of buffer_[0]
  StoreCheck store_check_;
  std::function<void()> before_store_;  // before each store (before_storing)
  std::size_t hold_room_ = 0;           // records write-behind may hold
  std::vector<std::uint8_t> held_;      // the held records, consecutive
  std::uint32_t held_first_ = 0;        // number of the first held record
  std::uint32_t held_count_ = 0;
  RecordStorer* storer_ = nullptr;  // stores held runs on its thread (store_by)
  // The room of runs the storer is done with, for the next held runs: room
  // taken afresh for each would be new pages to fault in every time.
  struct SpareRuns {
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> runs;
  };
  std::shared_ptr<SpareRuns> spare_runs_ = std::make_shared<SpareRuns>();
  bool handed_ = false;  // runs handed to the storer not yet waited for
};

}  // namespace veldar::platform
