// The asset inquiry (F1): entry checks, stepping with F9 and F10, the asset
// display and the sets of books.
#include "utilities/inquiry.h"

#include <gtest/gtest.h>

#include "common/platform/file_faults.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using testing::drill_press;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::kWarning;
using testing::UtilityRig;
namespace cf = testing::company_fields;
namespace m1 = records::master1_fields;
namespace m2 = records::master2_fields;

// Assets `first`, `first` + 1, ... with the given statuses.
void add_assets(UtilityRig& rig, long first, const std::string& statuses) {
  // A letter's place in the string gives both the asset's number and its place in the file: 100
  // with "AIIA" makes 100 and 103 active, 101 and 102 inactive.
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    rig.assets.push_back(drill_press()
                             .number(first + static_cast<long>(i))
                             .status(std::string(1, statuses[i]))
                             .build());
  }
}

// The cast is needed because pc() is called on a rig that is not const; the function itself only
// reads the five characters of the number on the asset display.
std::string shown_asset_number(const UtilityRig& rig) {
  return const_cast<UtilityRig&>(rig).pc().text_at(5, 17, 5);
}

// The same title stands on row 6 of the prompt and on row 3 of the asset display, so its row tells
// the two apart. The prompt text is checked as well, which a screen only partly drawn would lack.
bool on_prompt_screen(UtilityRig& rig) {
  return rig.pc().text_at(6, 29, 20) == "ASSET INQUIRY SCREEN" &&
         rig.pc().text_at(9, 21, 38) == "Enter the Number of the Asset to Query";
}

// No asset is added, so this also shows that the prompt can be drawn without a record to read. The
// entry is five blanks in reverse, the width of an asset number.
TEST(AssetInquiry, ThePromptScreen) {
  UtilityRig rig;
  rig.write_files();
  rig.run_out("{F1}");
  expect_texts(rig.pc(), {{2, 24, "ACME TOOL COMPANY", kNormal},
                          {3, 31, "U T I L I T I E S", kHighlight},
                          {6, 29, "ASSET INQUIRY SCREEN", kHighlight},
                          {9, 21, "Enter the Number of the Asset to Query", kNormal},
                          {13, 37, "     ", kReverse},
                          {18, 21, "Press ", kNormal},
                          {18, 28, "F9", kHighlight},
                          {18, 31, " to Retrieve the Previous Asset", kNormal},
                          {19, 21, "Press ", kNormal},
                          {19, 28, "F10", kHighlight},
                          {19, 31, " to Retrieve the Next Asset", kNormal},
                          {24, 24, "Press ", kNormal},
                          {24, 30, "ESC", kHighlight},
                          {24, 33, " to Return to Utilities Menu", kNormal}});
}

// Each limit is tested by the nearest number outside it. Message 101 names the lowest number less
// one, so 100 gives 99 and 1 gives 0, while message 102 repeats the highest number with its
// leading zeros.
TEST(AssetInquiry, NumbersOutsideTheDisketteAreRefusedWithTheirMessages) {
  struct Case {
    const char* low;
    const char* typed;
    std::string message;
    int hertz, ticks;
  };
  const Case cases[] = {
      // Lowest 1: "0" printed with the blank of its sign and one after it.
      {"00001", "0", "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  0   * * *", 75, 15},
      {"00100", "99", "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", 75, 15},
      // Above the highest: the number as the company record stores it.
      {"00100", "251", "  * * *   102 - ASSET NUMBER CANNOT EXCEED 00250   * * *", 75, 12},
  };
  for (const Case& c : cases) {
    UtilityRig rig;
    // Only the low end is changed here; the high end stays at the rig's 250 in all three cases.
    rig.company.set_text(cf::low_asset_number, c.low);
    add_assets(rig, 1, "A");
    rig.write_files();
    rig.run_out(std::string("{F1}") + c.typed + "{Enter}");
    SCOPED_TRACE(c.typed);
    // After a range error the entry is blank again. This differs from message 103, where the typed
    // number stays in the field. The too-high text has two blanks of its own in front, so both
    // messages can be checked from column 12.
    expect_texts(rig.pc(), {{15, 12, c.message, kWarning}, {13, 37, "     ", kReverse}});
    EXPECT_TRUE(rig.sounded(c.hertz, c.ticks));
    EXPECT_TRUE(on_prompt_screen(rig));
  }
}

// At an empty entry the position lies just before the first record. F9 finds nothing below it and
// must not move it further down, or the F10 that follows would not reach 00100 in one step.
TEST(AssetInquiry, F10AtAnEmptyEntryShowsTheLowestAssetAndF9OnlyRedrawsThePrompt) {
  UtilityRig rig;
  add_assets(rig, 100, "AA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F1}{F9}");
  pc.then([&] {
    EXPECT_TRUE(on_prompt_screen(rig));
    EXPECT_EQ(pc.text_at(13, 37, 5), "     ");
  });
  rig.run_out("{F10}");
  EXPECT_EQ(shown_asset_number(rig), "00100");
  expect_texts(pc, {{3, 29, "ASSET INQUIRY SCREEN", kHighlight}});
}

// Between 100 and 103 lie two inactive assets in a row, so passing over a single one would not be
// enough. F10 and F9 both have to go on until an active asset is found.
TEST(AssetInquiry, SteppingPassesOverInactiveAssetsBothWays) {
  UtilityRig rig;
  add_assets(rig, 100, "AIIA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F1}100{Enter}{F10}");
  pc.then([&] { EXPECT_EQ(shown_asset_number(rig), "00103"); });
  rig.run_out("{F9}");
  EXPECT_EQ(shown_asset_number(rig), "00100");
}

TEST(AssetInquiry, SteppingPastAnInactiveLastAssetEndsAtThePromptWithAnEmptyEntry) {
  UtilityRig rig;
  // The range is made to end at the last asset in the file. With the usual 250 the step from 102
  // would meet a number that has no record, which is another case than the end of the range.
  rig.company.set_text(cf::high_asset_number, "00102");
  add_assets(rig, 100, "AAI");
  rig.write_files();
  auto& pc = rig.pc();
  // From 101 the step passes over the inactive 102 and then leaves the range, so there is no asset
  // left to show.
  pc.keys("{F1}101{Enter}{F10}");
  pc.then([&] {
    EXPECT_TRUE(on_prompt_screen(rig));
    expect_texts(pc, {{13, 37, "     ", kReverse}});
  });
  // The entry starts afresh: F10 finds the lowest asset again.
  rig.run_out("{F10}");
  EXPECT_EQ(shown_asset_number(rig), "00100");
}

// The refused number stays in the entry as "101" and two blanks, and its record stays the starting
// point: F10 goes to 102 and not to the lowest asset.
TEST(AssetInquiry, ATypedInactiveAssetIsRefusedAndSteppingGoesOnFromIt) {
  UtilityRig rig;
  add_assets(rig, 100, "AIA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F1}101{Enter}");
  pc.then([&] {
    EXPECT_TRUE(on_prompt_screen(rig));
    expect_texts(pc,
                 {{15, 12, "* * *   103 - ASSET HAS ALREADY BEEN INACTIVATED   * * *", kWarning},
                  {13, 37, "101  ", kReverse}});
    EXPECT_TRUE(rig.sounded(75, 25));
  });
  rig.run_out("{F10}");
  EXPECT_EQ(shown_asset_number(rig), "00102");
}

TEST(AssetInquiry, F8ReturnsToThePromptAndEscapeToTheMenu) {
  UtilityRig rig;
  add_assets(rig, 100, "A");
  rig.write_files();
  auto& pc = rig.pc();
  // F8 goes back one level, from the display to the prompt. ESC on the display goes past the
  // prompt straight to the utilities menu, and a second ESC there leaves for the main menu.
  pc.keys("{F1}100{Enter}{F8}");
  pc.then([&] { EXPECT_TRUE(on_prompt_screen(rig)); });
  pc.keys("100{Enter}{Esc}");
  pc.then([&] { EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U"); });
  EXPECT_EQ(rig.run("{Esc}").target, "VLMENU");
}

// An owned asset with every field of the display filled.
records::AssetRecords full_asset() {
  // The values differ from field to field wherever the format allows, so that a value drawn in
  // another field's place is noticed. Dates are numbers made of month, day and year: 70488 is
  // shown as 070488.
  records::AssetRecords a = drill_press()
                                .number("00123")
                                .class_code("M")
                                .description("PUNCH PRESS")
                                .location("PLANT")
                                .acquired(70488)
                                .build();
  a.first.set_custom_text_1("TOOLING");
  a.first.set_custom_text_2("SN-4471");
  a.first.set_custom_text_3("ACME TOOL");
  a.first.set_text(m1::custom_text_4, "PO-7781");
  a.first.set_text(m1::custom_text_5, "HARTFORD");
  a.first.set_text(m1::custom_text_6, "T-0042");
  a.first.set_text(m1::itc_option, "F");
  a.first.set_real(m1::itc_amount, 850);
  a.first.set_single(m1::custom_date, 70489);
  // A date of 0 is shown as six zeros and not as blanks.
  a.first.set_disposal_date(0);
  a.second.set_text(m2::optional_field_1, "B2");
  a.second.set_text(m2::optional_field_2, "FLOOR 3");
  a.second.set_text(m2::optional_field_3, "C17");
  a.second.set_text(m2::optional_field_4, "GL-1500");
  a.second.set_single(m2::itc_percent, 100);
  a.second.set_real(m2::at_risk_basis, 6250.5);
  // The book is a view of the asset and not a copy: what is set through it and its block is part
  // of the asset returned at the end.
  auto irs = a.book(records::BookNumber::kIrs);
  irs.set_book_cost(8500);
  // The months and, below, the years are stored as text, so the zero of "06" and the blank of " 7"
  // appear on the screen as they are given here.
  irs.set_life_months_text("06");
  auto block = irs.block();
  block.set_method_code("Z");
  block.set_db_percent(150);
  block.set_life_years_text(" 7");
  block.set_listed_or_bonus("N");
  block.set_sec179_or_salvage(1500);
  block.set_ytd_depreciation(1214.29);
  block.set_total_depreciation(2428.58);
  // This date has no day: 189 is month 1 of year 89, shown as 0189.
  block.set_last_dep_date(189);
  return a;
}

TEST(AssetInquiry, TheAssetDisplayShowsEveryFieldAtItsPlace) {
  UtilityRig rig;
  rig.company.set_text(cf::field_switches, "11111110000");
  rig.company.set_text(cf::caption_optional_field_1, "BLDG");
  rig.company.set_text(cf::caption_optional_field_2, "FLOOR");
  rig.company.set_text(cf::caption_optional_field_3, "COST CTR");
  rig.company.set_text(cf::caption_optional_field_4, "GL NO");
  rig.company.set_text(cf::high_asset_number, "00250");
  // Records are found by position, so 23 empty ones stand for assets 100 to 122. That puts asset
  // 123 at record 123 - 100 + 1 = 24, where the read looks for it.
  for (long n = 100; n < 123; ++n) rig.assets.push_back(records::AssetRecords{});
  rig.assets.push_back(full_asset());
  rig.write_files();
  rig.run_out("{F1}123{Enter}");
  const std::string line(1, '\xC4');
  // Labels and values are listed apart because they differ in colour. Captions and text values are
  // padded to the width of their field, so the blanks in these strings are part of the check. The
  // upper rule is in two pieces: the one on row 9 starts at column 44 and runs 37 characters to
  // column 80, the one on row 10 runs from column 1 to 44, so they meet at column 44.
  expect_texts(rig.pc(), {{2, 24, "ACME TOOL COMPANY", kNormal},
                          {3, 29, "ASSET INQUIRY SCREEN", kHighlight},
                          {5, 3, "VELDAR No. :  ", kNormal},
                          {5, 17, "00123", kHighlight},
                          {5, 28, "Class :  ", kNormal},
                          {5, 37, "M", kHighlight},
                          {5, 40, "Description : ", kNormal},
                          {5, 54, "PUNCH PRESS              ", kHighlight},
                          {7, 3, "Location : ", kNormal},
                          {7, 14, "PLANT ", kHighlight},
                          {7, 23, "DEPARTMENT : ", kNormal},
                          {7, 36, "TOOLING   ", kHighlight},
                          {7, 47, "SERIAL NO : ", kNormal},
                          {7, 59, "SN-4471             ", kHighlight},
                          {8, 3, "BLDG ", kNormal},
                          {8, 9, ": ", kNormal},
                          {8, 11, "B2", kHighlight},
                          {8, 18, "FLOOR  ", kNormal},
                          {8, 26, ": ", kNormal},
                          {8, 28, "FLOOR 3 ", kHighlight},
                          {8, 41, "COST CTR ", kNormal},
                          {8, 51, ": ", kNormal},
                          {8, 53, "C17", kHighlight},
                          {8, 61, "GL NO", kNormal},
                          {8, 67, ": ", kNormal},
                          {8, 69, "GL-1500   ", kHighlight},
                          {9, 3, "Acquisition Date : ", kNormal},
                          {9, 22, "070488", kHighlight},
                          {9, 30, "Property : ", kNormal},
                          {9, 41, "P", kHighlight},
                          {9, 44, "\xDA" + std::string(35, '\xC4') + "\xB6", kNormal},
                          {10, 1, "\xC7" + std::string(42, '\xC4') + "\xD9", kNormal},
                          {17, 1, "\xC7" + std::string(78, '\xC4') + "\xB6", kNormal},
                          {10, 47, "       I R S    B O O K S       ", kHighlight},
                          {12, 3, "Acquisition Value : $ ", kNormal},
                          {12, 25, "    8500.00", kHighlight},
                          {12, 40, "Depreciation Method : ", kNormal},
                          {12, 62, "Z", kHighlight},
                          {12, 67, "% Dep :  ", kNormal},
                          {12, 76, "150", kHighlight},
                          {14, 3, "Estimated Life : ", kNormal},
                          {14, 20, " 7", kHighlight},
                          {14, 23, "Yrs and ", kNormal},
                          {14, 31, "06", kHighlight},
                          {14, 34, "Mths", kNormal},
                          {14, 42, "   Listed : ", kNormal},
                          {14, 54, "N", kHighlight},
                          {14, 58, "Sect 179 : $ ", kNormal},
                          {14, 71, " 1500.00", kHighlight},
                          {16, 3, "YTD Dep : $ ", kNormal},
                          {16, 15, "    1214.29", kHighlight},
                          {16, 33, "Total Dep : $ ", kNormal},
                          {16, 47, "    2428.58", kHighlight},
                          {16, 60, "Last Dep Date :", kNormal},
                          {16, 75, "0189", kHighlight},
                          {18, 3, "ITC Option : ", kNormal},
                          {18, 16, "F", kHighlight},
                          {18, 27, "ITC Percent : .", kNormal},
                          {18, 42, "100", kHighlight},
                          {18, 53, "ITC Amount : $ ", kNormal},
                          {18, 68, "     850.00", kHighlight},
                          {19, 3, "PO NUMBER  : ", kNormal},
                          {19, 16, "PO-7781     ", kHighlight},
                          {19, 44, "VENDOR     : ", kNormal},
                          {19, 57, "ACME TOOL ", kHighlight},
                          {20, 3, "INSURED BY : ", kNormal},
                          {20, 16, "HARTFORD", kHighlight},
                          {20, 44, "TAG NUMBER   : ", kNormal},
                          {20, 59, "T-0042", kHighlight},
                          {21, 3, "At Risk Basis : $ ", kNormal},
                          {21, 21, "    6250.50", kHighlight},
                          {21, 33, "WARRANTY Date  : ", kNormal},
                          {21, 50, "070489", kHighlight},
                          {21, 57, "Disposal Date : ", kNormal},
                          {21, 73, "000000", kHighlight},
                          // The legend; internal is not kept, state is: RETURN shows.
                          {25, 1, "F8", kHighlight},
                          {25, 3, " - Inquiry Scrn   ", kNormal},
                          {25, 21, "F9", kHighlight},
                          {25, 23, " - Prev Asset   ", kNormal},
                          {25, 39, "F10", kHighlight},
                          {25, 42, " - Next Asset  ", kNormal},
                          {25, 57, "RETURN", kHighlight},
                          {25, 63, " - Next Dep Books", kNormal}});
  // Without short years rows 23 and 24 stay empty.
  EXPECT_EQ(rig.pc().text_at(23, 1, 79), std::string(79, ' '));
}

// The two extra rows depend on the option the rig is built with, not on the asset. The count 3 is
// filled up to two digits as 03, and the date 30187 to six as 030187; the months are stored as
// text.
TEST(AssetInquiry, ShortYearsAddTheContributionRows) {
  UtilityRig rig(testing::BlockOptions{.short_years = true});
  records::AssetRecords a = drill_press().build();
  a.second.set_integer(m2::contribution_years, 3);
  a.second.set_single(m2::contribution_date, 30187);
  a.second.set_text(m2::transferor_fye_month, "06");
  a.second.set_text(m2::purchaser_fye_month, "09");
  rig.assets.push_back(a);
  rig.write_files();
  rig.run_out("{F1}100{Enter}");
  expect_texts(rig.pc(), {{23, 2, "No. of Full & Short Years before Contribution : ", kNormal},
                          {23, 50, "03", kHighlight},
                          {23, 54, "Contribution Date : ", kNormal},
                          {23, 74, "030187", kHighlight},
                          {24, 2, "Transferor's Last Month of FYE : ", kNormal},
                          {24, 35, "06", kHighlight},
                          {24, 41, "Last Purchaser's Last Month of FYE : ", kNormal},
                          {24, 78, "09", kHighlight}});
}

// The property type "L" alone changes the middle of the screen. The lease has no fields of its own
// for some values: the fee is read from the cost of the IRS book, the purchase price from the
// sales price.
TEST(AssetInquiry, ALeasedAssetShowsTheLeaseAreaAndHasNoBooksToPage) {
  UtilityRig rig;
  records::AssetRecords a = drill_press().property_type("L").build();
  a.book(records::BookNumber::kIrs).set_book_cost(250);  // the monthly lease fee
  a.first.set_integer(m1::book_digits_123, 36);          // the lease term
  a.first.set_single(m1::lease_expiry_date, 13192);
  a.first.set_text(m1::lease_end_type, "C");
  a.first.set_sales_price(1500);
  rig.assets.push_back(a);
  rig.write_files();
  auto& pc = rig.pc();
  // Enter and the Alt keys stay on the same screen, each with a tone: Enter gives the one for a
  // leased asset, Alt1 and Alt3 the refusal, even though Alt1 names the first book.
  rig.run_out("{F1}100{Enter}{Enter}{Alt1}{Alt3}");
  expect_texts(pc, {{10, 46, "Monthly Lease Fee : $ ", kNormal},
                    {10, 68, "     250.00", kHighlight},
                    {12, 23, "A S S E T    I S    L E A S E D", kHighlight},
                    {14, 3, "Open or Close Ended Lease : ", kNormal},
                    {14, 31, "C", kHighlight},
                    {14, 38, "Lease End Purchase Price :  $  ", kNormal},
                    {14, 69, "    1500.00", kHighlight},
                    {16, 3, "Date Lease Expires :  ", kNormal},
                    {16, 25, "013192", kHighlight},
                    {16, 40, "Lease Term in Months :  ", kNormal},
                    {16, 64, " 36", kHighlight},
                    {18, 3, "ITC Option : ", kNormal}});
  // The label of the acquisition value would start here; on a leased asset this part of row 12
  // stays empty.
  EXPECT_EQ(pc.text_at(12, 3, 20), std::string(20, ' '));
  EXPECT_EQ(rig.tone_count(75, 10), 1);
  EXPECT_EQ(rig.tone_count(400, 5), 2);
}

// The label depends on the depreciation method and the flag together: the flag "Y" under method
// "S" is the old bonus, and "A" under "Z" is listed property. The flag itself is shown as stored
// in each case.
TEST(AssetInquiry, TheFlagIsLabelledByWhatItSays) {
  struct Case {
    const char* method;
    const char* flag;
    const char* label;
  };
  const Case cases[] = {
      {"S", "Y", "20% Bonus : "},  // a salvage method: the old bonus
      {"Z", "A", "   Listed : "},  // a Section 179 method: listed property
      {"Z", "B", "Spec Allow: "},  // the special allowance by date
      {"H", "6", "Spec Allow: "},  // at 60 per cent
      {"Z", "F", "Spec Allow: "},  // at 100 per cent
      {"Z", "C", "Spec Allow: "},  // a car with the allowance
  };
  for (const Case& c : cases) {
    UtilityRig rig;
    // The IRS book is the only one kept, so the labels read below are certain to be those of the
    // book whose fields were set.
    rig.company.set_text(cf::book_kept, "YNNNN");
    rig.assets.push_back(
        drill_press()
            .book(records::BookNumber::kIrs,
                  records::testing::BookFields().method(c.method).listed_or_bonus(c.flag))
            .build());
    rig.write_files();
    rig.run_out("{F1}100{Enter}");
    // The labels are all twelve characters wide, blanks included, so the flag stays at column 54 =
    // 42 + 12 whichever label is chosen.
    EXPECT_EQ(rig.pc().text_at(14, 42, 12), c.label) << c.method << " " << c.flag;
    EXPECT_EQ(rig.pc().text_at(14, 54, 1), c.flag) << c.method << " " << c.flag;
  }
}

TEST(AssetInquiry, WithOnlyTheIrsBookKeptEnterSoundsAndNoReturnLegendShows) {
  UtilityRig rig;
  rig.company.set_text(cf::book_kept, "YNNNN");
  rig.assets.push_back(drill_press().build());
  rig.write_files();
  // The first Enter ends the entry and the second asks for more books. As there are none, it gives
  // the tone for having reached the end and the IRS heading stays.
  rig.run_out("{F1}100{Enter}{Enter}");
  EXPECT_TRUE(rig.sounded(600, 5));
  // RETURN and its text take 23 characters, columns 57 to 79. The rest of the legend must stay,
  // hence the check of F10 below.
  EXPECT_EQ(rig.pc().text_at(25, 57, 23), std::string(23, ' '));
  EXPECT_EQ(rig.pc().text_at(25, 39, 3), "F10");
  EXPECT_EQ(rig.pc().text_at(10, 47, 32), "       I R S    B O O K S       ");
}

TEST(AssetInquiry, EnterShowsTheKeptBooksInTurnWithoutWrappingRound) {
  UtilityRig rig;
  // Books 1, 3 and 5 are kept, so each Enter has a gap to pass over. Their costs of 1000, 3000 and
  // 5000 show which book's values are on the screen.
  rig.company.set_text(cf::book_kept, "YNYNY");
  rig.company.set_text(cf::book_5_name, "LEASING");
  rig.assets.push_back(drill_press().build());
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F1}100{Enter}{Enter}");
  pc.then([&] {
    // State: 10 + 13 = 23 characters, from 47 + (33 - 23) / 2 = 52.
    expect_texts(pc, {{10, 52, " S T A T E   B O O K S ", kHighlight},
                      {12, 3, "Acquired Value : $ ", kNormal},
                      {12, 25, "    3000.00", kHighlight},
                      {14, 35, "Mths", kNormal},
                      {14, 42, "20% Bonus : ", kNormal},
                      {14, 58, "Salv Val : $ ", kNormal},
                      {14, 71, "       0", kHighlight},
                      {16, 47, "     300.00", kHighlight},
                      {25, 57, "RETURN", kHighlight}});
    // The centred state heading starts five columns after the IRS one, so the old beginning must
    // have been wiped.
    EXPECT_EQ(pc.text_at(10, 47, 5), "     ");
  });
  pc.keys("{Enter}");
  pc.then([&] {
    // A seven-letter name: 14 + 13 = 27 characters, centred from column 50.
    expect_texts(pc, {{10, 50, " L E A S I N G   B O O K S ", kHighlight},
                      {12, 25, "    5000.00", kHighlight},
                      {25, 57, std::string(23, ' '), kNormal}});
    // Arriving at the last book makes no sound; the missing RETURN legend is the only sign of it.
    EXPECT_EQ(rig.tone_count(600, 5), 0);
  });
  // Two more Enters give two tones and leave the last book on the screen, so the end is not a
  // single stop before starting over.
  pc.keys("{Enter}{Enter}");
  pc.then([&] {
    EXPECT_EQ(rig.tone_count(600, 5), 2);
    EXPECT_EQ(pc.text_at(10, 50, 14), " L E A S I N G");
  });
  // A book chosen by Alt need not be the next one. Alt2 names a book that is not kept and is
  // refused with another tone than the one at the end of the list; Alt1 goes straight from book 5
  // back to the first, and RETURN is offered again.
  rig.run_out("{Alt2}{Alt1}");
  EXPECT_EQ(rig.tone_count(400, 5), 1);  // internal is not kept
  expect_texts(pc, {{10, 47, "       I R S    B O O K S       ", kHighlight},
                    {12, 3, "Acquisition Value : $ ", kNormal},
                    {12, 25, "    1000.00", kHighlight},
                    {14, 34, "Mths", kNormal},
                    {25, 57, "RETURN", kHighlight}});
}

// With no book kept there is no heading and no book cost, yet the labels are still drawn and the
// IRS salvage value is filled in. This odd mixture is the expected screen, so a change that hides
// the value or the labels fails here.
TEST(AssetInquiry, WithNoBookKeptOnlyTheLabelsAndTheIrsSalvageShow) {
  UtilityRig rig;
  rig.company.set_text(cf::book_kept, "NNNNN");
  records::AssetRecords a = drill_press().build();
  // The amount differs from the 0 that an untouched asset shows, so the 250 on the screen can only
  // come from this field.
  a.first.book_block(records::BookNumber::kIrs).set_sec179_or_salvage(250);
  rig.assets.push_back(a);
  rig.write_files();
  rig.run_out("{F1}100{Enter}{Enter}");
  expect_texts(rig.pc(), {{10, 47, std::string(32, ' '), kNormal},
                          {12, 3, "Acquisition Value : $ ", kNormal},
                          {14, 58, "Salv Val : $ ", kNormal},
                          {14, 71, "     250", kHighlight},
                          {16, 3, "YTD Dep : $ ", kNormal},
                          {25, 57, std::string(23, ' '), kNormal}});
  // The eleven columns of the acquisition value stay blank beside their label.
  EXPECT_EQ(rig.pc().text_at(12, 25, 11), std::string(11, ' '));
  EXPECT_TRUE(rig.sounded(600, 5));
}

// The inquiry repeats its own read, whereas the inactivation gives up after a failed one and goes
// on as an inquiry. The fault is put on MASTER2, so the asset's first record has no error of its
// own.
TEST(AssetInquiry, AFailedReadIsMadeAgainAfterTheKey) {
  UtilityRig rig;
  add_assets(rig, 100, "AA");
  rig.write_files();
  auto& pc = rig.pc();
  pc.fail(platform::Fault{"MASTER2.VLD", platform::FileOperation::kRead, 1, 72, false});
  pc.keys("{F1}100{Enter}");
  pc.then([&] {
    expect_texts(pc, {{9, 25, "909 - B A D   D I S K E T T E", kWarning},
                      {14, 28, "Diskette Cannot Be Used", kNormal}});
  });
  // Any key answers, F10 too: it does not also step to the next asset.
  rig.run_out("{F10}");
  EXPECT_EQ(shown_asset_number(rig), "00100");
  EXPECT_EQ(rig.last_step(), 9);
}

}  // namespace
}  // namespace veldar::utilities
