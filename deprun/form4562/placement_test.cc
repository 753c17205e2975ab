#include "deprun/form4562/placement.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::deprun::form4562 {
namespace {

struct PlacementCase {
  const char* name;
  AssetFacts facts;
  int fiscal_year;
  std::string line;        // line_name()
  std::string convention;  // convention()
  std::string_view reason = {};
};

AssetFacts facts(char method, int years, int months, char type = 'P', bool in_year = true,
                 int acquired = 2024, char flag = ' ', bool mid_quarter = false) {
  AssetFacts f;
  f.method = method;
  f.life_years = years;
  f.life_months = months;
  f.property_type = type;
  f.in_year = in_year;
  f.acquired_year = acquired;
  f.flag = flag;
  f.mid_quarter = mid_quarter;
  return f;
}

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, GoesToItsLine) {
  const PlacementCase& c = GetParam();
  const Placement p = place(c.facts, year_law(c.fiscal_year, 12));
  EXPECT_EQ(line_name(p), c.line);
  EXPECT_EQ(convention(c.facts, p), c.convention);
  EXPECT_EQ(p.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, PlacementTest,
    testing::Values(
        // MACRS of the year by its class; mid-quarter where the asset is marked.
        PlacementCase{"Z3", facts('Z', 3, 0), 2024, "19a", "HY"},
        PlacementCase{"Z5MidQuarter", facts('Z', 5, 0, 'P', true, 2024, ' ', true), 2024, "19b",
                      "MQ"},
        PlacementCase{"Z7", facts('Z', 7, 0), 2024, "19c", "HY"},
        PlacementCase{"Z10", facts('Z', 10, 0), 2024, "19d", "HY"},
        PlacementCase{"Z15", facts('Z', 15, 0), 2024, "19e", "HY"},
        PlacementCase{"Z20", facts('Z', 20, 0), 2024, "19f", "HY"},
        PlacementCase{"Z25", facts('Z', 25, 0), 2024, "19g", "HY"},
        PlacementCase{"Residential", facts('Z', 27, 6, 'R'), 2024, "19h", "MM"},
        PlacementCase{"Nonresidential", facts('Z', 39, 0, 'R'), 2024, "19i", "MM"},
        // The form has no 31.5-year line; a building of an earlier year is on 17.
        PlacementCase{"ThirtyOneAndAHalfOfTheYear", facts('Z', 31, 6, 'R', true, 1990), 1990,
                      "none", "", texts::kThirtyOneAndAHalf},
        PlacementCase{"ThirtyOneAndAHalfOfEarlier", facts('Z', 31, 6, 'R', false, 1990), 2005, "17",
                      ""},
        // Classes the law of the year did not have.
        PlacementCase{"ThirtyNineIn1990", facts('Z', 39, 0, 'R', true, 1990), 1990, "none", "",
                      texts::kClassNotInLaw},
        PlacementCase{"TwentyFiveIn1995", facts('Z', 25, 0, 'P', true, 1995), 1995, "none", "",
                      texts::kClassNotInLaw},
        PlacementCase{"MacrsIn1986", facts('Z', 5, 0, 'P', true, 1986), 1986, "none", "",
                      texts::kMacrsNotInLaw},
        // Earlier years' MACRS, ADS included.
        PlacementCase{"Z5Earlier", facts('Z', 5, 0, 'P', false, 2020), 2024, "17", ""},
        PlacementCase{"VEarlier", facts('V', 12, 0, 'P', false, 2020), 2024, "17", ""},
        // "L" after 1986 is "Z" at 200 %: only its 200 % classes have a line.
        PlacementCase{"L5", facts('L', 5, 0), 2024, "19b", "HY"},
        PlacementCase{"L15", facts('L', 15, 0), 2024, "none", "", texts::kNoClassForLife},
        // ADS by its life: 12, 30 (from 2018, before it the class life), 40, else class life.
        PlacementCase{"V12", facts('V', 12, 0), 2024, "20b", "HY"},
        PlacementCase{"V30", facts('V', 30, 0, 'R'), 2024, "20c", "MM"},
        PlacementCase{"V30In2017", facts('V', 30, 0, 'R', true, 2017), 2017, "20a", "MM"},
        PlacementCase{"V40", facts('V', 40, 0, 'R'), 2024, "20d", "MM"},
        PlacementCase{"V9", facts('V', 9, 0, 'P', true, 2024, ' ', true), 2024, "20a", "MQ"},
        // Cars: "A" and "C" on "Z" or "L", and "L" of the cost-recovery years.
        PlacementCase{"CarA", facts('Z', 5, 0, 'P', false, 2021, 'A'), 2024, "26", "HY"},
        PlacementCase{"CarC", facts('Z', 5, 0, 'P', true, 2024, 'C'), 2024, "26", "HY"},
        PlacementCase{"LuxuryCar1985", facts('L', 3, 0, 'P', false, 1985), 1987, "26", ""},
        // Outside MACRS: line 16, whatever the year.
        PlacementCase{"Acrs", facts('A', 5, 0, 'P', false, 1985), 1987, "16", ""},
        PlacementCase{"LowIncome", facts('I', 15, 0, 'H', false, 1985), 1987, "16", ""},
        PlacementCase{"SlTables", facts('T', 5, 0), 2024, "16", ""},
        PlacementCase{"H", facts('H', 10, 0), 2024, "16", ""},
        PlacementCase{"S", facts('S', 10, 0), 2024, "16", ""},
        PlacementCase{"M", facts('M', 10, 0), 2024, "16", ""},
        PlacementCase{"C", facts('C', 10, 0), 2024, "16", ""},
        PlacementCase{"D", facts('D', 10, 0), 2024, "16", ""},
        PlacementCase{"X", facts('X', 10, 0), 2024, "16", ""},
        PlacementCase{"Y", facts('Y', 10, 0), 2024, "16", ""},
        PlacementCase{"U", facts('U', 10, 0), 2024, "16", ""},
        PlacementCase{"UserTable", facts('a', 10, 0), 2024, "16", ""},
        // The user's own amounts say nothing of a line.
        PlacementCase{"Own", facts('O', 7, 0), 2024, "none", "", texts::kOwnAmounts}),
    [](const testing::TestParamInfo<PlacementCase>& i) { return std::string(i.param.name); });

TEST(Placement, PeriodsAsTheFormWritesThem) {
  EXPECT_EQ(period_text(5, 0), "5 YRS");
  EXPECT_EQ(period_text(27, 6), "27.5 YRS");
  EXPECT_EQ(period_text(4, 3), "4.25 YRS");
}

TEST(Placement, ACarsMethodWithItsConvention) {
  EXPECT_EQ(car_method(facts('Z', 5, 0, 'P', true, 2024, 'A')), "200DB-HY");
  EXPECT_EQ(car_method(facts('Z', 5, 0, 'P', true, 2024, 'C', true)), "200DB-MQ");
  EXPECT_EQ(car_method(facts('Z', 15, 0, 'P', true, 2024, 'A')), "150DB-HY");
  // "L" after 1986 is 200 % whatever the life; before 1987 the recovery tables.
  EXPECT_EQ(car_method(facts('L', 15, 0, 'P', true, 1990)), "200DB-HY");
  EXPECT_EQ(car_method(facts('L', 3, 0, 'P', false, 1985)), "ACRS");
}

}  // namespace
}  // namespace veldar::deprun::form4562
