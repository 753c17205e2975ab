#include "outputs/table_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "outputs/table_reader_test_support.h"

namespace veldar::outputs {
namespace {

struct SerialCase {
  double serial;
  bool date_1904;
  Date date;
};

class DateOfSerialTest : public testing::TestWithParam<SerialCase> {};

TEST_P(DateOfSerialTest, GivesTheCalendarDate) {
  EXPECT_EQ(date_of_serial(GetParam().serial, GetParam().date_1904), GetParam().date);
}

// The 1900 system: day 1 is 1 January 1900; January has 31 days, so day 59
// is 28 February and day 61, after the 29 February that never was, 1 March.
// From 1 March 1900 the days count from 30 December 1899: 2 January 1900
// is day 2 in that count, 1900-1904 are 4 * 365 days (1900 no leap year)
// and every later four years 1461, so:
//   1 January 2000 = 2 + 100 * 365 + 24 leap days (1904 ... 1996) = 36526;
//   15 January 2005 = 2 + 105 * 365 + 26 (1904 ... 2004) + 14 = 38367;
//   1 July 1989 = 2 + 89 * 365 + 22 (1904 ... 1988) + 181 (January to June) = 32690;
//   29 February 2004 = 38353 (1 January 2005) - 366 + 31 + 28 = 38046.
// The 1904 system counts from 1 January 1904, 1462 days later than the 1900
// count: 15 January 2005 is 38367 - 1462 = 36905; day 366 is 1 January 1905.
INSTANTIATE_TEST_SUITE_P(
    Serials, DateOfSerialTest,
    testing::Values(SerialCase{1, false, {1900, 1, 1}}, SerialCase{31, false, {1900, 1, 31}},
                    SerialCase{32, false, {1900, 2, 1}}, SerialCase{59, false, {1900, 2, 28}},
                    SerialCase{61, false, {1900, 3, 1}}, SerialCase{36526, false, {2000, 1, 1}},
                    SerialCase{38367, false, {2005, 1, 15}}, SerialCase{32690, false, {1989, 7, 1}},
                    SerialCase{38046, false, {2004, 2, 29}},
                    // A time of day: 6 p.m. is three quarters of the day.
                    SerialCase{38367.75, false, {2005, 1, 15}},
                    SerialCase{2958465, false, {9999, 12, 31}}, SerialCase{0, true, {1904, 1, 1}},
                    SerialCase{1, true, {1904, 1, 2}}, SerialCase{366, true, {1905, 1, 1}},
                    SerialCase{36905, true, {2005, 1, 15}},
                    SerialCase{2958465 - 1462, true, {9999, 12, 31}}));

struct SerialFault {
  double serial;
  bool date_1904;
  std::string message;
};

class DateOfSerialFaultTest : public testing::TestWithParam<SerialFault> {};

TEST_P(DateOfSerialFaultTest, Raises) {
  try {
    date_of_serial(GetParam().serial, GetParam().date_1904);
    FAIL() << "a date of " << GetParam().serial;
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Serials, DateOfSerialFaultTest,
    testing::Values(
        SerialFault{60, false, "the day number 60 is 29 February 1900, a day that never was"},
        SerialFault{60.5, false, "the day number 60 is 29 February 1900, a day that never was"},
        // Day 0 of the 1900 system is the "0 January 1900" spreadsheets show.
        SerialFault{0, false, "the day number 0 is not a date from 1900 to 9999"},
        SerialFault{0.5, false, "the day number 0.5 is not a date from 1900 to 9999"},
        SerialFault{-1, true, "the day number -1 is not a date from 1904 to 9999"},
        SerialFault{2958466, false, "the day number 2958466 is not a date from 1900 to 9999"},
        SerialFault{2958465 - 1461, true, "the day number 2957004 is not a date from 1904 to 9999"},
        SerialFault{std::numeric_limits<double>::quiet_NaN(), false,
                    "the day number nan is not a date from 1900 to 9999"}));

}  // namespace
}  // namespace veldar::outputs
