/*
 * Runs both reduction functions over cases of year, option and book number, with cost, S and
 * credit held fixed so that the expected amount tells how much credit was taken off. The two
 * suites share one case type and one naming function but keep separate cases, since the same
 * inputs can give different results. A last test changes the amounts to reach the floor at zero
 * and the one row without it.
 */
#include "projection/compute/investment_credit.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/case_names.h"

namespace veldar::projection::compute {
namespace {

// Cost 10000, S 500, IC 1000 unless stated; full acquisition years.
struct CreditCase {
  int year;
  char option;
  int book;
  // 10000 - 500 leaves 9500 with no credit taken, 8500 with all 1000 taken off and 9000 with half
  // of it.
  double amount;
  bool deducted;
};

// "Year_1987_Option_G_Book_1".
std::string case_name(const CreditCase& c) {
  // The option goes in as a pointer and a length of 1 because a lone char has no terminator. No
  // two cases of a suite may share year, option and book, since GoogleTest requires unique names.
  return "Year_" + std::to_string(c.year) + "_Option_" + case_names::piece({&c.option, 1}) +
         "_Book_" + std::to_string(c.book);
}

void PrintTo(const CreditCase& c, std::ostream* os) { *os << case_name(c); }

class GeneralCredit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(GeneralCredit, ReducedAmount) {
  const CreditCase& c = GetParam();
  const ReducedAmount r = reduced_amount(10000, 500, 1000, c.year, c.option, c.book);
  EXPECT_DOUBLE_EQ(r.amount, c.amount);
  EXPECT_EQ(r.credit_deducted, c.deducted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GeneralCredit,
    ::testing::Values(CreditCase{1987, 'G', 1, 8500, true},  // row 1
                      CreditCase{1987, 'H', 5, 8500, true},
                      CreditCase{1986, 'G', 1, 9000, true},   // row 4: half
                      CreditCase{1986, 'A', 3, 8500, true},   // row 2
                      CreditCase{1985, 'C', 4, 9000, true},   // row 4: half
                      CreditCase{1982, 'E', 1, 8500, true},   // row 3
                      CreditCase{1981, 'F', 1, 9500, false},  // no row
                      CreditCase{1983, 'O', 1, 9000, true},   // row 4
                      CreditCase{1982, 'O', 1, 9500, false}, CreditCase{1987, 'X', 1, 9500, false},
                      CreditCase{1987, ' ', 1, 9500, false},
                      CreditCase{1987, 'G', 2, 9500, false},  // internal book
                      CreditCase{2005, 'G', 1, 8500, true},   // row 1 after 1986
                      CreditCase{2005, 'O', 1, 9000, true}),
    [](const ::testing::TestParamInfo<CreditCase>& i) { return case_name(i.param); });

class AutomobileCredit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(AutomobileCredit, ReducedAmount) {
  const CreditCase& c = GetParam();
  const ReducedAmount r = automobile_reduced_amount(10000, 500, 1000, c.year, c.option, c.book);
  EXPECT_DOUBLE_EQ(r.amount, c.amount);
  EXPECT_EQ(r.credit_deducted, c.deducted);
}

// Year and book both matter for "A": in 1984 book 1 loses half the credit and book 3 none, while
// in 1986 book 3 loses all of it. "E" in 1982 for book 1 gives 9500 here but 8500 in the general
// suite.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutomobileCredit,
    ::testing::Values(CreditCase{1986, 'A', 3, 8500, true},  // y > 85, "A"/"C"
                      CreditCase{1984, 'G', 3, 8500, true},  // y > 82, "E"/"F"/"G"
                      CreditCase{1984, 'A', 1, 9000, true},  // half: books 1, 4, 5
                      CreditCase{1984, 'M', 5, 9000, true},
                      CreditCase{1984, 'A', 3, 9500, false},  // not book 3
                      CreditCase{1984, 'N', 1, 9500, false}, CreditCase{1982, 'E', 1, 9500, false},
                      CreditCase{1986, 'A', 2, 9500, false}, CreditCase{2001, 'C', 3, 8500, true}),
    [](const ::testing::TestParamInfo<CreditCase>& i) { return case_name(i.param); });

TEST(InvestmentCredit, DeductingRowsNeverGoBelowZero) {
  // 1000 - 500 - 1000 is -500, which both functions must raise to 0.
  EXPECT_DOUBLE_EQ(reduced_amount(1000, 500, 1000, 1987, 'G', 1).amount, 0);
  EXPECT_DOUBLE_EQ(automobile_reduced_amount(1000, 500, 1000, 1986, 'A', 1).amount, 0);
  // The last row is taken as it stands.
  EXPECT_DOUBLE_EQ(reduced_amount(1000, 1500, 1000, 1980, 'G', 1).amount, -500);
}

}  // namespace
}  // namespace veldar::projection::compute
