#include "common/ui/picture_mask.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace veldar::ui {
namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  double value;
  const char* shown;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class NumberMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(NumberMaskTest, FormatsAsPrintUsing) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(format_number(c.mask, c.value), c.shown) << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, NumberMaskTest,
    testing::Values(
        // Digits right-aligned, two decimals rounded.
        MaskCase{"TwoDecimals", "######.##", 1234.5, "  1234.50"},
        MaskCase{"Zero", "#######.##", 0, "      0.00"},
        MaskCase{"RoundedToCents", "######.##", 12.345678, "    12.35"},
        // Half a cent rounds away from zero: 0.125 is exact in binary.
        MaskCase{"HalfCentAwayFromZero", "##.##", 0.125, " 0.13"},
        MaskCase{"NegativeHalfCentAwayFromZero", "##.##", -0.125, "-0.13"},
        // Whole units: half up, a minus sign takes a position.
        MaskCase{"WholeUnitsHalfUp", " #########", 1234.5, "      1235"},
        MaskCase{"WholeUnitsMinusTakesAPosition", " #########", -1234.4, "     -1234"},
        // A comma left of the point groups by three and counts as a position.
        MaskCase{"CommaGroupsByThree", "##########,.##", 12345.6, "     12,345.60"},
        MaskCase{"CommasWrittenInTheMask", "###,###,###.##", 1234567.891, "  1,234,567.89"},
        MaskCase{"LeadingDollar", "$##########,.##", 1000000, "$  1,000,000.00"},
        // A comma that ends the field is printed as it stands; no grouping.
        MaskCase{"CommaEndingTheField", "  ##########,", 12345.6, "       12346,"},
        // No position left for the leading zero of a value below 1.
        MaskCase{"NoPositionForTheLeadingZero", ".##", 0.5, ".50"},
        MaskCase{"MinusInTheLeadingZerosPlace", "#.##", -0.5, "-.50"},
        // Too wide for the field: printed whole after "%".
        MaskCase{"TooWideAfterPercent", "###", 12345, "%12345"},
        MaskCase{"JustWideEnough", "#####", 12345, "12345"},
        // The field inside a text: the program-diskette prompt masks.
        MaskCase{"FieldInsideAText", "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE   #", 3,
                 "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE   3"},
        MaskCase{"Year", "####", 1987, "1987"},
        // Rounded from the binary value: 2.675 is 2.67499999999999982...,
        // 1.005 is 1.00499999999999989..., 0.285 is 0.28499999999999998...
        MaskCase{"BinaryJustBelowHalfCent", "#.##", 2.675, "2.67"},
        MaskCase{"BinaryJustBelowHalfCentAgain", "#.##", 1.005, "1.00"},
        MaskCase{"NegativeBinaryJustBelowHalfCent", "#.##", -0.285, "-.28"},
        MaskCase{"Denormal", "#.##", 1e-320, "0.00"}, MaskCase{"HalfUnitUp", "###", 2.5, "  3"},
        MaskCase{"NegativeHalfUnitUp", "###", -2.5, " -3"},
        // Four and five decimals: 5e-5 and 5e-6 lie a little above the half.
        MaskCase{"FourDecimals", "#.####", 0.00005, "0.0001"},
        MaskCase{"FiveDecimals", "#.#####", 0.000005, "0.00001"},
        // Beyond 64-bit integers: 1e20 * 100 = 1e22 cents, exact.
        MaskCase{"BeyondSixtyFourBits", "#####.##", 1e20, "%100000000000000000000.00"},
        MaskCase{"NegativeBeyondSixtyFourBitsGrouped", "##,###.##", -1e20,
                 "%-100,000,000,000,000,000,000.00"}),
    [](const testing::TestParamInfo<MaskCase>& i) { return std::string(i.param.name); });

TEST(NumberMaskTest, ParsedOnceFillsEveryValueAfterWhatTheLineHolds) {
  const NumberMask mask("$##########,.##");
  std::string line = "TOTAL ";
  mask.append(line, 1234567.5);
  line += " / ";
  mask.append(line, -0.004);
  EXPECT_EQ(line, "TOTAL $  1,234,567.50 / $" + std::string(10, ' ') + "0.00");
  EXPECT_EQ(format_number(mask, 12.345), "$" + std::string(9, ' ') + "12.35");
  EXPECT_EQ(mask.text(), "$##########,.##");
}

TEST(NumberMaskTest, FillWritesTheMaskInItsOwnWidthOrNothing) {
  const NumberMask mask(" #####.##");
  std::string line = "[.........]";
  ASSERT_TRUE(mask.fill(line.data() + 1, -12.5));
  EXPECT_EQ(line, "[   -12.50]");
  // Too wide for the field: the "%" form is longer than the mask, nothing written.
  EXPECT_FALSE(mask.fill(line.data() + 1, 1234567.0));
  EXPECT_EQ(line, "[   -12.50]");
  EXPECT_EQ(mask.format(1234567.0), " %1234567.00");
}

TEST(NumberMaskTest, MaskWithoutFieldPrintsAsItStands) {
  const NumberMask mask("NO FIELD, HERE.");
  EXPECT_EQ(mask.format(42), "NO FIELD, HERE.");
}

TEST(NumberMaskTest, InfiniteAmountEnds) {
  // No run prints one; it shows as zero rather than never ending.
  EXPECT_EQ(format_number("##.##", std::numeric_limits<double>::infinity()), " 0.00");
}

TEST(TextMaskTest, AmpersandTakesTheTextUnchanged) {
  EXPECT_EQ(format_text("&", "  ACME  "), "  ACME  ");
  EXPECT_EQ(format_text("NAME: & END", "X"), "NAME: X END");
}

}  // namespace
}  // namespace veldar::ui
