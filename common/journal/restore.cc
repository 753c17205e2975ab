/*
 * Puts the register's files back as they were before an operation, and finds where they no longer
 * hold what it left. One function replays the changes forwards and compares the final bytes with
 * the files; the other walks them backwards, writing the earlier bytes, then cuts grown files to
 * their old length. Putting back makes no such comparison itself, so a caller that minds later
 * edits must compare first.
 */
#include "common/journal/restore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "common/journal/register_journal.h"
#include "common/platform/posix_record_file.h"
#include "common/records/master_files.h"

namespace veldar::journal {

namespace {

std::string path_of(const std::string& folder, RegisterFile f) {
  return records::DataFolder::path_of(folder, file_name(f));
}

// Opens each file at its first use and keeps it for later records. A failure in close() reaches
// the caller, while the destructor swallows it, since it may run during another exception.
class Files {
 public:
  explicit Files(std::string folder) : folder_(std::move(folder)) {}
  ~Files() {
    for (auto& [f, file] : open_) {
      try {
        file->close();
      } catch (...) {
      }
    }
  }
  platform::RecordFile& operator[](RegisterFile f) {
    auto& file = open_[f];
    if (!file) file = platform::PosixRecordFile::open(path_of(folder_, f), record_length(f));
    return *file;
  }
  void close() {
    for (auto& [f, file] : open_) file->close();
    open_.clear();
  }

 private:
  std::string folder_;
  std::map<RegisterFile, std::unique_ptr<platform::RecordFile>> open_;
};

// The length of each file the operation grew, before it grew it.
std::map<RegisterFile, std::uint32_t> lengths_before(const Operation& op) {
  std::map<RegisterFile, std::uint32_t> out;
  for (const Size& s : op.sizes) {
    // The first Size of a file counts: growth from 3 to 4 and then 4 to 5 gives 3.
    if (!out.contains(s.file)) out[s.file] = s.before;
  }
  return out;
}

}  // namespace

std::vector<Difference> differences(const std::string& folder, const Operation& op) {
  // What the operation left in each byte it wrote: the last change of a
  // byte holds its final value.
  std::map<std::pair<RegisterFile, std::uint32_t>, std::map<std::uint16_t, char>> left;
  for (const Change& c : op.changes) {
    auto& bytes = left[{c.file, c.record}];
    for (const Range& r : c.ranges) {
      for (std::size_t i = 0; i < r.after.size(); ++i) {
        bytes[static_cast<std::uint16_t>(r.offset + i)] = r.after[i];
      }
    }
  }
  std::vector<Difference> out;
  Files files(folder);
  std::map<RegisterFile, std::uint32_t> grown_to;
  // Here the last Size wins, as it holds the length the operation ended with.
  for (const Size& s : op.sizes) grown_to[s.file] = s.after;
  for (const auto& [f, length] : grown_to) {
    if (files[f].record_count() != length) out.push_back({f, length, 0});
  }
  std::vector<std::uint8_t> record;
  for (const auto& [where, bytes] : left) {
    const auto& [f, number] = where;
    record.assign(record_length(f), 0);
    // Records count from 1, so a number equal to the count is still in the file. One past it is
    // reported at the first byte the operation wrote there.
    if (number <= files[f].record_count()) {
      files[f].read(number, record);
    } else {
      out.push_back({f, number, bytes.begin()->first});
      continue;
    }
    for (const auto& [offset, value] : bytes) {
      if (static_cast<char>(record[offset]) != value) {
        out.push_back({f, number, offset});
        // One difference is enough to tell that a record was changed.
        break;
      }
    }
  }
  return out;
}

void put_back(const std::string& folder, const Operation& op, RegisterJournal* journal) {
  Files files(folder);
  const std::map<RegisterFile, std::uint32_t> before = lengths_before(op);
  std::vector<std::uint8_t> record, restored;
  // Newest first: if a byte went from a to b and then to c, the later change restores b and the
  // earlier one a. Forwards, it would end at b.
  for (auto c = op.changes.rbegin(); c != op.changes.rend(); ++c) {
    // Records past the length a file had before are cut below.
    if (const auto it = before.find(c->file); it != before.end() && c->record > it->second) continue;
    platform::RecordFile& file = files[c->file];
    const std::uint32_t count = file.record_count();
    record.assign(record_length(c->file), 0);
    if (c->record <= count) file.read(c->record, record);
    restored = record;
    for (const Range& r : c->ranges) {
      std::copy(r.before.begin(), r.before.end(), restored.begin() + r.offset);
    }
    // Bytes already back need neither a write nor a journal entry.
    if (restored == record) continue;
    // The journal hears of the write before the file does, so an undo cut short can itself be
    // taken back.
    if (journal) journal->before_write(c->file, c->record, record, restored, count);
    file.write(c->record, restored);
  }
  files.close();
  for (const auto& [f, length] : before) {
    const std::string path = path_of(folder, f);
    const std::uint64_t bytes = static_cast<std::uint64_t>(length) * record_length(f);
    if (journal) {
      auto file = platform::PosixRecordFile::open(path, record_length(f));
      const std::uint32_t count = file->record_count();
      file->close();
      // The file already has its old length, so no Size is recorded for it.
      if (count == length) continue;
      journal->before_resize(f, count, length);
    }
    if (::truncate(path.c_str(), static_cast<off_t>(bytes)) != 0) {
      throw JournalError(path + ": cut back: " + std::strerror(errno));
    }
  }
}

}  // namespace veldar::journal
