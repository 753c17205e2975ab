/*
 * Turns a table into CSV text directly, and into a workbook by way of the render module. write_csv
 * chooses a cell's text by the type it holds, and the column's kind matters only for telling
 * months from full dates. write_xlsx passes the table on and turns both kinds of failure, a module
 * that cannot be loaded and a writer that returns false, into one TableError.
 */
#include "outputs/table.h"

#include <charconv>

#include "outputs/render_api.h"

namespace veldar::outputs {

namespace {

void write_field(std::ostream& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out << text;
    return;
  }
  out << '"';
  for (char c : text) {
    if (c == '"') out << '"';
    out << c;
  }
  out << '"';
}

// Fills fixed positions digit by digit: 15 January 2005 gives "2005-01-15", and month_only keeps
// the first seven characters, "2005-01".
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

// A column that is found keeps its own kind. A new one goes at the end, so existing indexes hold
// and older rows simply count as short.
std::size_t Table::column(const std::string& heading, ColumnKind kind) {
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

void write_csv(const Table& table, std::ostream& out) {
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i) out << ',';
    write_field(out, table.columns[i].heading);
  }
  out << "\r\n";
  for (const auto& row : table.rows) {
    // Runs over the columns and not the cells, so a short row still gets its full number of
    // commas.
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      if (i) out << ',';
      if (i >= row.size()) continue;
      const Cell& cell = row[i];
      if (const auto* s = std::get_if<std::string>(&cell)) {
        write_field(out, *s);
      } else if (const auto* n = std::get_if<double>(&cell)) {
        out << number_text(*n);
      } else if (const auto* d = std::get_if<Date>(&cell)) {
        out << date_text(*d, table.columns[i].kind == ColumnKind::kMonth);
      }
    }
    out << "\r\n";
  }
}

}  // namespace veldar::outputs
