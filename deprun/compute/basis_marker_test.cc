// The basis marker "#" of every method family: it stands beside a basis that
// is below the cost because something was deducted from it (Section 179,
// salvage, the investment credit or its half), and nowhere else. A credit
// option whose credit is 0 deducts nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "deprun/compute/compute_asset.h"

namespace veldar::deprun::compute {
namespace {

struct MarkerCase {
  const char* name;
  char method;
  char property_type;
  int life_years;
  double acquired;  // MMDDYY
  float deduction;  // sec179_or_salvage
  char itc_option;
  double itc_amount;
  int book;
  double basis;
  char marker;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class BasisMarker : public ::testing::TestWithParam<MarkerCase> {
 protected:
  methods::RateTables tables_ = methods::RateTables::for_depreciation_run();
  methods::UserRateTables user_tables_;
};

TEST_P(BasisMarker, MarksABasisBelowTheCost) {
  const MarkerCase& c = GetParam();
  ComputationInput in;
  in.book.cost = 10000;
  in.book.method_code = c.method;
  in.book.db_percent = 200;
  in.book.life_years = c.life_years;
  in.book.sec179_or_salvage = c.deduction;
  in.asset.acquisition_date = c.acquired;
  in.asset.property_type = c.property_type;
  in.asset.itc_option = c.itc_option;
  in.asset.itc_amount = c.itc_amount;
  in.run.book_number = c.book;
  in.run.as_of_month = 12;
  in.run.as_of_year = 90;
  const ComputationResult r = compute_asset(in, RateSources{tables_, user_tables_});
  ASSERT_FALSE(r.is_skipped()) << skip_reason_text(r.skipped);
  EXPECT_DOUBLE_EQ(r.basis, c.basis);
  EXPECT_EQ(r.basis_marker, c.marker);
}

// Cost 10,000 throughout; the basis is worked from the deductions each family
// makes.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, BasisMarker,
    ::testing::Values(
        // Low-income housing, credit option "N" of 1985: half the credit.
        MarkerCase{"LowIncomeNoCredit", 'I', 'H', 15, 40285, 0, 'N', 0, 1, 10000, ' '},
        MarkerCase{"LowIncomeHalfCredit", 'I', 'H', 15, 40285, 0, 'N', 800, 1, 9600, '#'},
        // Cost recovery: Section 179 alone, and option "H" of 1987 whose first
        // case takes the credit (here 0) from the cost alone.
        MarkerCase{"RecoverySection179", 'A', 'P', 5, 31584, 1000, ' ', 0, 1, 9000, '#'},
        MarkerCase{"RecoveryCreditFromCostAlone", 'A', 'P', 5, 11587, 1000, 'H', 0, 1, 10000, ' '},
        // Automobile under cost recovery, option "C" of 1984: half of a 0 credit.
        MarkerCase{"AutomobileNoCredit", 'L', 'P', 3, 11584, 0, 'C', 0, 1, 10000, ' '},
        MarkerCase{"AutomobileHalfCredit", 'L', 'P', 3, 11584, 0, 'C', 1000, 1, 9500, '#'},
        // Modified cost recovery, option "H" of 1990: Section 179 and the credit.
        MarkerCase{"ModifiedNoCredit", 'Z', 'P', 5, 11590, 0, 'H', 0, 1, 10000, ' '},
        MarkerCase{"ModifiedCredit", 'Z', 'P', 5, 11590, 1000, 'H', 500, 1, 8500, '#'},
        MarkerCase{"ModifiedInternalNoDeduction", 'Z', 'P', 5, 11590, 0, 'H', 500, 2, 10000, ' '},
        // Section 179 above the cost: the basis stops at 0, and was reduced.
        MarkerCase{"ModifiedSection179AboveCost", 'Z', 'P', 5, 11590, 12000, ' ', 0, 1, 0, '#'},
        // Alternative straight line, option "C" of 1986: the full credit.
        MarkerCase{"AlternativeNoCredit", 'V', 'P', 5, 11586, 0, 'C', 0, 1, 10000, ' '},
        MarkerCase{"AlternativeCredit", 'V', 'P', 5, 11586, 0, 'C', 700, 1, 9300, '#'},
        // Salvage: declining balance, straight line, sum of the years' digits, own amounts.
        MarkerCase{"DecliningSalvage", 'D', 'P', 5, 11590, 1000, ' ', 0, 1, 9000, '#'},
        MarkerCase{"DecliningNoSalvage", 'D', 'P', 5, 11590, 0, ' ', 0, 1, 10000, ' '},
        MarkerCase{"StraightSalvage", 'S', 'P', 5, 11590, 500, ' ', 0, 1, 9500, '#'},
        MarkerCase{"DigitsNoSalvage", 'X', 'P', 5, 11590, 0, ' ', 0, 1, 10000, ' '},
        MarkerCase{"OwnAmountsNoSalvage", 'O', 'P', 5, 11590, 0, ' ', 0, 1, 10000, ' '}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace veldar::deprun::compute
