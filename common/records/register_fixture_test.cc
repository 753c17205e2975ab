// The fixture builder the programs' tests make their registers with: each
// setter reaches its own field and nothing else, books land in whichever
// record keeps them, and the files written are read back as written.
#include "common/records/register_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/records/data_files_fixture.h"

namespace veldar::records::testing {
namespace {

// The offsets at which two records differ.
template <std::size_t N>
std::vector<std::size_t> differing(const std::array<std::uint8_t, N>& a,
                                   const std::array<std::uint8_t, N>& b) {
  // Offsets come out in ascending order, and equal arrays give an empty list, so a result can be
  // compared directly with what range() builds or with {}.
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < N; ++i) {
    if (a[i] != b[i]) out.push_back(i);
  }
  return out;
}

// The end is left out: range(37, 20) gives 37 to 56, the twenty bytes of a field that starts at
// 37.
std::vector<std::size_t> range(std::size_t from, std::size_t count) {
  std::vector<std::size_t> out;
  for (std::size_t i = from; i < from + count; ++i) out.push_back(i);
  return out;
}

TEST(RegisterFixture, AnAssetNamedByNothingIsTheBlankPair) {
  EXPECT_EQ(AssetBuilder().build(), AssetRecords::blank());
  EXPECT_EQ(CompanyBuilder().build(), CompanyRecord::blank());
}

// Each case starts from a fresh builder, calls the setters under test and compares both records
// with the blank pair. The expected offsets are exact, so a byte too many fails as well as a byte
// too few.
TEST(RegisterFixture, EachSetterWritesItsOwnFieldOnly) {
  const AssetRecords blank = AssetRecords::blank();
  // Offsets from the record layout: asset number 0-4, class 5, status 281,
  // ITC option 283, custom text 2 at 37 (20), 5 at 213 (25); the disposal
  // flag 275 and mid-quarter flag 284 of the second record.
  struct Case {
    const char* name;
    AssetBuilder built;
    // Offsets expected to change in the first record, and below in the second; an empty list
    // demands that the record stay blank throughout.
    std::vector<std::size_t> first;
    std::vector<std::size_t> second;
  };
  // A byte that happens to equal the blank one isn't reported as changed, so a value here must
  // differ from the blank in every byte of its field. That is why the custom texts are filled to
  // their full width with X.
  const Case cases[] = {
      {"number", AssetBuilder().number(42), range(0, 5), {}},
      {"class", AssetBuilder().class_code("B"), {5}, {}},
      {"status", AssetBuilder().status("I"), {281}, {}},
      {"itc option", AssetBuilder().itc_option("A"), {283}, {}},
      {"custom text 2", AssetBuilder().custom_text(2, std::string(20, 'X')), range(37, 20), {}},
      {"custom text 5", AssetBuilder().custom_text(5, std::string(25, 'X')), range(213, 25), {}},
      {"disposal flag", AssetBuilder().disposal_flag("Y"), {}, {275}},
      {"mid-quarter flag", AssetBuilder().mid_quarter_flag("M"), {}, {284}},
      {"stray bytes", AssetBuilder().first_byte(319, 0x5A).second_byte(2, 0x3C), {319}, {2}},
  };
  for (const Case& c : cases) {
    const AssetRecords a = c.built.build();
    EXPECT_EQ(differing(a.first.bytes(), blank.first.bytes()), c.first) << c.name;
    // Checking the second record in every case catches a setter that writes the right offset in
    // the wrong record.
    EXPECT_EQ(differing(a.second.bytes(), blank.second.bytes()), c.second) << c.name;
  }
  // The offsets show only where bytes changed, not what they hold, so the stored form is checked
  // once: 42 becomes five digits with leading zeros.
  EXPECT_EQ(AssetBuilder().number(42).build().first.asset_number(), "00042");
}

TEST(RegisterFixture, BooksLandInTheRecordThatKeepsThem) {
  // The same fields go to a book of each kind, so any difference in where they land comes from the
  // book number alone.
  const BookFields fields =
      BookFields().cost(1000).method("S").life_years(" 7").life_months("06").total(300);
  // Books 1-3 keep cost and block in the first record, books 4 and 5 in the
  // second; every book's life months are in the second.
  const AssetRecords irs = AssetBuilder().book(BookNumber::kIrs, fields).build();
  const AssetRecords book5 = AssetBuilder().book(BookNumber::kBook5, fields).build();
  EXPECT_EQ(book5.first, MasterRecord1::blank());
  // Only the life months, offsets 158 and 159, may leave the first record for this book; the cost,
  // method, life years and total must not show up here.
  EXPECT_EQ(differing(irs.second.bytes(), MasterRecord2::blank().bytes()), range(158, 2));
  for (const auto& [b, a] :
       {std::pair{BookNumber::kIrs, irs}, std::pair{BookNumber::kBook5, book5}}) {
    EXPECT_EQ(a.book(b).book_cost(), 1000);
    EXPECT_EQ(a.book(b).block().method_code(), "S");
    // 7 years and 6 months make 90. For the IRS book this joins years kept in the first record
    // with months kept in the second.
    EXPECT_EQ(a.book(b).life_in_months(), 7 * 12 + 6);
    EXPECT_EQ(a.book(b).block().total_depreciation(), 300);
    // The other books stay blank.
    for (BookNumber other : {BookNumber::kInternal, BookNumber::kState, BookNumber::kBook4}) {
      // Blank bytes must read as an amount of 0 and, below, as a method of one space rather than
      // an empty string.
      EXPECT_EQ(a.book(other).book_cost(), 0);
      EXPECT_EQ(a.book(other).block().method_code(), " ");
    }
  }
}

// Two calls for the same book add up: the second gives only a cost, so 7000 replaces 5000 while
// the method from the first call stays.
TEST(RegisterFixture, ALaterBookFieldsChangesOnlyWhatItGives) {
  const AssetRecords a = AssetBuilder()
                             .book(BookNumber::kState, BookFields().cost(5000).method("D"))
                             .book(BookNumber::kState, BookFields().cost(7000))
                             .build();
  EXPECT_EQ(a.book(BookNumber::kState).book_cost(), 7000);
  EXPECT_EQ(a.book(BookNumber::kState).block().method_code(), "D");
}

// The captions are all different texts, so one stored in another's place shows up as a wrong
// value. Texts are expected back padded with blanks to the width of their field.
TEST(RegisterFixture, CompanyFieldsAndCaptions) {
  const CompanyRecord c = acme_tool_company()
                              .caption(1, "ONE")
                              .caption(2, "TWO")
                              .caption(3, "THREE")
                              .caption(4, "FOUR")
                              .caption(5, "FIVE")
                              .caption(6, "SIX")
                              .books_kept("YNYNN")
                              .book_names("BOOK 4", "LEASE")
                              .build();
  // The name is 17 characters long, and 13 blanks fill it to the field's 30.
  EXPECT_EQ(c.company_name(), "ACME TOOL COMPANY" + std::string(13, ' '));
  EXPECT_EQ(c.low_asset_number(), 100);
  EXPECT_EQ(c.high_asset_number(), 250);
  EXPECT_EQ(c.fiscal_year_end_month(), 12);
  EXPECT_TRUE(c.converted());
  // The captions lie out of their numbers' order in the record.
  EXPECT_EQ(c.caption_custom_text_1(), "ONE       ");
  // Widths differ between captions: this one is 9 characters, the sixth is 12 and the others are
  // 10.
  EXPECT_EQ(c.caption_custom_text_2(), "TWO      ");
  EXPECT_EQ(c.caption_custom_text_3(), "THREE     ");
  EXPECT_EQ(c.caption_custom_text_4(), "FOUR      ");
  EXPECT_EQ(c.caption_custom_text_5(), "FIVE      ");
  EXPECT_EQ(c.caption_custom_text_6(), "SIX         ");
  EXPECT_TRUE(c.book_kept(BookNumber::kState));
  EXPECT_FALSE(c.book_kept(BookNumber::kInternal));
  EXPECT_EQ(c.book_5_name(), "LEASE  ");
  EXPECT_EQ(acme_corp().adjustment_range(3, 9).build().adjust_last_record(), 9);
}

TEST(RegisterFixture, FilesWrittenAreReadBack) {
  // The process id in the folder's name keeps test runs going on at the same time from writing
  // over each other's files.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("veldar-register-fixture-" + std::to_string(::getpid()));
  const std::vector<AssetRecords> assets = {
      AssetBuilder().number(1).build(),
      AssetBuilder().number(2).book(BookNumber::kBook4, BookFields().cost(44)).build()};
  const CompanyRecord company = acme_corp().build();
  write_data_files(folder, company, assets);
  // Two assets must give exactly two records of 320 bytes here and two of 400 below, which leaves
  // no room for a header or trailer.
  EXPECT_EQ(std::filesystem::file_size(folder / "MASTER1.VLD"), 2u * 320u);
  EXPECT_EQ(std::filesystem::file_size(folder / "MASTER2.VLD"), 2u * 400u);
  // Assets are asked for by number and out of order, so a reader that merely returned the next
  // record would fail.
  EXPECT_EQ(stored_asset(folder, 2), assets[1]);
  EXPECT_EQ(stored_asset(folder, 1), assets[0]);
  EXPECT_EQ(stored_company(folder), company);
  // EXPECT checks carry on after a failure, so the folder is removed then too.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace veldar::records::testing
