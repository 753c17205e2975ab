// What the end-to-end tests of the batch commands share: a register written
// into a folder of its own for each test, the built `veldar` run on it, its
// JSON lines read back, and tables of command lines with the answers they
// are expected to get.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/cli_runner.h"
#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

inline std::vector<char> file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

inline std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Standard output read as JSON lines, one value a line.
inline std::vector<Json> json_lines(const std::string& out) {
  std::vector<Json> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    lines.push_back(Json::parse(out.substr(start, end - start)));
    start = end == std::string::npos ? out.size() : end + 1;
  }
  return lines;
}

// A folder of the system's temporary folder named after the running test,
// with a blank and a quote in the name: a command must take any path it is
// given.
inline std::filesystem::path test_folder(const std::string& prefix) {
  return std::filesystem::temp_directory_path() /
         (prefix + " 'q'-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// A command line and the answer it must get: the exit code, and a text that
// standard error holds ("" asks nothing of it). Standard output stays empty
// unless `out` is given, a text it then holds.
struct Answer {
  std::string args;  // words(): none may hold a blank
  int exit_code;
  std::string err;
  std::string out = "";
};

// The exit codes of the answers: a command's own refusal, and those of the
// command-line parser for a value its check refuses and a missing option.
inline constexpr int kRefused = 1;
inline constexpr int kValueRefused = 105;
inline constexpr int kOptionMissing = 106;

inline ::testing::AssertionResult answered(const Ran& r, const Answer& a) {
  if (r.killed() || r.exit_code != a.exit_code) {
    return ::testing::AssertionFailure()
           << a.args << ": " << r << ", not exit code " << a.exit_code;
  }
  if (r.err.find(a.err) == std::string::npos) {
    return ::testing::AssertionFailure()
           << a.args << ": standard error \"" << r.err << "\" without \"" << a.err << "\"";
  }
  if (a.out.empty() ? !r.out.empty() : r.out.find(a.out) == std::string::npos) {
    return ::testing::AssertionFailure() << a.args << ": standard output \"" << r.out << "\"";
  }
  return ::testing::AssertionSuccess();
}

// Runs the built `veldar` with `args` as a user whom file permissions bind:
// root passes them by, so as root it runs under setpriv without the
// capabilities that override them, and a file made read-only refuses
// to be opened for writing as it would for anyone else.
inline Ran run_veldar_bound_by_permissions(const std::vector<std::string>& args,
                                           const RunOptions& options = {}) {
  if (::geteuid() != 0) return run_veldar(args, options);
  std::vector<std::string> all = {"--bounding-set=-dac_override,-dac_read_search", "--",
                                  VELDAR_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return run_program("setpriv", all, options);
}

// A register written from `register_json` into a fresh folder named after
// the running test; the folder is removed with the fixture.
class RegisterFolderTest : public ::testing::Test {
 protected:
  void write_register_folder(const std::string& prefix, const char* register_json) {
    folder_ = test_folder(prefix);
    std::filesystem::remove_all(folder_);
    write_register(folder_, register_from_json(Json::parse(register_json)), true);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Runs `veldar SUBCOMMAND FOLDER ARGS`.
  Ran veldar(const std::string& subcommand, const std::vector<std::string>& args = {},
             const RunOptions& options = {}) const {
    std::vector<std::string> all = {subcommand, folder_.string()};
    all.insert(all.end(), args.begin(), args.end());
    return run_veldar(all, options);
  }

  std::filesystem::path folder_;
};

}  // namespace veldar::tools
