// JOURNAL.VLJ, the journal of one data diskette's register (entries.h): read
// whole for the history and the undo, its last entry read from the end for
// the checks made at every opening, and appended to by the writers.
//
// Appends are gathered in memory and go to the file at flush(), which a
// writer calls before each write of the master files, so that the journal
// always holds what a write is about to change before the change is made.
// A kill between the two leaves a journal that says more than the files
// hold, never less. The file is created at the first flush.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/journal/entries.h"
#include "common/journal/operations.h"

namespace veldar::journal {

class JournalFile {
 public:
  static constexpr const char* kFileName = "JOURNAL.VLJ";

  // The journal of `folder`, which need not exist yet. Raises JournalError
  // when a file of that name is there but is not a journal.
  explicit JournalFile(std::string folder);
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  const std::string& path() const { return path_; }
  bool exists() const;

  // Every entry, a torn last entry left out.
  std::vector<Entry> entries() const;
  // The last whole entry, read from the end of the file.
  std::optional<Entry> last_entry() const;
  // The number the next operation takes.
  std::uint64_t next_id() const;

  void append(const Entry& entry);
  // A record's Change, encoded as its ranges are found (append_change).
  bool append_change(std::uint64_t id, RegisterFile file, std::uint32_t record,
                     std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
    return journal::append_change(pending_, id, file, record, before, after);
  }
  // Writes what was appended; raises DosError when the file refuses it.
  void flush();

  // Replaces the journal by these entries (the trim), written in full under
  // another name before it takes the journal's place.
  void rewrite(const std::vector<Entry>& entries);

 private:
  void open_for_append();
  std::string folder_;
  std::string path_;
  int fd_ = -1;
  std::string pending_;
};

// The state of the register's three files in `folder` now (size, time of
// the last change), for an End and for the check of the next opening.
Fingerprint fingerprint_of(const std::string& folder);

}  // namespace veldar::journal
