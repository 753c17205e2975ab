#include "quarterly/fiscal_year.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "quarterly/quarter_sums.h"

namespace veldar::quarterly {
namespace {

TEST(TypedFiscalYear, ReadsTheTwoCharactersThroughTheCenturyWindow) {
  struct Case {
    const char* typed;
    int pivot;
    std::optional<int> year;
  };
  const Case cases[] = {
      {"86", 50, 1986},
      {"87", 50, 1987},
      {"00", 50, 2000},
      {"05", 50, 2005},
      {"49", 50, 2049},
      {"50", 50, 1950},
      {"19", 20, 2019},
      {"20", 20, 1920},
      // VAL's reading: leading blanks skipped, reading stops at a letter.
      {" 7", 50, 2007},
      {"8x", 50, 2008},
      {"0 ", 50, 2000},
      {"+7", 50, 2007},
      // No year: message 201.
      {"  ", 50, std::nullopt},
      {"AB", 50, std::nullopt},
      {"-5", 50, std::nullopt},
      {".5", 50, std::nullopt},
      {"x9", 50, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typed_fiscal_year(c.typed, records::CenturyWindow(c.pivot)), c.year)
        << "\"" << c.typed << "\" under pivot " << c.pivot;
  }
}

// The quarter an acquisition date falls in, for a year typed as the user
// types it and a fiscal year-end month.
int quarter_for(const char* typed_year, int year_end_month, double acquisition_date) {
  const records::CenturyWindow years;
  const int year = typed_fiscal_year(typed_year, years).value();
  const std::optional<int> month = acquisition_month_index(acquisition_date, years);
  return month ? quarter_of(quarter_ends(year, year_end_month), *month) : 0;
}

TEST(QuarterOf, CalendarYear87CountsJanuaryToDecember87) {
  struct Case {
    double date;
    int quarter;
  };
  const Case cases[] = {
      {123186, 0},  // the previous fiscal year
      {10187, 1},  {33187, 1},  {40187, 2},  {63087, 2}, {70187, 3},
      {93087, 3},  {100187, 4}, {123187, 4}, {10188, 0},  // the next one
  };
  for (const Case& c : cases) EXPECT_EQ(quarter_for("87", 12, c.date), c.quarter) << c.date;
}

TEST(QuarterOf, JuneYearEnd87RunsFromJuly86ToJune87) {
  struct Case {
    double date;
    int quarter;
  };
  const Case cases[] = {
      {63086, 0}, {70186, 1}, {93086, 1}, {100186, 2}, {123186, 2},
      {10187, 3}, {33187, 3}, {40187, 4}, {63087, 4},  {70187, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(quarter_for("87", 6, c.date), c.quarter) << c.date;
}

TEST(QuarterOf, TheQuarterlyReportForYear00) {
  struct Case {
    int year_end_month;
    double date;
    int quarter;
  };
  const Case cases[] = {
      // Year-end 12: 1/00 to 12/00.
      {12, 123199, 0},
      {12, 10100, 1},
      {12, 33100, 1},
      {12, 100100, 4},
      {12, 123100, 4},
      {12, 10101, 0},
      // Year-end 6: 7/99 to 6/00, across the century.
      {6, 63099, 0},
      {6, 70199, 1},
      {6, 120199, 2},
      {6, 10100, 3},
      {6, 63000, 4},
      {6, 70100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarter_for("00", c.year_end_month, c.date), c.quarter)
        << "year-end " << c.year_end_month << ", " << c.date;
  }
}

TEST(QuarterEnds, EveryYearEndMonthEndsItsQuartersThreeMonthsApart) {
  // Worked from the boundary rules for fiscal year 1987: quarter 1 ends at
  // E - 9 of 1987, or E + 3 of 1986 when E <= 9; quarter 2 at E - 6, or E + 6
  // of 1986 when E <= 6; quarter 3 at E - 3, or E + 9 of 1986 when E <= 3.
  struct YearMonth {
    int year;
    int month;
  };
  struct Case {
    int year_end_month;
    YearMonth previous, q1, q2, q3, q4;
  };
  const Case cases[] = {
      {1, {1986, 1}, {1986, 4}, {1986, 7}, {1986, 10}, {1987, 1}},
      {3, {1986, 3}, {1986, 6}, {1986, 9}, {1986, 12}, {1987, 3}},
      {4, {1986, 4}, {1986, 7}, {1986, 10}, {1987, 1}, {1987, 4}},
      {7, {1986, 7}, {1986, 10}, {1987, 1}, {1987, 4}, {1987, 7}},
      {9, {1986, 9}, {1986, 12}, {1987, 3}, {1987, 6}, {1987, 9}},
      {10, {1986, 10}, {1987, 1}, {1987, 4}, {1987, 7}, {1987, 10}},
      {12, {1986, 12}, {1987, 3}, {1987, 6}, {1987, 9}, {1987, 12}},
  };
  auto index = [](YearMonth m) { return 12 * m.year + m.month; };
  for (const Case& c : cases) {
    const QuarterEnds ends = quarter_ends(1987, c.year_end_month);
    EXPECT_EQ(ends.previous_year_end, index(c.previous)) << c.year_end_month;
    EXPECT_EQ(ends.end, (std::array<int, 4>{index(c.q1), index(c.q2), index(c.q3), index(c.q4)}))
        << c.year_end_month;
  }
}

TEST(QuarterOf, ADateOfNothingLiesInNoYear) {
  // 0 would read as month 0 of 2000, the month index of December 1999: in the
  // second quarter of a June year ending in 2000 were it not "no date".
  EXPECT_EQ(quarter_for("00", 6, 0), 0);
  EXPECT_EQ(acquisition_month_index(0, records::CenturyWindow()), std::nullopt);
}

TEST(QuarterOf, ADateOfMoreThanSixDigitsLiesInNoYear) {
  // Only a damaged record holds one. 1000080 would split into month 100 of
  // 1980, the month index of April 1988; 1e20 into a month beyond any integer.
  for (double date : {1000080.0, 99999999.0, 1e20, 1.7e38, -50187.0}) {
    EXPECT_EQ(acquisition_month_index(date, records::CenturyWindow()), std::nullopt) << date;
    EXPECT_EQ(quarter_for("88", 12, date), 0) << date;
  }
  EXPECT_EQ(quarter_for("88", 12, 123188), 4) << "six digits are a date";
}

}  // namespace
}  // namespace veldar::quarterly
