// The built-in recovery-percentage tables and the working rate row.
//
// Each entry is a fraction of the depreciable basis, held in single precision
// as the original programs held it (a rate meets an amount only after it has
// been widened to double, so .07 stays 0.07000000029802322). A one-row table
// is indexed by recovery year 1..n; a twelve-row table by the month of the
// fiscal year in which the asset was placed in service (1 = the month after
// the fiscal year-end month) and by recovery year. Every lookup outside a
// table's size gives 0.
//
// A program loads its set once per program start. The depreciation run and
// VLLIFE each read their own set: VLLIFE's copy differs in a handful of cells
// (RateTables::for_projection). Copying a set is cheap (about 7,000 rates),
// and a loaded set never changes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace veldar::methods {

// One identifier per built-in table, in the order the tables are listed.
enum class Table {
  acrs_3,
  acrs_5,
  acrs_10,
  acrs_15_utility,
  sl_hy_3,
  sl_hy_5,
  sl_hy_10,
  sl_hy_12,
  sl_hy_15,
  sl_hy_25,
  sl_hy_35,
  sl_hy_45,
  acrs_real_15,
  acrs_real_18_fm,
  acrs_real_18_mm,
  acrs_real_19,
  acrs_lowinc_15,
  acrs_lowinc_15_200,
  sl_real_15,
  sl_real_18_fm,
  sl_real_18_fm_h,
  sl_real_18_mm,
  sl_real_19_mm,
  sl_real_19_fm,
  sl_real_35_mm,
  sl_real_35_fm,
  sl_real_35_early,
  sl_real_35_early_h,
  sl_real_45_mm,
  sl_real_45_fm,
  sl_real_15_h,
};

inline constexpr int kTableCount = static_cast<int>(Table::sl_real_15_h) + 1;

// Every table, in declaration order (handy for walking all of them).
std::span<const Table> all_tables();

// The table's name as the programs' developers call it ("acrs_real_18_mm").
std::string_view table_name(Table table);
// 1 for a table indexed by recovery year alone, 12 for a monthly table.
int table_rows(Table table);
// Recovery years the table holds (its size; sl_hy_n holds n + 1).
int table_years(Table table);

// The working rate row of one asset: the rates of recovery years 1..60,
// cleared to 0 before a table row is copied in, so every year beyond the
// copied row gives 0. The built-in tables fill at most 46 years; a user rate
// table fills up to 60.
class RateRow {
 public:
  static constexpr int kYears = 60;

  RateRow() = default;
  // Copies `rates` in from year 1; rates beyond year 60 are dropped.
  explicit RateRow(std::span<const float> rates);

  // Rate of recovery year `year`; 0 outside 1..60 and beyond the copied row.
  float rate(int year) const;
  bool empty() const;

 private:
  std::array<float, kYears> rates_{};
};

class RateTables {
 public:
  // The depreciation run's set (VLDEPREC, VLDISP): the tables as published.
  static RateTables for_depreciation_run();
  // VLLIFE's set: as the run's, except sl_real_35_mm years 21-23 (.028 in
  // every row), sl_real_45_mm year 12 (.022 in every row), acrs_lowinc_15_200
  // row 4 year 13 (.045) and row 10 year 12 (.046), sl_real_19_fm row 1
  // year 13 (.053).
  static RateTables for_projection();

  // Rate of a twelve-row table for fiscal month 1..12 of placement; for a
  // one-row table the month is not consulted. 0 for a year outside
  // 1..table_years() or a month outside 1..12.
  float rate(Table table, int fiscal_month, int year) const;
  // Rate of a one-row table; 0 outside 1..table_years(), and 0 for a
  // twelve-row table, which needs the month.
  float rate(Table table, int year) const;

  // The rates of one row, recovery year 1 first (table_years() of them);
  // empty for a month outside 1..12 of a twelve-row table.
  std::span<const float> row(Table table, int fiscal_month) const;

  // An asset's working row: the chosen table's row copied into a cleared
  // row; no table (nullopt) leaves every rate 0.
  RateRow work_row(std::optional<Table> table, int fiscal_month) const;

 private:
  RateTables();
  std::array<std::vector<float>, kTableCount> cells_;  // rows x years, row-major
};

}  // namespace veldar::methods
