/*
 * Checks typed dates against the message they must give, or none, and months of MMYY text against
 * a plain yes or no. The date rows run the same digits under different kinds and message sets,
 * since both change the outcome. The expected messages are written out in full instead of using
 * the constants of editor_style.h, so a change of wording there fails here.
 */
#include "common/ui/date_check.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/case_names.h"
#include "common/ui/editor_style.h"

namespace veldar::ui {
namespace {

constexpr DateCheckTexts kQuarterly{kInvalidMonth, kInvalidDay, "", false};
constexpr DateCheckTexts kUtilities{kInvalidMonth, kInvalidDay, kInvalidYear, true};
constexpr DateCheckTexts kSelection{kVlprecInvalidMonth, kVlprecInvalidDay, "", false};

struct DateCase {
  const char* value;
  int kind;
  const DateCheckTexts* texts;
  const char* message;  // nullptr = passes
};

// "Date_0101_0_Kind_2_Utilities": the date, its kind and whose texts.
std::string case_name(const DateCase& c) {
  // The set is recognised by its address, so a row must point at one of the three constants above;
  // a fourth set would be named "Selection". Names must differ between rows, which is why the kind
  // and the set are part of them.
  const char* texts = c.texts == &kQuarterly   ? "Quarterly"
                      : c.texts == &kUtilities ? "Utilities"
                                               : "Selection";
  return "Date_" + case_names::piece(c.value) + "_Kind_" + std::to_string(c.kind) + "_" + texts;
}

// GoogleTest finds this by its name and argument types, and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os) { *os << case_name(c); }

class DateCheckTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateCheckTest, ChecksMonthDayAndYear) {
  const DateCase& c = GetParam();
  const auto result = check_date(c.value, c.kind, *c.texts);
  if (c.message == nullptr) {
    // `*result` is evaluated only when the expectation fails, and then there is a message to read.
    EXPECT_FALSE(result.has_value()) << c.value << " gave " << *result;
  } else {
    // ASSERT, not EXPECT: the next line reads `*result` and must not be reached without one.
    ASSERT_TRUE(result.has_value()) << c.value;
    EXPECT_EQ(*result, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateCheckTest,
    testing::Values(
        // Day 31 is accepted in every month.
        DateCase{"023187", 2, &kQuarterly, nullptr}, DateCase{"023187", 4, &kUtilities, nullptr},
        // "000000" means no date only in kind 4.
        DateCase{"000000", 4, &kQuarterly, nullptr},
        DateCase{"000000", 2, &kQuarterly, "* * *   122 - INVALID MONTH   * * *"},
        DateCase{"000000", 2, &kSelection, "* * *   INVALID MONTH   * * *"},
        DateCase{"130187", 2, &kQuarterly, "* * *   122 - INVALID MONTH   * * *"},
        DateCase{"123287", 2, &kQuarterly, " * * *   123 - INVALID DAY   * * *"},
        DateCase{"120087", 4, &kSelection, " * * *   INVALID DAY   * * *"},
        DateCase{"      ", 4, &kQuarterly, "* * *   122 - INVALID MONTH   * * *"},
        // The year: checked only by the utilities and the disposal; "00" is a year.
        DateCase{"0101  ", 2, &kQuarterly, nullptr},
        DateCase{"0101  ", 2, &kUtilities, " * * *   147 - INVALID YEAR   * * *"},
        DateCase{"010100", 2, &kUtilities, nullptr},
        DateCase{"0101 0", 2, &kUtilities, " * * *   147 - INVALID YEAR   * * *"},
        DateCase{"010199", 2, &kUtilities, nullptr}),
    [](const testing::TestParamInfo<DateCase>& i) { return case_name(i.param); });

TEST(MonthCheckTest, OnlyTheMonthOfMmyyIsChecked) {
  // 13 and 0 lie just outside 1 to 12, and blanks read as 0; "01XX" passes because its month is
  // good.
  EXPECT_FALSE(month_of_mmyy_valid("1387"));
  EXPECT_FALSE(month_of_mmyy_valid("0087"));
  EXPECT_TRUE(month_of_mmyy_valid("1200"));
  EXPECT_TRUE(month_of_mmyy_valid("01XX"));
  EXPECT_FALSE(month_of_mmyy_valid("    "));
}

}  // namespace
}  // namespace veldar::ui
