#include "projection/compute/investment_credit.h"

#include <gtest/gtest.h>

namespace veldar::projection::compute {
namespace {

// Cost 10000, S 500, IC 1000 unless stated.
struct CreditCase {
  int year;
  char option;
  int book;
  double amount;
  bool deducted;
};

class GeneralCredit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(GeneralCredit, ReducedAmount) {
  const CreditCase& c = GetParam();
  const ReducedAmount r = reduced_amount(10000, 500, 1000, c.year, c.option, c.book);
  EXPECT_DOUBLE_EQ(r.amount, c.amount);
  EXPECT_EQ(r.credit_deducted, c.deducted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GeneralCredit,
    ::testing::Values(CreditCase{87, 'G', 1, 8500, true},   // row 1
                      CreditCase{87, 'H', 5, 8500, true},
                      CreditCase{86, 'G', 1, 9000, true},   // row 4: half
                      CreditCase{86, 'A', 3, 8500, true},   // row 2
                      CreditCase{85, 'C', 4, 9000, true},   // row 4: half
                      CreditCase{82, 'E', 1, 8500, true},   // row 3
                      CreditCase{81, 'F', 1, 9500, false},  // no row
                      CreditCase{83, 'O', 1, 9000, true},   // row 4
                      CreditCase{82, 'O', 1, 9500, false},
                      CreditCase{87, 'X', 1, 9500, false},
                      CreditCase{87, ' ', 1, 9500, false},
                      CreditCase{87, 'G', 2, 9500, false}));  // internal book

class AutomobileCredit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(AutomobileCredit, ReducedAmount) {
  const CreditCase& c = GetParam();
  const ReducedAmount r = automobile_reduced_amount(10000, 500, 1000, c.year, c.option, c.book);
  EXPECT_DOUBLE_EQ(r.amount, c.amount);
  EXPECT_EQ(r.credit_deducted, c.deducted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutomobileCredit,
    ::testing::Values(CreditCase{86, 'A', 3, 8500, true},   // y > 85, "A"/"C"
                      CreditCase{84, 'G', 3, 8500, true},   // y > 82, "E"/"F"/"G"
                      CreditCase{84, 'A', 1, 9000, true},   // half: books 1, 4, 5
                      CreditCase{84, 'M', 5, 9000, true},
                      CreditCase{84, 'A', 3, 9500, false},  // not book 3
                      CreditCase{84, 'N', 1, 9500, false},
                      CreditCase{82, 'E', 1, 9500, false},
                      CreditCase{86, 'A', 2, 9500, false}));

TEST(InvestmentCredit, DeductingRowsNeverGoBelowZero) {
  EXPECT_DOUBLE_EQ(reduced_amount(1000, 500, 1000, 87, 'G', 1).amount, 0);
  EXPECT_DOUBLE_EQ(automobile_reduced_amount(1000, 500, 1000, 86, 'A', 1).amount, 0);
  // The last row is taken as it stands.
  EXPECT_DOUBLE_EQ(reduced_amount(1000, 1500, 1000, 80, 'G', 1).amount, -500);
}

}  // namespace
}  // namespace veldar::projection::compute
