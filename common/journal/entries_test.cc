/*
 * Checks the journal's encoding against its decoding, all in memory. Entries are encoded and laid
 * end to end without the file's mark, as decode expects, then read back whole, cut short or
 * damaged. A table of ten-byte records pins down where changed_ranges joins runs and where it
 * splits them.
 */
#include "common/journal/entries.h"

#include <gtest/gtest.h>

namespace veldar::journal {
namespace {

// The vector lives until the end of the full expression, so the spans that changed_ranges takes
// from it stay valid during the call.
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(JournalEntries, EachKindReadsBackAsWritten) {
  const std::vector<Entry> written = {
      Begin{7, 1767225600, "final run", R"({"book":1,"as_of":"12/25"})"},
      Change{7, RegisterFile::kMaster2, 120, {Range{77, "ab", "cd"}, Range{300, "x", "y"}}},
      Size{7, RegisterFile::kMaster1, 12, 250},
      End{7, {FileState{256, 11}, FileState{3840, 22}, FileState{4800, 33}}},
      Rollback{8},
  };
  std::string all;
  for (const Entry& e : written) all += encode(e);
  const Decoded read = decode(all);
  EXPECT_EQ(read.valid_bytes, all.size());
  ASSERT_EQ(read.entries.size(), written.size());
  const auto& b = std::get<Begin>(read.entries[0]);
  EXPECT_EQ(b.id, 7u);
  EXPECT_EQ(b.time, 1767225600);
  EXPECT_EQ(b.operation, "final run");
  EXPECT_EQ(b.parameters, R"({"book":1,"as_of":"12/25"})");
  const auto& c = std::get<Change>(read.entries[1]);
  EXPECT_EQ(c.file, RegisterFile::kMaster2);
  EXPECT_EQ(c.record, 120u);
  EXPECT_EQ(c.ranges, (std::vector<Range>{Range{77, "ab", "cd"}, Range{300, "x", "y"}}));
  EXPECT_EQ(std::get<Size>(read.entries[2]).after, 250u);
  EXPECT_EQ(std::get<End>(read.entries[3]).files[2].size, 4800u);
  EXPECT_EQ(std::get<Rollback>(read.entries[4]).id, 8u);
}

TEST(JournalEntries, ATornLastEntryIsLeftOutAndTheOneBeforeFoundFromTheEnd) {
  const std::string first = encode(Begin{1, 0, "asset set", "{}"});
  const std::string second = encode(Change{1, RegisterFile::kMaster1, 3, {Range{6, "OLD", "NEW"}}});
  // Every cut inside the second entry (a kill in the middle of its append).
  for (std::size_t cut = 1; cut < second.size(); ++cut) {
    const std::string all = first + second.substr(0, cut);
    const Decoded read = decode(all);
    ASSERT_EQ(read.entries.size(), 1u) << cut;
    EXPECT_EQ(read.valid_bytes, first.size()) << cut;
    EXPECT_FALSE(entry_ending_at(all, all.size())) << cut;
  }
  const std::string all = first + second;
  std::size_t start = 0;
  const auto last = entry_ending_at(all, all.size(), &start);
  ASSERT_TRUE(last);
  EXPECT_EQ(start, first.size());
  EXPECT_EQ(std::get<Change>(*last).record, 3u);
}

TEST(JournalEntries, AFlippedByteFailsTheChecksum) {
  std::string all = encode(Begin{1, 0, "asset set", "{}"});
  // Byte 10 lies past the length (bytes 0 to 3) and the type (byte 4), so the framing still holds
  // and only the CRC can reject the entry.
  all[10] ^= 0x20;
  EXPECT_TRUE(decode(all).entries.empty());
}

TEST(JournalEntries, ChangedRangesJoinNearRunsAndKeepFarOnesApart) {
  const struct {
    const char* before;
    const char* after;
    std::vector<Range> ranges;
  } cases[] = {
      {"aaaaaaaaaa", "aaaaaaaaaa", {}},
      {"aaaaaaaaaa", "aXaaaaaaaa", {Range{1, "a", "X"}}},
      // Three equal bytes between two changes: one range.
      {"aaaaaaaaaa", "aXaaaYaaaa", {Range{1, "aaaaa", "XaaaY"}}},
      // Four equal bytes between: two ranges.
      {"aaaaaaaaaa", "XaaaaYaaaa", {Range{0, "a", "X"}, Range{5, "a", "Y"}}},
      {"aaaaaaaaaa", "aaaaaaaaXY", {Range{8, "aa", "XY"}}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(changed_ranges(bytes(k.before), bytes(k.after)), k.ranges) << k.after;
  }
}

}  // namespace
}  // namespace veldar::journal
