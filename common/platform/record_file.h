// A random-access file of fixed-length records, as BASIC opened data files.
//
// Record numbers count from 1. Reading a record past the end raises
// DosError 62 (input past end); a short last record reads padded with zero
// bytes. Writing past the end extends the file, zero-filling any gap.
// Failures raise DosError with the number a program expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "common/platform/record_storer.h"

namespace veldar::platform {

class RecordFile {
 public:
  virtual ~RecordFile() = default;

  virtual std::size_t record_length() const = 0;
  // Number of whole or partial records in the file.
  virtual std::uint32_t record_count() const = 0;
  // Reads record `number` (from 1) into `out`, which holds record_length() bytes.
  virtual void read(std::uint32_t number, std::span<std::uint8_t> out) = 0;
  virtual void write(std::uint32_t number, std::span<const std::uint8_t> bytes) = 0;
  virtual const std::string& name() const = 0;

  // Up to `records` consecutive records held (0: none, every write stored at
  // once, which is also what a file that cannot hold does).
  virtual void hold_writes(std::size_t records) { (void)records; }
  // Stores what is held.
  virtual void flush() {}
  // Forgets what is held without storing it: the records of a file whose
  // partner refused the parts that must reach the disk first.
  virtual void drop_held() {}
  // `hook` runs before any record reaches the host file (each store, held
  // or not), so that what must be on the disk first goes first: a batch
  // run's printout before the records it lists. A DosError it raises
  // refuses the store. false: the file cannot call it.
  virtual bool before_storing(std::function<void()> hook) {
    (void)hook;
    return false;
  }
  // Held runs go to `storer` (kept by the caller for the file's life) to be
  // stored on its thread, in order, instead of on the caller's: a write or a
  // flush then raises a refusal of an earlier run, and flush() waits for all
  // of it. Records written while nothing is held still go out at once, after
  // what the storer has. false: the file cannot.
  virtual bool store_by(RecordStorer* storer) {
    (void)storer;
    return false;
  }
};

}  // namespace veldar::platform
