/*
 * Keeps one RegisterJournal for each folder whose register files are open and ties the program's
 * operations to them. Files::open_records finds the folder from the opened file's host name, makes
 * its journal if there is none, and returns a wrapper that reports its closing to closed(). The
 * announced operation is kept in operation_, so that registers opened later join it. A journal
 * leaves the map only when it has neither an operation nor open files, checked both at a file's
 * closing and at the operation's end. The questions about the last operation and its undo work
 * from the journal file as it stands on disk.
 */
#include "common/journal/journaling_machine.h"

#include <ctime>
#include <filesystem>

#include "common/journal/journal_file.h"
#include "common/journal/journaling_record_file.h"
#include "common/journal/operations.h"
#include "common/journal/undo.h"

namespace veldar::journal {

namespace {

// Shown on the last row while another program holds the register.
constexpr char kWaiting[] =
    "* * *  DATA DISKETTE IN USE BY ANOTHER PROGRAM - PLEASE WAIT  * * *";

}  // namespace

JournalingMachine::JournalingMachine(platform::Machine& inner, RegisterLocks& locks,
                                     Options options)
    : ForwardingMachine(inner), locks_(locks), options_(std::move(options)), files_(inner.files(), *this) {
  // A caller's own waiting function is kept. The default one captures this machine and is copied
  // into the journals' options, so the machine must outlive them.
  if (options_.wait.wait && !options_.wait.waiting) options_.wait.waiting = [this] { show_waiting(); };
}

JournalingMachine::~JournalingMachine() = default;

void JournalingMachine::show_waiting() {
  platform::Screen& screen = inner().screen();
  screen.print(25, 7, kWaiting, platform::make_attribute(15, 4));
  screen.refresh();
}

RegisterJournal* JournalingMachine::journal_of(const std::string& folder) {
  const auto it = journals_.find(folder);
  return it == journals_.end() ? nullptr : it->second.get();
}

RegisterJournal& JournalingMachine::open_journal(const std::string& folder) {
  RegisterJournal::Options o;
  o.wait = options_.wait;
  o.end_at_close = options_.end_at_close;
  auto journal = std::make_unique<RegisterJournal>(folder, locks_, o);
  // The journal joins the operation under way before it enters the map, so a begin that throws
  // leaves no entry behind. The reference returned stays good while other folders come and go,
  // because the map holds pointers.
  if (operation_) journal->begin(operation_->first, operation_->second);
  return *(journals_[folder] = std::move(journal));
}

void JournalingMachine::closed(const std::string& folder) {
  const auto it = journals_.find(folder);
  if (it == journals_.end()) return;
  // Another file of the register may still be open, or the operation may go on to open one again;
  // in either case the journal has to stay.
  if (!it->second->in_operation() && !it->second->has_open_files()) journals_.erase(it);
}

void JournalingMachine::begin_operation(std::string_view name, std::string_view parameters_json) {
  // Parsing is told not to throw: broken text, or JSON that is not an object such as [1], is
  // recorded as {} and the operation still begins.
  nlohmann::json parameters = nlohmann::json::parse(parameters_json, nullptr, false);
  if (parameters.is_discarded() || !parameters.is_object()) parameters = nlohmann::json::object();
  operation_ = std::make_pair(std::string(name), parameters);
  for (auto& [folder, journal] : journals_) journal->begin(operation_->first, operation_->second);
}

void JournalingMachine::end_operation() {
  // Cleared first, so that a register opened from here on does not join an operation that is over.
  operation_.reset();
  for (auto it = journals_.begin(); it != journals_.end();) {
    it->second->end();
    // With end_at_close the operation can outlast end() while files are open; closed() then
    // removes the journal later.
    if (!it->second->in_operation() && !it->second->has_open_files()) {
      it = journals_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// An operation's parameters for a screen: each name and its value, strings
// without their quotes; empty texts and false flags left out.
std::string parameters_in_words(const std::string& json_text) {
  // The object's names come out in sorted order: {"book":1,"as_of":"12/25"} becomes "as_of 12/25,
  // book 1". Text that is not an object is returned unchanged.
  const nlohmann::json parameters = nlohmann::json::parse(json_text, nullptr, false);
  if (!parameters.is_object()) return json_text;
  std::string out;
  for (const auto& [name, value] : parameters.items()) {
    if ((value.is_string() && value.get<std::string>().empty()) ||
        (value.is_boolean() && !value.get<bool>()) || value.is_null()) {
      continue;
    }
    if (!out.empty()) out += ", ";
    out += name + " " + (value.is_string() ? value.get<std::string>() : value.dump());
  }
  return out;
}

}  // namespace

std::string JournalingMachine::folder_of(std::string_view company_file) {
  // Opened on the inner machine, not through files_, so that asking for the folder neither opens a
  // journal nor takes a lock.
  std::unique_ptr<platform::RecordFile> file =
      inner().files().open_records(company_file, record_length(RegisterFile::kCompany));
  const std::string folder = std::filesystem::path(file->name()).parent_path().string();
  file->close();
  return folder;
}

std::optional<platform::LastOperation> JournalingMachine::last_operation(
    std::string_view company_file) {
  const std::string folder = folder_of(company_file);
  if (!journal_of(folder)) {
    // Opened for the question alone: a half-written operation is taken back first.
    RegisterJournal::Options o;
    o.wait = options_.wait;
    // Gone at the end of this block, before the journal is read below. A register already in
    // journals_ had this done when it was opened.
    RegisterJournal opening(folder, locks_, o);
  }
  const std::vector<Operation> ops = operations_of(JournalFile(folder).entries());
  const UndoPlan plan = plan_undo(folder, ops);
  if (!plan.target) return std::nullopt;
  char when[32];
  const std::time_t t = static_cast<std::time_t>(plan.target->begin.time);
  std::tm tm{};
  // The time is given in UTC: 1767225600 becomes 2026-01-01 00:00:00.
  gmtime_r(&t, &tm);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
  return platform::LastOperation{plan.target->begin.id, plan.target->begin.operation, when,
                                 parameters_in_words(plan.target->begin.parameters)};
}

std::string JournalingMachine::undo_last(std::string_view company_file, std::uint64_t id) {
  const std::string folder = folder_of(company_file);
  RegisterJournal* journal = journal_of(folder);
  std::unique_ptr<RegisterJournal> own;
  if (!journal) {
    RegisterJournal::Options o;
    o.wait = options_.wait;
    // This journal stays out of journals_ and goes when the function returns, so closed() and
    // end_operation() never meet it.
    own = std::make_unique<RegisterJournal>(folder, locks_, o);
    journal = own.get();
  }
  // The register held from the check to the last write.
  journal->begin("undo", nlohmann::json::object());
  const std::vector<Operation> ops = operations_of(JournalFile(folder).entries());
  // The plan is made afresh from the journal for the given id, not carried over from
  // last_operation. A refusal goes back as text; the empty string means the undo was made.
  const UndoPlan plan = plan_undo(folder, ops, id);
  if (!plan.refusal.empty()) {
    journal->end();
    return plan.refusal;
  }
  journal->end();
  make_undo(*journal, *plan.target);
  return "";
}

std::unique_ptr<platform::RecordFile> JournalingMachine::Files::open_records(
    std::string_view path, std::size_t record_length) {
  // Opened before anything else because the host name, which tells whether this is a register file
  // and of which folder, is known only from the open file.
  std::unique_ptr<platform::RecordFile> file = inner().open_records(path, record_length);
  const std::optional<RegisterFile> which = register_file_named(file->name());
  if (!which) return file;
  const std::string folder = std::filesystem::path(file->name()).parent_path().string();
  RegisterJournal* journal = owner_.journal_of(folder);
  if (!journal) {
    // Opening the register may put back a half-written operation: the file
    // is opened again after it, so that it reads what was put back.
    file->close();
    file.reset();
    journal = &owner_.open_journal(folder);
    file = inner().open_records(path, record_length);
  }
  JournalingMachine& owner = owner_;
  // The folder is captured by value, as the callback runs long after this call has returned.
  return std::make_unique<JournalingRecordFile>(std::move(file), *journal, *which,
                                                [&owner, folder] { owner.closed(folder); });
}

}  // namespace veldar::journal
