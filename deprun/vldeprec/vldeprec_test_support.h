// A data diskette for the depreciation run's tests: a scripted machine with
// drive A (programs) and B (data) in a temporary folder, a company record,
// assets built field by field, and the 19 shared variables VLPREC would hand
// over.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/data_files_fixture.h"
#include "common/records/master_records.h"
#include "common/records/register_fixture.h"
#include "common/records/shared_variables.h"
#include "deprun/vldeprec/vldeprec.h"

namespace veldar::deprun::vldeprec::testing_support {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;
using records::SharedVariables;

// The hand-off block: data on B:, colours 7/1/15/12, fixed disk, printer LPT1:
// with form feed as page eject, condensed print off, no user rate tables.
inline std::string hand_off_text() {
  // Starts from 200 blanks and overwrites single fields. Positions passed to put() count from 1,
  // whereas the tests change the finished string with replace(), which counts from 0: position 30
  // here is offset 29 there.
  std::string b(200, ' ');
  auto put = [&b](int position, const std::string& text) {
    // Overwrites as many characters as the text has, so the block keeps its length of 200 as long
    // as the text ends within it.
    b.replace(position - 1, text.size(), text);
  };
  put(2, "B:");
  put(7, "\f");
  put(10, "N");
  put(14, "070115120014");
  put(26, "0607");
  put(30, "Y");
  // The zeros fill positions 59 to 130. A test that needs a user table overwrites its part, as
  // with "05" at offset 58 for a first table of five years.
  put(59, std::string(72, '0'));
  put(183, "LPT1:");
  return b;
}

using records::testing::AssetBuilder;
using records::testing::BookFields;

// The asset the run's tests depreciate unless they say otherwise: 00001, an
// OFFICE DESK of class A at NYC acquired on 1 January 1988, 12,000 by
// straight line over 5 years in `book` (2,400 a year), never depreciated.
// The last byte of the state book's cost (the first record has no unused
// byte) and a reserved byte of the second record hold values no field of
// the run gives, so that a rewrite which lost them would show.
inline AssetBuilder office_desk(BookNumber book = BookNumber::kIrs) {
  return AssetBuilder()
      .first_byte(319, 0x5A)
      .second_byte(300, 0xA5)
      .number("00001")
      .class_code("A")
      .description("OFFICE DESK")
      .location("NYC")
      .acquired(10188)
      .property_type("P")
      .status("A")
      .adjustment_flags("0", "0")
      .mid_quarter_flag(" ")
      .book(book,
            BookFields().cost(12000).method("S").life_years(" 5").life_months("00").listed_or_bonus(
                " "));
}

// The choices handed to the run. The defaults describe a trial report on the printer for book 1,
// covering all classes and ending 12/89.
struct RunSetup {
  std::string mid_quarter = "N";
  std::string output = "P";
  std::string run_type = "T";
  std::string book = "1";
  std::string selection_method = "1";
  std::string title = "FOR ALL CLASSIFICATIONS";
  std::string select_class = " ";
  std::string select_asset = "     ";
  // Must be five characters with the slash in the middle, because shared() cuts the month from
  // offset 0 and the year from offset 3.
  std::string ending = "12/89";
  std::string short_year_begin;  // MMYY of a short-year run; empty: a normal run
};

class VldeprecTest : public ::testing::Test {
 protected:
  VldeprecTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-vldeprec-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
    pc.map_drive('A', root_ / "a");
    pc.map_drive('B', root_ / "b");
    company = records::testing::acme_corp().end_of_life_writeoff("N").build();
  }
  ~VldeprecTest() override { std::filesystem::remove_all(root_); }

  void write_files() { records::testing::write_data_files(root_ / "b", company, assets); }

  std::string file(const std::string& name) const {
    std::ifstream in(root_ / "b" / name, std::ios::binary);
    // A file that cannot be opened gives an empty string rather than an error, so a mistyped name
    // shows up only in the comparison that follows.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const {
    return records::testing::stored_asset(root_ / "b", n);
  }

  CompanyRecord stored_company() const { return records::testing::stored_company(root_ / "b"); }

  SharedVariables shared(const RunSetup& r) const {
    SharedVariables s(SharedVariables::kRunCount, records::HandOffBlock(block));
    s.set(SharedVariables::kMidQuarterCode, r.mid_quarter);
    s.set(SharedVariables::kOutputCode, r.output);
    s.set(SharedVariables::kRunType, r.run_type);
    s.set(SharedVariables::kBookCode, r.book);
    // Takes the digits around the slash, so "12/89" becomes "1289". The text with its slash is
    // handed over separately further down.
    s.set(SharedVariables::kEndingDateMmyy, r.ending.substr(0, 2) + r.ending.substr(3, 2));
    s.set(SharedVariables::kSelectionMethod, r.selection_method);
    s.set(SharedVariables::kSelectionTitle, r.title);
    s.set(SharedVariables::kSelectClass, r.select_class);
    s.set(SharedVariables::kSelectLocation, std::string(6, ' '));
    s.set(SharedVariables::kSelectAssetNumber, r.select_asset);
    s.set(SharedVariables::kSelectTenField, std::string(10, ' '));
    s.set(SharedVariables::kSelectTwentyField, std::string(20, ' '));
    s.set(SharedVariables::kEndingDateText, r.ending);
    // The flag follows from the begin month: an empty text gives "N" and "0000", while a text such
    // as "0789" gives "Y" and is passed on unchanged.
    s.set(SharedVariables::kShortYearFlag, r.short_year_begin.empty() ? "N" : "Y");
    s.set(SharedVariables::kShortYearBeginMmyy,
          r.short_year_begin.empty() ? "0000" : r.short_year_begin);
    return s;
  }

  // Writes the files and runs VLDEPREC to its hand-over.
  platform::HandOver run(const RunSetup& r) {
    // The files must exist before the program starts, and writing them here means a test cannot
    // forget it. A test that edits the files directly would have its edits overwritten at this
    // point.
    write_files();
    program_ = std::make_unique<Vldeprec>(pc, shared(r));
    return program_->run();
  }

  // Printer lines without the control-sequence lines and the page ejects.
  std::vector<std::string> printed() const { return pc.printer_lines(); }

  std::filesystem::path root_;
  platform::ScriptedMachine pc;
  std::string block = hand_off_text();
  CompanyRecord company;
  std::vector<AssetRecords> assets;
  // Declared after pc, so it is destroyed before the machine it was built with. Keeping it in the
  // fixture leaves the program available after run() has returned.
  std::unique_ptr<Vldeprec> program_;
};

}  // namespace veldar::deprun::vldeprec::testing_support
