/*
 * Checks which records AssetWalk selects, passes over and reads, and the titles it gives them.
 * MemoryFile stands in for the master files, so a test can compare the exact record numbers read
 * and raise a read error on demand. Tests of whole walks queue assets with add() and call walk(),
 * which packs them into two files, steps to the end and returns the outcomes; titles and read
 * numbers gather in the fixture on the way. The retry test drives AssetWalk itself, because it has
 * to set the failure between two steps.
 */
#include "projection/vllife/asset_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/platform/dos_error.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using records::testing::AssetBuilder;
using testing_support::office_desk;
using Next = AssetWalk::Next;

// A master file in memory that notes every record read and can fail one read.
class MemoryFile : public platform::RecordFile {
 public:
  // `reads` is borrowed, not owned, and may be null for a file whose reads need no record;
  // otherwise it has to outlive the file.
  MemoryFile(std::size_t length, std::vector<std::vector<std::uint8_t>> records,
             std::vector<std::uint32_t>* reads)
      : length_(length), records_(std::move(records)), reads_(reads) {}
  std::size_t record_length() const override { return length_; }
  std::uint32_t record_count() const override {
    return static_cast<std::uint32_t>(records_.size());
  }
  // The failure is raised once and clears itself, so the same record reads normally on the next
  // try. It is thrown before the number is noted, which keeps a failed attempt out of `reads`.
  // Numbers start at 1, so record n sits at index n - 1, and a number past the end throws instead
  // of returning a blank record.
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    if (number == fail_at_) {
      fail_at_ = 0;
      throw platform::DosError(platform::dos_errors::kDiskNotReady, "drive door open");
    }
    if (reads_ != nullptr) reads_->push_back(number);
    if (number < 1 || number > records_.size()) {
      throw platform::DosError(62, "input past end");
    }
    std::copy(records_[number - 1].begin(), records_[number - 1].end(), out.begin());
  }
  void write(std::uint32_t, std::span<const std::uint8_t>) override {}
  void close() override {}
  const std::string& name() const override { return name_; }
  void fail_at(std::uint32_t number) { fail_at_ = number; }

 private:
  std::size_t length_;
  std::vector<std::vector<std::uint8_t>> records_;
  std::vector<std::uint32_t>* reads_;
  std::uint32_t fail_at_ = 0;
  std::string name_ = "MEMORY";
};

class AssetWalkTest : public testing::Test {
 protected:
  // The range 1 to 999 decides the single-asset cases: 05000 falls outside it, while 00500 falls
  // inside even though few records exist. Captions 1 and 3 supply the words DEPARTMENT and VENDOR
  // in the titles of kinds 2 and 6.
  AssetWalkTest() {
    company = records::testing::CompanyBuilder()
                  .asset_numbers(1, 999)
                  .caption(1, "DEPARTMENT")
                  .caption(3, "VENDOR")
                  .build();
  }

  void add(const AssetBuilder& asset) { assets.push_back(asset.build()); }
  AssetBuilder numbered(int n) { return office_desk().number(n); }

  // The walk over the assets added: each step's result with the asset number it read.
  std::vector<std::pair<Next, std::string>> walk(const Selection& selection) {
    std::vector<std::vector<std::uint8_t>> first, second;
    for (const auto& a : assets) {
      first.emplace_back(a.first.bytes().begin(), a.first.bytes().end());
      second.emplace_back(a.second.bytes().begin(), a.second.bytes().end());
    }
    // Just the first file notes its reads, so a record pair counts once in `reads` although both
    // files are read.
    records::MasterFiles masters(std::make_unique<MemoryFile>(320, first, &reads),
                                 std::make_unique<MemoryFile>(400, second, nullptr));
    AssetWalk w(selection, company);
    w.start_diskette(company, masters.pair_count());
    std::vector<std::pair<Next, std::string>> out;
    // The limit of 20 steps makes a walk that never reaches kEnd fail its comparison instead of
    // hanging the test.
    for (int guard = 0; guard < 20; ++guard) {
      const Next n = w.step(masters);
      out.emplace_back(n, n == Next::kEnd ? "" : w.asset().first.asset_number());
      // Titles are kept for listed assets alone; `titles` and `reads` are not cleared here, so a
      // second walk in the same test adds to them.
      if (n == Next::kAsset) titles.push_back(w.title());
      if (n == Next::kEnd) break;
    }
    return out;
  }

  records::CompanyRecord company;
  std::vector<records::AssetRecords> assets;
  std::vector<std::uint32_t> reads;
  std::vector<std::string> titles;
};

// A passed record still takes a step of its own, so five pairs give six results, the last one the
// end.
TEST_F(AssetWalkTest, EveryAssetButTheInactiveLeasedAndTypeT) {
  add(numbered(1));
  add(numbered(2).status("I"));
  add(numbered(3).property_type("L"));
  add(numbered(4).property_type("T"));
  add(numbered(5));
  const auto steps = walk({1, ""});
  const std::vector<std::pair<Next, std::string>> expected = {
      {Next::kAsset, "00001"},  {Next::kPassed, "00002"}, {Next::kPassed, "00003"},
      {Next::kPassed, "00004"}, {Next::kAsset, "00005"},  {Next::kEnd, ""}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(titles.front(), " FOR ALL VELDAR ASSET NUMBERS ");
}

// The location field is six characters wide: NYC with three blanks equals the first asset's field,
// while NYCX already differs at the fourth character.
TEST_F(AssetWalkTest, TextFieldsCompareOverTheirFullWidth) {
  add(numbered(1).location("NYC"));
  add(numbered(2).location("NYCX"));
  EXPECT_EQ(walk({3, "NYC   "}).front(), std::make_pair(Next::kAsset, std::string("00001")));
  EXPECT_EQ(titles.back(), "      FOR LOCATION NYC        ");
  // Without its blanks the value is another text.
  EXPECT_EQ(walk({3, "NYC"}).front().first, Next::kPassed);
}

TEST_F(AssetWalkTest, SelectionTitlesOfEachKind) {
  add(numbered(7).class_code("V").location("WHSE").custom_text(1, "SHOP").custom_text(3, "SMITH"));
  const records::MasterRecord1& first = assets[0].first;
  struct Case {
    Selection selection;
    std::string title;
  };
  const Case cases[] = {
      {{2, "SHOP      "}, "   FOR DEPARTMENT SHOP        "},
      {{3, "WHSE  "}, "      FOR LOCATION WHSE       "},
      {{4, "00007"}, "FOR VELDAR ASSET NUMBER  00007"},
      {{5, "V"}, "   FOR CLASSIFICATION CODE V  "},
      {{6, "SMITH     "}, "   FOR VENDOR     SMITH       "},
  };
  // matches() and selection_title() are called directly here, without a walk, so a wrong title can
  // be told apart from a wrong step.
  for (const Case& c : cases) {
    EXPECT_TRUE(matches(c.selection, first)) << c.selection.kind;
    EXPECT_EQ(selection_title(c.selection.kind, first, company), c.title) << c.selection.kind;
    EXPECT_FALSE(matches({c.selection.kind, "OTHER"}, first)) << c.selection.kind;
  }
  // A kind outside 1-6 selects nothing.
  EXPECT_FALSE(matches({7, ""}, first));
  EXPECT_FALSE(matches({0, ""}, first));
}

// With 1 as the lowest asset number, the pair read directly is value - 1 + 1: asset 00003 is
// record 3, and 00500 would be record 500, beyond the four pairs held.
TEST_F(AssetWalkTest, OneAssetNumber) {
  for (int n = 1; n <= 4; ++n) add(numbered(n));
  struct Case {
    std::string value;
    std::vector<std::pair<Next, std::string>> steps;
    std::vector<std::uint32_t> reads;
  };
  const Case cases[] = {
      // Record 1 itself: found by the walk, which then ends.
      {"00001", {{Next::kAsset, "00001"}, {Next::kEnd, ""}}, {1}},
      // Record 1 is read, then the asset's own pair directly.
      {"00003", {{Next::kPassed, "00001"}, {Next::kAsset, "00003"}, {Next::kEnd, ""}}, {1, 3}},
      // A number of another diskette ends the walk at record 1.
      {"05000", {{Next::kEnd, ""}}, {1}},
      // In the diskette's range but past the end of the files: nothing is
      // read there, so no blank asset is listed.
      {"00500", {{Next::kEnd, ""}}, {1}},
  };
  for (const Case& c : cases) {
    // walk() appends to `reads`, so it is emptied to compare each case by itself; the four assets
    // stay for every case.
    reads.clear();
    EXPECT_EQ(walk({4, c.value}), c.steps) << c.value;
    EXPECT_EQ(reads, c.reads) << c.value;
  }
}

// Asset 2 is found, then passed over for its status. Finding it is what ends the walk, so record 3
// gives no step.
TEST_F(AssetWalkTest, TheSingleAssetEndsTheWalkEvenWhenPassedOver) {
  add(numbered(1));
  add(numbered(2).status("I"));
  add(numbered(3));
  const auto steps = walk({4, "00002"});
  const std::vector<std::pair<Next, std::string>> expected = {
      {Next::kPassed, "00001"}, {Next::kPassed, "00002"}, {Next::kEnd, ""}};
  EXPECT_EQ(steps, expected);
}

TEST_F(AssetWalkTest, AFailedReadIsTakenAgain) {
  for (int n = 1; n <= 3; ++n) add(numbered(n));
  std::vector<std::vector<std::uint8_t>> first, second;
  for (const auto& a : assets) {
    first.emplace_back(a.first.bytes().begin(), a.first.bytes().end());
    second.emplace_back(a.second.bytes().begin(), a.second.bytes().end());
  }
  auto m1 = std::make_unique<MemoryFile>(320, first, &reads);
  // MasterFiles takes ownership of the file, so this plain pointer is kept to set the failure
  // later; it is valid only while `masters` lives.
  MemoryFile* file = m1.get();
  records::MasterFiles masters(std::move(m1), std::make_unique<MemoryFile>(400, second, nullptr));
  AssetWalk w({1, ""}, company);
  w.start_diskette(company, masters.pair_count());
  EXPECT_EQ(w.step(masters), Next::kAsset);
  // Record 1 is already done, so the failure hits the second step. The walk must not count that
  // record as read, or the retry would go on to 00003 and skip 00002.
  file->fail_at(2);
  EXPECT_THROW(w.step(masters), platform::DosError);
  EXPECT_EQ(w.step(masters), Next::kAsset);
  EXPECT_EQ(w.asset().first.asset_number(), "00002");
  EXPECT_EQ(w.step(masters), Next::kAsset);
  EXPECT_EQ(w.asset().first.asset_number(), "00003");
  EXPECT_EQ(w.step(masters), Next::kEnd);
  // Record 2 appears once because the failed attempt was not noted; a second 2 would mean the walk
  // read it again after the successful retry.
  EXPECT_EQ(reads, (std::vector<std::uint32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace veldar::projection::vllife
