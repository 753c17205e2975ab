#include "common/journal/register_journal.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "common/records/master_records.h"

#include "common/journal/operations.h"
#include "common/journal/restore.h"

namespace veldar::journal {

namespace {

std::int64_t system_now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// A record as a never-used asset number reads (a blank pair's part): a file
// grown by such records needs no more in the journal than its new length.
bool blank_record(RegisterFile file, std::span<const std::uint8_t> bytes) {
  static const records::AssetRecords kBlank = records::AssetRecords::blank();
  switch (file) {
    case RegisterFile::kMaster1:
      return std::equal(bytes.begin(), bytes.end(), kBlank.first.bytes().begin());
    case RegisterFile::kMaster2:
      return std::equal(bytes.begin(), bytes.end(), kBlank.second.bytes().begin());
    case RegisterFile::kCompany:
      break;
  }
  return false;
}

}  // namespace

RegisterJournal::RegisterJournal(std::string folder, RegisterLocks& locks, Options options)
    : folder_(std::move(folder)), locks_(locks), options_(std::move(options)) {
  if (!options_.now) options_.now = system_now;
  shared_ = locks_.take(folder_, LockMode::kShared, options_.wait);
  auto journal = std::make_unique<JournalFile>(folder_);
  recover_if_needed(*journal);
  platform::MutexLock lock(mutex_);
  journal_ = std::move(journal);
}

RegisterJournal::~RegisterJournal() {
  platform::MutexLock lock(mutex_);
  // An operation that was ended waits for nothing more; one that was not
  // stays open in the journal, to be taken back at the next opening.
  try {
    if (ending_ || implicit_) write_end();
  } catch (...) {
  }
}

void RegisterJournal::recover_if_needed(const JournalFile& journal) {
  if (!journal.exists()) return;
  std::optional<Entry> last = journal.last_entry();
  const bool open = last && !std::holds_alternative<End>(*last) &&
                    !std::holds_alternative<Rollback>(*last);
  if (open) {
    // Taking it back is a write: the lock exclusive for the while.
    RegisterLocks::Hold exclusive = locks_.take(folder_, LockMode::kExclusive, options_.wait);
    const std::vector<Operation> ops = operations_of(journal.entries());
    if (!ops.empty() && ops.back().state == Operation::State::kOpen) {
      put_back(folder_, ops.back(), nullptr);
      JournalFile writer(folder_);
      writer.append(Rollback{ops.back().begin.id});
      writer.flush();
      rolled_back_ = ops.back().begin.id;
    }
    last = journal.last_entry();
  }
  // The files as the last operation left them, or changed since by a
  // program that keeps no journal.
  if (last && std::holds_alternative<End>(*last)) {
    const End& end = std::get<End>(*last);
    if (end.files != fingerprint_of(folder_)) {
      mismatch_ = "the files were changed after operation " + std::to_string(end.id) +
                  " by a program that keeps no journal";
    }
  }
}

void RegisterJournal::begin(std::string operation, nlohmann::json parameters) {
  RegisterLocks::Hold exclusive = locks_.take(folder_, LockMode::kExclusive, options_.wait);
  platform::MutexLock lock(mutex_);
  if (implicit_) write_end();
  exclusive_ = std::move(exclusive);
  pending_ = Begin{0, options_.now(), std::move(operation), parameters.dump()};
  current_.reset();
  ending_ = false;
}

void RegisterJournal::end() {
  platform::MutexLock lock(mutex_);
  if (!pending_ && !current_) return;
  ending_ = true;
  if (!options_.end_at_close || open_files_ == 0) write_end();
}

bool RegisterJournal::in_operation() const {
  platform::MutexLock lock(mutex_);
  return pending_.has_value() || current_.has_value();
}

void RegisterJournal::write_end() {
  if (current_) {
    journal_->append(End{*current_, fingerprint_of(folder_)});
    journal_->flush();
  }
  current_.reset();
  pending_.reset();
  implicit_ = false;
  ending_ = false;
  exclusive_.release();
}

void RegisterJournal::before_write(RegisterFile file, std::uint32_t first,
                                   std::span<const std::uint8_t> before,
                                   std::span<const std::uint8_t> after, std::uint32_t count) {
  // A write outside any operation makes one of its own, the lock taken
  // exclusive before the journal's own lock.
  RegisterLocks::Hold exclusive;
  if (!in_operation()) exclusive = locks_.take(folder_, LockMode::kExclusive, options_.wait);
  platform::MutexLock lock(mutex_);
  if (!pending_ && !current_) {
    exclusive_ = std::move(exclusive);
    pending_ = Begin{0, options_.now(), "write", "{}"};
    implicit_ = true;
  }
  if (!current_) {
    pending_->id = journal_->next_id();
    journal_->append(*pending_);
    current_ = pending_->id;
  }
  const std::size_t length = record_length(file);
  const std::uint32_t records = static_cast<std::uint32_t>(after.size() / length);
  if (first + records - 1 > count) {
    journal_->append(Size{*current_, file, count, first + records - 1});
  }
  // What a record the file did not have stands for: nothing, zero bytes.
  static constexpr std::array<std::uint8_t, 512> kAbsent{};
  for (std::uint32_t i = 0; i < records; ++i) {
    const auto now = after.subspan(i * length, length);
    const std::size_t at = static_cast<std::size_t>(i) * length;
    const bool present = first + i <= count && at + length <= before.size();
    if (!present && blank_record(file, now)) continue;  // the Size says it
    const auto was = present ? before.subspan(at, length)
                             : std::span<const std::uint8_t>(kAbsent.data(), length);
    journal_->append_change(*current_, file, first + i, was, now);
  }
  journal_->flush();
}

void RegisterJournal::before_resize(RegisterFile file, std::uint32_t count, std::uint32_t to) {
  platform::MutexLock lock(mutex_);
  if (!current_) {
    if (!pending_) return;
    pending_->id = journal_->next_id();
    journal_->append(*pending_);
    current_ = pending_->id;
  }
  journal_->append(Size{*current_, file, count, to});
  journal_->flush();
}

void RegisterJournal::file_opened() {
  platform::MutexLock lock(mutex_);
  ++open_files_;
}

bool RegisterJournal::has_open_files() const {
  platform::MutexLock lock(mutex_);
  return open_files_ > 0;
}

void RegisterJournal::file_closed() {
  platform::MutexLock lock(mutex_);
  if (open_files_ > 0) --open_files_;
  if (open_files_ == 0 && (ending_ || implicit_)) write_end();
}

}  // namespace veldar::journal
