// Method "Z" against IRS Publication 946: Table A-1 (half-year convention)
// and Tables A-2 to A-5 (mid-quarter convention, placed in service in the
// first to fourth quarter), projected on a cost of 10,000.00.
//
// How near a projected total must come to the running sum of a table's
// percentages: the tables print each year's share rounded to 0.01 % (0.001 %
// for 20 years), and the years are made to add up to 100 % (Table A-3's 7
// years to 99.99 %, its first year printed 17.85 where 2/7 x 5/8 is 17.857),
// so the running sums stay near the exact shares of the declining balance
// and its switch to straight line. Worked in exact fractions for each table
// below, the farthest is Table A-3's 7 years after year 4: the printed
// 17.85 + 23.47 + 16.76 + 11.97 = 70.05 % against the exact
// 10/56 + 92/392 + 460/2744 + 2300/19208 = 70.064556 %, 1.4556 on 10,000.00
// (Table A-1's 15 years after year 5 comes next, 0.95). The projection keeps
// its totals in cents, half a cent at most from the exact ones: a total is
// within 1.4556 + 0.005 < 1.461 of the table's running sum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projection/compute/projection_test_support.h"

namespace veldar::projection::compute {
namespace {

using testing::one_book_asset;
using testing::project_first;
using testing::settings;

struct PublishedTable {
  const char* name;
  int life;
  bool mid_quarter;
  float acquired;  // F = 12: January, April, July or October picks the quarter
  std::vector<double> percent;
};

void PrintTo(const PublishedTable& c, std::ostream* os) { *os << c.name; }

class PublishedRecovery : public ::testing::TestWithParam<PublishedTable> {};

// On 10,000.00; worked above.
constexpr double kFarthestFromTheTables = 1.461;

TEST_P(PublishedRecovery, CumulativeTotalsFollowTheTable) {
  const PublishedTable& t = GetParam();
  const double cost = 10000;
  const auto result = project_first(one_book_asset('Z', t.life, cost, t.acquired),
                                    settings(12, false, t.mid_quarter));
  ASSERT_TRUE(result.has_value());
  double cumulative = 0;
  for (std::size_t i = 0; i < t.percent.size(); ++i) {
    cumulative += t.percent[i];
    const int year = static_cast<int>(i) + 1;
    EXPECT_NEAR(result->total(year), cumulative * cost / 100, kFarthestFromTheTables)
        << "year " << year;
  }
  EXPECT_DOUBLE_EQ(result->total(static_cast<int>(t.percent.size())), cost);
  EXPECT_EQ(result->last_year(), static_cast<int>(t.percent.size()));
}

// The rows as the tables print them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pub946, PublishedRecovery,
    ::testing::Values(
        PublishedTable{"a1_3", 3, false, 10188, {33.33, 44.45, 14.81, 7.41}},
        PublishedTable{"a1_5", 5, false, 10188, {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
        PublishedTable{"a1_7", 7, false, 10188,
                       {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
        PublishedTable{"a1_10", 10, false, 10188,
                       {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}},
        PublishedTable{"a1_15", 15, false, 10188,
                       {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90,
                        5.91, 5.90, 5.91, 2.95}},
        PublishedTable{"a1_20", 20, false, 10188,
                       {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461,
                        4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461,
                        2.231}},
        PublishedTable{"a2_3", 3, true, 10188, {58.33, 27.78, 12.35, 1.54}},
        PublishedTable{"a2_5", 5, true, 10188, {35.00, 26.00, 15.60, 11.01, 11.01, 1.38}},
        PublishedTable{"a2_7", 7, true, 10188,
                       {25.00, 21.43, 15.31, 10.93, 8.75, 8.74, 8.75, 1.09}},
        PublishedTable{"a3_3", 3, true, 40188, {41.67, 38.89, 14.14, 5.30}},
        PublishedTable{"a3_5", 5, true, 40188, {25.00, 30.00, 18.00, 11.37, 11.37, 4.26}},
        PublishedTable{"a3_7", 7, true, 40188,
                       {17.85, 23.47, 16.76, 11.97, 8.87, 8.87, 8.87, 3.33}},
        PublishedTable{"a4_3", 3, true, 70188, {25.00, 50.00, 16.67, 8.33}},
        PublishedTable{"a4_5", 5, true, 70188, {15.00, 34.00, 20.40, 12.24, 11.30, 7.06}},
        PublishedTable{"a4_7", 7, true, 70188,
                       {10.71, 25.51, 18.22, 13.02, 9.30, 8.85, 8.86, 5.53}},
        PublishedTable{"a5_3", 3, true, 100188, {8.33, 61.11, 20.37, 10.19}},
        PublishedTable{"a5_5", 5, true, 100188, {5.00, 38.00, 22.80, 13.68, 10.94, 9.58}},
        PublishedTable{"a5_7", 7, true, 100188,
                       {3.57, 27.55, 19.68, 14.06, 10.04, 8.73, 8.73, 7.64}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace veldar::projection::compute
