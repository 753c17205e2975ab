// A random-access file of fixed-length records, as BASIC opened data files.
//
// Record numbers count from 1. Reading a record past the end raises
// DosError 62 (input past end); a short last record reads padded with zero
// bytes. Writing past the end extends the file, zero-filling any gap.
// Failures raise DosError with the number a program expects.
//
// A write may carry several consecutive records in one call, as one DOS
// write of their bytes: they reach the file in order, and a failure names
// the first record not written (those before it are in the file).
//
// close() is BASIC's CLOSE: what the file has not yet stored goes out, and a
// failure of it is raised there, as a full disk surfaced when DOS flushed
// its buffers at CLOSE. A file destroyed without close() is closed without
// a word; a program that must know closes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace veldar::platform {

class RecordFile {
 public:
  virtual ~RecordFile() = default;

  virtual std::size_t record_length() const = 0;
  // Number of whole or partial records in the file.
  virtual std::uint32_t record_count() const = 0;
  // Reads record `number` (from 1) into `out`, which holds record_length() bytes.
  virtual void read(std::uint32_t number, std::span<std::uint8_t> out) = 0;
  // Writes records `number`, `number` + 1, ... from `bytes`, which holds a
  // whole number of records (at least one).
  virtual void write(std::uint32_t number, std::span<const std::uint8_t> bytes) = 0;
  virtual const std::string& name() const = 0;
  // CLOSE; nothing else is asked of a closed file, and closing it again does nothing.
  virtual void close() = 0;
};

}  // namespace veldar::platform
