// A data diskette for the disposal's tests: a scripted machine with drive A
// (programs) and B (data) in a temporary folder, the hand-off block of a
// two-drive installation in the colours 7 on 1 (highlight 15, warning 12),
// ACME with assets 100 to 250 keeping the IRS and state books, the asset the
// tests dispose of, and VLDISP run on it until it hands over or waits.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/platform/program.h"
#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/data_files_fixture.h"
#include "common/records/master_records.h"
#include "common/records/register_fixture.h"
#include "common/records/shared_variables.h"
#include "common/ui/screen_test_support.h"
#include "disposal/vldisp.h"

namespace veldar::disposal::testing {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;

namespace company_fields = records::layout::company;

inline constexpr platform::Attribute kNormal = platform::make_attribute(7, 1);
inline constexpr platform::Attribute kHighlight = platform::make_attribute(15, 1);
inline constexpr platform::Attribute kReverse = platform::make_attribute(1, 7);
inline constexpr platform::Attribute kWarning = platform::make_attribute(12, 1);

using ui::testing::expect_texts;
using ui::testing::ScreenText;

struct BlockOptions {
  std::string data_drive = "B:";
  std::string fixed_disk = "Y";
};

inline records::HandOffBlock make_block(const BlockOptions& o = {}) {
  std::string raw(records::HandOffBlock::kLength, ' ');
  raw.replace(1, 2, o.data_drive);
  raw.replace(13, 16, "0701151200140607");
  raw[29] = o.fixed_disk[0];
  raw.replace(182, 5, "LPT1:");
  return records::HandOffBlock(raw);
}

using records::testing::AssetBuilder;
using records::testing::BookFields;

// The asset the disposal's tests dispose of unless they say otherwise:
// 00101, a DRILL PRESS of class E in the SHOP (MACHINING, from ACME SUPPLY
// CO) acquired on 15 March 1988, owned, ITC option A of 1,000; the IRS book
// over 60 months and the state book over 7 years, both depreciated through
// 12/88; not disposed. The last byte of the state book's cost (the first
// record has no unused byte) and two reserved bytes of the second record
// hold values no field gives, so that a rewrite which lost them would show.
inline AssetBuilder drill_press() {
  return AssetBuilder()
      .first_byte(319, 0x5A)
      .second_byte(300, 0xA5)
      .second_byte(2, 0x3C)
      .number("00101")
      .class_code("E")
      .description("DRILL PRESS")
      .location("SHOP")
      .custom_text(1, "MACHINING")
      .custom_text(2, "ACME SUPPLY CO")
      .acquired(31588)
      .status("A")
      .property_type("P")
      .itc_option("A")
      .itc_amount(1000)
      .book(BookNumber::kIrs, BookFields().life_years(" 5").life_months("00").last_dep_date(1288))
      .book(BookNumber::kState, BookFields().life_years(" 7").last_dep_date(1288));
}

class VldispTest : public ::testing::Test {
 protected:
  VldispTest() : block(make_block()) {
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-vldisp-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
    pc.map_drive('A', root_ / "a");
    pc.map_drive('B', root_ / "b");
    // ACME, keeping the IRS and state books, no optional field in use.
    company = records::testing::acme_tool_company()
                  .caption(1, "DEPARTMENT")
                  .caption(2, "SUPPLIER")
                  .field_switches("00000001111")
                  .books_kept("YNYNN")
                  .build();
    // Record 1 is asset 100, record 2 the asset under test (101).
    assets = {drill_press().number("00100").description("BAND SAW").build(), drill_press().build()};
  }
  ~VldispTest() override { std::filesystem::remove_all(root_); }

  void write_files() { records::testing::write_data_files(root_ / "b", company, assets); }

  std::string file(const std::string& name) const {
    std::ifstream in(root_ / "b" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool data_file_exists(const std::string& name) const {
    return std::filesystem::exists(root_ / "b" / name);
  }

  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const {
    return records::testing::stored_asset(root_ / "b", n);
  }

  // The variables VLMAINT hands over: the block, then two empty ones.
  records::SharedVariables menu_shared() const {
    return records::SharedVariables(records::SharedVariables::kShortCount, block);
  }

  // Writes the files, types `keys` and runs VLDISP to its hand-over.
  platform::HandOver run(std::string_view keys) { return run(keys, menu_shared()); }
  platform::HandOver run(std::string_view keys, records::SharedVariables shared) {
    write_files();
    pc.keys(keys);
    Vldisp program(pc, std::move(shared));
    return program.run();
  }
  // As run(), for keys that leave VLDISP waiting: the screen where it stopped.
  void run_out(std::string_view keys) {
    write_files();
    pc.keys(keys);
    Vldisp program(pc, menu_shared());
    EXPECT_THROW(program.run(), platform::ScriptExhausted) << "VLDISP handed over";
  }

  bool sounded(int hertz, int ticks) const {
    for (const auto& t : pc.tones()) {
      if (t.hertz == hertz && t.ticks == ticks) return true;
    }
    return false;
  }

  static std::string variable(const platform::HandOver& h, std::size_t n) {
    return n <= h.shared_variables.size() ? h.shared_variables[n - 1] : "<missing>";
  }

  std::filesystem::path root_;
  platform::ScriptedMachine pc;
  records::HandOffBlock block;
  CompanyRecord company;
  std::vector<AssetRecords> assets;
};

}  // namespace veldar::disposal::testing
