// The CSV reader of `veldar data import`: any bytes read as rows or as a
// TableError; rows come in order and each holds a value; and the rows read,
// written again by write_csv, read as the very same rows.
#include <algorithm>
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "outputs/table.h"
#include "outputs/table_reader.h"

using veldar::fuzz::require;
namespace outputs = veldar::outputs;

namespace {

// The cells without the empty ones at the end: a row read back from
// write_csv is as long as the table.
std::vector<outputs::Cell> trimmed(std::vector<outputs::Cell> cells) {
  while (!cells.empty() && std::holds_alternative<std::monostate>(cells.back())) cells.pop_back();
  return cells;
}

std::vector<std::vector<outputs::Cell>> read(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::vector<outputs::Cell>> rows;
  std::size_t last = 0;
  outputs::read_csv(in, [&](std::size_t number, std::vector<outputs::Cell>& cells) {
    require(number > last, "rows come in order");
    last = number;
    bool any = false;
    for (const auto& c : cells) {
      require(!std::holds_alternative<outputs::Date>(c) && !std::holds_alternative<double>(c),
              "a CSV cell is text or empty");
      if (const auto* s = std::get_if<std::string>(&c)) {
        require(!s->empty(), "an empty field is an empty cell");
        any = true;
      }
    }
    require(any, "a row without a value is not given");
    rows.push_back(trimmed(std::move(cells)));
    return true;
  });
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<outputs::Cell>> rows;
  try {
    rows = read(text);
  } catch (const outputs::TableError&) {
    return 0;
  }
  // Written under a heading row of its own, so that no text of the input
  // stands at the start of the file where a byte order mark is skipped.
  outputs::Table table;
  std::size_t width = 1;
  for (const auto& r : rows) width = std::max(width, r.size());
  table.columns.assign(width, outputs::Column{"h", outputs::ColumnKind::kText});
  table.rows = rows;
  std::ostringstream out;
  outputs::write_csv(table, out);
  auto again = read(out.str());
  require(!again.empty(), "the heading row is read back");
  again.erase(again.begin());
  require(again == rows, "the rows read back as they were read");
  return 0;
}
