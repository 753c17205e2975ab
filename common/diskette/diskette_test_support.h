// A scripted machine with drives A: (programs) and B: (data) in a fresh
// temporary folder, for the diskette tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/platform/scripted_machine.h"
#include "common/ui/colours.h"

namespace veldar::diskette {

inline constexpr ui::ColourRoles kColours{
    .normal = 7, .background = 1, .highlight = 15, .warning = 12, .second_warning = 14};

class DisketteTest : public testing::Test {
 protected:
  explicit DisketteTest(int dos_major_version = 3)
      : m(platform::ScriptedMachine::Options{.dos_major_version = dos_major_version}) {
    root = std::filesystem::temp_directory_path() /
           ("veldar-diskette-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b");
    m.map_drive('A', root / "a");
    m.map_drive('B', root / "b");
  }
  ~DisketteTest() override { std::filesystem::remove_all(root); }

  void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A company record of 256 bytes with `converted_flag` at offset 42.
  std::string company_bytes(char converted) {
    std::string bytes(256, ' ');
    bytes.replace(0, 10, "ACME CORP.");
    bytes[42] = converted;
    return bytes;
  }

  std::filesystem::path root;
  platform::ScriptedMachine m;
};

}  // namespace veldar::diskette
