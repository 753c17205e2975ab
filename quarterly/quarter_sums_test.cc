/*
 * Checks how QuarterSums assigns an asset's cost to a fiscal quarter. Each case describes an
 * Asset, record_of turns it into a blank master record with only the needed fields filled, and add
 * returns the quarter from 1 to 4, or 0 when the asset is not counted. The sums in cost are
 * indexed from 0, so quarter 2 is cost[1].
 */
#include "quarterly/quarter_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/records/fields.h"

namespace veldar::quarterly {
namespace {

struct Asset {
  double acquisition_date;
  double irs_cost;
  std::string property_type = "P";
  std::string status = "A";
  double disposal_date = 0;
};

records::MasterRecord1 record_of(const Asset& a) {
  records::MasterRecord1 r = records::MasterRecord1::blank();
  r.set_acquisition_date(a.acquisition_date);
  r.set_property_type(a.property_type);
  r.set_status(a.status);
  r.set_disposal_date(a.disposal_date);
  records::set_double(r.bytes(), 61, a.irs_cost);  // IRS book_cost
  records::set_double(r.bytes(), 69, 777);         // the internal books' cost: not read
  return r;
}

// Fiscal year 1987 ending in December.
const QuarterEnds kCalendar87 = quarter_ends(1987, 12);

TEST(QuarterSums, AddsTheIrsCostToTheQuarterOfTheAcquisitionMonth) {
  QuarterSums sums;
  const records::CenturyWindow years;
  // Dates are numbers of the form MMDDYY without a leading zero: 11587 is January 15, 87, which
  // falls in quarter 1 when the year ends in December.
  EXPECT_EQ(sums.add(record_of({11587, 10000}), kCalendar87, years), 1);
  EXPECT_EQ(sums.add(record_of({33187, 2500.5}), kCalendar87, years), 1);
  EXPECT_EQ(sums.add(record_of({63087, 12345.67}), kCalendar87, years), 2);
  EXPECT_EQ(sums.add(record_of({120187, 20000}), kCalendar87, years), 4);
  EXPECT_EQ(sums.add(record_of({120186, 99999}), kCalendar87, years), 0);  // the year before
  EXPECT_EQ(sums.cost, (std::array<double, 4>{12500.5, 12345.67, 0, 20000}));
  EXPECT_DOUBLE_EQ(sums.total(), 44846.17);
}

TEST(QuarterSums, LeavesOutSixPropertyTypesAndNothingElse) {
  const records::CenturyWindow years;
  for (const char* type : {"H", "R", "A", "I", "T", "L"}) {
    // Fresh sums for each type, so a nonzero total points to that type alone.
    QuarterSums sums;
    EXPECT_EQ(sums.add(record_of({50187, 100, type}), kCalendar87, years), 0) << type;
    EXPECT_EQ(sums.total(), 0) << type;
  }
  // Lower-case r is counted although R is not: the comparison is case-sensitive.
  for (const char* type : {"P", " ", "r", "X"}) {
    QuarterSums sums;
    EXPECT_EQ(sums.add(record_of({50187, 100, type}), kCalendar87, years), 2) << "'" << type << "'";
  }
  // Inactive and disposed assets count like the others.
  QuarterSums sums;
  sums.add(record_of({50187, 100, "P", "I"}), kCalendar87, years);
  sums.add(record_of({50187, 50, "P", "A", 63087}), kCalendar87, years);
  EXPECT_EQ(sums.cost[1], 150);
}

}  // namespace
}  // namespace veldar::quarterly
