// A machine whose register files are journaled: every data file COMPANY1.VLD,
// MASTER1.VLD or MASTER2.VLD a program opens is wrapped so that its writes
// reach the register's journal first (RegisterJournal), and the program's
// announcements of operations (Machine::register_log) go to the journals of
// the registers it has open. Opening a register takes its lock shared (a
// half-written operation is taken back then); an operation takes it
// exclusive. The journal and the lock of a folder go once its files are
// closed and no operation is under way.
//
// The interactive programs run on one over the terminal, the batch
// commands on one over their batch machine; no program knows of it.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common/journal/register_journal.h"
#include "common/platform/forwarding_machine.h"

namespace veldar::journal {

class JournalingMachine : public platform::ForwardingMachine, private platform::RegisterLog {
 public:
  struct Options {
    // What a program does when another holds the register: by default it
    // waits, with a message on the screen's last row.
    LockWait wait{true, nullptr};
    // The End of an operation waits for its files to close (write-behind).
    bool end_at_close = false;
  };

  JournalingMachine(platform::Machine& inner, RegisterLocks& locks, Options options);
  ~JournalingMachine() override;

  platform::DosFiles& files() override { return files_; }
  platform::RegisterLog& register_log() override { return *this; }

  // The journal of `folder` while its files are open, else null.
  RegisterJournal* journal_of(const std::string& folder);

 private:
  class Files : public platform::ForwardingDosFiles {
   public:
    Files(platform::DosFiles& inner, JournalingMachine& owner)
        : ForwardingDosFiles(inner), owner_(owner) {}
    std::unique_ptr<platform::RecordFile> open_records(std::string_view path,
                                                       std::size_t record_length) override;

   private:
    JournalingMachine& owner_;
  };

  void begin_operation(std::string_view name, std::string_view parameters_json) override;
  void end_operation() override;
  std::optional<platform::LastOperation> last_operation(std::string_view company_file) override;
  std::string undo_last(std::string_view company_file, std::uint64_t id) override;
  // The host folder of the register whose company record is `company_file`.
  std::string folder_of(std::string_view company_file);
  RegisterJournal& open_journal(const std::string& folder);
  void closed(const std::string& folder);
  void show_waiting();

  RegisterLocks& locks_;
  Options options_;
  Files files_;
  std::map<std::string, std::unique_ptr<RegisterJournal>> journals_;
  // The operation under way: begun on every register opened while it lasts.
  std::optional<std::pair<std::string, nlohmann::json>> operation_;
};

}  // namespace veldar::journal
