// A table of typed cells, written as CSV or as an XLSX workbook: how a
// register or a run's results go to a spreadsheet.
//
// A column has a heading and a kind that tells the spreadsheet how to show
// its numbers (amounts with two decimals, counts without, dates as dates).
// A cell is empty, text (UTF-8), a number, or a calendar date.
#pragma once

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace veldar::outputs {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Date {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

using Cell = std::variant<std::monostate, std::string, double, Date>;

// kMonth: a month (its date is the first of the month).
enum class ColumnKind { kText, kAmount, kCount, kDate, kMonth };

struct Column {
  std::string heading;
  ColumnKind kind = ColumnKind::kText;
};

struct Table {
  std::string name;  // the sheet's name in a workbook
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;  // each as long as `columns`, or shorter (empty cells)

  // The index of the column headed `heading`, added (of `kind`) when missing.
  std::size_t column(const std::string& heading, ColumnKind kind);
};

// RFC 4180: CR LF line ends, a field quoted when it holds a comma, a quote,
// CR or LF (quotes doubled), the heading row first. Numbers in their shortest
// exact form (6262.9, not 6262.9000000000005), dates as YYYY-MM-DD, months
// as YYYY-MM.
void write_csv(const Table& table, std::ostream& out);

// The same CSV a row at a time, for a table too long to hold: the heading
// row goes out when the writer is made, each row as it is given (a row
// shorter than the columns has empty cells at its end).
class CsvWriter {
 public:
  CsvWriter(std::ostream& out, std::vector<Column> columns);
  void row(const std::vector<Cell>& cells);

 private:
  std::ostream& out_;
  std::vector<Column> columns_;
  std::string line_;
};

// One worksheet named after the table, headings bold in a frozen first row
// (the first column frozen too), amounts as #,##0.00, counts as 0, dates as
// mm/dd/yyyy, months as mm/yyyy. Raises TableError naming the file when it cannot be written.
void write_xlsx(const Table& table, const std::filesystem::path& file);

struct XlsxRows;

// The same worksheet a row at a time, in the memory of one row whatever the
// length of the table (libxlsxwriter's constant-memory mode: each row goes to
// a temporary file in the workbook's folder once the next one begins, and
// texts are kept in their cells rather than in a table of shared strings).
// The workbook is written by finish(); a writer dropped before it leaves no
// file. Each raises TableError naming the file.
class XlsxWriter {
 public:
  XlsxWriter(const std::filesystem::path& file, const std::string& sheet,
             const std::vector<Column>& columns);
  ~XlsxWriter();
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  void row(const std::vector<Cell>& cells);
  void finish();

 private:
  [[noreturn]] void fail(const std::string& error);

  std::filesystem::path file_;
  XlsxRows* rows_ = nullptr;
};

// The text of a number as the CSV writes it.
std::string number_text(double value);

}  // namespace veldar::outputs
