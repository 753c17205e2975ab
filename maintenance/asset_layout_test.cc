// The asset's screens: which fields, in which order, and that every label
// and value fits its row inside the frame without running into the next.
#include "maintenance/asset_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/records/register_fixture.h"

namespace veldar::maintenance {
namespace {

using records::AssetRecords;
using records::BookNumber;
using records::testing::AssetBuilder;
using records::testing::BookFields;
using records::testing::CompanyBuilder;

// Every caption at its full width, every optional field in use, all five
// books kept.
records::CompanyRecord full_company() {
  // The captions are as long as the entry widths in company_fields.cc (10, 9, 10, 10, 10, 12 and
  // 8). If a width grows there, the string here must grow with it, or the row test no longer tries
  // the widest label.
  return CompanyBuilder()
      .name("ACME TOOL COMPANY")
      .asset_numbers(100, 250)
      .caption(1, "ABCDEFGHIJ")
      .caption(2, "ABCDEFGHI")
      .caption(3, "ABCDEFGHIJ")
      .caption(4, "ABCDEFGHIJ")
      .caption(5, "ABCDEFGHIJ")
      .caption(6, "ABCDEFGHIJKL")
      .custom_date_caption("ABCDEFGH")
      .field_switches("00000000000")
      .book_names("GAAP", "TAX")
      .books_kept("YYYYY")
      .build();
}

bool has(const FormScreen& s, FieldId id) {
  return std::any_of(s.fields.begin(), s.fields.end(),
                     [id](const ScreenField& f) { return f.id == id; });
}

TEST(AssetLayout, AnOwnedAssetHasItsScreenAndOneForEachBookKept) {
  records::CompanyRecord c = full_company();
  // Gaps between the kept books show that the screens follow the flags and not a plain count:
  // books 1, 3 and 5 plus the asset's own screen make four.
  c.set_text(records::company_fields::book_kept, "YNYNY");
  const auto screens = form_screens(AssetBuilder().property_type("P").build(), c, false);
  // An assertion, because the lines below index up to 3 and must not run on a shorter list.
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_EQ(screens[1].book, 1);
  EXPECT_EQ(screens[2].book, 3);
  EXPECT_EQ(screens[3].book, 5);
  EXPECT_FALSE(has(screens[0], FieldId::kLeaseFee));
  EXPECT_FALSE(has(screens[0], FieldId::kContributionYears));
  EXPECT_TRUE(has(screens[0], FieldId::kOptional4));
  EXPECT_EQ(book_title(c, 5), "T A X   B O O K S");
  EXPECT_EQ(book_title(c, 1), "I R S   B O O K S");
}

TEST(AssetLayout, ALeasedAssetHasTheLeaseFieldsAndNoBooks) {
  // Short years are switched on here so that the missing contribution fields can only be due to
  // the lease; all five books are kept for the same reason.
  const auto screens =
      form_screens(AssetBuilder().property_type("L").build(), full_company(), true);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(has(screens[0], FieldId::kLeaseTerm));
  EXPECT_FALSE(has(screens[0], FieldId::kContributionYears));  // not for a leased asset
}

TEST(AssetLayout, OptionalFieldsAppearByTheirSwitches) {
  records::CompanyRecord c = full_company();
  // Characters 8 to 11 are "1011", so just the second optional field is in use. Its neighbours are
  // "1" and character 7 is "0": reading one place too early or too late would show the first field
  // and fail the test.
  c.set_text(records::company_fields::field_switches, "00000001011");
  // The screen is copied out, as the list it comes from is gone at the end of the statement.
  const FormScreen own = form_screens(AssetRecords::blank(), c, false)[0];
  EXPECT_FALSE(has(own, FieldId::kOptional1));
  EXPECT_TRUE(has(own, FieldId::kOptional2));
  EXPECT_FALSE(has(own, FieldId::kOptional3));
}

TEST(AssetLayout, TheFlagAndDeductionAreLabelledByTheMethod) {
  const auto label = [](const char* method, FieldId id) {
    const AssetRecords a = AssetBuilder()
                               .property_type("P")
                               .book(BookNumber::kIrs, BookFields().method(method))
                               .build();
    // Screen 1 is the IRS book's, since book 1 is kept and comes right after the asset's own
    // screen.
    const std::vector<FormScreen> screens = form_screens(a, full_company(), false);
    for (const ScreenField& f : screens[1].fields) {
      if (f.id == id) return f.label;
    }
    // A field that is not found gives an empty label, which matches none of the expected texts.
    return std::string();
  };
  // Both labels of a pair have the same length, 12 characters here and 13 for the deduction;
  // leading blanks make up the difference.
  EXPECT_EQ(label("Z", FieldId::kListedOrBonus), "   Listed : ");
  EXPECT_EQ(label("Z", FieldId::kDeduction), "Sect 179 : $ ");
  EXPECT_EQ(label("D", FieldId::kListedOrBonus), "20% Bonus : ");
  EXPECT_EQ(label("D", FieldId::kDeduction), "Salv Val : $ ");
  EXPECT_EQ(label(" ", FieldId::kDeduction), "Salv Val : $ ");
}

// Labels end before their values begin, and no value runs past column 79
// (the frame's side is column 80) nor into the next field of its row.
TEST(AssetLayout, EveryFieldFitsItsRow) {
  // The two property types take both branches of own_screen, and short years are on so that the
  // contribution fields are measured too.
  for (const char* property : {"P", "L"}) {
    const auto screens =
        form_screens(AssetBuilder().property_type(property).build(), full_company(), true);
    for (const FormScreen& s : screens) {
      for (const ScreenField& f : s.fields) {
        const int width = entry_of(f.id).width;
        // Ends are inclusive: a label of 10 characters at column 5 ends at 14, so its value may
        // begin at 15.
        const int label_end = f.label_column + static_cast<int>(f.label.size()) - 1;
        const int value_end = f.column + width - 1;
        // The ": " takes two columns, so it ends one past its start; 0 stands for no colon and
        // drops out of the maximum.
        const int colon_end = f.colon_column == 0 ? 0 : f.colon_column + 1;
        EXPECT_LT(std::max(label_end, colon_end), f.column) << static_cast<int>(f.id);
        EXPECT_LE(value_end, 79) << static_cast<int>(f.id);
        EXPECT_GE(f.row, 2);
        EXPECT_LE(f.row, 21);
        for (const ScreenField& g : s.fields) {
          // Looks only at fields whose label starts further right in the same row, so a field is
          // not compared with itself nor a pair taken twice.
          if (g.row != f.row || g.label_column <= f.label_column) continue;
          EXPECT_LT(value_end, g.label_column)
              << static_cast<int>(f.id) << " runs into " << static_cast<int>(g.id);
        }
      }
    }
  }
}

}  // namespace
}  // namespace veldar::maintenance
