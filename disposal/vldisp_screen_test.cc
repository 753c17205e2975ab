// The two screens of the disposal as drawn: every text at its place and in
// its colours, the acquisition date on row 9 or 11 by the optional fields in
// use.
#include "disposal/vldisp_screen.h"

#include <gtest/gtest.h>

#include "disposal/vldisp_test_support.h"

namespace veldar::disposal {
namespace {

using testing::drill_press;
using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::VldispTest;

// Checks the first screen while it waits for an asset number, before any key has been typed.
TEST_F(VldispTest, TheAssetSelectionScreen) {
  pc.keys("").then([&] {
    // Two opposite corners stand for the whole frame: row 1, column 1 and row 22, column 80, as
    // double-line characters of code page 437.
    EXPECT_EQ(pc.text_at(1, 1, 1), "\xc9");
    EXPECT_EQ(pc.text_at(22, 80, 1), "\xbc");
    // The five reverse blanks at row 11 are the empty entry field, as wide as an asset number such
    // as 00101.
    testing::expect_texts(pc,
                          {{4, 25, "ACME TOOL COMPANY", kNormal},
                           {6, 28, "D I S P O S E   A S S E T", kHighlight},
                           {8, 15, "Enter the VELDAR Number of the Asset to be Disposed:", kNormal},
                           {11, 39, "     ", kReverse},
                           {17, 15, "Press the ", kNormal},
                           {17, 25, "ESC ", kHighlight},
                           {17, 29, "Key to Return to the Maintenance Menu", kNormal}});
  });
  // ESC in the open field ends the program, so that run() can return.
  run("{Esc}");
}

TEST_F(VldispTest, TheDisposalScreenWithoutOptionalFields) {
  // The number is typed without leading zeros, and the disposal screen shows it as 00101. The
  // expectations are queued behind these keys, when the date field is open.
  pc.keys("101{Enter}").then([&] {
    // Values follow directly on their labels, so the columns can be checked by adding: the caption
    // at 22 is 13 characters long and its value stands at 35; the one at 46 has 12 and its value
    // stands at 58. The blanks after SHOP belong to the expected text. Both amounts are zero and
    // show the fixed zero text.
    testing::expect_texts(pc, {{2, 25, "ACME TOOL COMPANY", kNormal},
                               {3, 28, "D I S P O S E   A S S E T", kHighlight},
                               {5, 3, "VELDAR Number : ", kNormal},
                               {5, 19, "00101", kHighlight},
                               {5, 27, "Class : ", kNormal},
                               {5, 35, "E", kHighlight},
                               {5, 39, "Description : ", kNormal},
                               {5, 53, "DRILL PRESS", kHighlight},
                               {7, 3, "Location : ", kNormal},
                               {7, 14, "SHOP  ", kHighlight},
                               {7, 22, "DEPARTMENT : ", kNormal},
                               {7, 35, "MACHINING", kHighlight},
                               {7, 46, "SUPPLIER  : ", kNormal},
                               {7, 58, "ACME SUPPLY CO", kHighlight},
                               {9, 3, "Acquisition Date : ", kNormal},
                               {9, 22, "031588", kHighlight},
                               {9, 34, "Property : ", kNormal},
                               {9, 45, "P", kHighlight},
                               {14, 26, "Disposal Date : ", kNormal},
                               {14, 51, "000000", kReverse},  // being edited
                               {16, 26, "Disposal Method :", kNormal},
                               {18, 26, "Sales Price :     ", kNormal},
                               {18, 44, "$", kHighlight},
                               {18, 46, "00000000.00", kHighlight},
                               {20, 26, "ITC Recapture :   ", kNormal},
                               {20, 44, "$", kHighlight},
                               {20, 46, "00000000.00", kHighlight},
                               {23, 24, "Date is to be entered as MMDDYY", kHighlight},
                               {25, 6, "ESC", kHighlight},
                               {25, 10, "- Exit", kNormal},
                               {25, 28, "SHIFT/TAB", kHighlight},
                               {25, 38, "- Prev Field", kNormal},
                               {25, 58, "ENTER", kHighlight},
                               {25, 64, "- Next Field", kNormal}});
    // Nineteen blanks, the length of the acquisition label, from the column where it would start:
    // the line must not appear on row 11 as well.
    EXPECT_EQ(pc.text_at(11, 3, 19), std::string(19, ' '));
  });
  run("{Esc}");
}

// Optional fields 1 and 3 in use (their switches "0"): their captions and
// values on row 9, and the acquisition date moves to row 11.
TEST_F(VldispTest, TheDisposalScreenWithOptionalFieldsInUse) {
  // Only characters 8 to 11 matter here: 0, 1, 0, 1. The screen reads "0" as in use, so fields 2
  // and 4 are off.
  company.set_text(records::company_fields::field_switches, "00000000101");
  company.set_text(records::company_fields::caption_optional_field_1, "BLDG");
  // Field 2 gets a caption and, below, a value although it is switched off. Its place can then be
  // blank only because of the switch and not for want of data.
  company.set_text(records::company_fields::caption_optional_field_2, "FLOOR");
  company.set_text(records::company_fields::caption_optional_field_3, "COST CTR");
  records::AssetRecords a = drill_press().build();
  a.second.set_text(records::master2_fields::optional_field_1, "B7");
  a.second.set_text(records::master2_fields::optional_field_2, "THIRD");
  a.second.set_text(records::master2_fields::optional_field_3, "410");
  // The changed record takes its place among the assets before the program runs, so the selection
  // of 101 finds the optional values.
  assets[1] = a;
  pc.keys("101{Enter}").then([&] {
    // The colon has a column of its own and does not follow the caption's length: BLDG starts at 3
    // with its colon at 9, COST CTR at 41 with its colon at 51.
    testing::expect_texts(pc, {{9, 3, "BLDG ", kNormal},
                               {9, 9, ":", kNormal},
                               {9, 10, "B7", kHighlight},
                               {9, 41, "COST CTR ", kNormal},
                               {9, 51, ":", kNormal},
                               {9, 53, "410", kHighlight},
                               {11, 3, "Acquisition Date : ", kNormal},
                               {11, 22, "031588", kHighlight}});
    // Columns 18 to 35, between the value of field 1 and the caption of field 3, hold neither
    // FLOOR nor THIRD.
    EXPECT_EQ(pc.text_at(9, 18, 18), std::string(18, ' '));  // field 2 not in use
  });
  run("{Esc}");
}

}  // namespace
}  // namespace veldar::disposal
