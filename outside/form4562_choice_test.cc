/*
 * Scripts the reporting menu's way to the Form 4562 summary and back, checking the screens, the
 * printed amounts and the hand-over to the main menu. The fixture puts a company with two assets
 * on the data drive. Each test first queues keys and screen checks on `pc`, and Vlpr1::run then
 * works through them, so each script has to end with the key that leaves the menu.
 */
#include "outside/form4562_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/records/register_fixture.h"
#include "outside/menu_test_support.h"
#include "outside/vlpr1.h"

namespace veldar::outside {
namespace {

using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
using records::testing::CompanyBuilder;

class Form4562ChoiceTest : public MenuTest {
 protected:
  // The base constructor has already made the folder behind drive B, so the register can be
  // written here. December as the fiscal year-end month is what turns the entry 24 into 12/24 on
  // the printout.
  Form4562ChoiceTest() {
    const records::CompanyRecord company = CompanyBuilder()
                                               .name("ACME CORP.")
                                               .asset_numbers(1, 99)
                                               .fiscal_year_end_month("12")
                                               .converted_flag("Y")
                                               .cents_flag("N")
                                               .books_kept("YNNNN")
                                               .build();
    // Lies directly on drive B because the default settings name no company directory.
    write_file(root / "b" / "COMPANY1.VLD",
               std::string(company.bytes().begin(), company.bytes().end()));
    // A 5-year asset of March 2024 at 10,000: half a year at 2/5, 2,000; and
    // one of 2023 in its second year, 2/5 of the 4,000 left of 5,000, 1,600.
    const records::AssetRecords assets[] = {
        AssetBuilder()
            .number(1)
            .description("LAPTOP")
            .acquired(31524)
            .status("A")
            .property_type("P")
            .book(BookNumber::kIrs, BookFields().cost(10000).method("Z").life_years(" 5"))
            .build(),
        AssetBuilder()
            .number(2)
            .description("PRINTER")
            .acquired(31523)
            .status("A")
            .property_type("P")
            .book(BookNumber::kIrs, BookFields().cost(5000).method("Z").life_years(" 5"))
            .build(),
    };
    // Both files get their records in the same order, so record n of each belongs to one asset;
    // asset 1 is record 1 as the low asset number is 1. The streams close when the constructor
    // ends, before a test body runs.
    std::ofstream first(root / "b" / "MASTER1.VLD", std::ios::binary);
    std::ofstream second(root / "b" / "MASTER2.VLD", std::ios::binary);
    for (const records::AssetRecords& a : assets) {
      first.write(reinterpret_cast<const char*>(a.first.bytes().data()),
                  static_cast<std::streamsize>(a.first.bytes().size()));
      second.write(reinterpret_cast<const char*>(a.second.bytes().data()),
                   static_cast<std::streamsize>(a.second.bytes().size()));
    }
  }

  // The printed line that begins with `begins`, or "".
  std::string printed(std::string_view begins) const {
    // rfind at position 0 tests only the start of the line, so a label further along does not
    // match; the first match wins.
    for (const std::string& l : pc.printer_lines()) {
      if (l.rfind(begins, 0) == 0) return l;
    }
    return "";
  }
};

TEST_F(Form4562ChoiceTest, TheMenuOffersIt) {
  // x is not a key of the menu: it brings up the line on row 23 that names the keys, and the menu
  // waits again.
  pc.keys("x").then([this] {
    EXPECT_EQ(pc.text_at(11, 22, 23), "3 - Return to Main Menu");
    EXPECT_EQ(pc.text_at(13, 22, 21), "4 - Form 4562 Summary");
    EXPECT_EQ(pc.text_at(23, 20, 41), "* * *   Please Press 1, 2, 3 or 4   * * *");
  });
  pc.keys("3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
}

TEST_F(Form4562ChoiceTest, PrintsTheYearAndReturnsToTheMenu) {
  pc.keys("4").then([this] {
    EXPECT_EQ(pc.text_at(3, 24, 33), "F O R M   4 5 6 2   S U M M A R Y");
    EXPECT_EQ(pc.text_at(10, 25, 30), "For The Fiscal Year Ending 12/");
  });
  // The second digit fills the field and leaves it.
  pc.type("24").then([this] {
    EXPECT_EQ(pc.text_at(12, 12, 55), "SET PAPER ALIGNMENT AND PRESS ANY KEY TO START PRINTING");
  });
  pc.keys("x3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
  // Ends the test here when nothing was opened, since front() of an empty list is undefined.
  ASSERT_FALSE(pc.printer_opens().empty());
  // The hand-off block's device, "LPT1:".
  EXPECT_EQ(pc.printer_opens().front(), "LPT1");
  EXPECT_NE(printed("DATE ").find("FORM 4562 SUMMARY"), std::string::npos);
  EXPECT_NE(printed("                                                        AS OF 12/24  FY=12"),
            "");
  // 19b: 2,000; line 17: 1,600; line 22: 3,600.
  EXPECT_EQ(printed(" 19B  5-YEAR PROPERTY").substr(106, 12), "     2000.00");
  // The amount is the 12 characters from offset 106. For a line that was not printed, substr on ""
  // throws and the test fails.
  EXPECT_EQ(printed("  17  MACRS").substr(106, 12), "     1600.00");
  EXPECT_EQ(printed("  22  TOTAL").substr(106, 12), "     3600.00");
  // Nothing written to the register.
  EXPECT_EQ(std::filesystem::file_size(root / "b" / "MASTER1.VLD"), 2 * 320u);
}

TEST_F(Form4562ChoiceTest, AYearOfOneDigitIsRefused) {
  // The year the field offers deleted, one digit typed.
  pc.keys("4{Del}{Del}").type("5").keys("{Enter}").then([this] {
    EXPECT_EQ(pc.text_at(23, 24, 34), "* * *   201 - Invalid Year   * * *");
  });
  // After the refusal the year is asked again, so 24 is accepted and Esc answers the paper prompt.
  pc.type("24").keys("{Esc}3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
  // ESC at the paper: nothing printed.
  EXPECT_TRUE(pc.printer_output().empty());
}

TEST_F(Form4562ChoiceTest, EscapeAtTheYearReturnsToTheMenu) {
  pc.keys("4{Esc}").then(
      [this] { EXPECT_EQ(pc.text_at(3, 27, 27), "R E P O R T I N G   M E N U"); });
  pc.keys("3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
  EXPECT_TRUE(pc.printer_output().empty());
}

TEST_F(Form4562ChoiceTest, APrinterFailureShowsTheErrorScreen) {
  // shared() builds its block from the same defaults, so the fault is set on the device the
  // summary prints to.
  const std::string device = Installation{}.hand_off_block().printer_device();
  pc.fail(platform::Fault{device, platform::FileOperation::kPrintLine, 5,
                          platform::dos_errors::kOutOfPaper, false});
  pc.keys("4").type("24").keys("x").then([this] {
    EXPECT_NE(pc.row_text(16).find("Press Any Key To Return To Reporting Menu"), std::string::npos);
  });
  pc.keys("x").then([this] { EXPECT_EQ(pc.text_at(3, 27, 27), "R E P O R T I N G   M E N U"); });
  pc.keys("3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
  // The fault strikes while a line is printed, not at the opening, so the printer has to be closed
  // on the failure path too.
  EXPECT_FALSE(pc.printer().is_open());
}

}  // namespace
}  // namespace veldar::outside
