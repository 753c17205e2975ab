// The first screen of VLPREC: its layout, the run type, the offered books,
// the mid-quarter question and the confirmation that reads the company
// record again.
#include "deprun/vlprec/vlprec_screen1.h"

#include <gtest/gtest.h>

#include <string>

#include "deprun/vlprec/vlprec_test_support.h"

namespace veldar::deprun::vlprec {
namespace {

using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::kWarning;
using testing::make_company;
using testing::VlprecRig;
using testing::expect_texts;

// Builds a string from character codes. The frame characters lie above 127, so they are given as
// numbers and cast to char one by one.
std::string cp437(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(FirstScreen, Layout) {
  VlprecRig rig;
  rig.write_company(make_company());
  // With no keys to read, the program stops at its first prompt, and the screen can be examined
  // just as it was drawn.
  rig.run_out("");
  auto& pc = rig.pc();
  // The samples take the left corner, the line and the right corner of the top row, then the
  // bottom corners, the sides, and the divider on row 12 where it meets the sides.
  EXPECT_EQ(pc.text_at(1, 1, 1) + pc.text_at(1, 2, 1) + pc.text_at(1, 80, 1),
            cp437({201, 205, 187}));
  EXPECT_EQ(pc.text_at(22, 1, 1) + pc.text_at(22, 80, 1), cp437({200, 188}));
  EXPECT_EQ(pc.text_at(2, 1, 1) + pc.text_at(21, 80, 1), cp437({186, 186}));
  EXPECT_EQ(pc.text_at(12, 1, 1) + pc.text_at(12, 40, 1) + pc.text_at(12, 80, 1),
            cp437({204, 205, 185}));
  // The test company keeps the IRS and state books, so option 2 on row 16 is book code 3. Both run
  // type letters are highlighted while their texts are normal, since nothing has been chosen yet.
  expect_texts(pc, {
      {2, 25, "ACME TOOL COMPANY", kNormal},
      {4, 10, "V E L D A R    -    D e p r e c i a t i o n    E x p e n s e", kHighlight},
      {7, 28, "T", kHighlight},
      {7, 32, "-  Trial Depreciation Run", kNormal},
      {9, 28, "F", kHighlight},
      {9, 32, "-  Final Depreciation Run", kNormal},
      {11, 30, "ENTER YOUR SELECTION", kNormal},
      {11, 52, "T", kReverse},
      {13, 18, "C a l c u l a t i o n      S e l e c t i o n", kHighlight},
      {15, 27, " 1    ", kHighlight},
      {15, 33, "Calculate Using IRS Figures", kNormal},
      {16, 27, " 2    ", kHighlight},
      {16, 33, "Calculate Using State Figures", kNormal},
      {21, 30, "ENTER YOUR SELECTION", kNormal},
      {21, 52, "1", kReverse},
      {25, 27, "ESC", kHighlight},
      {25, 31, "to Return to Main Menu ", kNormal},
  });
  EXPECT_EQ(pc.text_at(17, 27, 6), "      ");  // only two books kept
  EXPECT_TRUE(pc.screen().cursor_visible());
  EXPECT_EQ(pc.screen().cursor_row(), 11);
  EXPECT_EQ(pc.screen().cursor_column(), 52);
}

TEST(FirstScreen, RunTypeRefusesOtherKeysWith208) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out("x");
  EXPECT_EQ(rig.pc().text_at(23, 21, 39), "* * * 208 - You Must Enter T or F * * *");
  EXPECT_EQ(rig.pc().attribute_at(23, 21), kWarning);
  // The tone of a refused key; going back with Shift+Tab has a different one, 200 and 1.
  EXPECT_TRUE(rig.sounded(600, 5));
}

TEST(FirstScreen, ChosenRunTypeIsHighlightedAndTheMessageCleared) {
  VlprecRig rig;
  rig.write_company(make_company());
  // The "x" brings up message 208 and the "f" clears it. The small letter is accepted but shown
  // and stored as a capital F.
  rig.run_out("xf");
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(23, 21, 39), std::string(39, ' '));
  // Clearing the messages must leave the ESC hint on row 25 in place.
  EXPECT_EQ(pc.text_at(25, 27, 31), "ESC to Return to Main Menu     ");
  EXPECT_EQ(pc.text_at(11, 52, 1), "F");
  EXPECT_EQ(pc.attribute_at(11, 52), kHighlight);
  EXPECT_EQ(pc.attribute_at(9, 28), kHighlight);
  // Column 40 lies inside the text that starts at column 32, so this checks that the highlight
  // covers the words as well as the letter.
  EXPECT_EQ(pc.attribute_at(9, 40), kHighlight);
  EXPECT_EQ(pc.attribute_at(7, 28), kNormal);
  EXPECT_EQ(pc.attribute_at(7, 40), kNormal);
  EXPECT_TRUE(pc.keyboard().num_lock());
  EXPECT_EQ(pc.screen().cursor_row(), 21);
}

TEST(FirstScreen, OnlyStateBooksKeptOptionOneIsTheStateBook) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  company.set_text(testing::fields::book_kept, "NNYNN");
  rig.write_company(company);
  // Enter at the book prompt takes the "1" in the field as option 1, which is the state book here.
  // "NY" answers the mid-quarter question and the confirmation, and the remaining keys belong to
  // the second screen.
  const platform::HandOver h = rig.run("T{Enter}NY12871{Enter}PY");
  EXPECT_EQ(VlprecRig::variable(h, 7), "3");
  EXPECT_EQ(rig.pc().text_at(4, 49, 13), "State Figures");
  EXPECT_EQ(rig.pc().attribute_at(4, 49), kHighlight);
}

TEST(FirstScreen, ChosenBookIsShownOnRowFifteenAndTheRowsBelowCleared) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  // These flags offer "125", so key 3 picks book 5. Row 15 then shows the option number 3 beside
  // the name of book 5.
  company.set_text(testing::fields::book_kept, "YYNNY");
  rig.write_company(company);
  rig.run_out("T3");
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(15, 28, 1), "3");
  EXPECT_EQ(pc.attribute_at(15, 28), kHighlight);
  // The longer IRS text is wiped by the trailing blanks of the book 5 text.
  EXPECT_EQ(pc.text_at(15, 33, 44), "Calculate Using LEASE   Figures             ");
  EXPECT_EQ(pc.text_at(16, 27, 40), std::string(40, ' '));
  EXPECT_EQ(pc.text_at(18, 11, 60), "Do You Wish to Use the Modified ACRS Mid-Quarter Convention?");
  EXPECT_EQ(pc.text_at(19, 25, 28), "  Y - Yes             N - No");
  EXPECT_EQ(pc.text_at(23, 7, 4), "WRN:");
  EXPECT_EQ(pc.attribute_at(23, 7), kHighlight);
  EXPECT_EQ(pc.text_at(23, 11, 60), " Answer 'Yes' if 40% of Your Total Asset Value Was Purchased");
  EXPECT_EQ(pc.attribute_at(23, 11), kNormal);
  EXPECT_EQ(pc.text_at(24, 16, 47), "In The Last Quarter of the Current Fiscal Year.");
  // The yes/no question has no input field, and the cursor is hidden while it waits.
  EXPECT_FALSE(pc.screen().cursor_visible());
}

TEST(FirstScreen, ChosenBookTextWipesTheLongerTextOfRowFifteen) {
  // Row 15 first shows the first offered book; the chosen book's text is
  // printed over it, and what is left of a longer text is blanked.
  struct Case {
    const char* kept;
    const char* key;
    const char* shown;  // 44 columns from column 33
  };
  // Kept books "NYYNN" put the internal text, 40 characters, on row 15 first. The state text has
  // only 29, so 11 columns of the old text would remain without the padding.
  const Case cases[] = {
      {"NYYNN", "2", "Calculate Using State Figures               "},
      {"NYNYN", "2", "Calculate Using BOOK 4  Figures             "},
      {"NYNNN", "1", "Calculate Using Internal Company Figures    "},
      {"YYNNN", "2", "Calculate Using Internal Company Figures    "},
  };
  for (const Case& c : cases) {
    VlprecRig rig;
    records::CompanyRecord company = make_company();
    company.set_text(testing::fields::book_kept, c.kept);
    rig.write_company(company);
    rig.run_out(std::string("T") + c.key);
    EXPECT_EQ(rig.pc().text_at(15, 33, 44), c.shown) << c.kept << " " << c.key;
    // Column 76 is the last of the 44 columns that start at 33, so the padding is checked to its
    // end for colour as well.
    EXPECT_EQ(rig.pc().attribute_at(15, 76), kNormal) << c.kept << " " << c.key;
  }
}

TEST(FirstScreen, BookDigitsBeyondTheOffersAreRefusedWith207) {
  // The keys cover the separate ways to fail: 4 is a possible option but more than the two
  // offered, 6 and 0 are outside 1 to 5, "a" is no digit, and F3 is no character at all.
  for (const char* key : {"4", "6", "0", "a", "{F3}"}) {
    VlprecRig rig;
    rig.write_company(make_company());  // two books
    rig.run_out(std::string("T") + key);
    EXPECT_EQ(rig.pc().text_at(23, 24, 31), "* * * 207 - Invalid Entry * * *") << key;
    EXPECT_EQ(rig.pc().attribute_at(23, 24), kWarning) << key;
    EXPECT_TRUE(rig.sounded(600, 5)) << key;
  }
}

TEST(FirstScreen, EnterAfterConfirmationNoReusesTheBookCodeAsOptionNumber) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  company.set_text(testing::fields::book_kept, "NYYNN");
  rig.write_company(company);
  // State (option 2) chosen, then "N": the field shows book code 3, which is no option.
  rig.run_out("T2NN{Enter}{Enter}");
  EXPECT_EQ(rig.pc().text_at(21, 52, 1), "3");
  EXPECT_EQ(rig.pc().text_at(23, 24, 31), "* * * 207 - Invalid Entry * * *");
}

TEST(FirstScreen, NoBookKeptStillTakesOptionOneAsBookZero) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  company.set_text(testing::fields::book_kept, "NNNNN");
  rig.write_company(company);
  // An empty list still lets option 1 through, and the run carries on to the hand-over with book
  // code "0" in variable 7.
  const platform::HandOver h = rig.run("T1NY12871{Enter}PY");
  EXPECT_EQ(VlprecRig::variable(h, 7), "0");
}

TEST(FirstScreen, ShiftTabAtTheBookGoesBackToTheRunType) {
  VlprecRig rig;
  rig.write_company(make_company());
  // The "F" typed after going back replaces the "T", and the later prompts follow in their usual
  // order.
  const platform::HandOver h = rig.run("T{ShiftTab}F1NY12871{Enter}PY");
  EXPECT_TRUE(rig.sounded(200, 1));
  EXPECT_EQ(VlprecRig::variable(h, 6), "F");
}

TEST(FirstScreen, MidQuarterAnswersAndRefusal) {
  VlprecRig rig;
  rig.write_company(make_company());
  // The refused "x" does not answer the question; the prompt keeps waiting and takes the "Y" that
  // follows.
  rig.run_out("T1xY");
  auto& pc = rig.pc();
  EXPECT_TRUE(rig.sounded(600, 5));
  EXPECT_EQ(pc.text_at(19, 27, 7), "Y - Yes");
  EXPECT_EQ(pc.attribute_at(19, 27), kHighlight);
  // Only the chosen answer changes colour, so "N - No" must stay normal.
  EXPECT_EQ(pc.attribute_at(19, 47), kNormal);
  // Rows 23 to 25 cleared, the ESC hint and the confirmation shown.
  EXPECT_EQ(pc.text_at(23, 7, 20), std::string(20, ' '));
  EXPECT_EQ(pc.text_at(24, 20, 38), "Was The Information Entered Correctly?");
  EXPECT_EQ(pc.attribute_at(24, 20), kHighlight);
  EXPECT_EQ(pc.text_at(25, 25, 28), "  Y - Yes             N - No");
}

TEST(FirstScreen, MidQuarterRefusalShowsNoMessage) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out("T1x");
  EXPECT_EQ(rig.pc().text_at(23, 11, 60),  // the warning line stands unchanged
            " Answer 'Yes' if 40% of Your Total Asset Value Was Purchased");
  // Exactly one tone proves that "T" and "1" were accepted silently and that the refused key was
  // noticed although no message appeared.
  EXPECT_EQ(rig.pc().tones().size(), 1u);
}

TEST(FirstScreen, MidQuarterNoIsHighlighted) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out("T1n");
  EXPECT_EQ(rig.pc().text_at(19, 47, 6), "N - No");
  EXPECT_EQ(rig.pc().attribute_at(19, 47), kHighlight);
}

TEST(FirstScreen, ConfirmationRefusesOtherKeysWith112) {
  VlprecRig rig;
  rig.write_company(make_company());
  // In contrast to the mid-quarter question, the confirmation does show a message for a wrong key,
  // as row 23 is free by then.
  rig.run_out("T1Nq");
  EXPECT_EQ(rig.pc().text_at(23, 20, 39), "* * * 112 - You Must Enter Y or N * * *");
  EXPECT_EQ(rig.pc().attribute_at(23, 20), kWarning);
}

TEST(FirstScreen, ConfirmationNoReadsTheCompanyRecordAgain) {
  VlprecRig rig;
  rig.write_company(make_company());
  // The keys stop just before the confirmation. The record on disk is then changed while the
  // screen still shows the old one, and the "N" passed to run_out triggers the new reading.
  rig.pc().keys("F1N");
  rig.pc().then([&] {
    records::CompanyRecord changed = make_company();
    changed.set_text(testing::fields::company_name, "ACME HOLDINGS");
    changed.set_text(testing::fields::book_kept, "YYYYY");
    rig.write_company(changed);
  });
  rig.run_out("N");
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(2, 25, 17), "ACME HOLDINGS    ");
  // Five books are now kept, and the fifth option stands on row 14 + 5 = 19.
  EXPECT_EQ(pc.text_at(19, 33, 39), "Calculate Using LEASE   Figures        ");
  EXPECT_EQ(pc.text_at(11, 52, 1), "F");  // the run type kept as the value shown
  EXPECT_EQ(pc.attribute_at(11, 52), kReverse);
  // The screen is drawn from scratch, so the highlight of the chosen final run is gone: letter
  // highlighted, text normal, as at the start.
  EXPECT_EQ(pc.attribute_at(9, 28), kHighlight);
  EXPECT_EQ(pc.attribute_at(9, 32), kNormal);
}

TEST(FirstScreen, ConfirmationNoFindsAPendingAdjustment) {
  VlprecRig rig;
  rig.write_company(make_company());
  records::CompanyRecord changed = make_company();
  changed.set_integer(testing::fields::adjust_first_record, 3);
  // The changed record, now naming an adjustment record, is written after the mid-quarter "Y" and
  // before the confirmation's "N", so only the second reading can find it.
  rig.pc().keys("F2Y").then([&] { rig.write_company(changed); });
  // The key after the "N" is never read: VLDEPREC starts at once, with what
  // the first screen set (final run, option 2 = the state books, mid-quarter).
  const platform::HandOver h = rig.run("Nx");
  EXPECT_EQ(h.target, "VLDEPREC");
  // The one key left is the "x", which shows that no prompt came between the "N" and the start of
  // VLDEPREC.
  EXPECT_EQ(rig.pc().keys_left(), 1u);
  EXPECT_EQ(VlprecRig::variable(h, 4), "M");
  EXPECT_EQ(VlprecRig::variable(h, 6), "F");
  EXPECT_EQ(VlprecRig::variable(h, 7), "3");
  EXPECT_EQ(VlprecRig::variable(h, 9), "");  // the second screen's variables untouched
}

}  // namespace
}  // namespace veldar::deprun::vlprec
