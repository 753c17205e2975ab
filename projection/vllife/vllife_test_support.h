// A data diskette for the projection's tests: a scripted machine with drive
// A (the program diskette, where SEQUENCE.VLD lies) and B (the data) in a
// temporary folder, a company record, assets built book by book, and the
// three shared variables the reporting menu hands over.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/sequence_file.h"
#include "common/records/shared_variables.h"
#include "projection/vllife/vllife.h"

namespace veldar::projection::vllife::testing_support {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;

// The hand-off block: data on B:, colours 7/1/15/12, fixed disk, printer
// LPT1: with form feed as page eject, condensed print off, no user tables.
inline std::string hand_off_text() {
  std::string b(200, ' ');
  auto put = [&b](int position, const std::string& text) {
    b.replace(position - 1, text.size(), text);
  };
  put(2, "B:");
  put(7, "\f");
  put(10, "N");
  put(14, "070115120014");
  put(26, "0607");
  put(30, "Y");
  put(59, std::string(72, '0'));
  put(183, "LPT1:");
  return b;
}

struct BookDraft {
  double cost = 10000;
  std::string method = "S";
  std::string life_years = " 5";
  std::string life_months = "00";
  int adjustment_date = 0;
  double adjustment_amount = 0;
};

struct AssetDraft {
  std::string number = "00001";
  std::string class_code = "A";
  std::string description = "OFFICE DESK";
  std::string location = "NYC   ";
  std::string custom_text_1 = "ADMIN";
  std::string custom_text_3 = "ACME SUPPL";
  double acquired = 10188;  // MMDDYY
  std::string property_type = "P";
  std::string status = "A";
  double disposal_date = 0;
  double itc_amount = 0;
  // Book number -> its fields; books not named stay blank.
  std::map<int, BookDraft> books = {{1, BookDraft{}}};
};

inline AssetRecords make_asset(const AssetDraft& s) {
  AssetRecords a = AssetRecords::blank();
  a.first.set_asset_number(s.number);
  a.first.set_class_code(s.class_code);
  a.first.set_text(records::master1_fields::description, s.description);
  a.first.set_location_code(s.location);
  a.first.set_custom_text_1(s.custom_text_1);
  a.first.set_custom_text_3(s.custom_text_3);
  a.first.set_acquisition_date(s.acquired);
  a.first.set_disposal_date(s.disposal_date);
  a.first.set_real(records::master1_fields::itc_amount, s.itc_amount);
  a.first.set_property_type(s.property_type);
  a.first.set_status(s.status);
  for (const auto& [number, draft] : s.books) {
    auto book = a.book(static_cast<BookNumber>(number));
    book.set_book_cost(draft.cost);
    book.set_life_months_text(draft.life_months);
    book.set_adjustment_date(draft.adjustment_date);
    auto block = book.block();
    block.set_method_code(draft.method);
    block.set_listed_or_bonus(" ");
    block.set_life_years_text(draft.life_years);
    block.set_adjustment_amount(draft.adjustment_amount);
  }
  return a;
}

// The company the tests keep: ACME CORP., asset numbers 00001 to 00999, the
// fiscal year ending in December, converted, amounts without cents, book 1 kept.
inline CompanyRecord acme_company() {
  CompanyRecord company = CompanyRecord::blank();
  namespace cf = records::company_fields;
  company.set_text(cf::company_name, "ACME CORP.");
  company.set_text(cf::high_asset_number, "00999");
  company.set_text(cf::low_asset_number, "00001");
  company.set_text(cf::fiscal_year_end_month, "12");
  company.set_text(cf::converted_flag, "Y");
  company.set_text(cf::cents_flag, "N");
  company.set_text(cf::book_kept, "YNNNN");
  return company;
}

// COMPANY1.VLD, MASTER1.VLD and MASTER2.VLD of a data diskette in `folder`.
inline void write_data_files(const std::filesystem::path& folder, const CompanyRecord& company,
                             const std::vector<AssetRecords>& assets) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "COMPANY1.VLD", std::ios::binary)
      .write(reinterpret_cast<const char*>(company.bytes().data()), 256);
  std::ofstream m1(folder / "MASTER1.VLD", std::ios::binary);
  std::ofstream m2(folder / "MASTER2.VLD", std::ios::binary);
  for (const AssetRecords& a : assets) {
    m1.write(reinterpret_cast<const char*>(a.first.bytes().data()), 320);
    m2.write(reinterpret_cast<const char*>(a.second.bytes().data()), 400);
  }
}

class VllifeTest : public ::testing::Test {
 protected:
  VllifeTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-vllife-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
    map_drives(pc);
    company = acme_company();
    namespace cf = records::company_fields;
    company.set_text(cf::end_of_life_writeoff, "N");
    company.set_text(cf::caption_custom_text_1, "DEPARTMENT");
    company.set_text(cf::caption_custom_text_3, "VENDOR");
    company.set_text(cf::book_4_name, "BOOK 4");
  }
  ~VllifeTest() override { std::filesystem::remove_all(root_); }

  void write_data(const std::filesystem::path& folder) {
    write_data_files(folder, company, assets);
  }
  void write_files() { write_data(root_ / "b"); }

  // Drive A (the program diskette) and B (the data) of this test's folder on `machine`.
  void map_drives(platform::ScriptedMachine& machine) const {
    machine.map_drive('A', root_ / "a");
    machine.map_drive('B', root_ / "b");
  }

  // What the run on the files as they stand prints on a machine of its own
  // with no fault, given `keys`: the report a run through faults must match.
  std::string fault_free_printout(const std::string& keys) const {
    platform::ScriptedMachine clean;
    map_drives(clean);
    clean.keys(keys);
    Vllife(clean, shared()).run();
    return clean.printer_output();
  }

  void write_sequence(int kind, const std::string& value, const std::string& output) {
    std::ofstream(root_ / "a" / "SEQUENCE.VLD", std::ios::binary)
        << records::sequence_line({1, kind, value, output});
  }

  records::SharedVariables shared() const {
    records::SharedVariables s(records::SharedVariables::kShortCount, records::HandOffBlock(block));
    s.set(2, "X");
    s.set(3, "Q");
    return s;
  }

  // Writes the data files (SEQUENCE.VLD is the test's) and runs VLLIFE to its hand-over.
  platform::HandOver run() {
    write_files();
    program_ = std::make_unique<Vllife>(pc, shared());
    return program_->run();
  }

  // Checks the screen once the program waits for the next key, after the
  // steps between have passed (a second of the person doing nothing).
  void on_screen(std::function<void()> check) { pc.idle(1).then(std::move(check)); }

  std::vector<std::string> printed() const { return pc.printer_lines(); }

  std::filesystem::path root_;
  platform::ScriptedMachine pc;
  std::string block = hand_off_text();
  CompanyRecord company;
  std::vector<AssetRecords> assets;
  std::unique_ptr<Vllife> program_;
};

// `text` at (row, column) of the screen.
inline void expect_at(const platform::ScriptedMachine& pc, int row, int column,
                      const std::string& text) {
  EXPECT_EQ(pc.text_at(row, column, static_cast<int>(text.size())), text)
      << "at row " << row << ", column " << column << "\n"
      << pc.screen_utf8();
}

// A printed line built from its pieces at their columns.
inline std::string line_of(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

}  // namespace veldar::projection::vllife::testing_support
