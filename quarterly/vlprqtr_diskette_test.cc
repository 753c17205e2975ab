// VLPRQTR's data diskettes: the one-drive prompt at its start, the company
// record checks, the question for a further diskette (never on a fixed
// disk), sums accumulating over diskettes, and the rounded record count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quarterly/vlprqtr.h"
#include "quarterly/vlprqtr_test_support.h"

namespace veldar::quarterly {
namespace {

using testing::acme_tool_company;
using testing::Asset;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kWarning;
using testing::VlprqtrRig;

// end_of_diskette() goes straight to the percentages when the fixed disk flag is "Y". The keys
// hold the year and its confirmation but no answer to a further question. Row 7 is where that
// question would print "Another"; on the result screen it carries the column headings.
TEST(VlprqtrDiskettes, AFixedDiskNeverAsksForAnotherDiskette) {
  VlprqtrRig rig({.fixed_disk = "Y"});
  rig.write_company(acme_tool_company().build());
  rig.write_assets({{50187, 100}});
  rig.run_out("87Y");
  EXPECT_EQ(rig.pc().text_at(4, 27, 28), "Quarterly Acquisition Report");
  EXPECT_EQ(rig.pc().row_text(7).find("Another"), std::string::npos);
}

// A wrong key at the question sounds a tone and shows message 112 while the question stays on
// screen. The first run ends there, so the whole question can be compared.
TEST(VlprqtrDiskettes, OtherwiseTheFurtherDisketteQuestionWantsYOrN) {
  VlprqtrRig rig({.fixed_disk = "N"});
  rig.write_company(acme_tool_company().build());
  rig.write_assets({{50187, 100}});
  rig.run_out("87Yx");
  expect_texts(rig.pc(),
               {{5, 24, "* * * END OF DATA DISKETTE * * *", kNormal},
                {7, 13, "Do You Wish to Include Another VELDAR Data Diskette For", kNormal},
                {9, 25, "ACME TOOL COMPANY", kHighlight},
                {11, 22, "In This Quarterly Acquisition Report?", kNormal},
                {16, 31, "Y = YES      N = NO", kHighlight},
                {24, 25, "112 - Please Enter Y or N", kWarning}});
  EXPECT_TRUE(rig.sounded(75, 15));
  // ESC is no way out at this question: the N after it still leads to the result screen. The
  // second quarter holds 100 and not 200, because confirming the year clears the sums before each
  // calculation.
  rig.run_out("87Y{Esc}N");
  EXPECT_EQ(rig.pc().text_at(4, 27, 28), "Quarterly Acquisition Report");
  EXPECT_EQ(rig.program().sums().cost[1], 100);
}

// The first diskette gives 100 for February, while its May asset with "H" is not counted. The
// second adds 50 for March and 200 for November, which makes 150 in the first quarter and 200 in
// the fourth.
TEST(VlprqtrDiskettes, TwoDataDiskettesAccumulate) {
  VlprqtrRig rig({.fixed_disk = "N"});
  rig.write_company(acme_tool_company().build());
  rig.write_assets({{20187, 100}, {50187, 999, "H"}});
  const auto second = rig.folder("second");
  VlprqtrRig::write_company(second, acme_tool_company().build());
  VlprqtrRig::write_assets(second, {{30187, 50}, {110187, 200}});
  rig.pc().keys("87YY").then([&] {
    expect_texts(rig.pc(), {{12, 21, "120 - Please Load VELDAR Data Diskette", kHighlight},
                            {14, 27, "Press Any Key When Ready", kNormal}});
    // The drive is remapped while the prompt waits, as a user would change diskettes. Any earlier,
    // and the first diskette could no longer be read or its directory left.
    rig.pc().map_drive('B', second);
  });
  // The x answers the load prompt and the N declines a third diskette. No year is typed again,
  // since going through the year dialogue would set the sums back to zero.
  rig.run_out("xN");
  // 150 of 350 is 42.86 %, 200 of 350 is 57.14 %.
  EXPECT_EQ(rig.program().sums().cost, (std::array<double, 4>{150, 0, 0, 200}));
  // The narrow tolerance shows that the stored percentages are themselves rounded to one decimal:
  // 42.857 is kept as 42.9, not rounded just for display.
  EXPECT_NEAR(rig.program().percentages().quarter[0], 42.9, 1e-9);
  EXPECT_NEAR(rig.program().percentages().quarter[3], 57.1, 1e-9);
  EXPECT_EQ(rig.pc().text_at(19, 34, 15), "         350.00");
}

// The second Y has already closed the files and left the directory when the load prompt appears,
// so ESC here abandons the sums gathered so far and goes to the menu without a result screen.
TEST(VlprqtrDiskettes, EscapeInsteadOfTheFurtherDisketteReturnsToTheReportingMenu) {
  VlprqtrRig rig({.fixed_disk = "N"});
  rig.write_company(acme_tool_company().build());
  const platform::HandOver h = rig.run("87YY{Esc}");
  EXPECT_EQ(h.target, "VLPR1");
  EXPECT_EQ(h.diskette, 3);
}

// With data drive A: the prompt comes before the company record is read. Both ways out of it are
// tried: ESC leaves for the menu, another key goes on to the year dialogue.
TEST(VlprqtrDiskettes, OneDriveAsksForTheDataDisketteFirst) {
  for (const char* key : {"{Esc}", "x"}) {
    VlprqtrRig rig({.data_drive = "A:", .fixed_disk = "N"});
    rig.pc().map_drive('A', rig.data_folder());
    rig.write_company(acme_tool_company().build());
    rig.pc().keys("").then([&] {
      expect_texts(rig.pc(), {{1, 2, "\xc9", kNormal},
                              {12, 21, "120 - Please Load VELDAR Data Diskette", kHighlight},
                              {14, 27, "Press Any Key When Ready", kNormal}});
    });
    // The comparison goes through std::string because key is a pointer; comparing it with the
    // literal directly would compare addresses.
    if (std::string(key) == "x") {
      rig.run_out(key);
      EXPECT_EQ(rig.pc().text_at(2, 32, 17), "R E P O R T I N G");
    } else {
      EXPECT_EQ(rig.run(key).target, "VLPR1");
    }
  }
}

// The flag is tested while the company record is read, before the year dialogue, so the single key
// x merely acknowledges the message and the program hands over to the menu.
TEST(VlprqtrDiskettes, ABlankConvertedFlagIsRefusedAnyOtherAccepted) {
  VlprqtrRig rig;
  records::CompanyRecord company = acme_tool_company().build();
  company.set_text(testing::fields::converted_flag, " ");
  rig.write_company(company);
  const platform::HandOver h = rig.run("x");
  EXPECT_EQ(h.target, "VLPR1");
  EXPECT_EQ(h.diskette, 3);
  expect_texts(rig.pc(), {{12, 27, "152 - This VELDAR Data Diskette must be converted", kHighlight},
                          {14, 30, "From Version 1.0 to Version 2.0", kNormal},
                          {16, 30, "Please read Conversion instructions", kNormal}});
  EXPECT_TRUE(rig.sounded(75, 5));

  // "N" is enough to pass: the check is for a blank, not for a particular letter. No key is needed
  // to reach the year dialogue this time.
  company.set_text(testing::fields::converted_flag, "N");
  rig.write_company(company);
  rig.run_out("");
  EXPECT_EQ(rig.pc().text_at(2, 32, 17), "R E P O R T I N G");
}

// Opening the company file creates it when it is absent, so an empty one means that no data
// diskette is loaded. It has to be deleted before the prompt, or the wrong diskette would keep a
// stray file.
TEST(VlprqtrDiskettes, AnEmptyCompanyFileAsksForTheDataDiskette) {
  VlprqtrRig rig;
  const auto company_file = rig.data_folder() / "COMPANY1.VLD";
  rig.pc().then([&] {
    EXPECT_FALSE(std::filesystem::exists(company_file)) << "the empty file the open made";
    expect_texts(rig.pc(),
                 {{12, 33, "VELDAR DATA DISKETTE NOT LOADED", kHighlight},
                  {14, 18, "LOAD VELDAR DATA DISKETTE AND PRESS ANY KEY TO CONTINUE", kNormal},
                  {16, 35, "OR ESC TO EXIT", kNormal}});
    // The record is written while the prompt waits, so the x that follows makes the program open
    // the company file again and find it filled.
    rig.write_company(acme_tool_company().build());
  });
  rig.run_out("x");
  EXPECT_EQ(rig.pc().text_at(2, 32, 17), "R E P O R T I N G");
  // Just the first three tones are compared, the rising signal of this prompt; whatever sounds
  // later does not matter here.
  EXPECT_EQ(
      std::vector<platform::ToneRecord>(rig.pc().tones().begin(), rig.pc().tones().begin() + 3),
      (std::vector<platform::ToneRecord>{{200, 2}, {400, 2}, {600, 2}}));

  // A fresh rig without any company record shows that leaving by ESC also leaves no empty file
  // behind.
  VlprqtrRig again;
  EXPECT_EQ(again.run("{Esc}").target, "VLPR1");
  EXPECT_FALSE(std::filesystem::exists(again.data_folder() / "COMPANY1.VLD"));
}

TEST(VlprqtrDiskettes, TheRecordCountIsTheFileLengthRoundedToWholeRecords) {
  // Two assets, the second cut short: 100 bytes (420 / 320 = 1.3, one record)
  // or 200 bytes (520 / 320 = 1.6, two records, the second read padded; its
  // date and IRS cost lie within the first 69 bytes).
  struct Case {
    std::size_t last_record_bytes;
    double second_quarter;
  };
  for (const Case& c : {Case{100, 0}, Case{200, 250}}) {
    VlprqtrRig rig;
    rig.write_company(acme_tool_company().build());
    rig.write_assets({{20187, 100}, {50187, 250}}, c.last_record_bytes);
    rig.run_out("87Y");
    EXPECT_EQ(rig.program().sums().cost[0], 100) << c.last_record_bytes;
    EXPECT_EQ(rig.program().sums().cost[1], c.second_quarter) << c.last_record_bytes;
  }
}

// With a total of zero there is nothing to divide by, so every percentage is 0.0, the one in the
// total row included, and the 40 % test does not fire.
TEST(VlprqtrDiskettes, NoRegisterGivesZerosAndNoWarning) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.run_out("87Y");
  EXPECT_EQ(rig.pc().text_at(10, 34, 15), "           0.00");
  EXPECT_EQ(rig.pc().text_at(16, 64, 5), "  0.0");
  EXPECT_EQ(rig.pc().text_at(19, 64, 5), "  0.0");
  EXPECT_EQ(rig.pc().row_text(23).find("WARNING"), std::string::npos);
  EXPECT_FALSE(rig.sounded(75, 6));
}

// A company record without MASTER1.VLD beside it is not the data diskette:
// the prompt of an empty company file, and ESC leaves; nothing created.
TEST(VlprqtrDiskettes, AMissingMasterFileAsksForTheDataDiskette) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  // The file is removed before the run starts, and the prompt appears without a year having been
  // typed, so this is found out ahead of the calculation.
  std::filesystem::remove(rig.data_folder() / "MASTER1.VLD");
  rig.pc().then([&] {
    expect_texts(rig.pc(), {{12, 33, "VELDAR DATA DISKETTE NOT LOADED", kHighlight}});
  });
  EXPECT_EQ(rig.run("{Esc}").target, "VLPR1");
  // Looking for the register must not create it, otherwise the next attempt would take the wrong
  // diskette for one with an empty register.
  EXPECT_FALSE(std::filesystem::exists(rig.data_folder() / "MASTER1.VLD"));
}

}  // namespace
}  // namespace veldar::quarterly
