// A data diskette for the projection's tests: a scripted machine with drive
// A (the program diskette, where SEQUENCE.VLD lies) and B (the data) in a
// temporary folder, a company record, the asset and book the projection's
// tests start from, and the three shared variables the reporting menu hands
// over.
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
#include "common/records/data_files_fixture.h"
#include "common/records/master_records.h"
#include "common/records/register_fixture.h"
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

using records::testing::AssetBuilder;
using records::testing::BookFields;

// A book as the projection's tests keep it: 10,000 by straight line over 5
// years.
inline BookFields straight_line_book() {
  return BookFields().cost(10000).method("S").life_years(" 5").life_months("00").listed_or_bonus(
      " ");
}

// The asset the projection's tests keep unless they say otherwise: 00001,
// an OFFICE DESK of class A at NYC (ADMIN, bought from ACME SUPPL) acquired
// on 1 January 1988, with the IRS book alone, straight_line_book().
inline AssetBuilder office_desk() {
  return AssetBuilder()
      .number("00001")
      .class_code("A")
      .description("OFFICE DESK")
      .location("NYC")
      .custom_text(1, "ADMIN")
      .custom_text(3, "ACME SUPPL")
      .acquired(10188)
      .property_type("P")
      .status("A")
      .book(BookNumber::kIrs, straight_line_book());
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
    company = records::testing::acme_corp()
                  .end_of_life_writeoff("N")
                  .caption(1, "DEPARTMENT")
                  .caption(3, "VENDOR")
                  .book_names("BOOK 4", "")
                  .build();
  }
  ~VllifeTest() override { std::filesystem::remove_all(root_); }

  void write_data(const std::filesystem::path& folder) {
    records::testing::write_data_files(folder, company, assets);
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
