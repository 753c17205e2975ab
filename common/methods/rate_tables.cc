/*
 * Loads the built-in rate cells into one vector per table and serves them by fiscal month and
 * recovery year. The shape list gives each table's rows and years, and every offset is computed
 * from it. Construction copies the published cells; the projection set then overwrites some of its
 * own copy. Lookups go through row(), which turns a bad month into an empty span, so that rates
 * come out as 0.
 */
#include "common/methods/rate_tables.h"

#include <algorithm>
#include <cstddef>

#include "common/methods/table_cells.h"

namespace veldar::methods {

namespace {

// `rows` is 1 or 12, and `years` is the width of a row. Together they must match the number of
// cells supplied, since row() slices by them without comparing sizes.
struct Shape {
  Table table;
  std::string_view name;
  int rows;
  int years;
};

// Looked up by the enum's numeric value, so entries must stay in the order of Table.
constexpr std::array<Shape, kTableCount> kShapes = {{
    {Table::acrs_3, "acrs_3", 1, 3},
    {Table::acrs_5, "acrs_5", 1, 5},
    {Table::acrs_10, "acrs_10", 1, 10},
    {Table::acrs_15_utility, "acrs_15_utility", 1, 15},
    {Table::sl_hy_3, "sl_hy_3", 1, 4},
    {Table::sl_hy_5, "sl_hy_5", 1, 6},
    {Table::sl_hy_10, "sl_hy_10", 1, 11},
    {Table::sl_hy_12, "sl_hy_12", 1, 13},
    {Table::sl_hy_15, "sl_hy_15", 1, 16},
    {Table::sl_hy_25, "sl_hy_25", 1, 26},
    {Table::sl_hy_35, "sl_hy_35", 1, 36},
    {Table::sl_hy_45, "sl_hy_45", 1, 46},
    {Table::acrs_real_15, "acrs_real_15", 12, 16},
    {Table::acrs_real_18_fm, "acrs_real_18_fm", 12, 19},
    {Table::acrs_real_18_mm, "acrs_real_18_mm", 12, 19},
    {Table::acrs_real_19, "acrs_real_19", 12, 20},
    {Table::acrs_lowinc_15, "acrs_lowinc_15", 12, 16},
    {Table::acrs_lowinc_15_200, "acrs_lowinc_15_200", 12, 16},
    {Table::sl_real_15, "sl_real_15", 12, 16},
    {Table::sl_real_18_fm, "sl_real_18_fm", 12, 19},
    {Table::sl_real_18_fm_h, "sl_real_18_fm_h", 12, 19},
    {Table::sl_real_18_mm, "sl_real_18_mm", 12, 19},
    {Table::sl_real_19_mm, "sl_real_19_mm", 12, 20},
    {Table::sl_real_19_fm, "sl_real_19_fm", 12, 20},
    {Table::sl_real_35_mm, "sl_real_35_mm", 12, 36},
    {Table::sl_real_35_fm, "sl_real_35_fm", 12, 36},
    {Table::sl_real_35_early, "sl_real_35_early", 12, 36},
    {Table::sl_real_35_early_h, "sl_real_35_early_h", 12, 36},
    {Table::sl_real_45_mm, "sl_real_45_mm", 12, 46},
    {Table::sl_real_45_fm, "sl_real_45_fm", 12, 46},
    {Table::sl_real_15_h, "sl_real_15_h", 12, 16},
}};

constexpr std::array<Table, kTableCount> all_tables_in_order() {
  std::array<Table, kTableCount> tables{};
  for (int i = 0; i < kTableCount; ++i) tables[i] = kShapes[i].table;
  return tables;
}

constexpr std::array<Table, kTableCount> kAllTables = all_tables_in_order();

// Evaluated at compile time by the assertion below. A swapped entry stops the build, and so does a
// missing last one, because its zero-filled slot would carry the value of the first table.
constexpr bool shapes_in_enum_order() {
  for (int i = 0; i < kTableCount; ++i) {
    if (static_cast<int>(kShapes[i].table) != i) return false;
  }
  return true;
}
static_assert(shapes_in_enum_order());

const Shape& shape(Table table) { return kShapes[static_cast<std::size_t>(table)]; }

// Asks each source in turn and takes the first non-empty answer; an empty span means the source
// does not hold the table.
std::span<const float> published_cells(Table table) {
  for (auto cells_of : {cells::acrs, cells::low_income, cells::half_year, cells::sl_real,
                        cells::sl_real_35, cells::sl_real_45}) {
    std::span<const float> found = cells_of(table);
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace

std::span<const Table> all_tables() { return kAllTables; }

std::string_view table_name(Table table) { return shape(table).name; }
int table_rows(Table table) { return shape(table).rows; }
int table_years(Table table) { return shape(table).years; }

RateRow::RateRow(std::span<const float> rates) {
  // The working row keeps 60 years at most. A shorter input leaves the remaining years at the 0
  // they were initialized with.
  std::size_t n = std::min(rates.size(), rates_.size());
  std::copy_n(rates.begin(), n, rates_.begin());
}

float RateRow::rate(int year) const {
  if (year < 1 || year > kYears) return 0.0f;
  return rates_[static_cast<std::size_t>(year - 1)];
}

// Judges by values, not by length: a row copied from rates that are all 0 also counts as empty.
bool RateRow::empty() const {
  return std::all_of(rates_.begin(), rates_.end(), [](float r) { return r == 0.0f; });
}

RateTables::RateTables() {
  for (Table table : kAllTables) {
    std::span<const float> cells = published_cells(table);
    // Copies the cells, so a set can be altered without touching the shared constants.
    cells_[static_cast<std::size_t>(table)].assign(cells.begin(), cells.end());
  }
}

RateTables RateTables::for_depreciation_run() { return RateTables(); }

RateTables RateTables::for_projection() {
  // Starts from the published cells, so only the listed changes set this copy apart.
  RateTables tables;
  for (const cells::CellChange& change : cells::projection_changes()) {
    const Shape& s = shape(change.table);
    std::vector<float>& cells = tables.cells_[static_cast<std::size_t>(change.table)];
    // A fiscal month of 0 in a change stands for every row of the table; any other value limits
    // the loop to that one row.
    int first = change.fiscal_month == 0 ? 1 : change.fiscal_month;
    int last = change.fiscal_month == 0 ? s.rows : change.fiscal_month;
    for (int month = first; month <= last; ++month) {
      // Rows lie one after another. For acrs_lowinc_15_200, 16 years wide, row 4 year 13 is index
      // 3 x 16 + 13 - 1 = 60.
      cells[static_cast<std::size_t>((month - 1) * s.years + change.year - 1)] = change.value;
    }
  }
  return tables;
}

std::span<const float> RateTables::row(Table table, int fiscal_month) const {
  const Shape& s = shape(table);
  int row_index = 0;
  // A one-row table skips the month check and uses row 0, so callers may pass any month for it.
  if (s.rows > 1) {
    if (fiscal_month < 1 || fiscal_month > s.rows) return {};
    row_index = fiscal_month - 1;
  }
  const std::vector<float>& cells = cells_[static_cast<std::size_t>(table)];
  // The span points into this object's vector and must not outlive the set. For a 16-year table,
  // month 3 starts at offset 32 and runs for 16 rates.
  return std::span<const float>(cells).subspan(static_cast<std::size_t>(row_index * s.years),
                                               static_cast<std::size_t>(s.years));
}

float RateTables::rate(Table table, int fiscal_month, int year) const {
  std::span<const float> rates = row(table, fiscal_month);
  // A bad month gives an empty row of size 0, so this one test rejects it along with years past
  // the end.
  if (year < 1 || static_cast<std::size_t>(year) > rates.size()) return 0.0f;
  return rates[static_cast<std::size_t>(year - 1)];
}

float RateTables::rate(Table table, int year) const {
  // Without a month there is no telling which of the twelve rows is meant, so the answer is 0 and
  // not a guess at row 1.
  if (table_rows(table) != 1) return 0.0f;
  return rate(table, 1, year);
}

RateRow RateTables::work_row(std::optional<Table> table, int fiscal_month) const {
  if (!table) return RateRow();
  // Copies the rates, so the result stays usable after the set is gone. A month out of range
  // yields an empty span and thus a row of zeros, the same as having no table.
  return RateRow(row(*table, fiscal_month));
}

}  // namespace veldar::methods
