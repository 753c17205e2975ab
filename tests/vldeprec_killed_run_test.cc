// A final run and an adjustment pass killed at a write (the process gets
// SIGKILL: nothing of it runs on, nothing buffered in it reaches the disk)
// and then run again with the same answers end as one uninterrupted run
// leaves the register, or as the rules of a final run started again give.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "common/platform/dos_error.h"
#include "tests/fault_sweep.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;

// Runs VLDEPREC from `start` in a child process that kills itself just
// before its k-th write of any file or of the printer (counted from 1).
// Returns whether the child died of the kill; the register is left as the
// child left it.
bool killed_before_write(const SweepFolders& folders, const DisketteFiles& start,
                         const records::SharedVariables& shared, int k) {
  start.write(folders.data());
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    int writes = 0;
    run_vldeprec(folders, start, shared, std::nullopt,
                 [&writes, k](const OperationKind& kind, int) {
                   if (kind.operation == FileOperation::kWrite && ++writes == k) ::raise(SIGKILL);
                 });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs VLDEPREC from `start` in a child process killed while it stores the
// k-th record of `file` on the disk: the store is refused and the process
// killed before anything else happens, so that record is lost and those
// stored before it are on the file.
bool killed_storing(const SweepFolders& folders, const DisketteFiles& start,
                    const records::SharedVariables& shared, const std::string& file, int k) {
  start.write(folders.data());
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    run_vldeprec(
        folders, start, shared,
        platform::Fault{file, FileOperation::kStore, k, platform::dos_errors::kDiskFull, true}, {},
        [] { ::raise(SIGKILL); });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int writes_of(const Outcome& out) {
  int n = 0;
  for (const auto& [kind, count] : out.counts) {
    if (kind.operation == FileOperation::kWrite) n += count;
  }
  return n;
}

// Write numbers 1..count: the first few, the last few and every `stride`-th.
std::vector<int> kill_points(int count, int stride) {
  std::vector<int> out;
  for (int k = 1; k <= count; ++k) {
    if (k <= 4 || k > count - 4 || k % stride == 0) out.push_back(k);
  }
  return out;
}

class KilledRunTest : public ::testing::Test {
 protected:
  KilledRunTest()
      : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()), reg_(kAssets) {}

  SweepFolders folders_;
  GeneratedRegister reg_;
};

TEST_F(KilledRunTest, FinalRunKilledAtAWriteAndRunAgainEndsAsTheRulesGive) {
  const records::SharedVariables shared = run_variables("F", 1, "12/89");
  const DisketteFiles start = after_last_year(folders_, reg_.files());
  const Outcome reference = run_vldeprec(folders_, start, shared);
  const Outcome twice = run_vldeprec(folders_, reference.files, shared);
  const int writes = writes_of(reference);
  int points = 0;
  int failures = 0;
  // A printer line, the second and the first part of a record follow one
  // another for each asset written, so a stride prime to 3 kills before
  // each of the three over the run.
  for (const int k : kill_points(writes, 29)) {
    ++points;
    ASSERT_TRUE(killed_before_write(folders_, start, shared, k)) << "write " << k;
    const DisketteFiles after_kill = DisketteFiles::read(folders_.data());
    const Outcome again = run_vldeprec(folders_, after_kill, shared);
    const RunAgain expected = expected_run_again(start, after_kill, reference, twice, 1289);
    std::string what;
    if (!again.errors.empty()) {
      what = "the run started again met " + again.errors.front().message;
    } else if (again.files != expected.files) {
      what = "records differ from what the rules give: " +
             differing_records(again.files, expected.files);
    } else if (asset_lines(again.printouts.back()) != expected.lines) {
      what = "the report of the run started again does not list exactly the assets left to it";
    }
    if (!what.empty() && ++failures <= 10)
      ADD_FAILURE() << "killed before write " << k << ": " << what;
  }
  EXPECT_EQ(failures, 0) << "kill points that failed, of " << points;
  std::cout << "final run killed at " << points << " of its " << writes << " writes\n";
}

TEST_F(KilledRunTest, FinalRunKilledStoringHeldRecordsAndRunAgainEndsAsTheRulesGive) {
  const records::SharedVariables shared = run_variables("F", 1, "12/89");
  const DisketteFiles start = after_last_year(folders_, reg_.files());
  const Outcome reference = run_vldeprec(folders_, start, shared);
  const Outcome twice = run_vldeprec(folders_, reference.files, shared);
  int points = 0;
  int failures = 0;
  for (const char* file : {"MASTER1.VLD", "MASTER2.VLD"}) {
    const int stores = reference.counts.at({file, FileOperation::kWrite});
    for (const int k : kill_points(stores, 23)) {
      ++points;
      ASSERT_TRUE(killed_storing(folders_, start, shared, file, k)) << file << " " << k;
      const DisketteFiles after_kill = DisketteFiles::read(folders_.data());
      const Outcome again = run_vldeprec(folders_, after_kill, shared);
      const RunAgain expected = expected_run_again(start, after_kill, reference, twice, 1289);
      if (again.files != expected.files && ++failures <= 10) {
        ADD_FAILURE() << "killed storing record " << k << " of " << file
                      << ": records differ from what the rules give: "
                      << differing_records(again.files, expected.files);
      }
    }
  }
  EXPECT_EQ(failures, 0) << "kill points that failed, of " << points;
  std::cout << "final run killed at " << points << " stores of records on the disk\n";
}

TEST_F(KilledRunTest, AdjustmentPassKilledAtAWriteAndRunAgainEndsAsAnUninterruptedPass) {
  // Every record of the range flagged for books 1, 2 and 4, adjusted as of
  // 12/88 with 100.00 more booked than the schedule.
  DisketteFiles start = after_last_year(folders_, reg_.files());
  records::CompanyRecord company = records::CompanyRecord::blank();
  std::copy(start.company.begin(), start.company.end(), company.bytes().begin());
  company.set_adjust_first_record(1);
  company.set_adjust_last_record(60);
  start.company.assign(company.bytes().begin(), company.bytes().end());
  for (std::size_t n = 1; n <= 60; ++n) {
    records::AssetRecords a = record_pair(start, n);
    a.first.set_adjustment_flags_123("3");
    a.second.set_adjustment_flags_45("1");
    for (int book : {1, 2, 4}) {
      auto b = a.book(static_cast<records::BookNumber>(book));
      b.set_adjustment_date(1288);
      b.block().set_total_depreciation(b.block().total_depreciation() + 100);
    }
    start.master1.replace((n - 1) * 320, 320,
                          std::string(a.first.bytes().begin(), a.first.bytes().end()));
    start.master2.replace((n - 1) * 400, 400,
                          std::string(a.second.bytes().begin(), a.second.bytes().end()));
  }
  const records::SharedVariables shared = run_variables("F", 1, "12/89");
  const Outcome reference = run_vldeprec(folders_, start, shared);
  ASSERT_NE(reference.files, start);
  const int writes = writes_of(reference);
  int points = 0;
  int failures = 0;
  for (const int k : kill_points(writes, 11)) {
    ++points;
    ASSERT_TRUE(killed_before_write(folders_, start, shared, k)) << "write " << k;
    // VLPREC finds the range still pending and starts the pass again.
    const Outcome again = run_vldeprec(folders_, DisketteFiles::read(folders_.data()), shared);
    if (again.files != reference.files && ++failures <= 10) {
      ADD_FAILURE() << "killed before write " << k
                    << ": records differ from the uninterrupted pass: "
                    << differing_records(again.files, reference.files);
    }
  }
  EXPECT_EQ(failures, 0) << "kill points that failed, of " << points;
  std::cout << "adjustment pass killed at " << points << " of its " << writes << " writes\n";
}

}  // namespace
}  // namespace veldar::sweep
