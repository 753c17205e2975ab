// The way to an asset: its number typed (101 and 102 outside the range), or
// F9 and F10 from the entry and from an asset's screen, over the numbers
// that hold no asset; F10 on a changed asset asks the confirmation first.
// And the start: a diskette in the old layout, an empty company file, the
// one-drive installation.
#include <gtest/gtest.h>

#include <string>

#include "maintenance/vlmast.h"
#include "maintenance/vlmast_test_support.h"

namespace veldar::maintenance {
namespace {

using testing::AssetRecords;
using testing::drill_press;
using testing::kBookScreenUnchanged;
using testing::kHighlight;
using testing::kOwnScreenUnchanged;
using testing::kReverse;
using testing::kWarning;
using testing::VlmastTest;

class VlmastBrowseTest : public VlmastTest {
 protected:
  // Assets 00100 and 00101, 00102 never used, 00103 the last on the files.
  VlmastBrowseTest() {
    assets.push_back(AssetRecords::blank());
    assets.push_back(drill_press().number("00103").description("GRINDER").build());
  }
  std::string number_shown() const { return pc.text_at(5, 17, 5); }
};

TEST_F(VlmastBrowseTest, F10AndF9StepOverNumbersWithoutAnAssetAndEndAtTheEntry) {
  write_files();
  pc.keys("{F10}").then([&] { EXPECT_EQ(number_shown(), "00100"); });
  pc.keys("{F10}").then([&] { EXPECT_EQ(number_shown(), "00101"); });
  pc.keys("{F10}").then([&] {
    EXPECT_EQ(number_shown(), "00103");
    testing::expect_texts(pc, {{3, 29, "C H A N G E   A S S E T", kHighlight}});
  });
  pc.keys("{F9}").then([&] { EXPECT_EQ(number_shown(), "00101"); });
  pc.keys("{F10}{F10}").then([&] {
    // Past the last asset the diskette holds: the entry, empty.
    testing::expect_texts(pc, {{3, 19, "A S S E T   E N T R Y   A N D   C H A N G E", kHighlight},
                               {11, 38, "     ", kReverse}});
  });
  // From the entry again, F9 finds nothing before the first number.
  pc.keys("{F9}").then([&] {
    testing::expect_texts(
        pc, {{8, 13, "Enter the VELDAR Number of the Asset to Add or Change:", testing::kNormal}});
  });
  // A typed number, then F10 from it.
  pc.keys("101{Enter}{F10}").then([&] { EXPECT_EQ(number_shown(), "00103"); });
  const platform::HandOver h = run("A", "{Esc}{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
}

TEST_F(VlmastBrowseTest, F10OnAChangedAssetAsksTheConfirmationAndMovesAfterIt) {
  write_files();
  // The class of 00100 changed, F10: the question.
  pc.keys("100{Enter}Z{F10}").then([&] {
    testing::expect_texts(pc,
                          {{24, 17, "Was the information entered correctly (Y/N) ? ", kHighlight}});
  });
  // "N" stays with the asset, at its first field; F10 asks again, "Y" writes and moves.
  pc.keys("N").then([&] {
    EXPECT_EQ(number_shown(), "00100");
    testing::expect_texts(pc, {{5, 37, "Z", kReverse}});
  });
  pc.keys("{F10}Y").then([&] { EXPECT_EQ(number_shown(), "00101"); });
  run("A", "{Esc}{Esc}");
  EXPECT_EQ(stored(1).first.class_code(), "Z");
  EXPECT_EQ(stored(2), assets[1]);
}

TEST_F(VlmastBrowseTest, ThePreviousAndNextAssetsOfTheBookScreensToo) {
  write_files();
  pc.keys(std::string("101{Enter}") + kOwnScreenUnchanged + "{F9}").then([&] {
    EXPECT_EQ(number_shown(), "00100");
  });
  run("A", "{Esc}{Esc}");
}

TEST_F(VlmastTest, AssetNumbersOutsideTheDisketteAreRefused) {
  write_files();
  pc.keys("{Enter}").then([&] {  // Enter before any digit
    testing::expect_texts(
        pc, {{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", kWarning}});
  });
  pc.keys("251{Enter}").then([&] {
    testing::expect_texts(
        pc, {{24, 5, "* * *   102 - ASSET NUMBER CANNOT EXCEED 00250   * * *", kWarning}});
    EXPECT_TRUE(sounded(75, 15));
  });
  run("A", "{Esc}");
}

// A diskette still in the old layout gets no record of the new one.
TEST_F(VlmastTest, ADisketteNotConvertedIsRefusedBeforeAnythingIsWritten) {
  company.set_text(records::company_fields::converted_flag, " ");
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  pc.keys("").then([&] {
    testing::expect_texts(
        pc, {{10, 12, "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED  * * *", kHighlight}});
  });
  for (const char* function : {"A", "R", "C"}) {
    const platform::HandOver h = run(function, "x");
    EXPECT_EQ(h.target, "VLMAINT") << function;
  }
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(stored_company(), company);
}

TEST_F(VlmastTest, AnEmptyCompanyFileAsksForTheDataDisketteAndIsDeleted) {
  std::ofstream(data() / "COMPANY1.VLD").close();
  pc.keys("").then([&] {
    testing::expect_texts(pc,
                          {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight},
                           {18, 19, "Press ESC Key To Return To Maintenance Menu", kHighlight}});
  });
  const platform::HandOver h = run("A", "{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_FALSE(data_file_exists("COMPANY1.VLD"));
}

TEST_F(VlmastTest, OneDriveAsksForTheDataDisketteFirst) {
  block = testing::make_block({.data_drive = "A:", .fixed_disk = "N"});
  pc.map_drive('A', data());
  write_files();
  pc.keys("").then([&] {
    testing::expect_texts(pc,
                          {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight}});
  });
  pc.keys("x").then([&] {
    testing::expect_texts(pc, {{5, 25, "ACME TOOL COMPANY", testing::kNormal}});
  });
  EXPECT_EQ(run("A", "{Esc}").target, "VLMAINT");
}

}  // namespace
}  // namespace veldar::maintenance
