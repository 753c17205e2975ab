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
#include "common/records/master_records.h"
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

// The values of one asset, with defaults that give a plain five-year straight-line case. A test
// changes only the fields it is about. The texts are stored as they stand, so they carry their own
// padding, such as the blank in " 5".
struct AssetDraft {
  std::string number = "00001";
  std::string class_code = "A";
  std::string description = "OFFICE DESK";
  std::string location = "NYC   ";
  // The leading zero of the month drops out of the number, so 01/01/88 is 10188.
  double acquired = 10188;  // MMDDYY
  double cost = 12000;
  std::string method = "S";
  std::string life_years = " 5";
  std::string property_type = "P";
  std::string status = "A";
  double salvage = 0;
  double ytd = 0;
  double total = 0;
  // A number in MMYY form, so 1289 is 12/89. The default 0 stands for an asset that has not been
  // run yet, which is why its first run starts from a total of 0.
  int last_dep_date = 0;
  double disposal_date = 0;
  double adjustment_amount = 0;
  int adjustment_date = 0;
};

// Fills the fields common to all books and then the block of one book only; the other books stay
// as blank() leaves them. A test working on another book has to name it here, or the cost and life
// end up under book 1.
inline AssetRecords make_asset(const AssetDraft& s, BookNumber book = BookNumber::kIrs) {
  AssetRecords a = AssetRecords::blank();
  a.first.set_asset_number(s.number);
  a.first.set_class_code(s.class_code);
  a.first.set_text(records::master1_fields::description, s.description);
  a.first.set_location_code(s.location);
  a.first.set_acquisition_date(s.acquired);
  a.first.set_disposal_date(s.disposal_date);
  a.first.set_property_type(s.property_type);
  a.first.set_status(s.status);
  a.first.set_adjustment_flags_123("0");
  a.second.set_adjustment_flags_45("0");
  a.second.set_mid_quarter_flag(" ");
  auto b = a.book(book);
  b.set_book_cost(s.cost);
  // The life always has zero extra months, so " 5" years means exactly 60 months. The report shows
  // the two parts side by side as " 5 00".
  b.set_life_months_text("00");
  b.set_adjustment_date(s.adjustment_date);
  auto block = b.block();
  block.set_method_code(s.method);
  block.set_listed_or_bonus(" ");
  block.set_sec179_or_salvage(s.salvage);
  block.set_life_years_text(s.life_years);
  block.set_ytd_depreciation(s.ytd);
  block.set_total_depreciation(s.total);
  block.set_last_dep_date(s.last_dep_date);
  block.set_adjustment_amount(s.adjustment_amount);
  // Bytes no field names, so that a rewrite that lost them would show.
  a.second.bytes()[300] = 0xA5;
  a.first.bytes()[319] = 0x5A;
  return a;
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

// Holds the contents of the data diskette in memory until a run starts. Changes to company, assets
// or block count only if they are made before run(), which writes the files and hands over the
// block.
class VldeprecTest : public ::testing::Test {
 protected:
  VldeprecTest() {
    // The process number and the test's name go into the folder name, so tests running side by
    // side in separate processes do not share files.
    root_ = std::filesystem::temp_directory_path() /
            ("veldar-vldeprec-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
    pc.map_drive('A', root_ / "a");
    pc.map_drive('B', root_ / "b");
    company = CompanyRecord::blank();
    company.set_text(records::company_fields::company_name, "ACME CORP.");
    company.set_text(records::company_fields::high_asset_number, "00999");
    company.set_text(records::company_fields::low_asset_number, "00001");
    company.set_text(records::company_fields::fiscal_year_end_month, "12");
    company.set_text(records::company_fields::converted_flag, "Y");
    company.set_text(records::company_fields::cents_flag, "N");
    company.set_text(records::company_fields::end_of_life_writeoff, "N");
    // One letter for each of the five books, here only the first. A test using another book has to
    // mark it as kept as well.
    company.set_text(records::company_fields::book_kept, "YNNNN");
  }
  ~VldeprecTest() override { std::filesystem::remove_all(root_); }

  // Replaces all three files with what the fields hold now, so results stored by an earlier run
  // are lost when it is called again. With no assets, both master files are created empty.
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
    // A file that cannot be opened gives an empty string rather than an error, so a mistyped name
    // shows up only in the comparison that follows.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The record pair n (from 1) as the files now hold it.
  AssetRecords stored(std::size_t n) const {
    // The record is found by its fixed length: record 2 starts at byte 320 of MASTER1 and at byte
    // 400 of MASTER2. n must be at least 1 and both files must hold that record, since the copies
    // do not check the length.
    const std::string m1 = file("MASTER1.VLD");
    const std::string m2 = file("MASTER2.VLD");
    AssetRecords a = AssetRecords::blank();
    std::copy_n(m1.begin() + static_cast<long>((n - 1) * 320), 320, a.first.bytes().begin());
    std::copy_n(m2.begin() + static_cast<long>((n - 1) * 400), 400, a.second.bytes().begin());
    return a;
  }

  CompanyRecord stored_company() const {
    const std::string c = file("COMPANY1.VLD");
    CompanyRecord r = CompanyRecord::blank();
    std::copy_n(c.begin(), 256, r.bytes().begin());
    return r;
  }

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
