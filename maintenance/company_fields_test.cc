// The company set-up's fields as values of the company record: the book
// flags and the optional fields' switches, a value left as it started, the
// record a new company starts from, and that every field fits its row.
#include "maintenance/company_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/records/register_fixture.h"
#include "common/register/rules.h"

namespace veldar::maintenance {
namespace {

namespace cf = records::company_fields;

// Index 0 takes the first field of that name, which suits names that occur once; a name without a
// field throws, so a misspelt one fails the test.
const CompanyField& field(std::string_view name, int index = 0) {
  for (const CompanyField& f : company_fields()) {
    if (f.rule_field == name && (index == 0 || f.index == index)) return f;
  }
  throw std::out_of_range(std::string(name));
}

TEST(CompanyFields, BookFlagsAndSwitchesAsYesOrNo) {
  records::CompanyRecord c = records::testing::acme_tool_company()
                                 .books_kept("YNY N")
                                 .field_switches("10100001110")
                                 .build();
  EXPECT_EQ(start_text(c, field("book_kept", 3)), "Y");
  EXPECT_EQ(start_text(c, field("book_kept", 4)), "N");  // a blank flag keeps no book
  // The screen shows the last four of the eleven switches, turned round: switch 1 is the eighth
  // character, where 1 reads as N, and switch 4 is the eleventh, where 0 reads as Y. The two
  // changes below thus turn the ending 1110 into 0111.
  EXPECT_EQ(start_text(c, field("field_switches", 1)), "N");
  EXPECT_EQ(start_text(c, field("field_switches", 4)), "Y");
  apply(c, field("book_kept", 2), "N", "Y");
  apply(c, field("field_switches", 1), "N", "Y");
  apply(c, field("field_switches", 4), "Y", "N");
  EXPECT_EQ(c.book_kept_flags(), "YYY N");
  EXPECT_EQ(c.field_switches(), "10100000111");  // the first seven as they were
}

TEST(CompanyFields, AValueLeftAsItStartedTouchesNoByte) {
  records::CompanyRecord c = records::testing::acme_tool_company().books_kept("Y?   ").build();
  // Each of bytes 200 to 218 gets its own offset as its value, so a field written back in a tidied
  // form would show in the comparison.
  for (std::size_t i = 200; i < 219; ++i) c.bytes()[i] = static_cast<std::uint8_t>(i);
  const records::CompanyRecord before = c;
  for (const CompanyField& f : company_fields()) {
    const std::string start = start_text(c, f);
    apply(c, f, start, start);
  }
  EXPECT_EQ(c, before);
}

TEST(CompanyFields, ANewCompanyPassesTheRules) {
  const records::CompanyRecord c = new_company();
  // No finding of any severity is allowed here, not just no refusal.
  EXPECT_TRUE(register_rules::check_company(c).empty());
  EXPECT_EQ(c.low_asset_number(), 1);
  EXPECT_EQ(c.high_asset_number(), 100);
  EXPECT_TRUE(c.converted());
  EXPECT_TRUE(c.shows_cents());
  EXPECT_EQ(c.book_kept_flags(), "YNNNN");
  EXPECT_EQ(c.field_switches(), "00000001111");
  EXPECT_EQ(c.adjust_first_record(), 0);
}

TEST(CompanyFields, EveryFieldFitsItsRow) {
  const auto fields = company_fields();
  for (const CompanyField& f : fields) {
    // The last column the label covers: a label of 10 characters at column 5 ends at 14, so its
    // value may start at 15.
    const int label_end = f.place.label_column + static_cast<int>(f.place.label.size()) - 1;
    EXPECT_LT(label_end, f.place.column) << f.rule_field;
    EXPECT_LE(f.place.column + f.width - 1, 79) << f.rule_field;
    for (const CompanyField& g : fields) {
      // Only fields further right on the same row are compared, which also keeps a field from
      // being compared with itself.
      if (g.place.row != f.place.row || g.place.label_column <= f.place.label_column) continue;
      EXPECT_LT(f.place.column + f.width - 1, g.place.label_column) << f.rule_field;
    }
  }
}

}  // namespace
}  // namespace veldar::maintenance
