/*
 * Checks that a block filled by position is cut into the right items, and that shared variables
 * survive being serialized and read back. hand_built_block supplies the same 200 characters to
 * both kinds of test, written at the positions the accessors use. A blank block and malformed
 * serialized texts cover the edge cases.
 */
#include "common/records/hand_off_block.h"

#include <gtest/gtest.h>

#include "common/records/shared_variables.h"

namespace veldar::records {
namespace {

// Puts `text` at position `first` (from 1) of a 200-blank block.
void put(std::string& block, int first, std::string_view text) {
  // Replaces as many characters as it writes, so the block stays at 200 and later positions do not
  // shift.
  block.replace(first - 1, text.size(), text);
}

std::string hand_built_block() {
  std::string b(200, ' ');
  put(b, 1, "3");
  put(b, 2, "B:");
  put(b, 7, "\x0c\r\n");
  put(b, 10, "Y");
  put(b, 11, "\x1b\x0f ");
  // Eight two-character items in a row, filling positions 14-29.
  put(b, 14, "07011412XX1506 7");  // normal 7, bg 1, hi 14, warn 12, spare XX, 2nd 15, cursor 6/7
  put(b, 30, "N");
  put(b, 51, "ACME    ");
  put(b, 59, "05");      // table 1: 5 years
  put(b, 59 + 4, "15");  // table 3: 15 years
  // Table k starts at 59 + 2 * (k - 1), so table 36 is at 59 + 70 = 129.
  put(b, 59 + 70, "40");  // table 36
  put(b, 153, "\x1b\x12");
  put(b, 163, "\x1b\x0f");
  put(b, 183, "LPT1 ");
  put(b, 188, "12");
  put(b, 200, "Y");
  return b;
}

TEST(HandOffBlock, CutsEveryNamedItem) {
  HandOffBlock h(hand_built_block());
  EXPECT_EQ(h.data_drive(), "B:");
  EXPECT_EQ(h.data_drive_number(), 1);
  EXPECT_EQ(h.page_eject_sequence(), "\x0c\r\n");
  EXPECT_TRUE(h.condensed_print());
  EXPECT_EQ(h.condensed_on_sequence(), "\x1b\x0f ");
  EXPECT_EQ(h.normal_colour(), 7);
  EXPECT_EQ(h.background_colour(), 1);
  EXPECT_EQ(h.highlight_colour(), 14);
  EXPECT_EQ(h.warning_colour(), 12);
  EXPECT_EQ(h.spare_colour(), 0);  // "XX" is not a number
  EXPECT_EQ(h.second_warning_colour(), 15);
  EXPECT_EQ(h.cursor_start_line(), 6);  // "06"
  EXPECT_EQ(h.cursor_stop_line(), 7);   // " 7"
  EXPECT_EQ(h.fixed_disk_flag(), "N");
  EXPECT_EQ(h.data_directory(), "ACME    ");
  EXPECT_TRUE(h.uses_data_directory());
  auto slots = h.rate_table_slots();
  EXPECT_EQ(slots[0], 5);
  EXPECT_EQ(slots[1], 0);
  EXPECT_EQ(slots[2], 15);
  EXPECT_EQ(slots[35], 40);
  // The item is ten characters wide; the two control bytes are followed by the blanks the block
  // was filled with.
  EXPECT_EQ(h.condensed_off_long_sequence(), std::string("\x1b\x12", 2) + std::string(8, ' '));
  EXPECT_EQ(h.printer_device(), "LPT1 ");
  EXPECT_EQ(h.printer_kind(), "12");
  EXPECT_TRUE(h.short_years_enabled());
  EXPECT_EQ(h.raw(), hand_built_block());
}

TEST(HandOffBlock, BlankBlockReadsAsZerosAndNoDirectory) {
  HandOffBlock h;
  EXPECT_EQ(h.raw().size(), 200u);
  EXPECT_EQ(h.normal_colour(), 0);
  EXPECT_EQ(h.rate_table_length(17), 0);
  EXPECT_FALSE(h.uses_data_directory());
  EXPECT_FALSE(h.short_years_enabled());
}

TEST(SharedVariables, SerializedFormCarriesEveryByte) {
  std::string block = hand_built_block();
  // Positions 41 and 42 belong to no named item. A zero byte and a newline there would be lost or
  // split by code that treats the value as a C string or a line.
  block[40] = '\0';
  block[41] = '\n';
  SharedVariables vars(SharedVariables::kRunCount, HandOffBlock(block));
  vars.set(SharedVariables::kSelectionTitle, "FOR ALL CLASSIFICATIONS");
  vars.set(SharedVariables::kShortYearBeginMmyy, "0000");
  SharedVariables back = SharedVariables::deserialize(vars.serialize());
  EXPECT_EQ(back, vars);
  // Variables count from 1, and the first is the hand-off block.
  EXPECT_EQ(back.get(1), block);
  EXPECT_EQ(back.size(), 19u);
}

TEST(SharedVariables, MalformedFilesAreRefused) {
  // Among these, one lacks the heading, one has 2 after it where the others have 1, one has x in
  // place of a number, and one has text left over at the end.
  for (std::string bad : {std::string("nonsense"), std::string("VELDAR-SHARED 2\n3\nabc\n"),
                          std::string("VELDAR-SHARED 1\n5\nabc\n"),
                          std::string("VELDAR-SHARED 1\nx\nabc\n"),
                          std::string("VELDAR-SHARED 1\n1\na\nextra")}) {
    EXPECT_THROW(SharedVariables::deserialize(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace veldar::records
