#include "deprun/form4562/summary.h"

#include <gtest/gtest.h>

namespace veldar::deprun::form4562 {
namespace {

AssetEntry entry(const char* number, char method, int years, int months, bool in_year, double cost,
                 double ytd) {
  AssetEntry e;
  e.asset_number = number;
  e.description = "ASSET";
  e.facts.method = method;
  e.facts.life_years = years;
  e.facts.life_months = months;
  e.facts.property_type = 'P';
  e.facts.in_year = in_year;
  e.facts.acquired_year = in_year ? 2003 : 2001;
  e.cost = cost;
  e.basis = cost;
  e.ytd = ytd;
  return e;
}

TEST(Summary, TheLimitReducedAboveTheThreshold) {
  SummaryBuilder b(year_law(2003, 12));
  AssetEntry press = entry("00001", 'Z', 7, 0, true, 450000, 0);
  press.section179 = 60000;
  press.basis = 390000;
  b.add(press);
  b.add(entry("00002", 'Z', 5, 0, true, 20000, 4000));
  const Summary s = b.finish();
  // 2003: 100,000 above 400,000. 470,000 placed in service is 70,000 above
  // the threshold, which leaves a limit of 30,000.
  EXPECT_EQ(s.line_1, 100000);
  EXPECT_EQ(s.line_2.amount, 470000);
  EXPECT_EQ(s.line_3, 400000);
  EXPECT_EQ(s.line_4, 70000);
  EXPECT_EQ(s.line_5, 30000);
  ASSERT_EQ(s.line_6.size(), 1u);
  EXPECT_EQ(s.line_6[0].elected, 60000);
  EXPECT_EQ(s.line_8, 60000);
  EXPECT_EQ(s.line_9, 30000);
  // The books took the 60,000 elected, more than line 5 allows: said, not hidden.
  EXPECT_EQ(s.line_12, 60000);
  EXPECT_TRUE(s.above_limit);
  // 60,000 + the 5-year asset's 4,000.
  EXPECT_EQ(s.line_22, 64000);
}

TEST(Summary, ALimitAtMostWhatThePropertyLeaves) {
  SummaryBuilder b(year_law(2003, 12));
  b.add(entry("00001", 'Z', 7, 0, true, 600000, 0));
  const Summary s = b.finish();
  // 200,000 above the threshold takes the whole 100,000.
  EXPECT_EQ(s.line_4, 200000);
  EXPECT_EQ(s.line_5, 0);
  EXPECT_EQ(s.line_9, 0);
  EXPECT_FALSE(s.above_limit);
}

TEST(Summary, NoLimitKnownBeforeTheTable) {
  SummaryBuilder b(year_law(1985, 12));
  AssetEntry truck = entry("00001", 'A', 3, 0, true, 9000, 1500);
  truck.section179 = 5000;
  b.add(truck);
  const Summary s = b.finish();
  EXPECT_FALSE(s.line_1 || s.line_3 || s.line_4 || s.line_5 || s.line_9);
  EXPECT_FALSE(s.above_limit);
  // What was elected is still the year's deduction: 5,000 and ACRS's 1,500.
  EXPECT_EQ(s.line_12, 5000);
  EXPECT_EQ(s.line_16.amount, 1500);
  EXPECT_EQ(s.line_22, 6500);
  // No MACRS, no allowance: those lines are empty, not 0.
  EXPECT_FALSE(s.line_17);
  EXPECT_FALSE(s.line_14);
  EXPECT_FALSE(s.line_25);
  EXPECT_FALSE(s.line_19[0].in_law);
}

TEST(Summary, ConventionsAndPeriodsOfARow) {
  SummaryBuilder b(year_law(2024, 12));
  AssetEntry quarter = entry("00001", 'Z', 5, 0, true, 1000, 100);
  quarter.facts.mid_quarter = true;
  b.add(quarter);
  b.add(entry("00002", 'Z', 5, 0, true, 1000, 200));
  b.add(entry("00003", 'Z', 7, 0, true, 1000, 143));
  b.add(entry("00004", 'V', 9, 0, true, 900, 50));
  b.add(entry("00005", 'V', 9, 0, true, 1800, 100));
  const Summary s = b.finish();
  EXPECT_EQ(s.line_19[1].convention, "HY/MQ");
  EXPECT_EQ(s.line_19[1].deduction, 300);
  EXPECT_EQ(s.line_19[2].convention, "HY");
  // A row without assets keeps only what the class itself says.
  EXPECT_EQ(s.line_19[0].convention, "");
  EXPECT_EQ(s.line_19[0].period, "3 YRS");
  EXPECT_EQ(s.line_19[7].convention, "MM");
  // The class-life row takes the assets' period when they share one.
  EXPECT_EQ(s.line_20[0].period, "9 YRS");
  EXPECT_EQ(s.line_20[0].basis, 2700);

  SummaryBuilder mixed(year_law(2024, 12));
  mixed.add(entry("00001", 'V', 9, 0, true, 900, 50));
  mixed.add(entry("00002", 'V', 8, 0, true, 800, 50));
  EXPECT_EQ(mixed.finish().line_20[0].period, "");
}

TEST(Summary, TheAllowanceGoesToLine14OrToLine25) {
  SummaryBuilder b(year_law(2024, 12));
  // 60 % of 10,000 and half a year at 2/5 of the 4,000 left: 6,800.
  AssetEntry laptop = entry("00001", 'Z', 5, 0, true, 10000, 6800);
  laptop.special_allowance = 6000;
  laptop.allowance_in_ytd = 6000;
  b.add(laptop);
  AssetEntry car = entry("00002", 'Z', 5, 0, true, 40000, 20400);
  car.facts.flag = 'C';
  car.special_allowance = 24000;
  car.allowance_in_ytd = 20400;
  b.add(car);
  // A building of 31.5 years of the year has no line: its amount stays off
  // every line, and so would an allowance.
  AssetEntry building = entry("00003", 'Z', 31, 6, true, 63000, 1583.33);
  building.facts.property_type = 'R';
  b.add(building);
  const Summary s = b.finish();
  EXPECT_EQ(s.line_14->amount, 6000);
  EXPECT_EQ(s.line_14->assets, std::vector<std::string>{"00001"});
  EXPECT_EQ(s.line_19[1].basis, 4000);
  EXPECT_EQ(s.line_19[1].deduction, 800);
  EXPECT_EQ(*s.line_25, 20400);
  ASSERT_EQ(s.line_26.size(), 1u);
  EXPECT_EQ(s.line_26[0].basis, 16000);
  EXPECT_EQ(s.line_26[0].deduction, 0);
  EXPECT_EQ(s.line_28, 20400);
  ASSERT_EQ(s.unplaced.size(), 1u);
  EXPECT_EQ(s.unplaced[0].reason, texts::kThirtyOneAndAHalf);
  EXPECT_EQ(s.unplaced_ytd, 1583.33);
  // 6,000 + 800 + 20,400.
  EXPECT_EQ(s.line_22, 27200);
  // The building is real property: line 2 holds the laptop and the car.
  EXPECT_EQ(s.line_2.amount, 50000);
}

}  // namespace
}  // namespace veldar::deprun::form4562
