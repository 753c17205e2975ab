/*
 * Checks the method catalogue by comparing each function with hand-written expected values. The
 * kNames table feeds both naming functions, so each row shows where the run's report name and
 * VLLIFE's abbreviation part ways. A walk over all 256 character values then ties is_method_code
 * to report_name, and the remaining tests cover user table numbers, Section 179, the bonus and
 * property classes. No test keeps state for another, so they can run in any order.
 */
#include "common/methods/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::methods {
namespace {

// Only report_name receives `listed_or_bonus`. That is why a "Z" row with "A" expects "Luxry" in
// `report` but still "mACRS" in `projection`.
struct Name {
  char code;
  int db_percent;
  char listed_or_bonus;
  const char* report;
  const char* projection;
};

// The percentages probe length handling: 1250 stays whole in the report name, "D1250", but is cut
// to its first three digits in the projection, "D125", while 50 gives "D50" in both, without
// padding. The rows after "Outside the catalogue" include '/' and '{', the neighbours of '0' and
// 'z' in ASCII.
const Name kNames[] = {
    {'A', 0, ' ', "ACRS ", "ACRS "},
    {'C', 150, ' ', "C150", "C150"},
    {'D', 200, ' ', "D200", "D200"},
    {'D', 1250, ' ', "D1250", "D125"},
    {'D', 50, ' ', "D50", "D50"},
    {'H', 0, ' ', "H-SLn", "H-Sln"},
    {'S', 0, ' ', "S-SLn", "S-Sln"},
    {'I', 0, ' ', "LowIn", "LowIn"},
    {'L', 0, 'A', "Luxry", "Luxry"},
    {'M', 0, ' ', "ModSL", "ModSL"},
    {'N', 0, ' ', "NoDep", "None "},
    {'O', 0, ' ', " Own ", " Own "},
    {'T', 0, ' ', "SLtbl", "SLtbl"},
    {'U', 0, ' ', "TxPrf", "TxPrf"},
    {'V', 0, ' ', " ADS ", "ADS  "},
    {'X', 0, ' ', "X-SYD", "X-SYD"},
    {'Y', 0, ' ', "Y-SYD", "Y-SYD"},
    {'Z', 0, ' ', "mACRS", "mACRS"},
    {'Z', 0, 'Y', "mACRS", "mACRS"},
    {'Z', 0, 'A', "Luxry", "mACRS"},
    {'0', 0, ' ', "Cust0", "Cust0"},
    {'5', 0, ' ', "Cust5", "Cust5"},
    {'9', 0, ' ', "Cust9", "Cust9"},
    {'a', 0, ' ', "Custa", "Custa"},
    {'z', 0, ' ', "Custz", "Custz"},
    // Outside the catalogue.
    {'B', 0, ' ', "*****", " Own "},
    {'E', 0, ' ', "*****", " Own "},
    {'W', 0, ' ', "*****", " Own "},
    {'*', 0, ' ', "*****", " Own "},
    {' ', 0, ' ', "*****", "None "},
    {'\0', 0, ' ', "*****", "None "},
    {'{', 0, ' ', "*****", " Own "},
    {'/', 0, ' ', "*****", " Own "},
};

TEST(Catalogue, ReportNamesAndProjectionAbbreviations) {
  for (const Name& n : kNames) {
    // Prints the code with each failure, in a form that stays readable for NUL and blank.
    SCOPED_TRACE(testing::PrintToString(n.code));
    EXPECT_EQ(report_name(n.code, n.db_percent, n.listed_or_bonus), n.report);
    EXPECT_EQ(projection_abbreviation(n.code, n.db_percent), n.projection);
  }
}

TEST(Catalogue, EveryCharacterIsACodeExactlyWhenListed) {
  const std::string upper = "ACDHILMNOSTUVXYZ";
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) {
    char code = static_cast<char>(c);
    // The digit and letter ranges are tested on the int, so values from 128 up count as unlisted
    // even where char is signed and `code` turns negative.
    bool listed = (c != 0 && upper.find(code) != std::string::npos) || (c >= '0' && c <= '9') ||
                  (c >= 'a' && c <= 'z');
    EXPECT_EQ(is_method_code(code), listed) << c;
    // Percentage and flag stay fixed here, so the outcome depends on the code alone: the "*****"
    // name must appear exactly when the code is not listed.
    EXPECT_EQ(report_name(code, 200, ' ') == "*****", !listed) << c;
  }
}

TEST(Catalogue, UserTableNumbers) {
  EXPECT_EQ(user_table_number('0'), 1);
  EXPECT_EQ(user_table_number('9'), 10);
  EXPECT_EQ(user_table_number('a'), 11);
  // "m" is the 13th letter and follows the ten digit tables: 10 + 13 = 23.
  EXPECT_EQ(user_table_number('m'), 23);
  EXPECT_EQ(user_table_number('z'), 36);
  EXPECT_EQ(user_table_number('A'), std::nullopt);
  EXPECT_EQ(user_table_number('/'), std::nullopt);
  EXPECT_EQ(user_table_number(':'), std::nullopt);
  EXPECT_EQ(user_table_number('{'), std::nullopt);
}

TEST(Catalogue, SectionOneSeventyNineOrSalvage) {
  for (char code : std::string("ALMTUVZ")) {
    EXPECT_TRUE(reads_section_179(code)) << code;
    // Book 5 is left out of this loop because "U" answers differently there; it has its own checks
    // below.
    for (int book = 1; book <= 4; ++book) EXPECT_TRUE(run_reads_section_179(code, book)) << code;
  }
  // The nine upper-case codes that read a salvage value, samples of the user tables, and "*" from
  // outside the catalogue.
  for (char code : std::string("CDHINOSXY05az*")) {
    EXPECT_FALSE(reads_section_179(code)) << code;
    EXPECT_FALSE(run_reads_section_179(code, 1)) << code;
  }
  // Book 5 takes no Section 179 amount for a "U" asset; the others keep it.
  EXPECT_FALSE(run_reads_section_179('U', 5));
  // Shows that the book-5 exception needs both the book and the code "U".
  EXPECT_TRUE(run_reads_section_179('Z', 5));
  EXPECT_TRUE(run_reads_section_179('A', 5));
  EXPECT_FALSE(reads_section_179('\0'));
}

TEST(Catalogue, BonusMethodsOfTheRun) {
  for (char code : std::string("CDHSXY09az")) EXPECT_TRUE(run_takes_bonus(code)) << code;
  // "I", "N" and "O" read a salvage value yet take no bonus, so one answer can't be derived from
  // the other.
  for (char code : std::string("AILMNOTUVZ*")) EXPECT_FALSE(run_takes_bonus(code)) << code;
}

TEST(Catalogue, PropertyClasses) {
  struct Case {
    char letter;
    PropertyClass expected;
  };
  const Case cases[] = {
      {'L', PropertyClass::not_depreciated},
      {'T', PropertyClass::not_depreciated},
      {'P', PropertyClass::personal},
      {'X', PropertyClass::personal},
      {'Y', PropertyClass::personal},
      {'Z', PropertyClass::personal},
      {'R', PropertyClass::real},
      {'U', PropertyClass::real},
      {'V', PropertyClass::real},
      {'W', PropertyClass::real},
      {'H', PropertyClass::low_income_housing},
      {'A', PropertyClass::months_held},
      {'B', PropertyClass::other},
      {' ', PropertyClass::other},
      {'p', PropertyClass::other},
      {'\0', PropertyClass::other},
  };
  // Each letter goes through property_class and all three predicates. For "H", "A" and the `other`
  // letters every predicate must therefore be false, and the lower-case "p" shows that case
  // matters.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.letter));
    EXPECT_EQ(property_class(c.letter), c.expected);
    EXPECT_EQ(is_personal_property(c.letter), c.expected == PropertyClass::personal);
    EXPECT_EQ(is_real_property(c.letter), c.expected == PropertyClass::real);
    EXPECT_EQ(is_not_depreciated(c.letter), c.expected == PropertyClass::not_depreciated);
  }
}

}  // namespace
}  // namespace veldar::methods
