// The second screen of VLPREC: layout and presets, the ending date and the
// short year, the selection method and value, the output and the
// confirmation that offers every value again.
#include "deprun/vlprec/vlprec_screen2.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// These keystrokes answer the first screen, so what follows them lands on the second. The T makes
// it a trial run, which matters to tests that look at the title.
constexpr char kFirstScreen[] = "T1NY";

std::string screen1(std::string_view rest) { return std::string(kFirstScreen) + std::string(rest); }

// run_out() leaves the screen as it stands when the keys are used up, here waiting at the ending
// date. The F in place of the usual T accounts for the word Final, and DEPARTMENT and SUPPLIER are
// the captions make_company() supplies for methods 3 and 5.
TEST(SecondScreen, Layout) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out("F1NY");
  auto& pc = rig.pc();
  expect_texts(pc, {
      {2, 25, "ACME TOOL COMPANY", kNormal},
      {4, 20, "Final", kHighlight},
      {4, 26, "Depreciation Run Using", kNormal},
      {4, 49, "IRS Figures", kHighlight},
      {7, 15, "Enter the ENDING Date for Calculating Depreciation", kNormal},
      {9, 21, "As   MMYY   (MM is Month    YY is Year)", kNormal},
      {11, 38, "0000", kReverse},
      {14, 22, "Choose Depreciation Selection Method :", kNormal},
      {16, 28, "1", kHighlight},
      {16, 29, "  -  By Classification Code", kNormal},
      {17, 29, "  -  By Location Code", kNormal},
      {18, 29, "  -  By DEPARTMENT", kNormal},
      {19, 28, "4", kHighlight},
      {19, 29, "  -  By VELDAR Asset Number", kNormal},
      {20, 29, "  -  By SUPPLIER ", kNormal},
      {21, 40, " ", kReverse},
      {25, 27, "ESC", kHighlight},
      {25, 31, "to Return to Main Menu ", kNormal},
  });
  EXPECT_EQ(pc.text_at(12, 1, 1), std::string(1, static_cast<char>(204)));
  EXPECT_EQ(pc.text_at(24, 1, 79), std::string(79, ' '));   // the confirmation is gone
  EXPECT_EQ(pc.text_at(23, 19, 40), std::string(40, ' '));  // no short years offered
  EXPECT_TRUE(pc.keyboard().num_lock());
  EXPECT_EQ(pc.screen().cursor_row(), 11);
  EXPECT_EQ(pc.screen().cursor_column(), 38);
}

// Layout shows IRS Figures for the unaltered company; here the Y in the fourth place of book_kept
// gives the title BOOK 4.
TEST(SecondScreen, NamedBookInTheTitle) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  company.set_text(testing::fields::book_kept, "NNNYN");
  rig.write_company(company);
  rig.run_out("T1NY");
  EXPECT_EQ(rig.pc().text_at(4, 20, 5), "Trial");
  EXPECT_EQ(rig.pc().text_at(4, 49, 15), "BOOK 4  Figures");
}

TEST(SecondScreen, EndingDateMonthIsCheckedButNotTheYear) {
  struct Case {
    const char* date;
    bool refused;
  };
  // Months 13 and 00 are refused, while month 12 passes although its year is 00. Four digits fill
  // the field and end it, so no Enter is sent.
  for (const Case& c : {Case{"1387", true}, Case{"0087", true}, Case{"1200", false}}) {
    VlprecRig rig;
    rig.write_company(make_company());
    rig.run_out(screen1(c.date));
    auto& pc = rig.pc();
    const std::string message = "   * * *   122 - INVALID MONTH   * * *   ";
    if (c.refused) {
      EXPECT_EQ(pc.text_at(23, 19, 41), message) << c.date;
      EXPECT_EQ(pc.attribute_at(23, 22), kWarning) << c.date;
      EXPECT_TRUE(rig.sounded(75, 15)) << c.date;
      EXPECT_EQ(pc.screen().cursor_column(), 38) << c.date;  // the date edited again
      EXPECT_EQ(pc.text_at(11, 38, 4), c.date) << c.date;
    } else {
      EXPECT_EQ(pc.text_at(23, 19, 41), std::string(41, ' ')) << c.date;
      EXPECT_TRUE(pc.tones().empty()) << c.date;
      EXPECT_EQ(pc.screen().cursor_column(), 40) << c.date;  // the selection method
    }
  }
}

// The refused 1387 stays in the field and 1200 is typed over it. After that 1 picks the method,
// Enter leaves the value blank, P chooses the printer and Y confirms; several tests here end with
// the same keys.
TEST(SecondScreen, YearZeroIsHandedOverAsTyped) {
  VlprecRig rig;
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("13871200") + "1{Enter}PY");
  EXPECT_EQ(VlprecRig::variable(h, 8), "1200");
  EXPECT_EQ(VlprecRig::variable(h, 17), "12/00");
}

// The field opens with 0000, typed digits replace the places they stand on, and Enter accepts the
// rest: 09 over 0000 gives 0900.
TEST(SecondScreen, FirstDigitsThenEnterKeepTheRestOfTheDate) {
  VlprecRig rig;
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("09{Enter}1{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 8), "0900");
}

// With the trap armed F1 would leave the field. Without it the editor sounds a tone and stays in
// the date, and the keys go on from there: 1287 fills the date and 1 is the method.
TEST(SecondScreen, F1IsOfferedOnlyWhenShortYearsAreEnabled) {
  {
    VlprecRig rig({.short_years = true});
    rig.write_company(make_company());
    rig.run_out(screen1(""));
    EXPECT_EQ(rig.pc().text_at(23, 19, 40), "Press F1 for Short Year Depreciation Run");
    EXPECT_TRUE(rig.pc().keyboard().trap_armed(platform::keys::kF1));
  }
  {
    VlprecRig rig;
    rig.write_company(make_company());
    const platform::HandOver h = rig.run(screen1("{F1}12871{Enter}PY"));
    EXPECT_TRUE(rig.sounded(400, 5));  // an extended key without a function
    EXPECT_EQ(VlprecRig::variable(h, 18), "N");
    EXPECT_EQ(VlprecRig::variable(h, 8), "1287");
  }
}

// The first edit, ended by 1387, disarms the trap although short years are enabled. The F1 that
// follows is just a key without a function, and the 1287 after it is taken as an ordinary date
// with the flag N.
TEST(SecondScreen, F1IsNotOfferedAgainAfterAnInvalidMonth) {
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("1387{F1}12871{Enter}PY"));
  EXPECT_TRUE(rig.sounded(400, 5));
  EXPECT_EQ(VlprecRig::variable(h, 18), "N");
}

TEST(SecondScreen, ShortYearEntryScreen) {
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  rig.run_out(screen1("12{F1}"));
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(7, 9, 64),
            "Enter the BEGINNING Short Year Date for Calculating Depreciation");
  EXPECT_EQ(pc.text_at(11, 33, 12), "0000    0000");
  // Columns 33 to 36 hold the beginning and 41 to 44 the ending. The four blanks between them show
  // that the single date, which stood at 38 to 41, was blanked when the pair was drawn.
  EXPECT_EQ(pc.text_at(11, 37, 4), "    ");  // the abandoned ending date
  EXPECT_EQ(pc.attribute_at(11, 41), kReverse);
  EXPECT_EQ(pc.text_at(23, 15, 50), std::string(50, ' '));
  EXPECT_FALSE(pc.keyboard().trap_armed(platform::keys::kF1));
  EXPECT_EQ(pc.screen().cursor_column(), 33);
}

TEST(SecondScreen, ShortYearChecks) {
  struct Case {
    const char* begin;
    const char* end;
    const char* message;  // empty: accepted
    int column;
  };
  // The cases keep c_str() pointers into these two strings, which therefore have to outlive the
  // loop and stay unchanged.
  const std::string m211 =
      "* * * 211 - Ending Short Year Date is Prior to Beginning Short Year Date * * *";
  const std::string m212 = "* * * 212 - Short Year Must Be Less Then 12 Months * * *";
  // From 06/87, the same month and 12/86 are not later and give 211. The month 06/88 lies twelve
  // months on and is accepted, 07/88 lies thirteen on and gives 212, so the limit is pinned from
  // both sides.
  const Case cases[] = {
      {"0687", "0687", m211.c_str(), 6},
      {"0687", "1286", m211.c_str(), 6},
      {"0687", "0788", m212.c_str(), 14},
      {"0687", "0688", "", 0},
  };
  for (const Case& c : cases) {
    VlprecRig rig({.short_years = true});
    rig.write_company(make_company());
    rig.run_out(screen1("{F1}") + c.begin + c.end);
    auto& pc = rig.pc();
    const std::string message = c.message;
    if (message.empty()) {
      EXPECT_EQ(pc.screen().cursor_column(), 40) << c.begin << c.end;  // selection method
      EXPECT_FALSE(rig.sounded(75, 15));
    } else {
      // The 211 message runs past column 80 and goes on at the start of row 24.
      const int on_row = std::min(static_cast<int>(message.size()), 81 - c.column);
      // The 211 text has 78 characters from column 6, so 81 - 6 = 75 of them are read on row 23
      // and 3 on row 24. The 212 text has 56 from column 14 and fits, leaving 0 for row 24.
      EXPECT_EQ(pc.text_at(23, c.column, on_row) +
                    pc.text_at(24, 1, static_cast<int>(message.size()) - on_row),
                message)
          << c.begin << c.end;
      EXPECT_EQ(pc.attribute_at(23, c.column), kWarning);
      EXPECT_TRUE(rig.sounded(75, 15));
      EXPECT_EQ(pc.screen().cursor_column(), 33) << "the beginning date again";
    }
  }
}

// Both refusals put the same message in the same place, so the cursor tells them apart: column 33
// reopens the beginning, column 41 the ending alone, with 0687 already accepted.
TEST(SecondScreen, ShortYearInvalidMonths) {
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  rig.run_out(screen1("{F1}1387"));
  EXPECT_EQ(rig.pc().text_at(23, 22, 35), "* * *   122 - INVALID MONTH   * * *");
  EXPECT_EQ(rig.pc().screen().cursor_column(), 33);
  VlprecRig rig2({.short_years = true});
  rig2.write_company(make_company());
  rig2.run_out(screen1("{F1}06870087"));
  EXPECT_EQ(rig2.pc().text_at(23, 22, 35), "* * *   122 - INVALID MONTH   * * *");
  EXPECT_EQ(rig2.pc().screen().cursor_column(), 41);
  // The ending prompt is one character shorter than the beginning prompt it
  // is printed over: the latter's last letter at column 72 is blanked.
  EXPECT_EQ(rig2.pc().text_at(7, 9, 65),
            "  Enter the ENDING Short Year Date for Calculating Depreciation  ");
}

TEST(SecondScreen, ShortYearRunHandsBothMonthsOver) {
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("{F1}068706881{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 8), "0688");
  EXPECT_EQ(VlprecRig::variable(h, 17), "06/88");
  EXPECT_EQ(VlprecRig::variable(h, 18), "Y");
  EXPECT_EQ(VlprecRig::variable(h, 19), "0687");
}

TEST(SecondScreen, ShortYearAcrossTheCentury) {
  // 12/99 to 06/00 is a short year of seven months on the installation's
  // window; read on the window of a pivot of 0 (06/00 as June 1900) it runs
  // backwards and is refused with 211.
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("{F1}129906001{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 17), "06/00");
  EXPECT_EQ(VlprecRig::variable(h, 18), "Y");
  EXPECT_EQ(VlprecRig::variable(h, 19), "1299");
  EXPECT_FALSE(rig.sounded(75, 15));

  VlprecRig old({.short_years = true});
  old.pc().set_century_pivot(0);
  old.write_company(make_company());
  old.run_out(screen1("{F1}12990600"));
  EXPECT_EQ(old.pc().text_at(23, 6, 20), "* * * 211 - Ending S");
}

// Shift+Tab leaves the ending loop without storing the ending, and the beginning field opens
// again. There 0187 replaces 0687, and with 1287 the pair lies eleven months apart and passes.
TEST(SecondScreen, ShiftTabInTheShortYearEndingStartsTheShortYearAgain) {
  VlprecRig rig({.short_years = true});
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("{F1}0687{ShiftTab}018712871{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 19), "0187");
  EXPECT_EQ(VlprecRig::variable(h, 8), "1287");
}

// The short-year flag decides where Shift+Tab leads. After an ordinary 0987 it is N, so the date
// is offered with F1 armed afresh; after a short year it is Y, and two Enters accept the months
// already stored.
TEST(SecondScreen, ShiftTabAtTheMethodGoesBackToTheDate) {
  {
    VlprecRig rig({.short_years = true});
    rig.write_company(make_company());
    const platform::HandOver h = rig.run(screen1("0987{ShiftTab}{F1}098703881{Enter}PY"));
    EXPECT_EQ(VlprecRig::variable(h, 18), "Y");
    EXPECT_EQ(VlprecRig::variable(h, 19), "0987");
  }
  {
    VlprecRig rig({.short_years = true});
    rig.write_company(make_company());
    // From a short-year run back to its beginning date; the months typed are offered again.
    const platform::HandOver h = rig.run(screen1("{F1}03870388{ShiftTab}{Enter}{Enter}1{Enter}PY"));
    EXPECT_EQ(VlprecRig::variable(h, 19), "0387");
    EXPECT_EQ(VlprecRig::variable(h, 8), "0388");
  }
}

// Two paths end in the same blank field: 0 and a bare Enter count as zero and are stored as a
// space before the range check, whereas 6 and 9 are blanked after the refusal.
TEST(SecondScreen, SelectionMethodZeroOrBlankIsRefusedWith206) {
  for (const char* typed : {"0", "{Enter}", "6", "9"}) {
    VlprecRig rig;
    rig.write_company(make_company());
    rig.run_out(screen1("1287") + typed);
    auto& pc = rig.pc();
    EXPECT_EQ(pc.text_at(23, 20, 46), "* * * 206 - You Must Enter 1,2,3,4, or 5 * * *") << typed;
    EXPECT_EQ(pc.attribute_at(23, 20), kWarning);
    EXPECT_TRUE(rig.sounded(75, 15));
    EXPECT_EQ(pc.text_at(21, 40, 1), " ") << typed;
    EXPECT_EQ(pc.attribute_at(21, 40), kReverse);
  }
}

// Method 3 checks how the prompt lines are joined from separate pieces. The words have 21
// characters from column 24, so the caption follows at 45; on row 17 the five pieces start at 18,
// 27, 33, 46 and 49.
TEST(SecondScreen, SelectionValuePromptForTheTenPositionField) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12873"));
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(15, 24, 21), "Enter a Ten Position ");
  EXPECT_EQ(pc.attribute_at(15, 24), kNormal);
  EXPECT_EQ(pc.text_at(15, 45, 10), "DEPARTMENT");
  EXPECT_EQ(pc.attribute_at(15, 45), kHighlight);
  EXPECT_EQ(pc.text_at(17, 18, 42), "or Press ENTER to Calculate ALL DEPARTMENT");
  EXPECT_EQ(pc.attribute_at(17, 27), kHighlight);
  EXPECT_EQ(pc.attribute_at(17, 33), kNormal);
  EXPECT_EQ(pc.attribute_at(17, 46), kHighlight);
  EXPECT_EQ(pc.attribute_at(17, 49), kNormal);
  EXPECT_EQ(pc.text_at(20, 35, 10), std::string(10, ' '));
  EXPECT_EQ(pc.attribute_at(20, 35), kReverse);
  EXPECT_EQ(pc.text_at(16, 29, 10), std::string(10, ' '));  // the method list is gone
  EXPECT_FALSE(pc.keyboard().num_lock());
  EXPECT_EQ(pc.text_at(23, 20, 46), std::string(46, ' '));
}

TEST(SecondScreen, AllValuesAndTheirTitles) {
  struct Case {
    char method;
    int row_column;
    const char* shown;
    const char* title;
  };
  const Case cases[] = {
      {'1', 30, "ALL CLASSIFICATIONS", "FOR ALL CLASSIFICATIONS"},
      {'2', 33, "ALL LOCATIONS", "FOR ALL LOCATIONS"},
      {'3', 33, "ALL DEPARTMENT", "FOR ALL DEPARTMENT"},
      {'4', 28, "ALL VELDAR ASSET NUMBERS", "FOR ALL VELDAR ASSET NUMBERS"},
      {'5', 30, "ALL SUPPLIER ", "FOR ALL SUPPLIER "},
  };
  for (const Case& c : cases) {
    VlprecRig rig;
    rig.write_company(make_company());
    const platform::HandOver h = rig.run(screen1("1287") + std::string(1, c.method) + "{Enter}PY");
    const std::string shown = c.shown;
    EXPECT_EQ(rig.pc().text_at(20, c.row_column, static_cast<int>(shown.size())), shown);
    EXPECT_EQ(rig.pc().attribute_at(20, c.row_column), kHighlight);
    // Nothing of the longer entry field's reverse video is left beside the text.
    for (int column = 2; column <= 79; ++column) {
      EXPECT_NE(rig.pc().attribute_at(20, column), kReverse) << c.method << " column " << column;
    }
    EXPECT_EQ(VlprecRig::variable(h, 10), c.title);
    // The variables do not follow the method numbers: the asset number of method 4 goes to 13 and
    // the first custom text of method 3 to 14. The loop covers the five values, so a stray one
    // under another method would be caught.
    for (std::size_t n = 11; n <= 15; ++n) {
      EXPECT_TRUE(all_blank(VlprecRig::variable(h, n))) << c.method << " variable " << n;
    }
  }
}

// Both ends of 100 to 250 belong to the range. The check goes by the number, so 00100 passes as
// 100, but the value handed over keeps what was typed, filled to five positions: 100 becomes 100
// and two blanks.
TEST(SecondScreen, AssetNumbersAtTheEndsOfTheDisketteAreAccepted) {
  for (const char* number : {"100", "250", "00100"}) {
    VlprecRig rig;
    rig.write_company(make_company());  // 100 to 250
    const platform::HandOver h = rig.run(screen1("12874") + number + "{Enter}PY");
    const std::string value = (std::string(number) + "     ").substr(0, 5);
    EXPECT_EQ(VlprecRig::variable(h, 13), value);
    EXPECT_EQ(VlprecRig::variable(h, 10), "FOR VELDAR ASSET NUMBER " + value);
    EXPECT_FALSE(rig.sounded(75, 15));
  }
}

// 99 and 251 lie one outside the range. Both have fewer than five digits, so Enter is needed to
// end the field; the blanked field and the cursor at 37 show that the value is asked for again.
TEST(SecondScreen, AssetNumbersOffTheDisketteAreRefusedWith118AndBlanked) {
  for (const char* number : {"99", "251"}) {
    VlprecRig rig;
    rig.write_company(make_company());
    rig.run_out(screen1("12874") + number + "{Enter}");
    auto& pc = rig.pc();
    EXPECT_EQ(pc.text_at(24, 11, 56), "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *");
    EXPECT_EQ(pc.attribute_at(24, 11), kWarning);
    EXPECT_TRUE(rig.sounded(75, 15));
    EXPECT_EQ(pc.text_at(20, 37, 5), "     ") << number;
    EXPECT_EQ(pc.screen().cursor_column(), 37);
  }
}

TEST(SecondScreen, TwentyPositionValueWithANineLetterCaption) {
  VlprecRig rig;
  records::CompanyRecord company = make_company();
  company.set_text(testing::fields::caption_custom_text_2, "WAREHOUSE");
  rig.write_company(company);
  const platform::HandOver h = rig.run(screen1("12875EAST WING{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR WAREHOUSEEAST WING");
  EXPECT_EQ(VlprecRig::variable(h, 15), "EAST WING           ");
  EXPECT_EQ(rig.pc().text_at(15, 20, 33), "Enter A Twenty Position WAREHOUSE");
}

TEST(SecondScreen, TenPositionValueInTheTitle) {
  VlprecRig rig;
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("12873SALES{Enter}DY"));
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR DEPARTMENT SALES     ");
  EXPECT_EQ(VlprecRig::variable(h, 14), "SALES     ");
  EXPECT_EQ(VlprecRig::variable(h, 5), "D");
}

TEST(SecondScreen, NumLockByMethod) {
  for (char method : {'1', '2', '3', '4', '5'}) {
    VlprecRig rig;
    rig.write_company(make_company());
    rig.run_out(screen1("1287") + std::string(1, method));
    EXPECT_EQ(rig.pc().keyboard().num_lock(), method >= '4') << method;
  }
}

// The x before each choice is refused with the key tone, 600 and 5, and not the entry tone of
// refuse(), 75 and 15, and output() then waits for another key. Small letters are stored as
// capitals.
TEST(SecondScreen, OutputChoices) {
  struct Case {
    const char* key;
    const char* code;
    int column;
    const char* shown;
  };
  for (const Case& c :
       {Case{"p", "P", 30, "OUTPUT TO BE PRINTED"}, Case{"d", "D", 29, "OUTPUT TO BE DISPLAYED"},
        Case{"B", "B", 22, "OUTPUT TO BE DISPLAYED AND PRINTED"}}) {
    VlprecRig rig;
    rig.write_company(make_company());
    const platform::HandOver h = rig.run(screen1("12871{Enter}x") + c.key + "Y");
    EXPECT_EQ(VlprecRig::variable(h, 5), c.code);
    EXPECT_TRUE(rig.sounded(600, 5)) << "the x";
  }
}

TEST(SecondScreen, OutputPromptAndRefusal) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12871{Enter}x"));
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(24, 9, 63),
            "Select the Desired Output for the Depreciation Expense Report :");
  EXPECT_EQ(pc.attribute_at(24, 9), kHighlight);
  EXPECT_EQ(pc.text_at(25, 15, 50), "D - Display on Screen      P - Print      B - Both");
  EXPECT_EQ(pc.text_at(23, 20, 41), "* * * 209 - You Must Enter D,P,or B * * *");
  EXPECT_EQ(pc.attribute_at(23, 20), kWarning);
  EXPECT_FALSE(pc.screen().cursor_visible());
}

TEST(SecondScreen, ConfirmationShowsTheChoiceAndTheQuestion) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12871{Enter}D"));
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(23, 29, 22), "OUTPUT TO BE DISPLAYED");
  EXPECT_EQ(pc.text_at(24, 1, 19), std::string(19, ' '));
  EXPECT_EQ(pc.text_at(24, 20, 38), "Was The Information Entered Correctly?");
  EXPECT_EQ(pc.attribute_at(24, 20), kHighlight);
  EXPECT_EQ(pc.text_at(25, 25, 28), "  Y - Yes             N - No");
  // The output keys reached from column 15 to 64 and the new text ends at 52; columns 53 to 64
  // would still show B - Both if confirm() did not clear the two lines first.
  EXPECT_EQ(pc.text_at(25, 53, 12), std::string(12, ' '));
}

TEST(SecondScreen, ConfirmationRefusesOtherKeysWith112) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12871{Enter}Dz"));
  EXPECT_EQ(rig.pc().text_at(23, 20, 39), "* * * 112 - You Must Enter Y or N * * *");
  EXPECT_EQ(rig.pc().attribute_at(23, 20), kWarning);
  EXPECT_TRUE(rig.sounded(600, 5));
}

// A return to the presets would bring back 0000, and the first Enter would be refused as month 00.
// The output has no field that keeps its choice: it needs a key again, here B in place of D.
TEST(SecondScreen, ConfirmationNoOffersEveryValueAgain) {
  VlprecRig rig;
  rig.write_company(make_company());
  // First pass: 12/87, location DAL, displayed; "N"; then every field left with Enter.
  const platform::HandOver h = rig.run(screen1("12872DAL{Enter}DN") + "{Enter}{Enter}{Enter}BY");
  EXPECT_EQ(VlprecRig::variable(h, 8), "1287");
  EXPECT_EQ(VlprecRig::variable(h, 9), "2");
  EXPECT_EQ(VlprecRig::variable(h, 12), "DAL   ");
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR LOCATION DAL   ");
  EXPECT_EQ(VlprecRig::variable(h, 5), "B");
}

// DAL is still stored when N comes back to the date. The value of the dropped method must go out
// as six blanks, or the run would carry two selections. A fills its one-position field, so no
// Enter follows it.
TEST(SecondScreen, ConfirmationNoThenAnotherMethodBlanksTheFirstValue) {
  VlprecRig rig;
  rig.write_company(make_company());
  const platform::HandOver h = rig.run(screen1("12872DAL{Enter}PN") + "{Enter}1APY");
  EXPECT_EQ(VlprecRig::variable(h, 9), "1");
  EXPECT_EQ(VlprecRig::variable(h, 11), "A");
  EXPECT_EQ(VlprecRig::variable(h, 12), std::string(6, ' '));
  EXPECT_EQ(VlprecRig::variable(h, 10), "FOR CLASSIFICATION A");
}

// The value step returns kStart, so the accepted 1287 and the method 2 give way to the presets,
// unlike the N at the confirmation, which keeps them.
TEST(SecondScreen, ShiftTabInTheValueStartsTheScreenAgainFromItsPresets) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12872DAL{ShiftTab}"));
  auto& pc = rig.pc();
  EXPECT_TRUE(rig.sounded(200, 1));
  EXPECT_EQ(pc.text_at(11, 38, 4), "0000");
  EXPECT_EQ(pc.text_at(21, 40, 1), " ");
  EXPECT_EQ(pc.text_at(14, 22, 38), "Choose Depreciation Selection Method :");
  EXPECT_EQ(pc.screen().cursor_column(), 38);
}

TEST(SecondScreen, VlprecsEditorShowsTypedDigitsHighlightedAndInsertsWithABlockCursor) {
  VlprecRig rig;
  rig.write_company(make_company());
  rig.run_out(screen1("12"));
  auto& pc = rig.pc();
  EXPECT_EQ(pc.text_at(11, 38, 4), "1200");
  EXPECT_EQ(pc.attribute_at(11, 38), kHighlight);
  EXPECT_EQ(pc.attribute_at(11, 40), kReverse);
  EXPECT_EQ(pc.screen().cursor_start_line(), 6);
  VlprecRig inserting;
  inserting.write_company(make_company());
  // 87 over 0000 gives 8700; two Lefts go back to the first place and, with insertion on, 12
  // pushes the rest right and the last zeros out, which leaves 1287.
  const platform::HandOver h = inserting.run(screen1("87{Left}{Left}{Ins}12{Enter}1{Enter}PY"));
  EXPECT_EQ(VlprecRig::variable(h, 8), "1287");
  // A smaller start line makes a taller cursor: 6 while typing over, 0 while inserting.
  EXPECT_EQ(inserting.pc().screen().cursor_start_line(), 0);
}

}  // namespace
}  // namespace veldar::deprun::vlprec
