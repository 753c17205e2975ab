/*
 * Pins down the byte forms, number parsing, display forms and range checks of the field functions.
 * The field tests work on small arrays with bytes to spare around the field, so a write that
 * strays outside it shows up. The other tests compare plain values and need no record.
 */
#include "common/records/fields.h"

#include <gtest/gtest.h>

#include <array>

#include "common/records/encoding_error.h"

namespace veldar::records {
namespace {

TEST(TextField, PadsWithBlanksAndCutsAtItsWidth) {
  std::array<std::uint8_t, 8> rec{};
  // The filler makes stray writes visible: a 5-byte field at offset 1 must leave bytes 0, 6 and 7
  // as '#'.
  rec.fill('#');
  set_text(rec, 1, 5, "AB");
  EXPECT_EQ(get_text(rec, 0, 8), "#AB   ##");
  set_text(rec, 1, 5, "ABCDEFGH");
  EXPECT_EQ(get_text(rec, 0, 8), "#ABCDE##");
}

TEST(IntegerField, LittleEndianTwosComplement) {
  std::array<std::uint8_t, 4> rec{};
  // An odd offset, since fields such as db_percent do not start on even bytes.
  set_int16(rec, 1, -2);
  EXPECT_EQ(rec[1], 0xFE);
  EXPECT_EQ(rec[2], 0xFF);
  EXPECT_EQ(get_int16(rec, 1), -2);
  set_int16(rec, 0, 1231);  // 0x04CF
  EXPECT_EQ(rec[0], 0xCF);
  EXPECT_EQ(rec[1], 0x04);
  EXPECT_EQ(rec[3], 0x00);  // the neighbour is untouched
  // The first values beyond each end of the 16-bit range.
  EXPECT_THROW(set_int16(rec, 0, 32768), EncodingError);
  EXPECT_THROW(set_int16(rec, 0, -32769), EncodingError);
}

TEST(BasicVal, ReadsAsBasicDid) {
  EXPECT_EQ(basic_val("  101"), 101);
  EXPECT_EQ(basic_val("00250"), 250);
  EXPECT_EQ(basic_val("     "), 0);
  EXPECT_EQ(basic_val("AB"), 0);
  // Reading stops at X, so the 4 after it is not counted.
  EXPECT_EQ(basic_val("12X4"), 12);
  EXPECT_EQ(basic_val("1 2"), 12);
  EXPECT_EQ(basic_val("-7"), -7);
  EXPECT_EQ(basic_val("2.5"), 2.5);
}

TEST(DisplayForms, LeadingZerosAndZeroValues) {
  EXPECT_EQ(format_date(0), "000000");
  EXPECT_EQ(format_date(10187), "010187");
  EXPECT_EQ(format_date(123186), "123186");
  EXPECT_EQ(format_month(0), "0000");
  EXPECT_EQ(format_month(187), "0187");
  EXPECT_EQ(format_month(1290), "1290");
}

TEST(DateChecks, MonthAndDayRanges) {
  EXPECT_TRUE(is_valid_date(0));
  EXPECT_TRUE(is_valid_date(123186));
  EXPECT_TRUE(is_valid_date(23187));  // 02/31/87: the day is not compared with the month
  EXPECT_FALSE(is_valid_date(133186));
  EXPECT_FALSE(is_valid_date(3286));  // month 0
  EXPECT_FALSE(is_valid_date(13286));  // day 32
  EXPECT_FALSE(is_valid_date(10087));  // day 0
  // Cut to 12318 this would pass as month 1, day 23; only the fraction makes it invalid.
  EXPECT_FALSE(is_valid_date(12318.5));
  EXPECT_TRUE(is_valid_month(1290));
  EXPECT_TRUE(is_valid_month(0));
  EXPECT_FALSE(is_valid_month(1390));
  // 90 / 100 is month 0, which is accepted only when the whole value is 0.
  EXPECT_FALSE(is_valid_month(90));
}

TEST(BookDigits, FormattedWithLeadingZeros) {
  EXPECT_EQ(format_book_digits_123(0), "000");
  EXPECT_EQ(format_book_digits_123(1), "001");
  EXPECT_EQ(format_book_digits_123(10), "010");
  EXPECT_EQ(format_book_digits_123(111), "111");
  EXPECT_EQ(format_book_digits_45(0), "00");
  EXPECT_EQ(format_book_digits_45(1), "01");
  EXPECT_EQ(format_book_digits_45(10), "10");
}

TEST(AdjustmentFlags, DigitsSelectBooks) {
  struct Case {
    const char* flag;
    unsigned books;
  };
  // Covers each digit 0-7, plus a blank and 8, which select nothing.
  for (Case c : {Case{"0", 0}, Case{" ", 0}, Case{"1", 0b001}, Case{"2", 0b010},
                 Case{"3", 0b011}, Case{"4", 0b100}, Case{"5", 0b101}, Case{"6", 0b110},
                 Case{"7", 0b111}, Case{"8", 0}}) {
    EXPECT_EQ(adjustment_books_123(c.flag), c.books) << c.flag;
  }
  EXPECT_EQ(adjustment_books_45("1"), 0b01000u);
  EXPECT_EQ(adjustment_books_45("2"), 0b10000u);
  EXPECT_EQ(adjustment_books_45("3"), 0b11000u);
  EXPECT_EQ(adjustment_books_45("0"), 0u);
}

}  // namespace
}  // namespace veldar::records
