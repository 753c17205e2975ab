// The numbered messages of the register's rules: one number a rule, in the
// range 300-349 the suite had left free (159 for an amount too large, as
// the disposal says it), each framed as the suite frames its messages and
// short enough to stand on row 24 clear of the lock-key indicators.
#include "maintenance/field_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "maintenance/session.h"

namespace veldar::maintenance {
namespace {

using register_rules::Finding;
using register_rules::Rule;
using register_rules::Severity;

TEST(FieldMessages, EveryRuleHasANumberOfItsOwn) {
  std::set<int> numbers;
  for (int r = static_cast<int>(Rule::kOther); r <= static_cast<int>(Rule::kAdjustmentRange); ++r) {
    const auto rule = static_cast<Rule>(r);
    const texts::Message m = message_of(rule);
    if (rule == Rule::kAmountTooLarge) {
      EXPECT_EQ(m.number, 159);
      continue;
    }
    EXPECT_GE(m.number, 300) << r;
    EXPECT_LE(m.number, 349) << r;
    EXPECT_TRUE(numbers.insert(m.number).second) << "number " << m.number << " twice";
  }
}

TEST(FieldMessages, AFindingsMessageIsFramedAndFitsRow24) {
  const Finding method{Severity::kRefused, "00101", 1,
                       "method_code",      "Q",     "not a method of the catalogue"};
  EXPECT_EQ(message_text(method), "* * *   324 - INVALID DEPRECIATION METHOD   * * *");
  const Finding amount{Severity::kRefused,
                       "00101",
                       0,
                       "itc_amount",
                       "100000000",
                       "an amount must be below 100,000,000 for the reports to print it"};
  EXPECT_EQ(message_text(amount), "* * *  159 - NUMBER MUST BE < $100 MILLION   * * *");
  const Finding unknown{Severity::kRefused, "00101", 0, "status", "X", "a rule not yet known"};
  EXPECT_EQ(message_text(unknown), "* * *   349 - VALUE REFUSED BY THE REGISTER'S RULES   * * *");
  std::vector<texts::Message> all = {
      texts::messages::kLowNumberFixed, texts::messages::kDepreciationStored,
      texts::messages::kAssetsWithoutCompany, texts::messages::kAssetAboveRange};
  for (int r = static_cast<int>(Rule::kOther); r <= static_cast<int>(Rule::kAdjustmentRange); ++r) {
    all.push_back(message_of(static_cast<Rule>(r)));
  }
  for (const texts::Message& m : all) {
    EXPECT_LE(framed(m.number, m.text).size(), static_cast<std::size_t>(texts::kMessageWidth))
        << m.text;
  }
}

}  // namespace
}  // namespace veldar::maintenance
