#include "disposal/compute/holding.h"

#include <gtest/gtest.h>

namespace veldar::disposal::compute {
namespace {

const records::CenturyWindow kYears;  // pivot 50

// Day numbers worked from the rule: full year x 365 + days of the months
// before (31, 28, 31, ...) + day.
TEST(DayNumber, YearsOf365DaysAndTheMonthsBefore) {
  struct Case {
    long date;
    long expected;
  } const cases[] = {
      {31584, 1984L * 365 + 59 + 15},    // March: January and February before
      {10179, 1979L * 365 + 1},          // January: no month before
      {123199, 1999L * 365 + 334 + 31},  // December: the other eleven months before
      {10101, 2001L * 365 + 1},          // 01 reads as 2001 under pivot 50
      {0, 0},                            // no date
  };
  for (const Case& c : cases) EXPECT_EQ(day_number(c.date, kYears), c.expected) << c.date;
}

TEST(YearsHeld, WholeYearsOf365Days) {
  struct Case {
    long acquired;
    long disposed;
    int expected;
  } const cases[] = {
      {31584, 31584, 0},  // the same day
      {31584, 31486, 1},  // 729 days: one day short of two years
      {31584, 31586, 2},  // 730 days
      {10179, 60183, 4},  // 1611 days
      // February 31 is a date the field accepts; it counts past March 1.
      {23190, 30190, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(years_held(c.acquired, c.disposed, kYears), c.expected)
        << c.acquired << " " << c.disposed;
  }
}

// A disposal in 2001 of an asset acquired in 1999: 15 June 1999 to 1 July
// 2001 is 746 days, two whole years. Read as two-digit years the same dates
// would lie 98 years apart the wrong way.
TEST(YearsHeld, ADisposalIn2001OfAnAssetAcquiredIn1999) {
  EXPECT_EQ(day_number(70101, kYears) - day_number(61599, kYears), 746);
  EXPECT_EQ(years_held(61599, 70101, kYears), 2);
  // Under a pivot of 0 every year reads as 19YY: 01 is 1901, before 1999.
  EXPECT_EQ(years_held(61599, 70101, records::CenturyWindow(0)), -98);
}

TEST(DateNumber, StoredDatesAsWholeNumbers) {
  EXPECT_EQ(date_number(31584.0), 31584);
  EXPECT_EQ(date_number(0.0), 0);
  EXPECT_EQ(date_number(0.5), 0);  // below 1 counts as no date
  EXPECT_EQ(date_number(-12.0), 0);
}

}  // namespace
}  // namespace veldar::disposal::compute
