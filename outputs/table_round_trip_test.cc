// A table written by write_csv and write_xlsx reads back as it was written:
// in the CSV every value as its text, in the workbook with its type.
#include <gtest/gtest.h>

#include <sstream>

#include "outputs/table.h"
#include "outputs/table_reader.h"
#include "outputs/table_reader_test_support.h"

namespace veldar::outputs {
namespace {

const Cell kEmpty = std::monostate{};
Cell text(const char* s) { return std::string(s); }

Table every_kind() {
  Table t;
  t.name = "Register";
  t.columns = {
      {"asset_number", ColumnKind::kText},     {"description", ColumnKind::kText},
      {"IRS book_cost", ColumnKind::kAmount},  {"life_years", ColumnKind::kCount},
      {"acquisition_date", ColumnKind::kDate}, {"IRS last_depreciation_month", ColumnKind::kMonth},
      {"location", ColumnKind::kText}};
  t.rows = {// Empty at the start and at the end.
            {kEmpty, text("TRUCK, \"BIG\" ONE"), 6262.9, 5.0, Date{2005, 1, 15}, Date{1989, 7, 1},
             kEmpty},
            // Empty in the middle; texts over two lines and in other scripts.
            {text("00102"), text("TWO\r\nLINES\nTHREE"), kEmpty, 0.0, Date{1999, 12, 31}, kEmpty,
             text("\xC2\xA3 5 caf\xC3\xA9")},
            // Shorter than the headings.
            {text("00103"), text("DESK")}};
  return t;
}

// Rows as long as the table, to compare the readers' rows of their own length.
std::vector<ReadRow> padded(std::vector<ReadRow> rows, std::size_t columns) {
  for (auto& r : rows) r.cells.resize(std::max(r.cells.size(), columns));
  return rows;
}

TEST(TableRoundTripTest, CsvGivesBackTheTexts) {
  std::ostringstream out;
  write_csv(every_kind(), out);
  const auto rows = csv_rows(out.str());
  const std::vector<ReadRow> expected = {
      {1,
       {text("asset_number"), text("description"), text("IRS book_cost"), text("life_years"),
        text("acquisition_date"), text("IRS last_depreciation_month"), text("location")}},
      {2,
       {kEmpty, text("TRUCK, \"BIG\" ONE"), text("6262.9"), text("5"), text("2005-01-15"),
        text("1989-07"), kEmpty}},
      {3,
       {text("00102"), text("TWO\r\nLINES\nTHREE"), kEmpty, text("0"), text("1999-12-31"), kEmpty,
        text("\xC2\xA3 5 caf\xC3\xA9")}},
      {4, {text("00103"), text("DESK"), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}};
  // The CSV writer fills every row to the headings' length.
  EXPECT_EQ(rows, expected);
}

TEST(TableRoundTripTest, XlsxGivesBackTheValues) {
  ScratchFile file("round_trip.xlsx");
  write_xlsx(every_kind(), file.path());
  bool date_1904 = true;
  const auto rows = xlsx_rows(file.path(), &date_1904);
  EXPECT_FALSE(date_1904);
  // Dates as day numbers of the 1900 system (worked in table_reader_test):
  // 15 January 2005 is 38367, 1 July 1989 32690; 31 December 1999 is
  // 36526 (1 January 2000) - 1 = 36525.
  const std::vector<ReadRow> expected = {
      {1,
       {text("asset_number"), text("description"), text("IRS book_cost"), text("life_years"),
        text("acquisition_date"), text("IRS last_depreciation_month"), text("location")}},
      {2, {kEmpty, text("TRUCK, \"BIG\" ONE"), 6262.9, 5.0, 38367.0, 32690.0, kEmpty}},
      {3,
       {text("00102"), text("TWO\r\nLINES\nTHREE"), kEmpty, 0.0, 36525.0, kEmpty,
        text("\xC2\xA3 5 caf\xC3\xA9")}},
      {4, {text("00103"), text("DESK"), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}};
  EXPECT_EQ(padded(rows, 7), expected);
  // A workbook's row ends with its last value.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].cells.size(), 6u);
  EXPECT_EQ(rows[3].cells.size(), 2u);
  EXPECT_EQ(date_of_serial(std::get<double>(rows[2].cells[4]), date_1904), (Date{1999, 12, 31}));
}

}  // namespace
}  // namespace veldar::outputs
