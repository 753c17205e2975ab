// The real `veldar` killed in the middle of its work: a final `veldar
// depreciate` killed (SIGKILL) after some of its report has come out, then
// run again with the same answers; a `veldar data create` killed at a byte
// of the files it writes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <iostream>
#include <thread>
#include <sstream>

#include "tests/fault_sweep.h"
#include "tools/cli_runner.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;

using tools::Ran;
using tools::run_veldar;

// A file-size limit of `limit` bytes: a write beyond ends the program
// (SIGXFSZ, as abrupt as a kill), or with `refused` fails (EFBIG), as a full
// disk refuses it.
tools::RunOptions file_limit(rlim_t limit, bool refused = false) {
  return {.file_size_limit = limit, .refuse_beyond_limit = refused};
}

class InterruptedCommandTest : public ::testing::Test {
 protected:
  InterruptedCommandTest()
      : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()), reg_(kAssets) {}

  std::string data() const { return folders_.data().string(); }

  SweepFolders folders_;
  GeneratedRegister reg_;
};

// ---------------------------------------------------------- veldar depreciate

class KilledFinalRunTest : public InterruptedCommandTest {
 protected:
  void SetUp() override {
    start_ = after_last_year(folders_, reg_.files());
    // One uninterrupted run, and the same run once more over what it left.
    start_.write(folders_.data());
    reference_.printouts.push_back(run_veldar(run_).out);
    reference_.files = DisketteFiles::read(folders_.data());
    ASSERT_NE(reference_.files, start_);
    twice_.printouts.push_back(run_veldar(run_).out);
    twice_.files = DisketteFiles::read(folders_.data());
    ASSERT_GT(asset_lines(reference_.printouts[0]).size(), 150U);
  }

  // Runs the final run again over what the killed one left; what is wrong, or "".
  // The register's journal takes back a run that a kill or a refused store
  // left half written when the register is next opened, so the run started
  // again is the whole run once more; a run killed after it ended is a
  // second run over a whole first one.
  std::string run_again(const Ran& killed) const {
    const DisketteFiles after_kill = DisketteFiles::read(folders_.data());
    const Ran again = run_veldar(run_);
    const DisketteFiles files = DisketteFiles::read(folders_.data());
    if (!again.succeeded()) {
      std::ostringstream how;
      how << again;
      return "the run started again ended with " + how.str();
    }
    const bool taken_back =
        again.err.find("was left half written; it was taken back") != std::string::npos;
    const bool whole = taken_back || after_kill == start_;
    if (!whole && after_kill != reference_.files) {
      return "the kill left part of the run in the files, and nothing took it back";
    }
    if (files != (whole ? reference_.files : twice_.files)) {
      return "records differ from what the rules give: " +
             differing_records(files, whole ? reference_.files : twice_.files);
    }
    if (whole && asset_lines(again.out) != asset_lines(reference_.printouts[0])) {
      return "the run started again over the register taken back is not the whole run";
    }
    (void)killed;
    return "";
  }

  const std::vector<std::string> run_ = {"depreciate", data(),     "--book",
                                         "1",          "--as-of",  "12/89",
                                         "--final",    "--report", "/dev/stdout"};
  DisketteFiles start_;
  Outcome reference_;
  Outcome twice_;
};

TEST_F(KilledFinalRunTest, KilledAfterSomeOfItsReportAndRunAgainEndsAsTheRulesGive) {
  const std::size_t report_size = reference_.printouts[0].size();
  int points = 0;
  int killed = 0;
  int failures = 0;
  for (std::size_t bytes = 0; bytes < report_size; bytes += report_size / 12) {
    ++points;
    start_.write(folders_.data());
    const Ran first = run_veldar(run_, {.kill_after_output = static_cast<long>(bytes)});
    if (first.killed()) ++killed;
    const std::string what = run_again(first);
    if (!what.empty() && ++failures <= 10) {
      ADD_FAILURE() << "killed after " << bytes << " bytes of report: " << what;
    }
  }
  EXPECT_EQ(failures, 0) << "kill points that failed, of " << points;
  EXPECT_GT(killed, points / 2) << "most kills must stop the run before its end";
  std::cout << "veldar depreciate --final killed (SIGKILL) at " << killed << " of " << points
            << " points of its report\n";
}

TEST_F(KilledFinalRunTest, EndedAtAnAssetsWriteAndRunAgainEndsAsTheRulesGive) {
  // A file-size limit of 400 m bytes ends the run (SIGXFSZ) at the write of
  // record m + 1 of MASTER2.VLD, before anything of it is written; the
  // report and MASTER1.VLD stay below the limit until then.
  int points = 0;
  int failures = 0;
  for (int m = 8; m < kAssets; m += 23) {
    ++points;
    start_.write(folders_.data());
    const Ran first = run_veldar(run_, file_limit(static_cast<rlim_t>(400 * m)));
    std::string what = first.killed() ? run_again(first) : "the run was not stopped";
    if (!what.empty() && ++failures <= 10) {
      ADD_FAILURE() << "ended at record " << m + 1 << ": " << what;
    }
  }
  EXPECT_EQ(failures, 0) << "points that failed, of " << points;
  std::cout << "veldar depreciate --final ended at the write of " << points << " records\n";
}

// The first record from `from` on whose second part the uninterrupted run
// rewrote (the run writes only the assets it takes).
int first_rewritten_from(int from, const DisketteFiles& before, const DisketteFiles& after) {
  constexpr std::size_t kLength = 400;
  for (int r = from;; ++r) {
    const std::size_t at = static_cast<std::size_t>(r - 1) * kLength;
    if (at >= before.master2.size()) return 0;
    if (before.master2.compare(at, kLength, after.master2, at, kLength) != 0) return r;
  }
}

TEST_F(KilledFinalRunTest, AStoreRefusedAtAnAssetStopsTheRunNamingItAndRunAgainEndsAsTheRulesGive) {
  // With SIGXFSZ ignored, a file-size limit of 400 m bytes refuses the
  // store of MASTER2.VLD at the first record it rewrites past record m
  // (EFBIG), as a full disk does, or the journal's append before it, when
  // the journal reaches the limit first: the run stops with an error that
  // names the file, and the run started again takes back what was stored
  // and makes the whole run.
  int failures = 0;
  for (int m : {8, 123, 200}) {
    const int refused = first_rewritten_from(m + 1, start_, reference_.files);
    ASSERT_GT(refused, 0) << m;
    start_.write(folders_.data());
    const Ran first = run_veldar(run_, file_limit(static_cast<rlim_t>(400 * m), true));
    std::string what;
    if (first.killed() || first.exit_code == 0) {
      what = "the run did not stop with an error";
    } else if (first.err.find("MASTER2.VLD: record " + std::to_string(refused) + " not written") ==
                   std::string::npos &&
               first.err.find("JOURNAL.VLJ: write: File too large") == std::string::npos) {
      // The journal, written before each store, may be the file refused.
      what = "the error names neither record " + std::to_string(refused) +
             " nor the journal: " + first.err;
    } else {
      what = run_again(first);
    }
    if (!what.empty() && ++failures <= 10)
      ADD_FAILURE() << "limit after record " << m << ": " << what;
  }
  EXPECT_EQ(failures, 0);
}

// ---------------------------------------------------- two runs at the same time

TEST_F(InterruptedCommandTest, TwoFinalRunsStartedTogetherBookEveryAssetOnce) {
  // Big enough that the two runs overlap: each takes the register for its
  // whole run, so the second one, waiting, books what the first left.
  const DisketteFiles start = GeneratedRegister(6000).files();
  const std::vector<std::string> run = {"depreciate", data(), "--book", "1", "--as-of", "12/89",
                                        "--final", "--report", "/dev/null", "--wait"};
  start.write(folders_.data());
  ASSERT_TRUE(run_veldar(run).succeeded());
  ASSERT_TRUE(run_veldar(run).succeeded());
  const DisketteFiles one_after_the_other = DisketteFiles::read(folders_.data());

  start.write(folders_.data());
  std::filesystem::remove(folders_.data() / "JOURNAL.VLJ");
  Ran first, second;
  std::thread a([&] { first = run_veldar(run); });
  std::thread b([&] { second = run_veldar(run); });
  a.join();
  b.join();
  EXPECT_TRUE(first.succeeded()) << first;
  EXPECT_TRUE(second.succeeded()) << second;
  const DisketteFiles together = DisketteFiles::read(folders_.data());
  EXPECT_TRUE(together == one_after_the_other)
      << "records differ: " << differing_records(together, one_after_the_other);

  // Without --wait the second is refused while the first holds the register.
  start.write(folders_.data());
  std::vector<std::string> no_wait = run;
  no_wait.pop_back();
  std::thread c([&] { first = run_veldar(no_wait); });
  std::thread d([&] { second = run_veldar(no_wait); });
  c.join();
  d.join();
  const int refused = (first.exit_code == 1) + (second.exit_code == 1);
  EXPECT_LE(refused, 1) << first << second;
  for (const Ran* r : {&first, &second}) {
    if (!r->succeeded()) {
      EXPECT_NE(r->err.find("another program is"), std::string::npos) << *r;
    }
  }
}

// ---------------------------------------------------------- veldar data create

// `veldar data dump` of `files`, as the JSON register `data create` reads.
std::string dump_of(const SweepFolders& folders, const DisketteFiles& files) {
  files.write(folders.data());
  return run_veldar({"data", "dump", folders.data().string()}).out;
}

// The folder's entries and their bytes.
std::map<std::string, std::string> folder_contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    out[entry.path().filename().string()] = file_text(entry.path());
  }
  return out;
}

TEST_F(InterruptedCommandTest, DataCreateKilledWhileWritingLeavesTheFolderAsItWas) {
  // The register to create, and an older one in the folder it replaces.
  const DisketteFiles older = GeneratedRegister(40).files();
  const DisketteFiles newer = after_last_year(folders_, older);
  const fs::path json = folders_.programs() / "register.json";
  write_text(json, dump_of(folders_, newer));
  // The generated register holds values the rules would refuse (a register of
  // every kind of book): it is taken as it stands.
  const std::vector<std::string> create = {"data",          "create",  data(),     "--from",
                                           json.string(), "--force", "--as-stored"};
  const Ran created = run_veldar(create);
  ASSERT_TRUE(created.succeeded()) << created;
  ASSERT_EQ(DisketteFiles::read(folders_.data()), newer);

  // Killed at the byte `limit` of whichever file first reaches it: from
  // inside the company record (256 bytes) to the last byte of the second
  // master file (16000); the first master file has 12800.
  int points = 0;
  int failures = 0;
  for (rlim_t limit : {1, 255, 256, 257, 6000, 12799, 12800, 12801, 15999}) {
    ++points;
    fs::remove_all(folders_.data());
    fs::create_directories(folders_.data());
    older.write(folders_.data());
    const auto before = folder_contents(folders_.data());
    const Ran ended = run_veldar(create, file_limit(limit));
    if (!ended.killed()) {
      ADD_FAILURE() << "limit " << limit << ": data create was not stopped";
      ++failures;
    } else if (folder_contents(folders_.data()) != before) {
      ADD_FAILURE() << "limit " << limit << ": the folder is not as it was";
      ++failures;
    }
  }
  EXPECT_EQ(failures, 0) << "kill points that failed, of " << points;
  // And into an empty folder: still empty.
  fs::remove_all(folders_.data());
  fs::create_directories(folders_.data());
  EXPECT_TRUE(run_veldar(create, file_limit(6000)).killed());
  EXPECT_TRUE(fs::is_empty(folders_.data()));
  std::cout << "veldar data create ended at " << points + 1 << " bytes of its writing\n";
}

}  // namespace
}  // namespace veldar::sweep
