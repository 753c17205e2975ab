// A register as a command opens it: the register's lock and journal
// (common/journal), and its files opened so that every write is journaled
// before it reaches them. Opening takes back an operation a kill left half
// written and notes a journal that does not match the files; report()
// tells the user of either.
#pragma once

#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/journal/register_journal.h"
#include "common/journal/register_lock.h"
#include "common/platform/record_file.h"
#include "common/records/master_files.h"

namespace veldar::tools {

class RegisterSession {
 public:
  // A writer holds the register exclusive from the start, before its journal
  // is opened: two writers started together then find one of them holding
  // it, rather than each holding it shared and neither able to write.
  enum class Access { kRead, kWrite };

  // `wait`: wait for another program that holds the register instead of
  // refusing (RegisterBusy).
  RegisterSession(const std::string& folder, bool wait, Access access = Access::kRead);
  ~RegisterSession();

  journal::RegisterLocks& locks() { return locks_; }
  journal::RegisterJournal& journal() { return *journal_; }

  // An operation of the command, from before it reads what it changes.
  void begin(const std::string& operation, const nlohmann::json& parameters) {
    journal_->begin(operation, parameters);
  }
  void end() { journal_->end(); }

  records::MasterFiles open_masters();
  std::unique_ptr<platform::RecordFile> open_company();

  // A warning on `err` for an operation taken back at the opening, or a
  // journal that does not match the files.
  void report(std::ostream& err) const;

 private:
  std::unique_ptr<platform::RecordFile> open(const char* name, std::size_t record_length);
  std::string folder_;
  journal::RegisterLocks locks_;
  journal::RegisterLocks::Hold writing_;  // a writer's, from before the journal
  std::unique_ptr<journal::RegisterJournal> journal_;
};

// Records in the journal of `folder` that its register was written anew
// (data create): the files as they now stand, which no undo goes behind.
void journal_created(const std::string& folder, const std::string& from);

// The register of `folder` held for reading (its lock shared, a
// half-written operation taken back), for a command that only reads it;
// nothing when the folder holds no company record (the command's own
// check then says so).
std::unique_ptr<RegisterSession> hold_for_reading(const std::string& folder, bool wait = false);

}  // namespace veldar::tools
