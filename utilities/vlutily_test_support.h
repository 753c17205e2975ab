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
#include "common/records/master_records.h"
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

// ACME with assets 100 to 250, converted, IRS and state books kept.
inline records::CompanyRecord make_company() {
  records::CompanyRecord c = records::CompanyRecord::blank();
  c.set_text(company_fields::company_name, "ACME TOOL COMPANY");
  c.set_text(company_fields::high_asset_number, "00250");
  c.set_text(company_fields::low_asset_number, "00100");
  c.set_text(company_fields::fiscal_year_end_month, "12");
  c.set_text(company_fields::converted_flag, "Y");
  c.set_text(company_fields::cents_flag, "N");
  c.set_text(company_fields::caption_custom_text_1, "DEPARTMENT");
  c.set_text(company_fields::caption_custom_text_2, "SERIAL NO");
  c.set_text(company_fields::caption_custom_text_3, "VENDOR");
  c.set_text(company_fields::caption_custom_text_4, "PO NUMBER");
  c.set_text(company_fields::caption_custom_text_5, "INSURED BY");
  c.set_text(company_fields::caption_custom_text_6, "TAG NUMBER");
  c.set_text(company_fields::caption_custom_date, "WARRANTY");
  c.set_text(company_fields::field_switches, "11111111111");
  c.set_text(company_fields::book_4_name, "BOOK 4");
  c.set_text(company_fields::book_5_name, "BOOK 5");
  c.set_text(company_fields::book_kept, "YNYNN");
  c.set_text(company_fields::end_of_life_writeoff, "N");
  return c;
}

struct AssetDraft {
  std::string number = "00100";
  std::string class_code = "A";
  std::string description = "DRILL PRESS";
  std::string location = "PLANT";
  std::string status = "A";
  std::string property_type = "P";
  double acquired = 10588;  // MMDDYY
};

// An owned asset whose books 1-5 each carry cost 1000 x book number, total
// depreciation 100 x book number and the rest of a book's history, with
// bytes no field names set so that a rewrite that lost them would show.
inline AssetRecords make_asset(const AssetDraft& d) {
  AssetRecords a = AssetRecords::blank();
  a.first.set_asset_number(d.number);
  a.first.set_class_code(d.class_code);
  a.first.set_text(records::master1_fields::description, d.description);
  a.first.set_location_code(d.location);
  a.first.set_status(d.status);
  a.first.set_property_type(d.property_type);
  a.first.set_acquisition_date(d.acquired);
  a.first.set_adjustment_flags_123("0");
  a.second.set_adjustment_flags_45("0");
  a.second.set_mid_quarter_flag("M");
  for (int n = 1; n <= 5; ++n) {
    auto book = a.book(static_cast<BookNumber>(n));
    book.set_book_cost(1000.0 * n);
    book.set_life_months_text("00");
    book.set_adjustment_date(600 + 88);
    book.set_run_depreciation(10.0 * n);
    book.set_prior_total_depreciation(90.0 * n);
    auto block = book.block();
    block.set_method_code("S");
    block.set_life_years_text(" 5");
    block.set_listed_or_bonus(" ");
    block.set_ytd_depreciation(20.0 * n);
    block.set_total_depreciation(100.0 * n);
    block.set_adjustment_amount(5.0 * n);
    block.set_last_dep_date(1288);
  }
  a.second.bytes()[0] = 'R';
  a.second.bytes()[120] = 0xA5;
  a.second.bytes()[300] = 0x5A;
  a.second.bytes()[28 + 4] = 0x11;  // the gaps of book 4's long block
  a.second.bytes()[28 + 9] = 0x22;
  return a;
}

inline std::string number_text(long n) {
  std::string s = std::to_string(n);
  return std::string(5 - s.size(), '0') + s;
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
  void write_files() {
    write_company(company);
    std::ofstream m1(data_folder() / "MASTER1.VLD", std::ios::binary | std::ios::trunc);
    std::ofstream m2(data_folder() / "MASTER2.VLD", std::ios::binary | std::ios::trunc);
    for (const AssetRecords& a : assets) {
      m1.write(reinterpret_cast<const char*>(a.first.bytes().data()), 320);
      m2.write(reinterpret_cast<const char*>(a.second.bytes().data()), 400);
    }
  }
  void write_company(const records::CompanyRecord& c) {
    std::ofstream out(data_folder() / "COMPANY1.VLD", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(c.bytes().data()), 256);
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
    const std::string m1 = file("MASTER1.VLD");
    const std::string m2 = file("MASTER2.VLD");
    AssetRecords a;
    std::copy_n(m1.begin() + static_cast<long>((n - 1) * 320), 320, a.first.bytes().begin());
    std::copy_n(m2.begin() + static_cast<long>((n - 1) * 400), 400, a.second.bytes().begin());
    return a;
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
