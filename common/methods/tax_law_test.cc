// The tax law's tables as the computations read them: every cut-off date of
// the special allowance on both sides, which books take it and why not,
// the automobile caps by year and the Section 179 limits and their note.
#include "common/methods/tax_law.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::methods {
namespace {

TEST(SpecialAllowance, TheRateOfEachDateOnBothSidesOfEveryCutOff) {
  struct Case {
    long date;
    int percent;
  };
  const Case cases[] = {
      {19870101, 0},   {20010910, 0},   {20010911, 30},  {20030505, 30},  {20030506, 50},
      {20041231, 50},  {20050101, 0},   {20071231, 0},   {20080101, 50},  {20100908, 50},
      {20100909, 100}, {20111231, 100}, {20120101, 50},  {20170927, 50},  {20170928, 100},
      {20221231, 100}, {20230101, 80},  {20231231, 80},  {20240101, 60},  {20241231, 60},
      {20250101, 40},  {20250119, 40},  {20250120, 100}, {20261231, 100}, {20400615, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(special_allowance_percent(c.date), c.percent) << c.date;
}

TEST(BookFlags, EveryCodeAndWhatItSays) {
  struct Case {
    char code;
    FlagKind kind;
    int percent;
  };
  const Case cases[] = {
      {' ', FlagKind::kNone, 0},
      {'N', FlagKind::kNone, 0},
      {'Y', FlagKind::kFirstYearBonus, 0},
      {'A', FlagKind::kAutomobile, 0},
      {'B', FlagKind::kAllowanceByDate, 0},
      {'C', FlagKind::kAutomobileWithAllowance, 0},
      {'2', FlagKind::kAllowanceAtRate, 20},
      {'3', FlagKind::kAllowanceAtRate, 30},
      {'4', FlagKind::kAllowanceAtRate, 40},
      {'5', FlagKind::kAllowanceAtRate, 50},
      {'6', FlagKind::kAllowanceAtRate, 60},
      {'8', FlagKind::kAllowanceAtRate, 80},
      {'F', FlagKind::kAllowanceAtRate, 100},
      {'7', FlagKind::kNone, 0},
      {'Q', FlagKind::kNone, 0},
  };
  for (const Case& c : cases) {
    const BookFlag f = book_flag(c.code);
    EXPECT_EQ(f.kind, c.kind) << c.code;
    EXPECT_EQ(f.percent, c.percent) << c.code;
  }
  EXPECT_TRUE(is_book_flag(' '));
  EXPECT_TRUE(is_book_flag('8'));
  EXPECT_FALSE(is_book_flag('7'));
  EXPECT_FALSE(is_book_flag('Q'));
  EXPECT_TRUE(is_passenger_automobile('A'));
  EXPECT_TRUE(is_passenger_automobile('C'));
  EXPECT_FALSE(is_passenger_automobile('B'));
}

TEST(SpecialAllowance, WhichBooksTakeItAndWhyNot) {
  struct Case {
    const char* what;
    char flag;
    char method;
    int life_years;
    int life_months;
    char property_type;
    long acquired;
    int percent;
    const char* reason_part;  // "" when it takes it or nothing was asked
  };
  const Case cases[] = {
      {"5-year laptop of 2024 by date", 'B', 'Z', 5, 0, 'P', 20240315, 60, ""},
      {"7-year workstation of 2026", 'B', 'Z', 7, 0, 'P', 20260210, 100, ""},
      {"20 years is the longest", 'B', 'Z', 20, 0, 'P', 20230701, 80, ""},
      {"27.5-year rental building", 'B', 'Z', 27, 6, 'R', 20230701, 0, "over 20 years"},
      {"39-year warehouse", 'F', 'Z', 39, 0, 'R', 20260101, 0, "over 20 years"},
      {"ADS", 'B', 'V', 5, 0, 'P', 20240101, 0, "takes no special allowance"},
      {"declining balance of the books", 'B', 'D', 5, 0, 'P', 20240101, 0, "takes no special"},
      {"straight-line election on furniture", 'B', 'H', 7, 0, 'P', 20220505, 100, ""},
      {"straight line on real property", 'B', 'S', 15, 0, 'R', 20220505, 0, "real property"},
      {"modified straight line", '5', 'M', 10, 0, 'P', 20150101, 50, ""},
      {"a contract before the 2017 cut-off", '4', 'Z', 7, 0, 'P', 20180601, 40, ""},
      {"an election of 30 per cent", '3', 'Z', 5, 0, 'P', 20190601, 30, ""},
      {"the gap of 2005-2007 by date", 'B', 'Z', 5, 0, 'P', 20060601, 0, "placed in service then"},
      {"a zone rate in the gap", '5', 'Z', 5, 0, 'P', 20060601, 50, ""},
      {"before the first allowance", '3', 'Z', 5, 0, 'P', 20000601, 0, "before 11 September 2001"},
      {"a car with the allowance", 'C', 'Z', 5, 0, 'P', 20230401, 80, ""},
      {"a late L car with the allowance", 'C', 'L', 5, 0, 'P', 20190401, 100, ""},
      {"C on straight line", 'C', 'S', 5, 0, 'P', 20230401, 0, "only under method Z or L"},
      {"a car without", 'A', 'Z', 5, 0, 'P', 20230401, 0, ""},
      {"the old bonus", 'Y', 'S', 5, 0, 'P', 20230401, 0, ""},
      {"nothing asked", ' ', 'Z', 5, 0, 'P', 20230401, 0, ""},
  };
  for (const Case& c : cases) {
    const AllowanceRule r = special_allowance_rule(c.flag, c.method, c.life_years, c.life_months,
                                                   c.property_type, c.acquired);
    EXPECT_EQ(r.percent, c.percent) << c.what;
    if (std::string(c.reason_part).empty()) {
      EXPECT_TRUE(r.reason.empty()) << c.what << ": " << r.reason;
    } else {
      EXPECT_NE(std::string(r.reason).find(c.reason_part), std::string::npos)
          << c.what << ": " << r.reason;
    }
  }
}

TEST(AutomobileCaps, ByTheYearPlacedInServiceWithAndWithoutTheAllowance) {
  struct Case {
    long acquired;
    bool with_allowance;
    double year_1, year_2, year_3, later;
  };
  const Case cases[] = {
      // Before 1987 and in 1987-1988: the suite's own caps.
      {19860701, false, 2560, 4100, 2450, 1475},
      {19870101, false, 2560, 4100, 2450, 1475},
      {19881231, true, 2560, 4100, 2450, 1475},  // no allowance in 1988
      {19910301, false, 2660, 4300, 2550, 1575},
      {20010601, true, 7660, 4900, 2950, 1775},
      {20030505, true, 7660, 4900, 2950, 1775},   // 30 per cent property
      {20030506, true, 10710, 4900, 2950, 1775},  // 50 per cent property
      {20030506, false, 3060, 4900, 2950, 1775},
      {20060101, true, 2960, 4800, 2850, 1775},  // no allowance in 2006
      {20180815, false, 10000, 16000, 9600, 5760},
      {20180815, true, 18000, 16000, 9600, 5760},
      {20230401, true, 20200, 19500, 11700, 6960},
      {20230401, false, 12200, 19500, 11700, 6960},
      {20261120, true, 20300, 19800, 11900, 7160},
      // A later year: the last year's caps until the law's are added.
      {20280101, false, 12300, 19800, 11900, 7160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    const AutomobileLimits l = automobile_caps(c.acquired, c.with_allowance);
    EXPECT_EQ(l.limit(1), c.year_1);
    EXPECT_EQ(l.limit(2), c.year_2);
    EXPECT_EQ(l.limit(3), c.year_3);
    EXPECT_EQ(l.limit(4), c.later);
    EXPECT_EQ(l.limit(11), c.later);
  }
  // The 1987 caps are what the suite gave every modified-recovery car.
  const AutomobileLimits old = modified_recovery_automobile_limits();
  const AutomobileLimits by_year = automobile_caps(19870615, false);
  EXPECT_EQ(by_year.first_years_total, old.first_years_total);
}

TEST(AutomobileWithAllowance, HeldToTheCapsAndWhatTheyHeldBackRecoveredAfterTheRecoveryPeriod) {
  // A 2023 sedan of 50,000 with the 80 per cent allowance: 40,000, then the
  // regular 5-year amounts on the 10,000 left (20, 32, 19.2, 11.52, 11.52,
  // 5.76 per cent). Year 1: 40,000 + 2,000 held to 20,200. Years 2-6 are
  // under their caps: 3,200, 1,920, 1,152, 1,152, 576 (28,200 in all). The
  // 21,800 held back comes at 6,960 a year: 6,960, 6,960, 6,960, 920.
  const std::vector<double> regular = {2000, 3200, 1920, 1152, 1152, 576};
  const std::vector<double> sedan =
      capped_automobile_years(40000, regular, 50000, 0, automobile_caps(20230401, true));
  EXPECT_EQ(sedan,
            (std::vector<double>{20200, 3200, 1920, 1152, 1152, 576, 6960, 6960, 6960, 920}));
  // A 2026 car of 60,000 at 100 per cent: nothing regular is left, so
  // years 2-6 are 0 and the rest comes at 7,160 a year from year 7.
  const std::vector<double> none(6, 0.0);
  const std::vector<double> full =
      capped_automobile_years(60000, none, 60000, 0, automobile_caps(20260301, true));
  ASSERT_EQ(full.size(), 12U);
  EXPECT_EQ(full[0], 20300);
  for (int y = 2; y <= 6; ++y) EXPECT_EQ(full[y - 1], 0) << y;
  // 60,000 - 20,300 = 39,700: five years of 7,160 and 3,900.
  for (int y = 7; y <= 11; ++y) EXPECT_EQ(full[y - 1], 7160) << y;
  EXPECT_EQ(full[11], 3900);
  // A Section 179 amount takes its share of the year-1 cap: 15,000 of
  // Section 179 on a 2024 car leaves 5,400 of the 20,400.
  const std::vector<double> with_179 = capped_automobile_years(
      12000, std::vector<double>{600, 960}, 15000, 15000, automobile_caps(20240601, true));
  EXPECT_EQ(with_179.front(), 5400);
  // A cheap car under every cap: the allowance and the regular amounts.
  const std::vector<double> cheap =
      capped_automobile_years(4000, std::vector<double>{200, 320, 192, 115.2, 115.2, 57.6}, 5000, 0,
                              automobile_caps(20230401, true));
  EXPECT_EQ(cheap, (std::vector<double>{4200, 320, 192, 115.2, 115.2, 57.6}));
  // A basis the caps would take a million years to recover stops at the
  // hundredth year (7,160 a year from year 7 on a 2026 car).
  const std::vector<double> huge =
      capped_automobile_years(1e10, none, 1e10, 0, automobile_caps(20260301, true));
  ASSERT_EQ(huge.size(), kMostAutomobileYears);
  EXPECT_EQ(huge.back(), 7160);
}

TEST(Section179, LimitsByTheYearTheTaxYearBegins) {
  struct Case {
    int year;
    double limit, threshold;
  };
  const Case cases[] = {
      {1987, 10000, 200000},    {1992, 10000, 200000},    {1993, 17500, 200000},
      {2003, 100000, 400000},   {2016, 500000, 2010000},  {2018, 1000000, 2500000},
      {2025, 2500000, 4000000}, {2026, 2560000, 4090000}, {2031, 2560000, 4090000},
  };
  for (const Case& c : cases) {
    const Section179Limit l = section_179_limit(c.year);
    EXPECT_EQ(l.limit, c.limit) << c.year;
    EXPECT_EQ(l.threshold, c.threshold) << c.year;
  }
}

TEST(Section179, TheNoteKeepsTheOldLimitsUntilTaxYearsBeginningAfter1992) {
  struct Case {
    int l;
    int fye;
    std::optional<double> limit;
  };
  const Case cases[] = {
      {1981, 12, std::nullopt}, {1985, 12, 5000},    // the fiscal year 1986: the suite's own
      {1986, 12, 5000},                              // as the suite always noted it
      {1987, 6, 10000},         {1991, 12, 10000},   // the tax year 1992
      {1992, 6, 10000},                              // begins July 1992
      {1992, 12, 17500},                             // begins January 1993
      {2025, 12, 2560000},      {2025, 6, 2500000},  // begins July 2025
  };
  for (const Case& c : cases) {
    EXPECT_EQ(section_179_note_limit(c.l, c.fye), c.limit) << c.l << " fye " << c.fye;
  }
}

}  // namespace
}  // namespace veldar::methods
