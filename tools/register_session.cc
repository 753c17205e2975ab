/*
 * Ties a command's work on a register to its lock and journal. The constructor settles the lock
 * and opens the journal, and each file handed out afterwards is wrapped with that same journal, so
 * the session has to outlive the files. The two free functions serve a register just written anew,
 * whose journal gets one finished entry, and commands that only read.
 */
#include "tools/register_session.h"

#include <ctime>
#include <iostream>
#include <ostream>
#include <stdexcept>

#include "common/journal/journal_file.h"
#include "common/journal/journaling_record_file.h"
#include "common/platform/posix_record_file.h"
#include "common/records/layout.h"

namespace veldar::tools {

RegisterSession::RegisterSession(const std::string& folder, bool wait, Access access)
    : folder_(folder) {
  if (access == Access::kWrite) {
    writing_ = locks_.take(folder, journal::LockMode::kExclusive, {wait, nullptr});
  }
  journal::RegisterJournal::Options options;
  options.wait.wait = wait;
  journal_ = std::make_unique<journal::RegisterJournal>(folder, locks_, options);
}

// Members go in reverse order of declaration: the journal first, then a writer's exclusive hold,
// then the locks both were made with.
RegisterSession::~RegisterSession() = default;

std::unique_ptr<platform::RecordFile> RegisterSession::open(const char* name,
                                                            std::size_t record_length) {
  if (!records::DataFolder::exists(folder_, name)) {
    throw std::runtime_error(folder_ + ": no " + name);
  }
  const std::string path = records::DataFolder::path_of(folder_, name);
  auto file = platform::PosixRecordFile::open(path, record_length);
  // The journal knows a file by its place in the register, not by its path; `name` must be one
  // that register_file_named recognises, as its result is dereferenced at once.
  return std::make_unique<journal::JournalingRecordFile>(
      std::move(file), *journal_, *journal::register_file_named(path), [] {});
}

records::MasterFiles RegisterSession::open_masters() {
  return records::MasterFiles(open(records::DataFolder::kMaster1File, records::layout::kMaster1Size),
                              open(records::DataFolder::kMaster2File, records::layout::kMaster2Size));
}

std::unique_ptr<platform::RecordFile> RegisterSession::open_company() {
  return open(records::DataFolder::kCompanyFile, records::layout::kCompanySize);
}

void RegisterSession::report(std::ostream& err) const {
  if (journal_->rolled_back()) {
    err << "veldar: " << folder_ << ": operation " << *journal_->rolled_back()
        << " of the journal was left half written; it was taken back\n";
  }
  if (journal_->mismatch()) {
    err << "veldar: warning: " << folder_ << ": the journal does not match the files: "
        << *journal_->mismatch() << "\n";
  }
}

// Call this after the new files are written: the fingerprint is taken from the folder as it stands
// here. The exclusive hold lasts until the return, so it covers the flush too.
void journal_created(const std::string& folder, const std::string& from) {
  journal::RegisterLocks locks;
  const journal::RegisterLocks::Hold held = locks.take(folder, journal::LockMode::kExclusive);
  journal::JournalFile file(folder);
  const std::uint64_t id = file.next_id();
  file.append(journal::Begin{id, static_cast<std::int64_t>(std::time(nullptr)), "data create",
                             nlohmann::json{{"from", from}}.dump()});
  // Begin and End share one id with no change between them, which makes a complete operation that
  // has nothing to take back.
  file.append(journal::End{id, journal::fingerprint_of(folder)});
  file.flush();
}

// The company file is looked for before any lock is taken, so a null result leaves the folder
// unlocked.
std::unique_ptr<RegisterSession> hold_for_reading(const std::string& folder, bool wait) {
  if (!records::DataFolder::exists(folder, records::DataFolder::kCompanyFile)) return nullptr;
  auto session = std::make_unique<RegisterSession>(folder, wait);
  session->report(std::cerr);
  return session;
}

}  // namespace veldar::tools
