// Removing an asset: the question that names it, the second one for an
// asset with depreciation stored, the refusals of numbers that hold no
// asset; the pair written back to blank and nothing else touched.
#include <gtest/gtest.h>

#include <string>

#include "maintenance/vlmast.h"
#include "maintenance/vlmast_test_support.h"

namespace veldar::maintenance {
namespace {

using testing::AssetRecords;
using testing::BookFields;
using testing::BookNumber;
using testing::drill_press;
using testing::kHighlight;
using testing::kWarning;
using testing::VlmastTest;

class VlmastRemovalTest : public VlmastTest {
 protected:
  // 00100 never depreciated; 00101, the drill press, run through 12/88.
  VlmastRemovalTest() {
    assets[0] = drill_press()
                    .number("00100")
                    .description("BAND SAW")
                    .book(BookNumber::kIrs, BookFields().ytd(0).total(0).last_dep_date(0))
                    .book(BookNumber::kState, BookFields().ytd(0).total(0).last_dep_date(0))
                    .build();
  }
};

TEST_F(VlmastRemovalTest, TheQuestionNamesTheAssetAndYesRemovesIt) {
  write_files();
  pc.keys("100{Enter}").then([&] {
    testing::expect_texts(pc, {{3, 26, "R E M O V E   A N   A S S E T", kHighlight},
                               {13, 19, "00100", kHighlight},
                               {13, 42, "BAND SAW", kHighlight},
                               {15, 24, "031588", kHighlight},
                               {18, 5, "Remove Asset 00100 BAND SAW (Y/N) ? ", kHighlight}});
  });
  pc.keys("Y").then([&] {
    testing::expect_texts(pc, {{24, 25, "Asset 00100 Has Been Removed", kHighlight}});
  });
  const platform::HandOver h = run("R", "{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(stored(1), AssetRecords::blank());
  EXPECT_EQ(stored(2), assets[1]);
  EXPECT_EQ(master_records(), 2u);
}

TEST_F(VlmastRemovalTest, NoEscapeOrAnyOtherAnswerRemovesNothing) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  const std::string master2 = file("MASTER2.VLD");
  // "N"; ESC at the question; "x" is refused (112), then "n".
  pc.keys("100{Enter}N100{Enter}{Esc}100{Enter}x").then([&] {
    testing::expect_texts(pc, {{24, 18, "* * *   112 - PLEASE ENTER  Y  OR  N   * * *", kWarning}});
  });
  run("R", "n{Esc}");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

TEST_F(VlmastRemovalTest, DepreciationStoredAsksASecondTime) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  pc.keys("101{Enter}Y").then([&] {
    testing::expect_texts(
        pc, {{20, 15, "* * *   342 - ASSET HAS DEPRECIATION STORED   * * *", kWarning},
             {21, 5, "Remove It With Its Depreciation (Y/N) ? ", kHighlight}});
    EXPECT_TRUE(sounded(75, 15));
  });
  // "N" to the second question keeps it.
  pc.keys("N").then([&] { EXPECT_EQ(file("MASTER1.VLD"), master1); });
  run("R", "101{Enter}YY{Esc}");
  EXPECT_EQ(stored(2), AssetRecords::blank());
  EXPECT_EQ(stored(1), assets[0]);
}

TEST_F(VlmastRemovalTest, ANumberWithoutAnAssetIsRefused) {
  assets.push_back(AssetRecords::blank());  // 00102, never used
  write_files();
  for (const char* number : {"102", "200"}) {  // on the files, and beyond them
    pc.keys(std::string(number) + "{Enter}").then([&] {
      testing::expect_texts(
          pc, {{24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *", kWarning}});
    });
  }
  pc.keys("99{Enter}").then([&] {
    testing::expect_texts(
        pc, {{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", kWarning}});
  });
  run("R", "{Esc}");
  EXPECT_EQ(master_records(), 3u);
}

// Removed, the number is a never-used one again: the asset entry adds it.
TEST_F(VlmastRemovalTest, ARemovedNumberCanBeAddedAgain) {
  write_files();
  run("R", "100{Enter}Y{Esc}");
  run_out("A", "100{Enter}");
  testing::expect_texts(pc, {{3, 32, "A D D   A S S E T", kHighlight}});
}

}  // namespace
}  // namespace veldar::maintenance
