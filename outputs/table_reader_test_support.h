// What the readers' tests share: the rows a reader gives, gathered.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "outputs/table.h"
#include "outputs/table_reader.h"

namespace veldar::outputs {

inline void PrintTo(const Date& d, std::ostream* os) {
  *os << d.year << '-' << d.month << '-' << d.day;
}

struct ReadRow {
  std::size_t number = 0;
  std::vector<Cell> cells;
  friend bool operator==(const ReadRow&, const ReadRow&) = default;
};

inline void PrintTo(const ReadRow& r, std::ostream* os) {
  *os << "row " << r.number << ":";
  for (const Cell& c : r.cells) {
    if (const auto* s = std::get_if<std::string>(&c)) *os << " \"" << *s << '"';
    if (const auto* n = std::get_if<double>(&c)) *os << ' ' << number_text(*n);
    if (std::holds_alternative<std::monostate>(c)) *os << " (empty)";
    if (std::holds_alternative<Date>(c)) *os << " (a date)";
  }
}

// The sink that keeps every row.
inline RowSink gather(std::vector<ReadRow>& rows) {
  return [&rows](std::size_t number, std::vector<Cell>& cells) {
    rows.push_back(ReadRow{number, std::move(cells)});
    return true;
  };
}

inline std::vector<ReadRow> csv_rows(const std::string& text) {
  std::istringstream in(text);
  std::vector<ReadRow> rows;
  read_csv(in, gather(rows));
  return rows;
}

}  // namespace veldar::outputs
