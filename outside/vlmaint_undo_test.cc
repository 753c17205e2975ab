// The maintenance menu's undo of the register's last change: the change
// named, a confirmation, the records put back through the journal.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/journal/journal_file.h"
#include "common/journal/journaling_machine.h"
#include "common/journal/journaling_record_file.h"
#include "common/journal/operations.h"
#include "common/platform/posix_record_file.h"
#include "outside/menu_test_support.h"
#include "outside/vlmaint.h"

namespace veldar::outside {
namespace {

using VlmaintUndoTest = MenuTest;

// Lays down a small register in a folder and alters it through a journal of its own, so a test can
// compare the bytes of MASTER1.VLD before and after the menu has run. The master files hold three
// records each, filled with '1' and '2', against which a record of 'X' stands out.
class Register {
 public:
  explicit Register(const std::filesystem::path& folder) : folder_(folder) {}
  void write(const std::string& company) {
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before a journal opens the files.
    std::ofstream(folder_ / "COMPANY1.VLD", std::ios::binary) << company;
    std::ofstream(folder_ / "MASTER1.VLD", std::ios::binary) << std::string(3 * 320, '1');
    std::ofstream(folder_ / "MASTER2.VLD", std::ios::binary) << std::string(3 * 400, '2');
  }
  // A change of record 2 of MASTER1.VLD, made as a journaled operation.
  void change(const std::string& operation) {
    journal::RegisterLocks locks;
    // The file below refers to this journal, and the journal to the locks; declared in this order,
    // they are destroyed in reverse.
    journal::RegisterJournal j(folder_.string(), locks, {});
    j.begin(operation, {{"asset", "00102"}});
    const std::string path = (folder_ / "MASTER1.VLD").string();
    journal::JournalingRecordFile file(platform::PosixRecordFile::open(path, 320), j,
                                       journal::RegisterFile::kMaster1, [] {});
    const std::string record(320, 'X');
    file.write(2, std::span(reinterpret_cast<const std::uint8_t*>(record.data()), 320));
    // Closed before end(), so the write falls wholly inside the one operation.
    file.close();
    j.end();
  }
  std::string master1() const {
    std::ifstream in(folder_ / "MASTER1.VLD", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(VlmaintUndoTest, TheLastChangeIsNamedAndTakenBackAfterYes) {
  Register reg(root / "b");
  reg.write(company_bytes());
  const std::string before = reg.master1();
  reg.change("asset set");
  // Without this check the final comparison would also pass if the change had never reached the
  // file.
  ASSERT_NE(reg.master1(), before);

  journal::RegisterLocks locks;
  // The menu works through the wrapper, while keys and screen checks stay on the scripted machine
  // beneath it.
  journal::JournalingMachine journaled(pc, locks, {});
  pc.keys("U");
  pc.then([&] {
    EXPECT_EQ(pc.text_at(3, 20, 39), "U N D O   T H E   L A S T   C H A N G E");
    EXPECT_EQ(pc.text_at(8, 25, 12), "1  asset set");
    EXPECT_EQ(pc.text_at(12, 25, 17), "asset 00102      ");
  });
  pc.keys("Y");
  pc.then([&] { EXPECT_EQ(pc.text_at(10, 26, 30), "The Change Has Been Taken Back"); });
  // The blank answers the press-any-key line; 4 then leaves the menu, which lets run() return.
  pc.keys(" 4");
  Vlmaint(journaled, shared()).run();
  EXPECT_EQ(reg.master1(), before);
  const auto ops = journal::operations_of(journal::JournalFile((root / "b").string()).entries());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].begin.operation, "undo");
  // The undo is journaled as an operation of its own, and the change it took back carries that
  // operation's id.
  EXPECT_EQ(ops[0].undone_by, ops[1].begin.id);
}

TEST_F(VlmaintUndoTest, NothingToTakeBackOrTheAnswerNoLeaveTheFilesAlone) {
  Register reg(root / "b");
  reg.write(company_bytes());
  journal::RegisterLocks locks;
  journal::JournalingMachine journaled(pc, locks, {});
  pc.keys("U");
  pc.then([&] {
    EXPECT_EQ(pc.text_at(10, 10, 57), "* * *  350 - NO CHANGE OF THE JOURNAL TO TAKE BACK  * * *");
  });
  pc.keys(" 4");
  Vlmaint(journaled, shared()).run();

  // Made after the first run and through a separate journal, so the same wrapped machine must now
  // find an operation it did not write.
  reg.change("asset set");
  const std::string changed = reg.master1();
  pc.keys("UN4");
  Vlmaint(journaled, shared()).run();
  EXPECT_EQ(reg.master1(), changed);
}

}  // namespace
}  // namespace veldar::outside
