#include "tools/projection_json.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::tools {
namespace {

namespace compute = projection::compute;

records::AssetRecords asset_numbered(const std::string& number) {
  records::AssetRecords a = records::AssetRecords::blank();
  a.first.set_asset_number(number);
  return a;
}

// The totals go in from index 1 on, so {2000, 5200.5} sets totals[1] and totals[2] and leaves
// index 0 as constructed.
compute::BookProjection book(int number, const std::string& abbreviation, double basis,
                             std::initializer_list<double> totals) {
  compute::BookProjection b;
  b.book = number;
  b.abbreviation = abbreviation;
  b.basis = basis;
  int year = 1;
  for (double t : totals) b.totals[static_cast<std::size_t>(year++)] = t;
  return b;
}

// The text put in first shows that the line is appended after what the string holds.
std::string line_of(const records::AssetRecords& asset, const compute::AssetProjection& p) {
  std::string out = "(before)";
  append_projection_line(asset, p, out);
  return out;
}

TEST(ProjectionJson, AmountsInTheCentsShownAsJsonWritesThem) {
  compute::AssetProjection p;
  p.first_year = 1988;
  // Whole units keep ".0", one decimal drops its zero, cents rounded from
  // their tenths of a cent; the listed years end with the last nonzero total.
  p.books = {book(1, "mACRS", 10000, {2000, 5200.5, 7120.255, 10000}),
             book(2, " Own ", 0.05, {0.049, 0, 0})};
  // In the second book 0.049 rounds to 0.05 and the two zero years after it are dropped.
  EXPECT_EQ(line_of(asset_numbered("00042"), p),
            "(before){\"asset_number\":\"00042\",\"first_year\":1988,\"books\":["
            "{\"book\":1,\"abbreviation\":\"mACRS\",\"basis\":10000.0,"
            "\"totals\":[2000.0,5200.5,7120.26,10000.0]},"
            "{\"book\":2,\"abbreviation\":\" Own \",\"basis\":0.05,\"totals\":[0.05]}]}");
}

TEST(ProjectionJson, LeftOutAssetAndTextsThatNeedEscaping) {
  compute::AssetProjection left_out;
  left_out.left_out = true;
  // The blanks after the number are not part of it.
  EXPECT_EQ(line_of(asset_numbered("7    "), left_out),
            "(before){\"asset_number\":\"7\",\"left_out\":true}");
  EXPECT_EQ(line_of(asset_numbered("0\"4\\2"), left_out),
            "(before){\"asset_number\":\"0\\\"4\\\\2\",\"left_out\":true}");
  // A negative last total is still nonzero, so it stays in the list.
  compute::AssetProjection negative;
  negative.first_year = 2003;
  negative.books = {book(1, "D150", -12.5, {-12.5})};
  EXPECT_EQ(line_of(asset_numbered("00001"), negative),
            "(before){\"asset_number\":\"00001\",\"first_year\":2003,\"books\":["
            "{\"book\":1,\"abbreviation\":\"D150\",\"basis\":-12.5,\"totals\":[-12.5]}]}");
}

// Only a book whose flag asks for the special allowance carries it, after
// its totals: the amount (0.0 when none), and why none when the law gives
// none; a book that asks and gets nothing for no reason (a basis of 0) shows
// the amount alone. Both ways of writing the line write the same bytes.
TEST(ProjectionJson, SpecialAllowanceOnlyForTheBooksThatAskForIt) {
  compute::AssetProjection p;
  p.first_year = 2023;
  compute::BookProjection taken = book(1, "mACRS", 8000, {6720, 7232});
  taken.allowance_asked = true;
  taken.special_allowance = 6400;
  compute::BookProjection refused = book(2, "mACRS", 100000, {3484.84});
  refused.allowance_asked = true;
  refused.special_allowance_reason = "a recovery period over 20 years takes no special allowance";
  compute::BookProjection not_asked = book(3, "mACRS", 10000, {2000});
  compute::BookProjection nothing_to_take = book(4, "S-Sln", 0, {0});
  nothing_to_take.allowance_asked = true;
  p.books = {taken, refused, not_asked, nothing_to_take};
  const records::AssetRecords asset = asset_numbered("00042");
  const std::string expected =
      "(before){\"asset_number\":\"00042\",\"first_year\":2023,\"books\":["
      "{\"book\":1,\"abbreviation\":\"mACRS\",\"basis\":8000.0,"
      "\"totals\":[6720.0,7232.0],\"special_allowance\":6400.0},"
      "{\"book\":2,\"abbreviation\":\"mACRS\",\"basis\":100000.0,\"totals\":[3484.84],"
      "\"special_allowance\":0.0,\"special_allowance_reason\":"
      "\"a recovery period over 20 years takes no special allowance\"},"
      "{\"book\":3,\"abbreviation\":\"mACRS\",\"basis\":10000.0,\"totals\":[2000.0]},"
      "{\"book\":4,\"abbreviation\":\"S-Sln\",\"basis\":0.0,\"totals\":[0.0],"
      "\"special_allowance\":0.0}]}";
  EXPECT_EQ(line_of(asset, p), expected);
  EXPECT_EQ("(before)" + projection_json(asset, p).dump(), expected);
}

}  // namespace
}  // namespace veldar::tools
