// The journal over real files in a folder of its own: writes recorded before
// they reach the files, put back byte for byte, a half-written operation
// taken back at the next opening, files changed behind the journal noticed,
// and one writer at a time.
#include "common/journal/register_journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/journal/journaling_record_file.h"
#include "common/journal/operations.h"
#include "common/journal/restore.h"
#include "common/platform/posix_record_file.h"
#include "common/records/master_records.h"

namespace veldar::journal {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a data folder of its own with three small register files, and keeps their first
// contents in original_ for comparing byte for byte after a put back.
class RegisterJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("veldar-journal-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ofstream(folder_ / "COMPANY1.VLD", std::ios::binary) << std::string(256, 'C');
    // Three records of 320 bytes here and three of 400 in MASTER2, so record 4 is the first past
    // the end. Each stream is a temporary, closed by the end of its statement, so the bytes are in
    // the file before files() reads them.
    std::ofstream(folder_ / "MASTER1.VLD", std::ios::binary) << std::string(3 * 320, '1');
    std::ofstream(folder_ / "MASTER2.VLD", std::ios::binary) << std::string(3 * 400, '2');
    original_ = files();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string files() const {
    return read_file(folder_ / "COMPANY1.VLD") + "|" + read_file(folder_ / "MASTER1.VLD") + "|" +
           read_file(folder_ / "MASTER2.VLD");
  }
  // Wraps the plain file so that its writes pass through the journal first; the callback does
  // nothing here.
  std::unique_ptr<platform::RecordFile> open(RegisterJournal& journal, RegisterFile which) {
    const fs::path path = folder_ / file_name(which);
    return std::make_unique<JournalingRecordFile>(
        platform::PosixRecordFile::open(path.string(), record_length(which)), journal, which,
        [] {});
  }
  // Reads the journal from disk through a separate JournalFile, so a test sees what was stored and
  // not what the writer holds in memory.
  std::vector<Operation> operations() const {
    return operations_of(JournalFile(folder_.string()).entries());
  }

  fs::path folder_;
  std::string original_;
  RegisterLocks locks_;
};

TEST_F(RegisterJournalTest, AWriteIsRecordedWithItsBytesAndPutBackByteForByte) {
  {
    RegisterJournal journal(folder_.string(), locks_, {});
    journal.begin("asset set", {{"asset", "00102"}});
    auto m1 = open(journal, RegisterFile::kMaster1);
    std::string record(320, '1');
    // Only bytes 6 to 8 differ from the record on file, so the change should shrink to a single
    // range, "111" to "OAK".
    record.replace(6, 3, "OAK");
    m1->write(2, std::span(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
    m1->close();
    journal.end();
  }
  const std::vector<Operation> ops = operations();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].state, Operation::State::kEnded);
  EXPECT_EQ(ops[0].begin.operation, "asset set");
  EXPECT_EQ(ops[0].begin.parameters, R"({"asset":"00102"})");
  ASSERT_EQ(ops[0].changes.size(), 1u);
  EXPECT_EQ(ops[0].changes[0].record, 2u);
  EXPECT_EQ(ops[0].changes[0].ranges, (std::vector<Range>{Range{6, "111", "OAK"}}));
  EXPECT_NE(files(), original_);
  EXPECT_TRUE(differences(folder_.string(), ops[0]).empty());
  // With no journal given, the put back is not recorded as an operation of its own.
  put_back(folder_.string(), ops[0], nullptr);
  EXPECT_EQ(files(), original_);
}

TEST_F(RegisterJournalTest, AHalfWrittenOperationIsTakenBackAtTheNextOpening) {
  {
    RegisterJournal journal(folder_.string(), locks_, {});
    journal.begin("final run", {{"book", 1}});
    auto m2 = open(journal, RegisterFile::kMaster2);
    const std::string record(400, 'Z');
    // Records 1 and 3 change while 2 stays, so taking the operation back has to restore two
    // separate records and leave the one between them alone.
    for (std::uint32_t n : {1u, 3u}) {
      m2->write(n, std::span(reinterpret_cast<const std::uint8_t*>(record.data()), 400));
    }
    m2->close();
    // No end: the program stopped on a failure.
  }
  ASSERT_NE(files(), original_);
  // The journal ends in neither an End nor a Rollback, since the destructor writes an End only for
  // an operation that was ended or implicit. That is what makes the constructor put the bytes back
  // and append a Rollback.
  RegisterJournal reopened(folder_.string(), locks_, {});
  EXPECT_EQ(reopened.rolled_back(), 1u);
  EXPECT_EQ(files(), original_);
  const std::vector<Operation> ops = operations();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].state, Operation::State::kRolledBack);
}

TEST_F(RegisterJournalTest, AFileGrownIsCutBackAndItsBlankRecordsCostOnlyItsLength) {
  {
    RegisterJournal journal(folder_.string(), locks_, {});
    journal.begin("company set", nlohmann::json::object());
    auto m1 = open(journal, RegisterFile::kMaster1);
    const records::MasterRecord1 blank = records::MasterRecord1::blank();
    // Each write lands one record past the end, so it is journaled as a Size; the change itself is
    // left out because the record is blank.
    for (std::uint32_t n = 4; n <= 40; ++n) m1->write(n, blank.bytes());
    m1->close();
    journal.end();
  }
  EXPECT_EQ(fs::file_size(folder_ / "MASTER1.VLD"), 40u * 320);
  const std::vector<Operation> ops = operations();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_TRUE(ops[0].changes.empty());
  // The 37 new records come to 11,840 bytes, so a journal this small cannot be holding them in
  // full.
  EXPECT_LT(fs::file_size(folder_ / JournalFile::kFileName), 2000u);
  // The first Size tells the length before the operation, 3 records, and the file is cut to 960
  // bytes.
  put_back(folder_.string(), ops[0], nullptr);
  EXPECT_EQ(files(), original_);
}

TEST_F(RegisterJournalTest, FilesChangedBehindTheJournalAreNoticedAndNotPutBack) {
  {
    RegisterJournal journal(folder_.string(), locks_, {});
    journal.begin("asset set", nlohmann::json::object());
    auto m1 = open(journal, RegisterFile::kMaster1);
    const std::string record(320, 'N');
    m1->write(1, std::span(reinterpret_cast<const std::uint8_t*>(record.data()), 320));
    m1->close();
    journal.end();
  }
  // A program that keeps no journal writes byte 10 of record 1.
  {
    // Opening for both reading and writing keeps the contents; writing alone would empty the file
    // first.
    std::fstream f(folder_ / "MASTER1.VLD", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(10);
    f.put('x');
  }
  RegisterJournal reopened(folder_.string(), locks_, {});
  // A mismatch is only reported: the journal still opens and the changed byte stays in the file.
  ASSERT_TRUE(reopened.mismatch());
  // The operation left 'N' in every byte of record 1, so the 'x' at byte 10 is the one place that
  // differs.
  const std::vector<Difference> differ = differences(folder_.string(), operations()[0]);
  ASSERT_EQ(differ.size(), 1u);
  EXPECT_EQ(differ[0].file, RegisterFile::kMaster1);
  EXPECT_EQ(differ[0].record, 1u);
  EXPECT_EQ(differ[0].offset, 10u);
}

TEST_F(RegisterJournalTest, OneWriterAtATimeAndADeadHoldersLockIsNoLock) {
  // Two tables of locks stand for two processes (each its own lock file).
  RegisterLocks other;
  // Each RegisterLocks opens the lock file for itself, and flock ties a lock to that opening, so
  // the two contend even inside one process.
  RegisterLocks::Hold reading = locks_.take(folder_.string(), LockMode::kShared);
  // The hold returned is a temporary and goes at the end of the statement, so it does not get in
  // the way of the exclusive try that follows.
  EXPECT_NO_THROW(other.take(folder_.string(), LockMode::kShared));
  EXPECT_THROW(other.take(folder_.string(), LockMode::kExclusive), RegisterBusy);
  reading.release();
  RegisterLocks::Hold writing = other.take(folder_.string(), LockMode::kExclusive);
  EXPECT_THROW(locks_.take(folder_.string(), LockMode::kShared), RegisterBusy);
  // Within one process a hold nests in another.
  EXPECT_NO_THROW(other.take(folder_.string(), LockMode::kShared));
  // Without this the child below would find the register busy and never get the lock.
  writing.release();

  // A child takes the lock and dies holding it.
  const pid_t child = ::fork();
  if (child == 0) {
    RegisterLocks mine;
    // The exit that follows runs no destructors, so the lock is not given back by the code; it
    // goes when the system closes the dead child's descriptors.
    RegisterLocks::Hold held = mine.take(folder_.string(), LockMode::kExclusive);
    ::_exit(0);
  }
  // The child must be gone before the lock is asked for, as the default LockWait refuses at once.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_NO_THROW(locks_.take(folder_.string(), LockMode::kExclusive));
}

}  // namespace
}  // namespace veldar::journal
