// A data diskette for the disposal's tests: a scripted machine with drive A
// (programs) and B (data) in a temporary folder, the hand-off block of a
// two-drive installation in the colours 7 on 1 (highlight 15, warning 12),
// ACME with assets 100 to 250 keeping the IRS and state books, assets built
// field by field, and VLDISP run on it until it hands over or waits.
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
#include "common/records/master_records.h"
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

// ACME with assets 100 to 250, converted, IRS and state books kept, no
// optional field in use.
inline CompanyRecord make_company() {
  CompanyRecord c = CompanyRecord::blank();
  c.set_text(company_fields::company_name, "ACME TOOL COMPANY");
  c.set_text(company_fields::high_asset_number, "00250");
  c.set_text(company_fields::low_asset_number, "00100");
  c.set_text(company_fields::fiscal_year_end_month, "12");
  c.set_text(company_fields::converted_flag, "Y");
  c.set_text(company_fields::caption_custom_text_1, "DEPARTMENT");
  c.set_text(company_fields::caption_custom_text_2, "SUPPLIER");
  c.set_text(company_fields::field_switches, "00000001111");
  c.set_text(company_fields::book_kept, "YNYNN");
  return c;
}

struct AssetDraft {
  std::string number = "00101";
  std::string class_code = "E";
  std::string description = "DRILL PRESS";
  std::string location = "SHOP  ";
  double acquired = 31588;  // MMDDYY
  std::string status = "A";
  std::string property_type = "P";
  std::string itc_option = "A";
  double itc_amount = 1000;
  std::string irs_life_years = " 5";  // 60 months
  int irs_last_dep_date = 1288;
  int state_last_dep_date = 1288;
  int book4_last_dep_date = 0;
  double disposal_date = 0;
  std::string disposal_method = " ";
  double sales_price = 0;
  double itc_recapture = 0;
  std::string disposal_flag = " ";
};

inline AssetRecords make_asset(const AssetDraft& d) {
  AssetRecords a = AssetRecords::blank();
  a.first.set_asset_number(d.number);
  a.first.set_class_code(d.class_code);
  a.first.set_text(records::master1_fields::description, d.description);
  a.first.set_location_code(d.location);
  a.first.set_custom_text_1("MACHINING");
  a.first.set_custom_text_2("ACME SUPPLY CO");
  a.first.set_acquisition_date(d.acquired);
  a.first.set_status(d.status);
  a.first.set_property_type(d.property_type);
  a.first.set_text(records::master1_fields::itc_option, d.itc_option);
  a.first.set_real(records::master1_fields::itc_amount, d.itc_amount);
  a.first.set_disposal_date(d.disposal_date);
  a.first.set_disposal_method(d.disposal_method);
  a.first.set_sales_price(d.sales_price);
  a.first.set_itc_recapture(d.itc_recapture);
  a.second.set_disposal_flag(d.disposal_flag);
  a.book(BookNumber::kIrs).block().set_life_years_text(d.irs_life_years);
  a.book(BookNumber::kIrs).set_life_months_text("00");
  a.book(BookNumber::kIrs).block().set_last_dep_date(d.irs_last_dep_date);
  a.book(BookNumber::kState).block().set_life_years_text(" 7");
  a.book(BookNumber::kState).block().set_last_dep_date(d.state_last_dep_date);
  a.book(BookNumber::kBook4).block().set_last_dep_date(d.book4_last_dep_date);
  // Bytes no field names, so that a rewrite that lost them would show.
  a.first.bytes()[319] = 0x5A;
  a.second.bytes()[300] = 0xA5;
  a.second.bytes()[2] = 0x3C;
  return a;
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
    company = make_company();
    // Record 1 is asset 100, record 2 the asset under test (101).
    AssetDraft first;
    first.number = "00100";
    first.description = "BAND SAW";
    assets = {make_asset(first), make_asset(AssetDraft{})};
  }
  ~VldispTest() override { std::filesystem::remove_all(root_); }

  void write_files() {
    std::ofstream(root_ / "b" / "COMPANY1.VLD", std::ios::binary)
        .write(reinterpret_cast<const char*>(company.bytes().data()), 256);
    std::ofstream m1(root_ / "b" / "MASTER1.VLD", std::ios::binary);
    std::ofstream m2(root_ / "b" / "MASTER2.VLD", std::ios::binary);
    for (const AssetRecords& a : assets) {
      m1.write(reinterpret_cast<const char*>(a.first.bytes().data()), 320);
      m2.write(reinterpret_cast<const char*>(a.second.bytes().data()), 400);
    }
  }

  std::string file(const std::string& name) const {
    std::ifstream in(root_ / "b" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool data_file_exists(const std::string& name) const {
    return std::filesystem::exists(root_ / "b" / name);
  }

  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const {
    const std::string m1 = file("MASTER1.VLD");
    const std::string m2 = file("MASTER2.VLD");
    AssetRecords a = AssetRecords::blank();
    std::copy_n(m1.begin() + static_cast<long>((n - 1) * 320), 320, a.first.bytes().begin());
    std::copy_n(m2.begin() + static_cast<long>((n - 1) * 400), 400, a.second.bytes().begin());
    return a;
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
