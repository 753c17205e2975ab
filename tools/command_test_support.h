// What the end-to-end tests of the batch commands share: a register written
// into a folder of its own for each test, the built `veldar` run on it, and
// its JSON lines read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/register_files.h"
#include "tools/register_json.h"

namespace veldar::tools {

inline std::vector<char> file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// A register written from `register_json` into a fresh folder named after
// the running test; the folder is removed with the fixture.
class RegisterFolderTest : public ::testing::Test {
 protected:
  void write_register_folder(const std::string& prefix, const char* register_json) {
    folder_ = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    write_register(folder_, register_from_json(Json::parse(register_json)), true);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Runs `veldar SUBCOMMAND FOLDER ARGS`; returns its standard output as JSON
  // lines and sets `status` to the exit status as pclose gives it.
  std::vector<Json> run_veldar(const std::string& subcommand, const std::string& args,
                               int& status) {
    const std::string command = std::string(VELDAR_BINARY) + " " + subcommand + " " +
                                folder_.string() + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    status = ::pclose(pipe);
    std::vector<Json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
      const std::size_t end = out.find('\n', start);
      lines.push_back(Json::parse(out.substr(start, end - start)));
      start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
  }

  std::filesystem::path folder_;
};

}  // namespace veldar::tools
