/*
 * Formats tables as CSV directly and hands workbooks to the render module. write_csv is a thin
 * loop over CsvWriter, whose constructor sends the heading row before any row() call. XlsxWriter
 * holds the module's handle in rows_ from construction until finish() or the destructor gives it
 * up, and a null rows_ means closed. A false return from the module, or a failure to load it,
 * becomes a TableError naming the file.
 */
#include "outputs/table.h"

#include <charconv>
#include <utility>

#include "outputs/render_api.h"

namespace veldar::outputs {

namespace {

void put_field(std::string& line, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    line += text;
    return;
  }
  line += '"';
  for (char c : text) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// Fills fixed positions digit by digit, so 2005-1-15 gives 2005-01-15, and the month form is its
// first 7 characters. Each digit is taken modulo 10: a year past 9999 would lose its leading
// digits.
std::string date_text(const Date& d, bool month_only) {
  char text[16];
  const auto two = [&](char* at, int v) {
    at[0] = static_cast<char>('0' + v / 10 % 10);
    at[1] = static_cast<char>('0' + v % 10);
  };
  const int y = d.year;
  text[0] = static_cast<char>('0' + y / 1000 % 10);
  text[1] = static_cast<char>('0' + y / 100 % 10);
  two(text + 2, y);
  text[4] = '-';
  two(text + 5, d.month);
  text[7] = '-';
  two(text + 8, d.day);
  return std::string(text, month_only ? 7 : 10);
}

}  // namespace

std::size_t Table::column(const std::string& heading, ColumnKind kind) {
  // A heading already present keeps its first kind; `kind` counts only for a new column. Rows are
  // left alone, since a short row reads as empty at its end.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].heading == heading) return i;
  }
  columns.push_back(Column{heading, kind});
  return columns.size() - 1;
}

std::string number_text(double value) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, value);
  return std::string(text, r.ptr);
}

void write_xlsx(const Table& table, const std::filesystem::path& file) {
  std::string error;
  bool written = false;
  try {
    written = render_functions().write_xlsx(table, file.string(), error);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  if (!written) throw TableError(file.string() + ": cannot write the workbook: " + error);
}

XlsxWriter::XlsxWriter(const std::filesystem::path& file, const std::string& sheet,
                       const std::vector<Column>& columns)
    : file_(file) {
  std::string error;
  try {
    rows_ = render_functions().open_xlsx_rows(file.string(), sheet, columns, error);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  // A throw here skips the destructor, which is harmless as there is no handle to free.
  if (rows_ == nullptr) fail(error);
}

XlsxWriter::~XlsxWriter() {
  if (rows_ != nullptr) render_functions().drop_xlsx_rows(rows_);
}

void XlsxWriter::fail(const std::string& error) {
  throw TableError(file_.string() + ": cannot write the workbook: " + error);
}

void XlsxWriter::row(const std::vector<Cell>& cells) {
  if (rows_ == nullptr) fail("it is closed");
  std::string error;
  if (!render_functions().write_xlsx_row(rows_, cells, error)) fail(error);
}

void XlsxWriter::finish() {
  if (rows_ == nullptr) fail("it is closed");
  std::string error;
  // The handle is given up before the call because close_xlsx_rows frees the workbook even when it
  // fails; otherwise the destructor would drop it a second time.
  XlsxRows* rows = std::exchange(rows_, nullptr);
  if (!render_functions().close_xlsx_rows(rows, error)) fail(error);
}

CsvWriter::CsvWriter(std::ostream& out, std::vector<Column> columns)
    : out_(out), columns_(std::move(columns)) {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (i) line_ += ',';
    put_field(line_, columns_[i].heading);
  }
  line_ += "\r\n";
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void CsvWriter::row(const std::vector<Cell>& cells) {
  // The line is made whole and written in one call: a stream's insertion per
  // field costs more than the field.
  line_.clear();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (i) line_ += ',';
    // The comma is already written, so a missing cell still keeps its place: one cell under three
    // columns gives "a,,". Cells beyond the columns are ignored.
    if (i >= cells.size()) continue;
    const Cell& cell = cells[i];
    if (const auto* s = std::get_if<std::string>(&cell)) {
      put_field(line_, *s);
    } else if (const auto* n = std::get_if<double>(&cell)) {
      char text[32];
      const auto r = std::to_chars(text, text + sizeof text, *n);
      line_.append(text, r.ptr);
    } else if (const auto* d = std::get_if<Date>(&cell)) {
      line_ += date_text(*d, columns_[i].kind == ColumnKind::kMonth);
    }
  }
  line_ += "\r\n";
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void write_csv(const Table& table, std::ostream& out) {
  CsvWriter csv(out, table.columns);
  for (const auto& row : table.rows) csv.row(row);
}

}  // namespace veldar::outputs
