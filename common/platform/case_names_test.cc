// Case names must be valid gtest names whatever the text they are made of.
#include "common/platform/case_names.h"

#include <gtest/gtest.h>

namespace veldar::case_names {
namespace {

TEST(CaseNames, PieceKeepsLettersAndDigitsAndJoinsTheRest) {
  struct Case {
    const char* text;
    const char* piece;
  };
  const Case cases[] = {
      {"Y", "Y"},           {"{Esc}", "Esc"},   {"x{Enter}N", "x_Enter_N"},
      {"0101 0", "0101_0"}, {"0101  ", "0101"}, {"      ", "Blank"},
      {"", "Blank"},        {" -3.5", "3_5"},   {"12,345", "12_345"},
      {"\0", "Blank"},
  };
  for (const Case& c : cases) EXPECT_EQ(piece(c.text), c.piece) << '"' << c.text << '"';
}

}  // namespace
}  // namespace veldar::case_names
