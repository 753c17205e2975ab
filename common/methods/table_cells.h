// The constant cells of the built-in rate tables, one file per group of
// tables, and VLLIFE's changed cells. Used only to load a RateTables set.
//
// Each function returns the cells of the tables its file holds (rows x
// years, row-major by fiscal month, recovery year 1 first) and an empty span
// for every other table.
#pragma once

#include <span>

#include "common/methods/rate_tables.h"

namespace veldar::methods::cells {

std::span<const float> acrs(Table table);        // acrs_tables.cc
std::span<const float> low_income(Table table);  // low_income_tables.cc
std::span<const float> half_year(Table table);   // half_year_tables.cc
std::span<const float> sl_real(Table table);     // sl_real_tables.cc
std::span<const float> sl_real_35(Table table);  // sl_real_35_tables.cc
std::span<const float> sl_real_45(Table table);  // sl_real_45_tables.cc

// One cell whose value in VLLIFE's set differs from the published table.
struct CellChange {
  Table table;
  int fiscal_month;  // 1..12, or 0 for the same year of every row
  int year;
  float value;
};

std::span<const CellChange> projection_changes();  // projection_table_cells.cc

}  // namespace veldar::methods::cells
