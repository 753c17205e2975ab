// Where a batch command's per-asset lines go: JSON lines on standard output,
// or a table (one row per line, one column per key in the order the keys
// first appear, nested objects as "outer.inner") written as CSV or XLSX.
#pragma once

#include <ostream>
#include <set>
#include <string>

#include "outputs/table.h"
#include "tools/register_json.h"

namespace veldar::tools {

struct TableFiles {
  std::string csv;  // "-": standard output
  std::string xlsx;
  bool any() const { return !csv.empty() || !xlsx.empty(); }
};

// Writes `table` to the files named (both when both are); a CSV file that
// cannot be written raises std::runtime_error naming it.
void write_table_files(const outputs::Table& table, const TableFiles& files, std::ostream& out);

class LineOutput {
 public:
  // `amount_keys`: the keys whose numbers are amounts (shown with two
  // decimals in a workbook); other numbers are counts or codes.
  LineOutput(std::ostream& out, TableFiles files, std::string sheet_name,
             std::set<std::string> amount_keys);

  void add(const Json& line);
  // Writes the table, when the lines go to one.
  void finish();

 private:
  void add_cells(const Json& object, const std::string& prefix, std::vector<outputs::Cell>& row);

  std::ostream& out_;
  TableFiles files_;
  std::set<std::string> amount_keys_;
  outputs::Table table_;
};

}  // namespace veldar::tools
