#include "projection/compute/listed_years.h"

#include <gtest/gtest.h>

#include <vector>

namespace veldar::projection::compute {
namespace {

BookProjection with_totals(std::vector<double> totals) {
  BookProjection book;
  for (std::size_t i = 0; i < totals.size(); ++i) book.totals[i + 1] = totals[i];
  return book;
}

TEST(ListedYears, RowsUpToTheFirstYearWithoutATotal) {
  const ListedYears listed = listed_years({with_totals({100, 200, 300}),
                                           with_totals({50, 60, 70, 80, 90})});
  EXPECT_EQ(listed.rows, 5);
  EXPECT_EQ(listed.last_shown[0], 3);
  EXPECT_EQ(listed.last_shown[1], 5);
}

TEST(ListedYears, YearOneAlwaysShown) {
  // Totals of 0 until year 8 (an "A" asset of a life without a table): only
  // the year-1 row is listed.
  const ListedYears listed = listed_years({with_totals({0, 0, 0, 0, 0, 0, 0, 1000})});
  EXPECT_EQ(listed.rows, 1);
  EXPECT_EQ(listed.last_shown[0], 1);
}

TEST(ListedYears, NoBookNoRows) { EXPECT_EQ(listed_years({}).rows, 0); }

TEST(ListedYears, BelowTenCentsIsNotShown) {
  const ListedYears listed = listed_years({with_totals({100, 0.09, 300})});
  EXPECT_EQ(listed.rows, 1);
}

TEST(ListedYears, LaterBookKeepsRowsGoing) {
  // Book 1 ends in year 2; the third slot's book goes on to year 4; a book
  // with totals 0 sits between them.
  const ListedYears listed = listed_years({with_totals({100, 200}), with_totals({}),
                                           with_totals({10, 20, 30, 40})});
  EXPECT_EQ(listed.rows, 4);
  EXPECT_EQ(listed.last_shown[0], 2);
  EXPECT_EQ(listed.last_shown[1], 1);
  EXPECT_EQ(listed.last_shown[2], 4);
}

}  // namespace
}  // namespace veldar::projection::compute
