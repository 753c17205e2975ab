/*
 * Drives the menu with a key script queued before run() and then compares the company file on
 * drive B with the expected bytes. Checks placed in the script with then() look at the screen at
 * that point of the dialogue, before the later keys are used. A script has to go on until the menu
 * hands over, since run() has no other normal way out. The last test calls records_of directly and
 * needs no machine.
 */
#include "outside/vlmaint.h"

#include <gtest/gtest.h>

#include "outside/menu_test_support.h"
#include "outside/vlmaint_texts.h"

namespace veldar::outside {
namespace {

namespace texts = vlmaint_texts;
using VlmaintTest = MenuTest;

// The company record as written: the four bytes of the range at offsets
// 124-127 (two 16-bit little-endian numbers), nothing else changed.
std::string with_range(std::string bytes, int first, int last) {
  // Low byte first: 300 is 0x012C, so offset 124 gets 0x2C and offset 125 gets 0x01.
  bytes[124] = static_cast<char>(first & 0xFF);
  bytes[125] = static_cast<char>(first >> 8);
  bytes[126] = static_cast<char>(last & 0xFF);
  bytes[127] = static_cast<char>(last >> 8);
  return bytes;
}

// After the Y, the blank dismisses the confirmation and the 4 leaves the menu; both are needed for
// run() to return.
TEST_F(VlmaintTest, SetsTheRangeAsRecordNumbersWithEveryOtherByteUnchanged) {
  const std::string before = company_bytes();
  write_file(root / "b" / "COMPANY1.VLD", before);
  // Assets 103 to 107 of a diskette starting at 101 are records 3 to 7.
  pc.keys("2").type("103").keys("{Enter}").type("107").keys("{Enter}Y ").keys("4");
  Vlmaint menu(pc, shared());
  const platform::HandOver h = menu.run();
  EXPECT_EQ(h.target, "VLMENU");
  EXPECT_EQ(h.diskette, 1);
  const std::string after = read_file(root / "b" / "COMPANY1.VLD");
  // The size is asserted first so that the loop cannot index past the end of a short file;
  // comparing byte by byte names the offset that differs.
  ASSERT_EQ(after.size(), 256u);
  const std::string expected = with_range(before, 3, 7);
  for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(after[i], expected[i]) << "offset " << i;
}

TEST_F(VlmaintTest, ARangeBeyondRecord255TakesTheHighByte) {
  std::string before = company_bytes();
  // Raises the highest asset number from 250 to 9999, without which 400 and 1100 would be refused.
  // Five characters replace five, so the later offsets do not move.
  before.replace(30, 5, "09999");
  write_file(root / "b" / "COMPANY1.VLD", before);
  // Asset 400 is record 300 = 0x012C; asset 1100 record 1000 = 0x03E8.
  pc.keys("2").type("400").keys("{Enter}").type("1100").keys("{Enter}Y {Esc}");
  Vlmaint(pc, shared()).run();
  EXPECT_EQ(read_file(root / "b" / "COMPANY1.VLD"), with_range(before, 300, 1000));
}

TEST_F(VlmaintTest, ClearsAPendingRange) {
  const std::string before = with_range(company_bytes(), 3, 7);
  write_file(root / "b" / "COMPANY1.VLD", before);
  pc.keys("3Y {Esc}");
  Vlmaint(pc, shared()).run();
  EXPECT_EQ(read_file(root / "b" / "COMPANY1.VLD"), with_range(before, 0, 0));
}

TEST_F(VlmaintTest, AnswerNoOrEscapeLeavesTheRecordAlone) {
  const std::string before = with_range(company_bytes(), 3, 7);
  write_file(root / "b" / "COMPANY1.VLD", before);
  // Three ways out without a write: N to clearing; a new first number with N to setting; and ESC
  // in the first field. In the second, 110 is above the pending last asset 107, so the last is
  // raised to 110 and the bare Enter accepts it.
  pc.keys("3N").keys("2").type("110").keys("{Enter}{Enter}N").keys("2{Esc}").keys("4");
  Vlmaint(pc, shared()).run();
  EXPECT_EQ(read_file(root / "b" / "COMPANY1.VLD"), before);
}

TEST_F(VlmaintTest, RefusesAssetNumbersOffTheDisketteAndALastBelowTheFirst) {
  write_file(root / "b" / "COMPANY1.VLD", company_bytes());
  pc.keys("2").type("99").keys("{Enter}").then([this] {
    EXPECT_EQ(pc.text_at(23, 13, 56), "* * *   Asset Number Must Be From 00101 To 00250   * * *");
  });
  // 251 is one above the highest asset. 120 is then accepted as the first number, and 110 is
  // refused as the last because it lies below it.
  pc.type("251").keys("{Enter}").type("120").keys("{Enter}").type("110").keys("{Enter}");
  pc.then([this] {
    EXPECT_EQ(pc.text_at(texts::kLastBelowFirst.row, texts::kLastBelowFirst.column,
                         texts::kLastBelowFirst.text.size()),
              texts::kLastBelowFirst.text);
  });
  pc.type("120").keys("{Enter}Y {Esc}");
  Vlmaint(pc, shared()).run();
  // One refusal tone each for 99, 251 and 110. The accepted range is asset 120 alone, record 120 -
  // 101 + 1 = 20 at both ends.
  int refusals = 0;
  for (const auto& t : pc.tones()) refusals += t == platform::ToneRecord{600, 5};
  EXPECT_EQ(refusals, 3);
  EXPECT_EQ(read_file(root / "b" / "COMPANY1.VLD"), with_range(company_bytes(), 20, 20));
}

// ESC at the prompt makes read_company return nothing, so set_range goes straight back to the
// menu, where the 4 leaves. No company file may have been created on the way.
TEST_F(VlmaintTest, WithoutADataDisketteAsksForItAndLeavesTheDriveAsItWas) {
  pc.keys("2").then([this] {
    EXPECT_EQ(pc.text_at(12, 16, 45), "* * *  120 - Please Load VELDAR Data Diskette");
    EXPECT_EQ(pc.text_at(18, 21, 43), "Press ESC Key To Return To Maintenance Menu");
  });
  pc.keys("{Esc}4");
  Vlmaint(pc, shared()).run();
  EXPECT_FALSE(std::filesystem::exists(root / "b" / "COMPANY1.VLD"));
}

TEST_F(VlmaintTest, AWriteProtectedDisketteShowsTheErrorAndReturnsToTheMenu) {
  const std::string before = company_bytes();
  write_file(root / "b" / "COMPANY1.VLD", before);
  // Reading works and only the write fails, so the error arises after the user's Y and reaches the
  // catch in run().
  pc.fail({"COMPANY1.VLD", platform::FileOperation::kWrite, 1, 70});
  pc.keys("2").type("103").keys("{Enter}").type("107").keys("{Enter}Y").then([this] {
    EXPECT_NE(pc.row_text(10).find("907 - W R I T E   P R O T E C T E D   D I S K"),
              std::string::npos);
    EXPECT_NE(pc.row_text(16).find("Press Any Key To Return To Maintenance Menu"),
              std::string::npos);
  });
  // The blank dismisses the error screen; finding the menu title again shows that the loop went
  // on, and the 1 after it shows that the menu still takes choices.
  pc.keys(" ").then(
      [this] { EXPECT_EQ(pc.text_at(3, 25, 31), "M A I N T E N A N C E   M E N U"); });
  pc.keys("1");
  const platform::HandOver h = Vlmaint(pc, shared()).run();
  EXPECT_EQ(h.target, "VLDISP");
  EXPECT_EQ(read_file(root / "b" / "COMPANY1.VLD"), before);
}

TEST(RecordsOfTest, AssetNumbersToRecordNumbers) {
  records::CompanyRecord c = records::CompanyRecord::blank();
  c.set_text(records::layout::company::low_asset_number, "00101");
  // High enough that the 16-bit record limit, not the end of the diskette, decides the last two
  // cases.
  c.set_text(records::layout::company::high_asset_number, "99999");
  struct Case {
    long first, last;
    std::optional<std::pair<int, int>> records;
  };
  // 100 lies below the lowest asset and 107 to 103 is reversed, so both give nothing. 32867 - 101
  // + 1 is exactly 32767, the last record that fits.
  const Case cases[] = {
      {101, 101, std::pair{1, 1}}, {103, 107, std::pair{3, 7}},       {100, 107, std::nullopt},
      {107, 103, std::nullopt},    {101, 32867, std::pair{1, 32767}}, {101, 32868, std::nullopt},
  };
  for (const Case& k : cases) {
    const auto r = records_of(k.first, k.last, c);
    ASSERT_EQ(r.has_value(), k.records.has_value()) << k.first << "-" << k.last;
    if (r) {
      EXPECT_EQ(r->first, k.records->first);
      EXPECT_EQ(r->last, k.records->second);
    }
  }
}

}  // namespace
}  // namespace veldar::outside
