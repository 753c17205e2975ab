// VLPRQTR from the reporting menu to its hand-over: the year dialogue, the
// calculation over one or more data diskettes, the result screen and its
// keys, the printout, and the diskette checks and error endings of the way.
#include "quarterly/vlprqtr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "quarterly/vlprqtr_test_support.h"

namespace veldar::quarterly {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::acme_tool_company;
using testing::Asset;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kWarning;
using testing::VlprqtrRig;

// The unnamed namespace gives this test file its own copy, so it does not clash with the helper of
// the same name in the errors test when both are linked together.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Fiscal year 1987 ending in December: 12,500.50 in the first quarter,
// 12,345.67 in the second, 1,154.33 in the third and 20,000.00 in the
// fourth; the rest are left out.
const std::vector<Asset> kAssets87 = {
    {11587, 10000},     {33187, 2500.5},  {120186, 99999},  // the year before
    {63087, 12345.67},  {100187, 20000},  {123187, 500000, "R"},
    {81587, 3000, "L"}, {70487, 1154.33}, {10188, 4000},  // the year after
};

// The assets are in no date order and include edges: 3/31 is still the first quarter and 10/01
// already the fourth. Those with "R" and "L" and those dated 12/01/86 and 1/01/88 add nothing.
// Counted from column 3, 5 + 15 + 11 characters put the amount at column 34, and 15 + 15 more put
// the percentage at column 64.
TEST(Vlprqtr, ResultScreenOfACalendarYear) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.write_assets(kAssets87);
  rig.run_out("87Y");
  // T = 46,000.50: 27.17 %, 26.84 %, 2.51 % and 43.48 % rounded to 27.2,
  // 26.8, 2.5 and 43.5, which add up to 100.0.
  expect_texts(
      rig.pc(),
      {{3, 25, "ACME TOOL COMPANY", kHighlight},
       {4, 27, "Quarterly Acquisition Report", kNormal},
       {5, 28, "For Fiscal Year End 12-87", kNormal},
       {7, 39, "COST BASIS", kNormal},
       {7, 59, "PERCENTAGE", kNormal},
       {10, 3,
        blanks(5) + "FIRST QUARTER  " + blanks(11) + "      12,500.50" + blanks(15) + " 27.2" +
            blanks(5),
        kNormal},
       {12, 8, "SECOND QUARTER", kNormal},
       {12, 34, "      12,345.67", kNormal},
       {12, 64, " 26.8", kNormal},
       {14, 8, "THIRD QUARTER", kNormal},
       {14, 34, "       1,154.33", kNormal},
       {14, 64, "  2.5", kNormal},
       {16, 8, "FOURTH QUARTER", kNormal},
       {16, 34, "      20,000.00", kNormal},
       {16, 64, " 43.5", kNormal},
       {17, 30, "---------------------         ----------       ", kNormal},
       {18, 3, blanks(76), kNormal},
       {19, 3,
        blanks(5) + "   TOTAL YEAR  " + blanks(11) + "      46,000.50" + blanks(15) + "100.0" +
            blanks(5),
        kNormal},
       {23, 14, "* * * WARNING - 4th QUARTER ACQUISITIONS GREATER THAN 40% * * *", kHighlight},
       {25, 1, "    Enter  ", kNormal},
       {25, 12, "D", kHighlight},
       {25, 13, " - Depreciation Menu", kNormal},
       {25, 41, "P", kHighlight},
       {25, 43, "- Print", kNormal},
       {25, 57, "ESC", kHighlight},
       {25, 61, "- Reporting Menu", kNormal}});
  // This tone goes with the warning, which 43.5 % in the fourth quarter brings up; a report
  // without the warning does not sound it.
  EXPECT_TRUE(rig.sounded(75, 6));
  EXPECT_EQ(rig.program().fiscal_year(), 1987);
}

// The walk over the assets reads no key: without a refresh of its own a
// terminal would never draw the notice before the result replaced it.
TEST(Vlprqtr, TheCalculationIsShownWhileItWorks) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.write_assets(kAssets87);
  // Recording has to be on before the run, because the notice is gone from the final screen: the
  // work rows are cleared as soon as the walk ends.
  rig.pc().record_refreshes(true);
  rig.run_out("87Y");
  std::size_t shown = 0;
  for (const std::string& screen : rig.pc().refreshes()) {
    // The offsets imply 81 characters for a screen row, 80 columns and a separator. Row 10, column
    // 30 is thus at 9 * 81 + 29, and the notice is 21 characters long.
    if (screen.substr(9 * 81 + 29, 21) == "C A L C U L A T I N G") ++shown;
  }
  // Exactly one refresh may show the notice, the explicit one in calculation(). Zero would mean
  // that the user never sees it.
  EXPECT_EQ(shown, 1U);
}

// Either case of D is accepted. In the last case x is refused with a tone and the result screen
// goes on waiting, so the D after it still works.
TEST(Vlprqtr, ResultKeysLeadToTheSelectionOrTheReportingMenu) {
  struct Case {
    const char* keys;
    const char* target;
    int diskette;
  };
  for (const Case& c : {Case{"{Esc}", "VLPR1", 3}, Case{"d", "VLPREC", 2}, Case{"D", "VLPREC", 2},
                        Case{"xD", "VLPREC", 2}}) {
    VlprqtrRig rig({.data_directory = "ACME    "});
    std::filesystem::create_directories(rig.data_folder() / "ACME");
    VlprqtrRig::write_company(rig.data_folder() / "ACME", acme_tool_company().build());
    // These are the values the menu passes in; the next program must receive the same ones,
    // whichever key ends the report.
    records::SharedVariables shared = rig.menu_shared();
    const platform::HandOver h = rig.run(std::string("87Y") + c.keys);
    EXPECT_EQ(h.target, c.target) << c.keys;
    EXPECT_EQ(h.diskette, c.diskette) << c.keys;
    EXPECT_EQ(h.shared_variables, shared.values()) << c.keys;
    // The run entered ACME, and an empty current directory shows that it was left again before the
    // hand-over.
    EXPECT_EQ(rig.pc().files().current_directory(1), "") << c.keys;
    // The tone for a refused key is expected in the case starting with x and must be absent in the
    // others.
    EXPECT_EQ(rig.sounded(75, 15), c.keys[0] == 'x') << c.keys;
  }
}

// With no keys queued, this is the screen as the program first waits at the year field. The
// century in front is worked out from the preset 86, read as 1986, so the 19 is not fixed text.
TEST(Vlprqtr, TheYearDialogue) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.run_out("");
  expect_texts(rig.pc(),
               {{2, 32, "R E P O R T I N G", kHighlight},
                {3, 29, "QUARTERLY ACQUISITIONS", kNormal},
                {10, 13, "Enter the Year for Calculating Quarterly Acquisitions ", kNormal},
                {13, 39, "19", kNormal},
                {13, 41, "86", testing::kReverse},
                {25, 21, "Press ", kNormal},
                {25, 27, "ESC ", kHighlight},
                {25, 31, "to Return to Reporting Menu", kNormal}});
}

// A field of two characters is taken once it is full, so no Enter appears in the keys. "AB" is
// refused and the dialogue loops back to the field instead of going on to the question.
TEST(Vlprqtr, AYearThatIsNoYearIsRefusedAndYear00Confirmed) {
  VlprqtrRig rig;
  rig.write_company(acme_tool_company().build());
  rig.run_out("AB");
  expect_texts(rig.pc(), {{23, 25, "* * * 201 - Invalid Year * * *", kWarning}});
  EXPECT_TRUE(rig.sounded(75, 15));
  // Earlier tones are dropped so that the refusal of x at the question, checked further down with
  // the same tone, cannot be satisfied by the one "AB" caused.
  rig.pc().clear_tones();
  rig.run_out("00");
  // The window reads 00 as 2000: the century before the field says so.
  expect_texts(rig.pc(), {{13, 39, "2000", kNormal},
                          {23, 20, "Is This the Fiscal Year That You Want?", kHighlight},
                          {24, 31, "Y = YES      N = NO", kHighlight}});
  rig.run_out("00x");
  EXPECT_TRUE(rig.sounded(75, 15));
  // Answering N blanks both message rows from column 3 before the field is edited again.
  rig.run_out("00N");
  EXPECT_EQ(rig.pc().text_at(23, 3, 75), blanks(75));
  // Row 24 is compared for 60 columns, 3 to 62, which covers the Y/N line at columns 31 to 49.
  EXPECT_EQ(rig.pc().text_at(24, 3, 75).substr(0, 60), blanks(60));
}

// The three cases are ESC in the untouched field, after one typed digit, and at the question that
// follows a complete year.
TEST(Vlprqtr, EscapeAtTheYearOrItsQuestionReturnsToTheReportingMenu) {
  for (const char* keys : {"{Esc}", "8{Esc}", "87{Esc}"}) {
    VlprqtrRig rig;
    rig.write_company(acme_tool_company().build());
    const platform::HandOver h = rig.run(keys);
    EXPECT_EQ(h.target, "VLPR1") << keys;
    EXPECT_EQ(h.diskette, 3) << keys;
  }
}

// Fiscal year 00 is tried with a year-end in December and in June; in the second case the year
// starts in 1999 and ends in 2000, so two-digit years alone would sort its quarters wrongly.
TEST(Vlprqtr, TheQuarterlyReportForYear00) {
  struct Case {
    const char* year_end_month;
    std::vector<Asset> assets;
    std::array<double, 4> sums;
  };
  // Assets of 100 lie one day outside either end of the fiscal year, and those inside have small
  // distinct costs, so a wrong sum tells which asset was misplaced. For June, 6/30/99 and 7/01/00
  // stay out, while 7/01/99, 12/31/99, 1/01/00 and 6/30/00 give 1, 2, 3 and 4.
  const Case cases[] = {
      // Year-end 12: 1/00 to 12/00.
      {"12", {{123199, 100}, {10100, 1}, {93000, 2}, {123100, 4}, {10101, 100}}, {1, 0, 2, 4}},
      // Year-end 6: 7/99 to 6/00.
      {"06",
       {{63099, 100}, {70199, 1}, {123199, 2}, {10100, 3}, {63000, 4}, {70100, 100}},
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    VlprqtrRig rig;
    rig.write_company(acme_tool_company().fiscal_year_end_month(c.year_end_month).build());
    rig.write_assets(c.assets);
    rig.run_out("00Y");
    EXPECT_EQ(rig.program().sums().cost, c.sums) << c.year_end_month;
    EXPECT_EQ(rig.program().fiscal_year(), 2000);
    // The heading takes the month from the company record with its leading zero and the year as
    // two digits, so 2000 appears as 00.
    EXPECT_EQ(rig.pc().text_at(5, 28, 25),
              std::string("For Fiscal Year End ") + c.year_end_month + "-00");
  }
}

}  // namespace
}  // namespace veldar::quarterly
