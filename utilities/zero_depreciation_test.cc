// Zero (Clear) Depreciation Amounts (F5): the bytes each book's zeroing
// changes, the dialogue (book answers, selection, confirmations), which
// records the walk writes, and the walk going on after a disk error.
#include "utilities/zero_depreciation.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/platform/file_faults.h"
#include "utilities/vlutily_test_support.h"
#include "utilities/zero_amounts.h"

namespace veldar::utilities {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing::drill_press;
using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kWarning;
using testing::UtilityRig;
namespace cf = testing::company_fields;

// Where each book keeps the seven zeroed fields: record (1 or 2), byte
// offset and width, in the order last depreciation month, adjustment month,
// year to date, total, adjustment amount, last run, prior total.
struct Place {
  int record;
  // Counted from 0 in bytes(): {1, 111, 2} covers bytes 111 and 112.
  int offset;
  int width;
};
// Rows stand in ChosenBooks order, so the letter at position b of a "YNYNN" string belongs to row
// b. The first three books keep five fields in record 1 and two in record 2; books 4 and 5 keep
// all seven in record 2.
const std::vector<std::vector<Place>> kZeroedFields = {
    {{1, 111, 2}, {1, 306, 2}, {1, 87, 8}, {1, 95, 8}, {1, 103, 8}, {2, 168, 8}, {2, 233, 8}},
    {{1, 147, 2}, {1, 308, 2}, {1, 123, 8}, {1, 131, 8}, {1, 139, 8}, {2, 176, 8}, {2, 241, 8}},
    {{1, 183, 2}, {1, 310, 2}, {1, 159, 8}, {1, 167, 8}, {1, 175, 8}, {2, 184, 8}, {2, 249, 8}},
    {{2, 67, 2}, {2, 228, 2}, {2, 43, 8}, {2, 51, 8}, {2, 59, 8}, {2, 192, 8}, {2, 257, 8}},
    {{2, 108, 2}, {2, 230, 2}, {2, 84, 8}, {2, 92, 8}, {2, 100, 8}, {2, 200, 8}, {2, 265, 8}},
};
constexpr int kMidQuarterFlagOffset = 284;  // in the second record

// The records after zeroing `books` ("YNYNN"): the books' fields as zero
// bytes (an MBF or integer zero), the mid-quarter mark "N".
records::AssetRecords zeroed(records::AssetRecords a, const std::string& books) {
  // The expected bytes are built from the table of offsets and not by record setters, so a field
  // mixed up in the real code shows as a difference. The records come by value, which leaves the
  // caller's original whole for comparison. `books` needs five letters.
  for (std::size_t b = 0; b < 5; ++b) {
    if (books[b] != 'Y') continue;
    for (const Place& p : kZeroedFields[b]) {
      std::uint8_t* bytes = p.record == 1 ? a.first.bytes().data() : a.second.bytes().data();
      for (int i = 0; i < p.width; ++i) bytes[static_cast<std::size_t>(p.offset + i)] = 0;
    }
  }
  // Outside the loop, so even "NNNNN" expects the mark.
  a.second.bytes()[kMidQuarterFlagOffset] = 'N';
  return a;
}

ChosenBooks chosen(const std::string& books) {
  ChosenBooks c{};
  for (std::size_t b = 0; b < 5; ++b) c[b] = books[b] == 'Y';
  return c;
}

// Comparing whole record pairs also catches a byte changed outside the chosen fields. The
// single-book cases show that no book touches another's fields; with "NNNNN" the mid-quarter mark
// is the one byte that may change.
TEST(ZeroAmounts, EachBookZeroesItsSevenFieldsAndNothingElse) {
  const records::AssetRecords original = drill_press().build();
  for (const std::string books : {"YNNNN", "NYNNN", "NNYNN", "NNNYN", "NNNNY", "YYYYY", "NNNNN"}) {
    SCOPED_TRACE(books);
    records::AssetRecords a = original;
    zero_depreciation_amounts(a, chosen(books));
    EXPECT_EQ(a, zeroed(original, books));
  }
}

TEST(ZeroAmounts, TheFieldsHoldAmountsBeforeTheyAreZeroed) {
  // The fixture's books carry history in every zeroed field, so the
  // comparison above sees each of them change.
  const records::AssetRecords a = drill_press().build();
  for (const auto& book : kZeroedFields) {
    for (const Place& p : book) {
      const std::uint8_t* bytes = p.record == 1 ? a.first.bytes().data() : a.second.bytes().data();
      bool any = false;
      // Part of a stored value can be zero bytes, so one nonzero byte within the width is enough.
      for (int i = 0; i < p.width; ++i) any = any || bytes[static_cast<std::size_t>(p.offset + i)];
      EXPECT_TRUE(any) << p.record << ":" << p.offset;
    }
  }
}

// Numbers run from 100, so record n holds asset 99 + n and is compared with rig.assets[n - 1].
// Changes to rig.assets must come before write_files() to reach the files.
void add_assets(UtilityRig& rig, int count) {
  for (int i = 0; i < count; ++i) {
    rig.assets.push_back(drill_press().number(100 + i).build());
  }
}

// Checks given to then() stand between batches of keys and see the screen as the keys before them
// left it. With three assets, record 2 has a neighbour on both sides that must stay unchanged.
TEST(ZeroDepreciation, OneAssetByNumberIsZeroedAndCounted) {
  UtilityRig rig;
  add_assets(rig, 3);
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F5}");
  pc.then([&] {
    expect_texts(pc, {{3, 27, "ZERO DEPRECIATION AMOUNTS", kHighlight},
                      {8, 18, "Select the Depreciation Books to Set to Zero", kNormal},
                      {12, 32, "IRS", kNormal},
                      {13, 32, "INTERNAL", kNormal},
                      {14, 32, "STATE", kNormal},
                      {15, 32, "BOOK 4 ", kNormal},
                      {16, 32, "BOOK 5 ", kNormal},
                      {16, 43, "N", kHighlight},
                      {23, 24, "Press ", kNormal},
                      {23, 30, "ESC", kHighlight}});
  });
  pc.keys("YNYNN");
  pc.then([&] {
    expect_texts(pc, {{20, 23, "ARE THE BOOKS SELECTED CORRECT (Y/N) ?", kHighlight}});
  });
  pc.keys("y");
  pc.then([&] {
    // Two books chosen: the first at 40 - 5 x 2 = 30, the next 10 further.
    expect_texts(
        pc, {{7, 9, "Depreciation Amounts for the Following Books Will Be Set To Zero", kNormal},
             {9, 30, "IRS", kHighlight},
             {9, 40, "State", kHighlight},
             {11, 17, "Select By :", kNormal},
             {13, 28, "1", kHighlight},
             {13, 30, "- Classification", kNormal},
             {14, 30, "- Location", kNormal},
             {15, 30, "- DEPARTMENT", kNormal},
             {16, 30, "- VELDAR Asset No.", kNormal}});
    EXPECT_TRUE(pc.keyboard().num_lock());
  });
  pc.keys("4");
  pc.then([&] {
    expect_texts(pc, {{12, 22, "Enter a Five Position ", kNormal},
                      {12, 44, "VELDAR Asset Number", kHighlight},
                      {14, 18, "or Press ENTER to Select ", kNormal},
                      {14, 43, "ALL", kHighlight},
                      {14, 46, " VELDAR Asset Numbers", kNormal},
                      {17, 37, "     ", testing::kReverse}});
  });
  // 101 - 100 + 1 = 2, so the second record is the one to change.
  pc.keys("101{Enter}");
  pc.then([&] {
    expect_texts(pc, {{24, 20, "Was the information entered correctly ?", kHighlight},
                      {25, 20, "  Y  -  Yes       N  -  No", kNormal}});
  });
  pc.keys("Y");
  pc.then([&] {
    expect_texts(pc, {{6, 27, "ZERO DEPRECIATION AMOUNTS", kHighlight},
                      {10, 24, "Number of Assets Processed is ", kNormal},
                      {10, 54, " 1", kHighlight},
                      {15, 27, "Press Any Key to Continue", kNormal}});
  });
  rig.run_out("x");
  EXPECT_EQ(rig.stored(1), rig.assets[0]);
  EXPECT_EQ(rig.stored(2), zeroed(rig.assets[1], "YNYNN"));
  EXPECT_EQ(rig.stored(3), rig.assets[2]);
  // After the key the dialogue starts again.
  EXPECT_EQ(pc.text_at(8, 18, 44), "Select the Depreciation Books to Set to Zero");
}

TEST(ZeroDepreciation, TheStateBookAloneStillResetsTheMidQuarterMarkInBothRecords) {
  UtilityRig rig;
  add_assets(rig, 2);
  rig.write_files();
  auto& pc = rig.pc();
  // After the answers NNYNN and the y, 1 picks classification and Enter on the empty field selects
  // every asset.
  pc.keys("{F5}NNYNNy1{Enter}");
  pc.then([&] { expect_texts(pc, {{17, 30, "ALL CLASSIFICATIONS", kHighlight}}); });
  rig.run_out("Y");
  EXPECT_EQ(pc.text_at(10, 54, 2), " 2");
  for (std::size_t n = 1; n <= 2; ++n) {
    EXPECT_EQ(rig.stored(n), zeroed(rig.assets[n - 1], "NNYNN")) << n;
    // Read through the accessor too, which ties byte 284 to the field the accessor returns.
    EXPECT_EQ(rig.stored(n).second.mid_quarter_flag(), "N");
  }
}

// Each asset has one trait that might be thought to exclude it. matches() looks only at
// classification, location and the user field, so the count must be 3.
TEST(ZeroDepreciation, InactiveLeasedAndDisposedAssetsAreZeroedLikeAnyOther) {
  UtilityRig rig;
  add_assets(rig, 3);
  rig.assets[0].first.set_status("I");
  rig.assets[1].first.set_property_type("L");
  rig.assets[2].first.set_disposal_date(123189);
  rig.write_files();
  rig.run_out("{F5}YYYYYy2{Enter}Y");
  EXPECT_EQ(rig.pc().text_at(10, 54, 2), " 3");
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(rig.stored(n), zeroed(rig.assets[n - 1], "YYYYY")) << n;
  }
}

TEST(ZeroDepreciation, ASelectionZeroesOnlyTheAssetsItMatches) {
  struct Case {
    const char* keys;
    std::vector<bool> processed;
  };
  // A typed b finds the stored B although matches() compares exactly, so the entry has to raise
  // the letter first. SHOP must pass over SHOP2, which shows that a code is not matched as a
  // prefix.
  const Case cases[] = {
      {"1b{Enter}", {false, true, false}},    // classification
      {"2SHOP{Enter}", {true, false, true}},  // location, over its six positions
      {"3PAINT{Enter}", {false, false, true}},
  };
  // Each case gets a fresh rig, because a walk changes the files the next case would start from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    UtilityRig rig;
    add_assets(rig, 3);
    rig.assets[1].first.set_class_code("B");
    rig.assets[0].first.set_location_code("SHOP");
    rig.assets[1].first.set_location_code("SHOP2");
    rig.assets[2].first.set_location_code("SHOP");
    rig.assets[2].first.set_custom_text_1("PAINT");
    rig.write_files();
    rig.run_out(std::string("{F5}YNNNNy") + c.keys + "Y");
    for (std::size_t n = 1; n <= 3; ++n) {
      const records::AssetRecords& a = rig.assets[n - 1];
      EXPECT_EQ(rig.stored(n), c.processed[n - 1] ? zeroed(a, "YNNNN") : a) << n;
    }
  }
}

// Criterion 3 puts the company's caption into the prompts. Each text starts where the one before
// it ends: "Enter a Ten Position " has 21 characters, so the caption stands at 24 + 21 = 45. The
// keys stop at the confirmation, so no record is written.
TEST(ZeroDepreciation, TheTenPositionFieldIsAskedForByItsCaption) {
  UtilityRig rig;
  add_assets(rig, 1);
  rig.write_files();
  rig.run_out("{F5}YNNNNy3{Enter}");
  expect_texts(rig.pc(), {{12, 24, "Enter a Ten Position ", kNormal},
                          {12, 45, "DEPARTMENT", kHighlight},
                          {14, 19, "or Press ENTER to Select ", kNormal},
                          {14, 44, "ALL ", kHighlight},
                          {14, 48, "DEPARTMENT", kNormal},
                          {17, 33, "ALL DEPARTMENT", kHighlight}});
}

TEST(ZeroDepreciation, AnswersOtherThanYOrNAreRefusedAndShiftTabGoesBack) {
  UtilityRig rig;
  rig.company.set_text(cf::book_4_name, "");  // not named: its answer is not asked
  add_assets(rig, 1);
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F5}NNx");
  pc.then([&] {
    expect_texts(pc, {{24, 26, "*** 112 - PLEASE ENTER Y OR N ***", kWarning}});
    EXPECT_TRUE(rig.sounded(75, 15));
  });
  // From book 5, Shift+Tab goes to the state book, book 4 not being offered.
  pc.keys("N{ShiftTab}");
  pc.then([&] { EXPECT_EQ(pc.text_at(24, 26, 33), std::string(33, ' ')); });
  // The first Y changes the state book's N, the second answers book 5. Book 4 is passed over and
  // keeps the N drawn at row 15.
  pc.keys("YY");
  pc.then([&] {
    expect_texts(pc, {{14, 43, "Y", kHighlight},
                      {15, 43, "N", kHighlight},
                      {16, 43, "Y", kHighlight},
                      {20, 23, "ARE THE BOOKS SELECTED CORRECT (Y/N) ?", kHighlight}});
  });
  pc.keys("y");
  pc.then([&] {
    expect_texts(pc, {{9, 30, "State", kHighlight}, {9, 40, "BOOK 5 ", kHighlight}});
  });
  rig.run_out("1{Enter}Y");
  EXPECT_EQ(rig.stored(1), zeroed(rig.assets[0], "NNYNY"));
}

TEST(ZeroDepreciation, NoBookChosenIsSaidAndTheAnswersAskedAgain) {
  UtilityRig rig;
  add_assets(rig, 1);
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F5}NNNNNy");
  pc.then([&] {
    expect_texts(pc, {{20, 19, "NO BOOKS SELECTED -- PRESS A KEY TO CONTINUE", kWarning}});
    EXPECT_TRUE(rig.sounded(400, 5));
  });
  pc.keys("x");
  pc.then([&] { EXPECT_EQ(pc.text_at(20, 19, 48), std::string(48, ' ')); });
  // "N" at the books question asks the answers again from the IRS book.
  pc.keys("YNNNNn");
  pc.then([&] { EXPECT_EQ(pc.text_at(20, 20, 45), std::string(45, ' ')); });
  // The IRS book was answered Y in the round before and that answer is kept, so it takes a typed N
  // to drop it.
  rig.run_out("NYNNNy1{Enter}Y");
  EXPECT_EQ(rig.stored(1), zeroed(rig.assets[0], "NYNNN"));
}

TEST(ZeroDepreciation, AnAssetNumberOutsideTheDisketteIsAskedAgain) {
  UtilityRig rig;
  add_assets(rig, 1);
  rig.write_files();
  auto& pc = rig.pc();
  // After the y, 4 picks the asset number and 99 is typed, one below the lowest number.
  pc.keys("{F5}YNNNNy499{Enter}");
  pc.then([&] {
    expect_texts(pc,
                 {{24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *  ", kWarning},
                  {17, 37, "     ", testing::kReverse}});
    EXPECT_TRUE(rig.sounded(75, 15));
  });
  // The lowest number itself is in range and gives record 100 - 100 + 1 = 1. Accepting it blanks
  // the message.
  pc.keys("100{Enter}");
  pc.then([&] { EXPECT_EQ(pc.text_at(24, 11, 8), "        "); });
  rig.run_out("Y");
  EXPECT_EQ(rig.stored(1), zeroed(rig.assets[0], "YNNNN"));
}

TEST(ZeroDepreciation, NoAtTheLastQuestionStartsAgainWithEverythingReset) {
  UtilityRig rig;
  add_assets(rig, 1);
  rig.write_files();
  // Kept from before the dialogue, so the comparison at the end covers every byte of the file.
  const std::string master1 = rig.file("MASTER1.VLD");
  auto& pc = rig.pc();
  pc.keys("{F5}YNNNNy1{Enter}n");
  // The Y given to the IRS book before must be gone, as once() fills the answers with "N" again.
  pc.then([&] {
    expect_texts(pc, {{8, 18, "Select the Depreciation Books to Set to Zero", kNormal},
                      {12, 43, "N", testing::kReverse}});  // the IRS answer asked again
  });
  rig.run_out("{Esc}");
  EXPECT_EQ(rig.file("MASTER1.VLD"), master1);
  EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
}

TEST(ZeroDepreciation, AfterADiskErrorTheWalkGoesOnWithTheSameAsset) {
  UtilityRig rig;
  add_assets(rig, 4);
  rig.write_files();
  auto& pc = rig.pc();
  pc.record_snapshots(true);
  // One fault strikes a write and the other a read, so both kinds of step that walk() passes to
  // perform() are tried.
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kWrite, 2, 70, false});
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kRead, 4, 71, false});
  // The two x keys answer the two error displays; no key is left for the count, which stays on the
  // screen to be checked.
  rig.run_out("{F5}YNNNNy1{Enter}Yxx");
  ASSERT_EQ(pc.snapshots().size(), 2U);  // the two error displays
  EXPECT_NE(pc.snapshots()[0].find("907 - "), std::string::npos);
  EXPECT_NE(pc.snapshots()[1].find("908 - "), std::string::npos);
  // Four, because an asset is counted once its write has returned: an error neither skips one nor
  // counts it twice.
  EXPECT_EQ(pc.text_at(10, 54, 2), " 4");
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(rig.stored(n), zeroed(rig.assets[n - 1], "YNNNN")) << n;
  }
}

TEST(ZeroDepreciation, AnAssetOfTheRangeThatMasterOneDoesNotHoldIsNotWritten) {
  UtilityRig rig;
  add_assets(rig, 2);
  rig.write_files();
  // 4 picks the asset number and 150 passes the range check, but it means record 150 - 100 + 1 =
  // 51 and there are two. walk() stops at record_present() before it writes.
  rig.run_out("{F5}YNNNNy4150{Enter}Y");
  EXPECT_EQ(rig.pc().text_at(10, 54, 2), " 0");
  // A write to record 51 would have lengthened the file past its two records of 320 bytes.
  EXPECT_EQ(rig.file("MASTER1.VLD").size(), 2U * 320);
  EXPECT_EQ(rig.file("MASTER2.VLD").size(), 2U * 400);
  EXPECT_EQ(rig.stored(1), rig.assets[0]);
}

}  // namespace
}  // namespace veldar::utilities
