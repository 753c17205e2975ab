// A walk over the register whose records are read and worked ahead of it:
// the walk takes record after record, in order, and what it takes is what
// it would have made itself, so what it prints and writes stays byte for
// byte that of a walk that reads and works each record on its own.
//
// A program does not make one: a batch command that runs it hands it a
// WorkAhead (common/batch's look-ahead, whose threads do the work), and the
// program asks it for the walk's records from where the walk stands. A
// program without one reads and works each record itself.
//
// `Entry` is what one record gives the walk; it holds the pair as
// `records::AssetRecords asset` and the failure of its work as
// `std::exception_ptr failure`, and whatever the work makes. Entries are
// kept and given again: an entry's buffers (its strings, the work's) keep
// their capacity for a later record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/records/master_files.h"

namespace veldar::records {

template <typename Entry>
class WorkedAhead {
 public:
  virtual ~WorkedAhead() = default;
  // The next record's entry: the first record asked for, then one more each
  // time. Valid until the next take(). What reading or working the record
  // raised is raised here; a WorkedAhead that raised is done with (the walk
  // asks for a new one to read that record again).
  virtual Entry& take(std::uint32_t number) = 0;
};

// How soon the walk takes an entry whose prefetch is asked: three times for
// each entry, farthest first (what is read one time may lead to what is
// asked for the next).
enum class Soon { kFarthest, kFar, kNear };

// What a walk hands over to have its records worked ahead.
template <typename Entry>
struct WorkAheadOrder {
  MasterFiles files;  // read through: files of the walk's own (it keeps its own for writing)
  std::uint32_t first = 1;
  std::uint32_t last = 0;
  // Works entry.asset into the entry; what it raises is kept as the entry's failure.
  std::function<void(Entry&)> work;
  // A hint (may be empty): asks for what the walk reads of an entry it takes soon.
  std::function<void(const Entry&, Soon)> prefetch;
};

// Makes the WorkedAhead of an order. Everything `work` reads is left alone
// by the walk while the WorkedAhead lives.
template <typename Entry>
using WorkAhead = std::function<std::unique_ptr<WorkedAhead<Entry>>(WorkAheadOrder<Entry> order)>;

}  // namespace veldar::records
