/*
 * Checks the century window at its edges: years on both sides of several pivots, the round trip
 * through two stored digits, out-of-range input, ordering from 1999 into 2000, and typed years.
 */
#include "common/records/years.h"

#include <gtest/gtest.h>

namespace veldar::records {
namespace {

TEST(CenturyWindowTest, ReadsTwoDigitYearsAroundThePivot) {
  struct Case {
    int pivot, stored, full;
  };
  for (const Case& c : {Case{50, 0, 2000}, Case{50, 5, 2005}, Case{50, 49, 2049},
                        Case{50, 50, 1950}, Case{50, 86, 1986}, Case{50, 99, 1999},
                        // A pivot of 20 is the old as-of reading: 00-19 are 20YY.
                        Case{20, 19, 2019}, Case{20, 20, 1920}, Case{20, 89, 1989},
                        // Pivot 0: every year is 19YY.
                        Case{0, 0, 1900}, Case{0, 26, 1926}}) {
    EXPECT_EQ(CenturyWindow(c.pivot).full_year(c.stored), c.full)
        << "pivot " << c.pivot << ", year " << c.stored;
  }
}

TEST(CenturyWindowTest, WritesYearModHundredAndReadsItBack) {
  const CenturyWindow w(50);
  // The window spans exactly 100 years, so each two-digit year occurs in it once and the round
  // trip has one answer: 1999 is stored as 99, 2000 as 0.
  for (int year = w.first_year(); year <= w.last_year(); ++year) {
    EXPECT_EQ(w.full_year(CenturyWindow::two_digit_year(year)), year);
  }
  EXPECT_EQ(w.first_year(), 1950);
  EXPECT_EQ(w.last_year(), 2049);
}

TEST(CenturyWindowTest, DamagedYearsStillReadAsYearsOfTheWindow) {
  const CenturyWindow w;
  EXPECT_EQ(w.full_year(105), 2005);
  // -1 % 100 is -1 in C++; adding 100 gives 99, which is not below the pivot, hence 1999.
  EXPECT_EQ(w.full_year(-1), 1999);
  EXPECT_EQ(CenturyWindow(150).pivot(), 99);
  EXPECT_EQ(CenturyWindow(-3).pivot(), 0);
}

TEST(CenturyWindowTest, MonthsAndDatesCompareAcrossTheCentury) {
  const CenturyWindow w;
  // December 1999 comes before January 2000.
  EXPECT_LT(w.month_index(99, 12), w.month_index(0, 1));
  // 12 x 2000 + 1 = 24001 against 12 x 1999 + 12 = 24000.
  EXPECT_EQ(w.month_index(0, 1) - w.month_index(99, 12), 1);
  // 10100 is 01/01/00 without its leading zero; the keys compared are 19991231 and 20000101.
  EXPECT_LT(w.full_date_key(123199), w.full_date_key(10100));
  EXPECT_EQ(w.full_date_key(62384), 19840623);
  EXPECT_EQ(w.full_date_key(0), 0);
}

TEST(CenturyWindowTest, TypedYears) {
  const CenturyWindow w(50);
  EXPECT_EQ(w.typed_year(26, 2), 2026);
  EXPECT_EQ(w.typed_year(2026, 4), 2026);
  EXPECT_EQ(w.typed_year(1950, 4), 1950);
  // 1949 and 2050 each lie one year outside the window 1950-2049.
  EXPECT_EQ(w.typed_year(1949, 4), std::nullopt);
  EXPECT_EQ(w.typed_year(2050, 4), std::nullopt);
  EXPECT_EQ(w.typed_year(100, 2), std::nullopt);
}

}  // namespace
}  // namespace veldar::records
