// A scripted machine over a temporary installation for the menu tests:
// drive A the program diskette, drive B the data diskette, and a company
// record whose every byte is known.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/shared_variables.h"
#include "outside/installation.h"

namespace veldar::outside {

class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    root = std::filesystem::temp_directory_path() /
           ("veldar-menus-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b");
    pc.map_drive('A', root / "a");
    pc.map_drive('B', root / "b");
  }
  ~MenuTest() override { std::filesystem::remove_all(root); }

  records::SharedVariables shared() const {
    return records::SharedVariables(3, Installation{}.hand_off_block());
  }

  // Assets 101-250; the bytes no field names hold a pattern, so that a
  // writer that touches more than its own bytes is seen.
  std::string company_bytes() const {
    records::CompanyRecord c = records::CompanyRecord::blank();
    for (std::size_t i = 0; i < c.bytes().size(); ++i) {
      c.bytes()[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    }
    namespace f = records::layout::company;
    c.set_text(f::company_name, "ACME MACHINE WORKS");
    c.set_text(f::high_asset_number, "00250");
    c.set_text(f::low_asset_number, "00101");
    c.set_text(f::converted_flag, "Y");
    c.set_text(f::caption_custom_text_1, "DEPARTMENT");
    c.set_text(f::caption_custom_text_3, "VENDOR");
    return std::string(c.bytes().begin(), c.bytes().end());
  }

  void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string read_file(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root;
  platform::ScriptedMachine pc;
};

}  // namespace veldar::outside
