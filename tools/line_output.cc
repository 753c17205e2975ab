/*
 * Passes JSON objects on as lines at once, or gathers them in a table when a CSV or XLSX file is
 * named. For a table, add() has each object flattened into one row, and the table assigns a column
 * to each dotted name. Nothing of the table is written before finish(), which must therefore
 * follow the last add().
 */
#include "tools/line_output.h"

#include <fstream>
#include <stdexcept>

namespace veldar::tools {

void write_table_files(const outputs::Table& table, const TableFiles& files, std::ostream& out) {
  if (files.csv == "-") {
    outputs::write_csv(table, out);
  } else if (!files.csv.empty()) {
    std::ofstream csv(files.csv, std::ios::binary);
    if (!csv) throw std::runtime_error(files.csv + ": cannot be written");
    outputs::write_csv(table, csv);
    // Buffered data may fail to reach the disk only now, so the flush has to come before the
    // second test.
    csv.flush();
    if (!csv) throw std::runtime_error(files.csv + ": not written completely");
  }
  if (!files.xlsx.empty()) outputs::write_xlsx(table, files.xlsx);
}

LineOutput::LineOutput(std::ostream& out, TableFiles files, std::string sheet_name,
                       std::set<std::string> amount_keys)
    : out_(out), files_(std::move(files)), amount_keys_(std::move(amount_keys)) {
  table_.name = std::move(sheet_name);
}

void LineOutput::add(const Json& line) {
  if (!files_.any()) {
    out_ << line.dump() << "\n";
    return;
  }
  std::vector<outputs::Cell> row;
  add_cells(line, "", row);
  table_.rows.push_back(std::move(row));
}

void LineOutput::add_cells(const Json& object, const std::string& prefix,
                           std::vector<outputs::Cell>& row) {
  for (const auto& [key, value] : object.items()) {
    const std::string name = prefix + key;
    if (value.is_object()) {
      add_cells(value, name + ".", row);
      continue;
    }
    outputs::Cell cell;
    outputs::ColumnKind kind = outputs::ColumnKind::kText;
    if (value.is_number()) {
      cell = value.get<double>();
      // The bare key is looked up, not the dotted name, so "cost" in amount_keys also covers
      // "books.cost".
      kind =
          amount_keys_.contains(key) ? outputs::ColumnKind::kAmount : outputs::ColumnKind::kCount;
    } else if (value.is_string()) {
      cell = value.get<std::string>();
    } else if (value.is_boolean()) {
      cell = std::string(value.get<bool>() ? "true" : "false");
    } else if (!value.is_null()) {
      cell = value.dump();
    }
    // A null still claims its column here and leaves the cell as constructed.
    const std::size_t c = table_.column(name, kind);
    // Columns may be given out of step with this row: column 5 widens a row of 3 cells to 6.
    if (row.size() <= c) row.resize(c + 1);
    row[c] = std::move(cell);
  }
}

void LineOutput::finish() {
  if (files_.any()) write_table_files(table_, files_, out_);
  out_.flush();
}

}  // namespace veldar::tools
