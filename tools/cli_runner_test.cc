// The runner the command tests start programs with: arguments reach the
// program untouched, both output streams are read whole however the program
// interleaves them, and an exit code is told from a signal.
#include "tools/cli_runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

struct EndingCase {
  const char* name;
  std::vector<std::string> command;  // the program, then its arguments
  int exit_code;
  int signal;
  std::string out;
  std::string err;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class Endings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Endings, ExitCodeSignalAndBothStreams) {
  const EndingCase& c = GetParam();
  const Ran r = run_program(c.command[0], {c.command.begin() + 1, c.command.end()});
  EXPECT_EQ(r.exit_code, c.exit_code);
  EXPECT_EQ(r.signal, c.signal);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Endings,
    ::testing::Values(
        // Blanks, quotes, a dollar sign and a semicolon are not a shell's to read.
        EndingCase{"ArgumentsAsGiven",
                   {"printf", "[%s]", "a b", "'q'", "\"d\"", "$HOME", "x;y", ""},
                   0,
                   0,
                   "[a b]['q'][\"d\"][$HOME][x;y][]",
                   ""},
        EndingCase{
            "ExitCode", {"sh", "-c", "echo out; echo err >&2; exit 3"}, 3, 0, "out\n", "err\n"},
        EndingCase{
            "KilledBySignal", {"sh", "-c", "printf before; kill -9 $$"}, -1, SIGKILL, "before", ""},
        // Standard input is empty unless given: a reader does not wait for the test.
        EndingCase{"NoInputIsEmpty", {"cat"}, 0, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliRunner, BothStreamsFullerThanAPipeAreReadWhole) {
  // 300,000 bytes on standard error before any on standard output: a runner
  // reading standard output to its end first would wait for ever on a
  // program blocked writing standard error.
  const Ran r =
      run_program("sh", {"-c",
                         "head -c 300000 /dev/zero | tr '\\0' e >&2; head -c 200000 /dev/zero | tr "
                         "'\\0' o"});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(r.err, std::string(300000, 'e'));
  EXPECT_EQ(r.out, std::string(200000, 'o'));
}

TEST(CliRunner, InputWorkingFolderAndEnvironment) {
  const fs::path folder =
      fs::temp_directory_path() / ("veldar runner 'x' $y-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string input = "line one\nline two without end";
  EXPECT_EQ(run_program("cat", {}, {.input = input}).out, input);

  const Ran pwd = run_program("pwd", {"-P"}, {.working_directory = folder});
  EXPECT_EQ(pwd.out, fs::canonical(folder).string() + "\n");

  // Added beside the test's own variables, PATH among them.
  const Ran env =
      run_program("sh", {"-c", "printf '%s|%s' \"$VELDAR_RUNNER_TEST\" \"${PATH:+set}\""},
                  {.environment = {{"VELDAR_RUNNER_TEST", "a b"}}});
  EXPECT_EQ(env.out, "a b|set");
  // A program that cannot start in a folder that is not there.
  EXPECT_THROW(run_program("pwd", {}, {.working_directory = folder / "missing"}),
               std::system_error);
  fs::remove_all(folder);
}

TEST(CliRunner, StandardOutputToAFile) {
  const fs::path file = fs::temp_directory_path() / ("veldar-runner-" + std::to_string(::getpid()));
  const Ran r = run_program("printf", {"to the file"}, {.stdout_to = file});
  EXPECT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(r.out, "");
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "to the file");
  fs::remove(file);
  // /dev/full takes nothing: printf says so and fails.
  const Ran full = run_program("printf", {"x"}, {.stdout_to = "/dev/full"});
  EXPECT_EQ(full.exit_code, 1);
  EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full;
}

TEST(CliRunner, KilledOnceEnoughOutputIsRead) {
  // `yes` writes for ever; it ends only by the kill, with at least the bytes
  // asked for and at most what the one-page pipe held besides.
  const Ran r = run_program("yes", {}, {.kill_after_output = 10000});
  EXPECT_EQ(r.signal, SIGKILL);
  EXPECT_GE(r.out.size(), 10000u);
  EXPECT_LT(r.out.size(), 10000u + 65536u);
  EXPECT_EQ(r.out.substr(0, 6), "y\ny\ny\n");
  EXPECT_EQ(run_program("yes", {}, {.kill_after_output = 0}).signal, SIGKILL);
}

TEST(CliRunner, FileSizeLimitEndsOrRefuses) {
  const fs::path file = fs::temp_directory_path() / ("veldar-runner-" + std::to_string(::getpid()));
  const std::vector<std::string> write = {"-c",
                                          "exec head -c 5000 /dev/zero > '" + file.string() + "'"};
  const Ran ended = run_program("sh", write, {.file_size_limit = 1000});
  EXPECT_EQ(ended.signal, SIGXFSZ);
  EXPECT_EQ(fs::file_size(file), 1000u);
  const Ran refused =
      run_program("sh", write, {.file_size_limit = 1000, .refuse_beyond_limit = true});
  EXPECT_FALSE(refused.killed()) << refused;
  EXPECT_NE(refused.exit_code, 0);
  EXPECT_NE(refused.err.find("File too large"), std::string::npos) << refused;
  fs::remove(file);
}

TEST(CliRunner, AProgramThatIsNotThereIsAnError) {
  EXPECT_THROW(run_program("/no/such/program", {}), std::system_error);
}

TEST(CliRunner, WordsOfATableLine) {
  EXPECT_EQ(words("--asset 1  --date 063089"),
            (std::vector<std::string>{"--asset", "1", "--date", "063089"}));
  EXPECT_EQ(words(""), std::vector<std::string>{});
  EXPECT_EQ(words("dispose --report", {"/a b", ""}),
            (std::vector<std::string>{"dispose", "--report", "/a b", ""}));
}

}  // namespace
}  // namespace veldar::tools
