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

TEST(ListedYears, TheEmptyCellCountCarriesIntoTheNextRow) {
  // Slot 1 has totals through year 7, slot 2 none (method "N"), slot 3 only
  // in year 8. Year 7 counts its empty cells of slots 2-4 (the count reaches
  // 4 at slot 5); year 8's empty slot 1 raises it to 5, so the listing ends
  // at slot 2, before slot 3's total: year 8 is not listed, although a book
  // has a total there.
  const ListedYears listed = listed_years({with_totals({1, 2, 3, 4, 5, 6, 7}), with_totals({}),
                                           with_totals({0, 0, 0, 0, 0, 0, 0, 1000})});
  EXPECT_EQ(listed.rows, 7);
  EXPECT_EQ(listed.last_shown[2], 1);
}

}  // namespace
}  // namespace veldar::projection::compute
