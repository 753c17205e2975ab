// A data diskette for the maintenance's tests: a scripted machine with drive
// A (programs) and B (data) in a temporary folder, the hand-off block of a
// two-drive installation in the colours 7 on 1 (highlight 15, warning 12),
// ACME with assets 100 to 250 keeping the IRS and state books, two assets
// on it (the band saw 00100 and the drill press 00101), and VLMAST run on
// it with a function until it hands over or waits.
//
// The keys of the asset's screens, in their order (no optional field in
// use, no short-year fields): class, description, location, DEPARTMENT,
// SUPPLIER, acquisition date, property type, ITC option, ITC percent, ITC
// amount, custom texts 4, 3, 5 and 6, at-risk basis, custom date; then for
// each kept book cost, method, % dep, life years and months, listed/bonus
// flag, Section 179 or salvage, switch digit, year-to-date, total, last
// depreciation month, adjustment answer and month. A field typed full
// leaves itself; a shorter one needs ENTER.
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
#include "maintenance/vlmast.h"

namespace veldar::maintenance::testing {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;
using records::testing::AssetBuilder;
using records::testing::BookFields;

inline constexpr platform::Attribute kNormal = platform::make_attribute(7, 1);
inline constexpr platform::Attribute kHighlight = platform::make_attribute(15, 1);
inline constexpr platform::Attribute kReverse = platform::make_attribute(1, 7);
inline constexpr platform::Attribute kWarning = platform::make_attribute(12, 1);

using ui::testing::expect_texts;

struct BlockOptions {
  std::string data_drive = "B:";
  std::string fixed_disk = "Y";
  std::string data_directory = "        ";
  bool short_years = false;
};

inline records::HandOffBlock make_block(const BlockOptions& o = {}) {
  std::string raw(records::HandOffBlock::kLength, ' ');
  raw.replace(1, 2, o.data_drive);
  raw.replace(13, 16, "0701151200140607");
  raw[29] = o.fixed_disk[0];
  raw.replace(50, 8, o.data_directory);
  raw.replace(182, 5, "LPT1:");
  if (o.short_years) raw[199] = 'Y';
  return records::HandOffBlock(raw);
}

// The drill press of the disposal's tests: 00101, class E, in the SHOP
// (MACHINING, from ACME SUPPLY CO), acquired 15 March 1988, property "P",
// ITC option A of 1,000; the IRS book 12,000 under "Z" over 5 years, the
// state book 12,000 under "S" over 7 years with a salvage of 500, both run
// through 12/88. Two bytes no field names hold values of their own, so
// that a rewrite which lost them would show.
inline AssetBuilder drill_press() {
  return AssetBuilder()
      .first_byte(319, 0x5A)
      .second_byte(300, 0xA5)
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
      .book(BookNumber::kIrs, BookFields()
                                  .cost(12000)
                                  .method("Z")
                                  .life_years(" 5")
                                  .life_months("00")
                                  .ytd(2400)
                                  .total(2400)
                                  .last_dep_date(1288))
      .book(BookNumber::kState, BookFields()
                                    .cost(12000)
                                    .method("S")
                                    .life_years(" 7")
                                    .sec179_or_salvage(500)
                                    .ytd(1369.05)
                                    .total(1369.05)
                                    .last_dep_date(1288));
}

// Every field of the asset's own screen left as it stands.
inline constexpr char kOwnScreenUnchanged[] =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
// Every field of a book's screen left as it stands.
inline constexpr char kBookScreenUnchanged[] =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

class VlmastTest : public ::testing::Test {
 protected:
  VlmastTest() : block(make_block()) {
    // A parameterised test's name holds a "/": one folder all the same.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '-' : c;
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-vlmast-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
    pc.map_drive('A', root_ / "a");
    pc.map_drive('B', root_ / "b");
    company = records::testing::acme_tool_company()
                  .caption(1, "DEPARTMENT")
                  .caption(2, "SUPPLIER")
                  .field_switches("00000001111")
                  .books_kept("YNYNN")
                  .end_of_life_writeoff("N")
                  .cents_flag("N")
                  .build();
    assets = {drill_press().number("00100").description("BAND SAW").build(), drill_press().build()};
  }
  ~VlmastTest() override { std::filesystem::remove_all(root_); }

  std::filesystem::path data() const { return root_ / "b"; }
  void write_files() { records::testing::write_data_files(data(), company, assets); }

  std::string file(const std::string& name) const {
    std::ifstream in(data() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool data_file_exists(const std::string& name) const {
    return std::filesystem::exists(data() / name);
  }
  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const { return records::testing::stored_asset(data(), n); }
  CompanyRecord stored_company() const { return records::testing::stored_company(data()); }
  std::size_t master_records() const { return file("MASTER1.VLD").size() / 320; }

  // The variables VLMAINT hands over for `function` ("A", "R", "C").
  records::SharedVariables menu_shared(const std::string& function) const {
    records::SharedVariables shared(records::SharedVariables::kShortCount, block);
    shared.set(2, function);
    return shared;
  }

  // Types `keys` and runs VLMAST with `function` to its hand-over, on the
  // files as they stand (write_files() first, when the test does not).
  platform::HandOver run(const std::string& function, std::string_view keys) {
    pc.keys(keys);
    Vlmast program(pc, menu_shared(function));
    return program.run();
  }
  // As run(), for keys that leave VLMAST waiting: the screen where it stopped.
  void run_out(const std::string& function, std::string_view keys) {
    pc.keys(keys);
    Vlmast program(pc, menu_shared(function));
    EXPECT_THROW(program.run(), platform::ScriptExhausted) << "VLMAST handed over";
  }

  bool sounded(int hertz, int ticks) const {
    for (const auto& t : pc.tones()) {
      if (t.hertz == hertz && t.ticks == ticks) return true;
    }
    return false;
  }

  std::filesystem::path root_;
  platform::ScriptedMachine pc;
  records::HandOffBlock block;
  CompanyRecord company;
  std::vector<AssetRecords> assets;
};

}  // namespace veldar::maintenance::testing
