// The real `veldar` killed in the middle of its work: a final `veldar
// depreciate` killed (SIGKILL) after some of its report has come out, then
// run again with the same answers; a `veldar data create` killed at a byte
// of the files it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "tests/fault_sweep.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;

struct Ended {
  bool killed = false;  // by the test's SIGKILL or by the file-size limit
  int exit_status = -1;
  std::string out;  // standard output as far as it was read
  std::string err;  // standard error
};

// How a write beyond the file-size limit ends.
enum class BeyondLimit { kEndsTheProcess, kIsRefused };

// Runs `veldar ARGS` with standard output into a small pipe. With
// `kill_after` >= 0 the process is killed (SIGKILL) as soon as that many
// bytes of its output have been read (what it wrote before it died is read
// too); with `file_limit` > 0 every file it
// writes is limited to that many bytes, and a write beyond ends it
// (SIGXFSZ, as abrupt as a kill), or with kIsRefused fails (EFBIG), as a
// full disk refuses it.
Ended run_veldar(const std::vector<std::string>& args, long kill_after = -1, rlim_t file_limit = 0,
                 BeyondLimit beyond = BeyondLimit::kEndsTheProcess) {
  std::vector<std::string> words = {VELDAR_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
  ::fcntl(pipe_fds[1], F_SETPIPE_SZ, 4096);
  char err_path[] = "/tmp/veldar-interrupted-err-XXXXXX";
  const int err_fd = ::mkostemp(err_path, O_CLOEXEC);
  if (err_fd < 0) return {};
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_fds[1], 1);
    ::dup2(err_fd, 2);
    // An ignored signal stays ignored in the program the child becomes.
    if (beyond == BeyondLimit::kIsRefused) std::signal(SIGXFSZ, SIG_IGN);
    if (file_limit > 0) {
      const rlimit size{file_limit, file_limit};
      ::setrlimit(RLIMIT_FSIZE, &size);
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  Ended ended;
  char buffer[512];
  for (;;) {
    const std::size_t want =
        kill_after < 0
            ? sizeof buffer
            : std::min(sizeof buffer,
                       static_cast<std::size_t>(kill_after) -
                           std::min(ended.out.size(), static_cast<std::size_t>(kill_after)));
    if (want == 0) {
      ::kill(child, SIGKILL);
      // What the program wrote before it died is its output too.
      kill_after = -1;
      continue;
    }
    const ssize_t n = ::read(pipe_fds[0], buffer, want);
    if (n <= 0) break;
    ended.out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ended.killed = WIFSIGNALED(status);
  ended.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  char buf[512];
  ::lseek(err_fd, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(err_fd, buf, sizeof buf)) > 0;) {
    ended.err.append(buf, static_cast<std::size_t>(n));
  }
  ::close(err_fd);
  ::unlink(err_path);
  return ended;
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
  std::string run_again(const Ended& killed) const {
    const DisketteFiles after_kill = DisketteFiles::read(folders_.data());
    const Ended again = run_veldar(run_);
    const DisketteFiles files = DisketteFiles::read(folders_.data());
    const RunAgain expected = expected_run_again(start_, after_kill, reference_, twice_, 1289);
    if (again.exit_status != 0) {
      return "the run started again ended with status " + std::to_string(again.exit_status);
    }
    if (files != expected.files) {
      return "records differ from what the rules give: " + differing_records(files, expected.files);
    }
    if (asset_lines(again.out) != expected.lines) {
      return "the report of the run started again does not list exactly the assets left to it";
    }
    // The killed run's report holds every asset it wrote: none is on neither report.
    std::set<std::string> reported;
    for (const std::string& line : asset_lines(killed.out)) reported.insert(asset_of(line));
    for (const std::string& asset : expected.written) {
      if (!reported.count(asset)) return "asset " + asset + " written but on neither report";
    }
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
    const Ended first = run_veldar(run_, static_cast<long>(bytes));
    if (first.killed) ++killed;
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
    const Ended first = run_veldar(run_, -1, static_cast<rlim_t>(400 * m));
    std::string what = first.killed ? run_again(first) : "the run was not stopped";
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
  // (EFBIG), as a full disk does: the run stops with an error that names
  // that record, the files hold what was stored before it, and the run
  // started again finishes the rest.
  int failures = 0;
  for (int m : {8, 123, 200}) {
    const int refused = first_rewritten_from(m + 1, start_, reference_.files);
    ASSERT_GT(refused, 0) << m;
    start_.write(folders_.data());
    const Ended first = run_veldar(run_, -1, static_cast<rlim_t>(400 * m), BeyondLimit::kIsRefused);
    std::string what;
    if (first.killed || first.exit_status == 0) {
      what = "the run did not stop with an error";
    } else if (first.err.find("MASTER2.VLD: record " + std::to_string(refused) + " not written") ==
               std::string::npos) {
      what = "the error does not name record " + std::to_string(refused) + ": " + first.err;
    } else {
      what = run_again(first);
    }
    if (!what.empty() && ++failures <= 10)
      ADD_FAILURE() << "limit after record " << m << ": " << what;
  }
  EXPECT_EQ(failures, 0);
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
  const std::vector<std::string> create = {"data",   "create",      data(),
                                           "--from", json.string(), "--force"};
  ASSERT_EQ(run_veldar(create).exit_status, 0);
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
    const Ended ended = run_veldar(create, -1, limit);
    if (!ended.killed) {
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
  EXPECT_TRUE(run_veldar(create, -1, 6000).killed);
  EXPECT_TRUE(fs::is_empty(folders_.data()));
  std::cout << "veldar data create ended at " << points + 1 << " bytes of its writing\n";
}

}  // namespace
}  // namespace veldar::sweep
