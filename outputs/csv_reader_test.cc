#include <gtest/gtest.h>

#include <sstream>

#include "outputs/table_reader.h"
#include "outputs/table_reader_test_support.h"

namespace veldar::outputs {
namespace {

const Cell kEmpty = std::monostate{};
Cell text(const char* s) { return std::string(s); }

struct CsvCase {
  const char* name;
  std::string input;
  std::vector<ReadRow> rows;
};

class CsvReadTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReadTest, GivesTheRows) { EXPECT_EQ(csv_rows(GetParam().input), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvReadTest,
    testing::Values(
        CsvCase{"CrLfLines",
                "a,b\r\nc,d\r\n",
                {{1, {text("a"), text("b")}}, {2, {text("c"), text("d")}}}},
        CsvCase{
            "LfLines", "a,b\nc,d\n", {{1, {text("a"), text("b")}}, {2, {text("c"), text("d")}}}},
        CsvCase{"LoneCrEndsALine", "a\rb\r", {{1, {text("a")}}, {2, {text("b")}}}},
        CsvCase{
            "LastLineWithoutLineEnd", "a\r\nb,c", {{1, {text("a")}}, {2, {text("b"), text("c")}}}},
        CsvCase{"EmptyFile", "", {}},
        // The quotes are not part of the text; a doubled one is one quote.
        CsvCase{"QuotedCommaAndQuotes",
                "\"TRUCK, \"\"BIG\"\" ONE\",x\r\n",
                {{1, {text("TRUCK, \"BIG\" ONE"), text("x")}}}},
        // Line ends inside quotes are the text's, CR LF or LF as written.
        CsvCase{"QuotedLineEnds",
                "\"two\r\nlines\",\"and\nthree\n\"\r\nnext\r\n",
                {{1, {text("two\r\nlines"), text("and\nthree\n")}}, {2, {text("next")}}}},
        CsvCase{"EmptyFieldsAtStartMiddleEnd",
                ",a,,b,\r\n",
                {{1, {kEmpty, text("a"), kEmpty, text("b"), kEmpty}}}},
        CsvCase{"QuotedEmptyFieldIsEmpty", "\"\",a\r\n", {{1, {kEmpty, text("a")}}}},
        CsvCase{"CommaAtTheVeryEnd", "a,", {{1, {text("a"), kEmpty}}}},
        CsvCase{"QuotedFieldAtTheVeryEnd", "a,\"b\"", {{1, {text("a"), text("b")}}}},
        // A short row stays short: the caller pads it.
        CsvCase{"RowsOfTheirOwnLength",
                "a,b,c\r\nd\r\n",
                {{1, {text("a"), text("b"), text("c")}}, {2, {text("d")}}}},
        // Rows with nothing in them are not given, but keep their numbers.
        CsvCase{"EmptyRowsCountedNotGiven",
                "h\r\n\r\n,,\r\nx\r\n",
                {{1, {text("h")}}, {4, {text("x")}}}},
        CsvCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFh\r\n", {{1, {text("h")}}}},
        // Only at the start is it a mark; elsewhere it is a character.
        CsvCase{"ByteOrderMarkLaterKept",
                "h\r\n\xEF\xBB\xBFx\r\n",
                {{1, {text("h")}}, {2, {text("\xEF\xBB\xBFx")}}}},
        // A quote inside a field not quoted is only a character (5" disk).
        CsvCase{"QuoteInsideUnquotedField",
                "5\" DISK,a\"b\r\n",
                {{1, {text("5\" DISK"), text("a\"b")}}}},
        CsvCase{"Utf8PassedOn",
                "\xC2\xA3 5,caf\xC3\xA9\r\n",
                {{1, {text("\xC2\xA3 5"), text("caf\xC3\xA9")}}}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

struct CsvFault {
  const char* name;
  std::string input;
  std::string message;
};

class CsvFaultTest : public testing::TestWithParam<CsvFault> {};

TEST_P(CsvFaultTest, RaisesNamingTheLine) {
  try {
    csv_rows(GetParam().input);
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvFaultTest,
                         testing::Values(
                             // The quote opens on line 2; the file's last two lines are inside it.
                             CsvFault{"UnclosedQuote", "a,b\r\nc,\"d\r\ne\r\nf\r\n",
                                      "line 2: a quoted field is not closed"},
                             // Lines count the line ends inside quotes: the stray x is on line 4.
                             CsvFault{"TextAfterClosingQuote", "a\r\n\"b\r\nc\nd\"x\r\n",
                                      "line 4: text after the closing quote of a field"},
                             CsvFault{"SpaceAfterClosingQuote", "\"a\" ,b\n",
                                      "line 1: text after the closing quote of a field"},
                             CsvFault{"TooManyFields", "h\r\n" + std::string(16384, ','),
                                      "line 2: a row of more than 16,384 fields"}),
                         [](const testing::TestParamInfo<CsvFault>& info) {
                           return info.param.name;
                         });

TEST(CsvReadTest, AQuoteNeverClosedStopsAt16MiB) {
  std::string input = "a\r\n\"" + std::string(kMaxCsvRowBytes + 1, 'x');
  try {
    csv_rows(input);
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()),
              "line 2: a quoted field runs on past 16 MiB: is its closing quote missing?");
  }
}

TEST(CsvReadTest, ARowOfMoreBytesIsRefused) {
  const std::string half(kMaxCsvRowBytes / 2, 'x');
  try {
    csv_rows("h\r\n" + half + "," + half + "x\r\n");
    FAIL() << "read without a fault";
  } catch (const TableError& e) {
    EXPECT_EQ(std::string(e.what()), "line 2: a row longer than 16 MiB");
  }
}

TEST(CsvReadTest, ARowOfMostBytesIsRead) {
  // The limit is on the fields' text: commas, quotes and line ends aside.
  const std::string field(kMaxCsvRowBytes, 'x');
  const auto rows = csv_rows("h\r\n" + field + ",\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].cells, (std::vector<Cell>{field, kEmpty}));
}

TEST(CsvReadTest, SinkStopsTheReading) {
  std::istringstream in("a\r\nb\r\n\"never closed");
  std::vector<std::size_t> seen;
  read_csv(in, [&](std::size_t n, std::vector<Cell>&) {
    seen.push_back(n);
    return n < 2;
  });
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2}));  // and no fault from line 3
}

TEST(CsvReadTest, SinkMayTakeTheTexts) {
  std::istringstream in("long text of a first row,b\r\nc,d\r\n");
  std::vector<std::string> taken;
  read_csv(in, [&](std::size_t, std::vector<Cell>& cells) {
    for (Cell& c : cells) taken.push_back(std::move(std::get<std::string>(c)));
    return true;
  });
  EXPECT_EQ(taken, (std::vector<std::string>{"long text of a first row", "b", "c", "d"}));
}

// The stream is read a block (1 MiB) at a time: every construct split at
// the block's edge, at each of its bytes, reads as it does whole.
TEST(CsvReadTest, BlockEdgesSplitNothing) {
  const std::string tail = "\"q,\"\"u\r\no\"\"\",\r\nx\ry\r\n\"\"\r\n";
  const std::vector<ReadRow> expected_tail = {
      {2, {text("q,\"u\r\no\""), kEmpty}}, {3, {text("x")}}, {4, {text("y")}}};
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  for (std::size_t k = 0; k <= tail.size(); ++k) {
    const std::string head(kBlock - k - 2, 'h');
    std::vector<ReadRow> expected = {{1, {text(head.c_str())}}};
    expected.insert(expected.end(), expected_tail.begin(), expected_tail.end());
    EXPECT_EQ(csv_rows(head + "\r\n" + tail), expected) << "split " << k << " bytes into the tail";
  }
}

}  // namespace
}  // namespace veldar::outputs
