// A PC for the utilities' tests: drive A the program diskette, drive B the
// data diskette with a company record and assets of the test's making, the
// hand-off block of a two-drive installation in the colours 7 on 1
// (highlight 15, warning 12, second warning 14) with the printer LPT1:, and
// VLUTILY run on it until it hands over or waits for a key the script does
// not hold.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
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
#include "utilities/vlutily.h"

namespace veldar::utilities::testing {

namespace company_fields = records::layout::company;
using records::AssetRecords;
using records::BookNumber;

inline constexpr platform::Attribute kNormal = platform::make_attribute(7, 1);
inline constexpr platform::Attribute kHighlight = platform::make_attribute(15, 1);
inline constexpr platform::Attribute kReverse = platform::make_attribute(1, 7);
inline constexpr platform::Attribute kWarning = platform::make_attribute(12, 1);
inline constexpr platform::Attribute kSecondWarning = platform::make_attribute(14, 1);

// A text expected on the screen at (row, column), in its colours.
struct ScreenText {
  int row;
  int column;
  std::string text;
  platform::Attribute attribute;
};

inline void expect_texts(const platform::ScriptedMachine& pc,
                         std::initializer_list<ScreenText> texts) {
  for (const ScreenText& t : texts) {
    EXPECT_EQ(pc.text_at(t.row, t.column, static_cast<int>(t.text.size())), t.text)
        << t.row << "," << t.column;
    EXPECT_EQ(pc.attribute_at(t.row, t.column), t.attribute) << t.row << "," << t.column;
  }
}

struct BlockOptions {
  std::string fixed_disk = "Y";
  std::string data_directory = "        ";
  bool short_years = false;
  bool condensed = false;
  std::string printer_kind = "  ";
};

inline records::HandOffBlock make_block(const BlockOptions& o = {}) {
  std::string raw(records::HandOffBlock::kLength, ' ');
  raw.replace(1, 2, "B:");
  raw.replace(6, 3, "\f  ");
  raw[9] = o.condensed ? 'Y' : 'N';
  raw.replace(10, 3, "\x0f  ");
  raw.replace(13, 16, "0701151200140607");
  raw[29] = o.fixed_disk[0];
  raw.replace(50, 8, o.data_directory);
  raw.replace(162, 10, "\x1b\x0f        ");
  raw.replace(182, 5, "LPT1:");
  raw.replace(187, 2, o.printer_kind);
  raw[199] = o.short_years ? 'Y' : 'N';
  return records::HandOffBlock(raw);
}

using records::testing::AssetBuilder;
using records::testing::BookFields;

// ACME with assets 100 to 250, converted, IRS and state books kept, every
// optional field in use with its caption.
inline records::CompanyRecord make_company() {
  return records::testing::acme_tool_company()
      .cents_flag("N")
      .caption(1, "DEPARTMENT")
      .caption(2, "SERIAL NO")
      .caption(3, "VENDOR")
      .caption(4, "PO NUMBER")
      .caption(5, "INSURED BY")
      .caption(6, "TAG NUMBER")
      .custom_date_caption("WARRANTY")
      .field_switches("11111111111")
      .book_names("BOOK 4", "BOOK 5")
      .books_kept("YNYNN")
      .end_of_life_writeoff("N")
      .build();
}

// The asset the utilities' tests keep unless they say otherwise: 00100, a
// DRILL PRESS of class A at the PLANT acquired on 5 January 1988, owned and
// active. Its books 1-5 each carry cost 1000 x book number, total
// depreciation 100 x book number and the rest of a book's history; reserved
// bytes of the second record and the gaps of book 4's long block hold
// values no field gives, so that a rewrite that lost them would show.
inline AssetBuilder drill_press() {
  AssetBuilder a;
  a.second_byte(0, 'R')
      .second_byte(120, 0xA5)
      .second_byte(300, 0x5A)
      .second_byte(28 + 4, 0x11)
      .second_byte(28 + 9, 0x22)
      .number("00100")
      .class_code("A")
      .description("DRILL PRESS")
      .location("PLANT")
      .status("A")
      .property_type("P")
      .acquired(10588)
      .adjustment_flags("0", "0")
      .mid_quarter_flag("M");
  for (int n = 1; n <= 5; ++n) {
    a.book(static_cast<BookNumber>(n), BookFields()
                                           .cost(1000.0 * n)
                                           .method("S")
                                           .life_years(" 5")
                                           .life_months("00")
                                           .listed_or_bonus(" ")
                                           .ytd(20.0 * n)
                                           .total(100.0 * n)
                                           .adjustment_date(600 + 88)
                                           .adjustment_amount(5.0 * n)
                                           .last_dep_date(1288)
                                           .run(10.0 * n)
                                           .prior_total(90.0 * n));
  }
  return a;
}

class UtilityRig {
 public:
  explicit UtilityRig(const BlockOptions& options = {}) : block_(make_block(options)) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ =
        std::filesystem::temp_directory_path() / ("vlutily_" + std::to_string(::getpid()) + "_" +
                                                  test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "programs");
    std::filesystem::create_directories(folder_ / "data");
    pc_.map_drive('A', folder_ / "programs");
    pc_.map_drive('B', folder_ / "data");
  }
  ~UtilityRig() { std::filesystem::remove_all(folder_); }
  UtilityRig(const UtilityRig&) = delete;
  UtilityRig& operator=(const UtilityRig&) = delete;

  platform::ScriptedMachine& pc() { return pc_; }
  const records::HandOffBlock& block() const { return block_; }
  std::filesystem::path data_folder() const { return folder_ / "data"; }

  // Writes COMPANY1.VLD and the master files from `company` and `assets`.
  void write_files() { records::testing::write_data_files(data_folder(), company, assets); }
  void write_company(const records::CompanyRecord& c) {
    records::testing::write_company_file(data_folder(), c);
  }

  std::string file(const std::string& name) const {
    std::ifstream in(data_folder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool file_exists(const std::string& name) const {
    return std::filesystem::exists(data_folder() / name);
  }
  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const {
    return records::testing::stored_asset(data_folder(), n);
  }

  records::SharedVariables menu_shared() const {
    records::SharedVariables s(records::SharedVariables::kShortCount, block_);
    s.set(3, "2");
    return s;
  }

  // Runs VLUTILY with `keys` typed; the keys must take it to a hand-over.
  platform::HandOver run(std::string_view keys) {
    pc_.keys(keys);
    Vlutily program(pc_, menu_shared());
    platform::HandOver next = program.run();
    last_step_ = program.current_step();
    return next;
  }
  // Runs VLUTILY until it waits for a key once the script is used up.
  void run_out(std::string_view keys) {
    pc_.keys(keys);
    Vlutily program(pc_, menu_shared());
    EXPECT_THROW(program.run(), platform::ScriptExhausted) << "VLUTILY handed over";
    last_step_ = program.current_step();
  }
  int last_step() const { return last_step_; }

  bool sounded(int hertz, int ticks) const {
    for (const auto& t : pc_.tones()) {
      if (t.hertz == hertz && t.ticks == ticks) return true;
    }
    return false;
  }
  int tone_count(int hertz, int ticks) const {
    int n = 0;
    for (const auto& t : pc_.tones()) n += t.hertz == hertz && t.ticks == ticks;
    return n;
  }

  records::CompanyRecord company = make_company();
  std::vector<AssetRecords> assets;

 private:
  platform::ScriptedMachine pc_;
  records::HandOffBlock block_;
  std::filesystem::path folder_;
  int last_step_ = 0;
};

}  // namespace veldar::utilities::testing
