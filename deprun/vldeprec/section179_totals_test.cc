// The Section 179 sums of the printed totals block as a whole run builds
// them from the register: an asset contributed by another company (a
// contribution date other than its acquisition date) adds nothing to them
// when short years are enabled; every other asset adds its amount.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "deprun/vldeprec/vldeprec_test_support.h"

namespace veldar::deprun::vldeprec {
namespace {

using records::BookNumber;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

struct ContributionCase {
  const char* name;
  char short_years_enabled;
  double contribution_date;  // MMDDYY, 0 for none
  double disposal_date;      // MMDDYY, 0 for none
  // The current-year and accumulated Section 179 columns of each row.
  const char* grand;
  const char* disposal;
  const char* net;
};

void PrintTo(const ContributionCase& c, std::ostream* os) { *os << c.name; }

// A computer bought 04/15/89 for 12,500 with 5,000 expensed under Section
// 179, five-year modified cost recovery, run through 12/89: acquired in the
// run's fiscal year, so its 5,000 is current-year Section 179 as well.
// Printed through "#########.##": 5000 is "     5000.00", nothing "        0.00".
constexpr const char* kFive = "     5000.00       5000.00";
constexpr const char* kNone = "        0.00          0.00";

class ContributionTest : public VldeprecTest,
                         public ::testing::WithParamInterface<ContributionCase> {};

// The row of the totals block that starts with `label`.
std::string row(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines) {
    if (l.rfind(label, 0) == 0) return l;
  }
  return "";
}

// Columns 37-48 (current-year Section 179) and 51-62 (Section 179) of a row,
// read as one text with the two blanks between them.
std::string section179_columns(const std::string& line) {
  return line.size() < 62 ? line : line.substr(36, 26);
}

TEST_P(ContributionTest, SectionOneSeventyNineTotals) {
  const ContributionCase& c = GetParam();
  block.replace(199, 1, std::string(1, c.short_years_enabled));
  records::AssetRecords a =
      office_desk()
          .description("COMPUTER")
          .acquired(41589)
          .disposal_date(c.disposal_date)
          .book(BookNumber::kIrs, BookFields().cost(12500).method("Z").sec179_or_salvage(5000))
          .build();
  a.second.set_single(records::master2_fields::contribution_date, c.contribution_date);
  assets.push_back(a);
  pc.keys("Nxx");
  run(RunSetup{});
  const auto lines = printed();
  EXPECT_EQ(section179_columns(row(lines, "GRAND TOTALS:")), c.grand);
  EXPECT_EQ(section179_columns(row(lines, "LESS DISP:")), c.disposal);
  EXPECT_EQ(section179_columns(row(lines, "NET TOTALS:")), c.net);
}

INSTANTIATE_TEST_SUITE_P(
    ByContributionDate, ContributionTest,
    ::testing::Values(
        // No contribution date: bought, not contributed, with short years on or off.
        ContributionCase{"NoDateShortYearsOn", 'Y', 0, 0, kFive, kNone, kFive},
        ContributionCase{"NoDateShortYearsOff", 'N', 0, 0, kFive, kNone, kFive},
        // Contributed on the day it was acquired: counts like any other.
        ContributionCase{"SameDateShortYearsOn", 'Y', 41589, 0, kFive, kNone, kFive},
        // Contributed later: left out with short years on, counted with them off.
        ContributionCase{"ContributedShortYearsOn", 'Y', 70189, 0, kNone, kNone, kNone},
        ContributionCase{"ContributedShortYearsOff", 'N', 70189, 0, kFive, kNone, kFive},
        // Disposed in 11/89: the disposal row takes off what the grand row added,
        // so the net is 0, never below it.
        ContributionCase{"DisposedNoDate", 'Y', 0, 110189, kFive, kFive, kNone},
        ContributionCase{"DisposedContributed", 'Y', 70189, 110189, kNone, kNone, kNone}),
    [](const ::testing::TestParamInfo<ContributionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace veldar::deprun::vldeprec
