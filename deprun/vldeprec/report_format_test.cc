#include "deprun/vldeprec/report_format.h"

#include <gtest/gtest.h>

#include <string>

#include "common/records/layout.h"
#include "common/ui/picture_mask.h"

namespace veldar::deprun::vldeprec {
namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  double value;
  const char* printed;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class ReportMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(ReportMaskTest, PrintsThroughThePictureMask) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(ui::format_number(c.mask, c.value), c.printed) << c.mask << " " << c.value;
}

// Each worked by the mask rules: digits right-aligned in the "#" positions,
// decimals rounded, "," grouping by three and counting as a position, a
// minus sign in a digit position, a leading "$" or blank kept, a value too
// wide printed whole after "%".
INSTANTIATE_TEST_SUITE_P(
    AmountMasks, ReportMaskTest,
    testing::Values(MaskCase{"TwoDecimals", "#########.##", 1234.5, "     1234.50"},
                    MaskCase{"MinusInADigitPosition", "#########.##", -75.25, "      -75.25"},
                    MaskCase{"WholeUnitsRounded", " #########", 1234.5, "      1235"},
                    MaskCase{"RoundedUpToAnotherDigit", " ########", 99.5, "      100"},
                    MaskCase{"Zero", "########.##", 0, "       0.00"},
                    MaskCase{"CommasWrittenInTheMask", "###,###,###.##", 1234567.891,
                             "  1,234,567.89"},
                    MaskCase{"WholeUnitsGrouped", "##,###,###,###", 1234567.5, "     1,234,568"},
                    MaskCase{"LeadingDollarAndComma", "$##########,.##", 1234.5, "$      1,234.50"},
                    MaskCase{"OneDigit", "#####", 3, "    3"},
                    MaskCase{"TooWideAfterPercent", "######.##", 1234567, "%1234567.00"},
                    MaskCase{"MinusFillsTheField", "########", -1234567.4, "-1234567"}),
    [](const testing::TestParamInfo<MaskCase>& i) { return std::string(i.param.name); });

TEST(AmountMasksTest, CentsFlagNShowsCentsEveryOtherValueWholeUnits) {
  const AmountMasks cents = AmountMasks::for_cents_flag("N");
  EXPECT_EQ(cents.printer_amount, "#########.##");
  EXPECT_EQ(cents.printer_total, "########.##");
  EXPECT_EQ(cents.screen_basis, "########.##");
  EXPECT_EQ(cents.totals_screen, "###,###,###.##");
  for (const char* flag : {"Y", " "}) {
    const AmountMasks whole = AmountMasks::for_cents_flag(flag);
    EXPECT_EQ(whole.printer_amount, " #########");
    EXPECT_EQ(whole.printer_total, " ########");
    EXPECT_EQ(whole.screen_basis, " ########");
    EXPECT_EQ(whole.totals_screen, "##,###,###,###");
    // The same in both.
    EXPECT_EQ(whole.screen_amount, "########");
    EXPECT_EQ(whole.screen_subtotal, "$##########,.##");
    EXPECT_EQ(whole.count, "#####");
    EXPECT_EQ(whole.salvage, "######.##");
  }
}

TEST(ReportFormatTest, DatesAndColumns) {
  EXPECT_EQ(slashed_date(70488), "07/04/88");
  EXPECT_EQ(six_digit_date(10189), "010189");
  EXPECT_EQ(slashed_month(689), "06/89");
  EXPECT_EQ(slashed_month(0), "00/00");
  EXPECT_EQ(ColumnLine().put(3, "AB").put(7, "C").text(), "  AB  C");
}

// The captions of each selection method's subtotals: the ten-position user
// field keeps "G/L CODE" on the printer and shows its own caption on the
// screen; the twenty-position field uses its caption everywhere.
TEST(ReportFormatTest, CategoryCaptionsBySelectionMethod) {
  records::CompanyRecord company = records::CompanyRecord::blank();
  company.set_text(records::company_fields::caption_custom_text_1, "DEPARTMENT");
  company.set_text(records::company_fields::caption_custom_text_2, "SERIAL NO");
  struct Case {
    int method;
    bool subtotals;
    const char* printer;
    const char* screen;
    const char* title_word;
  };
  const Case cases[] = {
      {1, true, "CLASS", "Class", "CLASSIFICATION CODE"},
      {2, true, "LOCATION", "Location  ", "LOCATION CODE"},
      {3, true, "G/L CODE", "DEPARTMENT", "DEPARTMENT"},
      {4, false, "", "", ""},
      {5, true, "SERIAL NO", "SERIAL NO", "SERIAL NO"},
  };
  for (const Case& c : cases) {
    const CategoryCaptions got = category_captions(c.method, company);
    EXPECT_EQ(got.subtotals, c.subtotals) << c.method;
    EXPECT_EQ(got.printer, c.printer) << c.method;
    EXPECT_EQ(got.screen, c.screen) << c.method;
    EXPECT_EQ(got.title_word, c.title_word) << c.method;
  }
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
