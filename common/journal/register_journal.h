// The journal of one register as its writers keep it: every write of
// COMPANY1.VLD, MASTER1.VLD or MASTER2.VLD recorded, bytes before and after,
// before it reaches the file, within an operation that names what is done
// and with what (the as-of month, the book, the selection, the field and the
// values).
//
// Opening the journal holds the register's lock shared; an operation holds
// it exclusive from its beginning (before the writer reads what it will
// change) to its end. An operation left half written by a kill or a failure
// is taken back at the next opening, so that the files hold either all of
// an operation or none of it; a journal whose last operation does not match
// the files (they were written by a program that keeps no journal) is
// reported, and no undo trusts it further than the bytes it finds.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "common/journal/entries.h"
#include "common/journal/journal_file.h"
#include "common/journal/register_lock.h"
#include "common/platform/mutex.h"

namespace veldar::journal {

class RegisterJournal {
 public:
  struct Options {
    LockWait wait;
    // When the files may still be storing after the writer ends (a batch
    // run's write-behind), the End waits for the last file to close.
    bool end_at_close = false;
    std::int64_t (*now)() = nullptr;  // seconds since 1970; the system clock when null
  };

  // Opens the journal of `folder`: the lock taken shared, a half-written
  // operation taken back, the files compared with the last End. Raises
  // RegisterBusy or JournalError.
  RegisterJournal(std::string folder, RegisterLocks& locks, Options options);
  ~RegisterJournal();
  RegisterJournal(const RegisterJournal&) = delete;
  RegisterJournal& operator=(const RegisterJournal&) = delete;

  const std::string& folder() const { return folder_; }
  // Why the journal does not match the files, when it does not.
  const std::optional<std::string>& mismatch() const { return mismatch_; }
  // The operation taken back at the opening, if one was.
  const std::optional<std::uint64_t>& rolled_back() const { return rolled_back_; }

  // An operation begins: the lock exclusive from here. Its Begin goes to
  // the journal with its first write, so an operation that writes nothing
  // leaves nothing. A write outside any operation makes one of its own
  // (named "write"), ended when the files close.
  void begin(std::string operation, nlohmann::json parameters);
  void end();
  bool in_operation() const;

  // Called before records `first`, `first` + 1, ... of `file` are written:
  // `before` the records as they stand (shorter when they lie past the
  // file's `count` records), `after` the new bytes.
  void before_write(RegisterFile file, std::uint32_t first, std::span<const std::uint8_t> before,
                    std::span<const std::uint8_t> after, std::uint32_t count);

  // Called before a file is cut back from `count` records to `to` (an undo
  // of an operation that grew it).
  void before_resize(RegisterFile file, std::uint32_t count, std::uint32_t to);

  void file_opened();
  void file_closed();
  bool has_open_files() const;

 private:
  void write_end() REQUIRES(mutex_);
  void recover_if_needed(const JournalFile& journal);

  std::string folder_;
  RegisterLocks& locks_;
  Options options_;
  RegisterLocks::Hold shared_;
  std::optional<std::string> mismatch_;
  std::optional<std::uint64_t> rolled_back_;

  mutable platform::Mutex mutex_;
  std::unique_ptr<JournalFile> journal_ GUARDED_BY(mutex_);
  RegisterLocks::Hold exclusive_ GUARDED_BY(mutex_);
  std::optional<Begin> pending_ GUARDED_BY(mutex_);  // begun, not yet written
  std::optional<std::uint64_t> current_ GUARDED_BY(mutex_);  // written Begin
  bool implicit_ GUARDED_BY(mutex_) = false;
  bool ending_ GUARDED_BY(mutex_) = false;
  int open_files_ GUARDED_BY(mutex_) = 0;
};

}  // namespace veldar::journal
