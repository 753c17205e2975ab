// Optional straight-line percentages of personal property with the
// half-year convention: a half year first, whole years, a half year after
// the last, over 3, 5, 10, 12, 15, 25, 35 and 45 years.
#include <array>
#include <span>

#include "common/methods/table_cells.h"

namespace veldar::methods::cells {

namespace {

// clang-format off
// sl_hy_3: 4 years
constexpr std::array<float, 4> kSlHy3 = {
    0.170f, 0.330f, 0.330f, 0.170f,
};

// sl_hy_5: 6 years
constexpr std::array<float, 6> kSlHy5 = {
    0.100f, 0.200f, 0.200f, 0.200f, 0.200f, 0.100f,
};

// sl_hy_10: 11 years
constexpr std::array<float, 11> kSlHy10 = {
    0.050f, 0.100f, 0.100f, 0.100f, 0.100f, 0.100f, 0.100f, 0.100f, 0.100f, 0.100f,
    0.050f,
};

// sl_hy_12: 13 years
constexpr std::array<float, 13> kSlHy12 = {
    0.040f, 0.090f, 0.090f, 0.090f, 0.090f, 0.080f, 0.080f, 0.080f, 0.080f, 0.080f,
    0.080f, 0.080f, 0.040f,
};

// sl_hy_15: 16 years
constexpr std::array<float, 16> kSlHy15 = {
    0.030f, 0.070f, 0.070f, 0.070f, 0.070f, 0.070f, 0.070f, 0.070f, 0.070f, 0.070f,
    0.070f, 0.060f, 0.060f, 0.060f, 0.060f, 0.030f,
};

// sl_hy_25: 26 years
constexpr std::array<float, 26> kSlHy25 = {
    0.020f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f,
    0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.040f,
    0.040f, 0.040f, 0.040f, 0.040f, 0.040f, 0.020f,
};

// sl_hy_35: 36 years
constexpr std::array<float, 36> kSlHy35 = {
    0.010f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f,
    0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f,
    0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f, 0.030f,
    0.030f, 0.020f, 0.020f, 0.020f, 0.020f, 0.010f,
};

// sl_hy_45: 46 years
constexpr std::array<float, 46> kSlHy45 = {
    0.011f, 0.023f, 0.023f, 0.023f, 0.023f, 0.023f, 0.023f, 0.023f, 0.023f, 0.023f,
    0.023f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f,
    0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f,
    0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.022f,
    0.022f, 0.022f, 0.022f, 0.022f, 0.022f, 0.011f,
};
// clang-format on

}  // namespace

// Hands out a view of the constant array, not a copy, so the span stays valid for the whole
// program. Its length has to equal the year count listed for the table in rate_tables.cc, because
// rows are cut from the cells by that count.
std::span<const float> half_year(Table table) {
  switch (table) {
    // The two half years bring the row to a full recovery: .17 + .33 + .33 + .17 = 1.
    case Table::sl_hy_3:
      return kSlHy3;
    case Table::sl_hy_5:
      return kSlHy5;
    case Table::sl_hy_10:
      return kSlHy10;
    // Rates rounded to whole per cents still add up because the larger ones come first: .04 + 4 x
    // .09 + 7 x .08 + .04 = 1.
    case Table::sl_hy_12:
      return kSlHy12;
    case Table::sl_hy_15:
      return kSlHy15;
    case Table::sl_hy_25:
      return kSlHy25;
    // Here .01 + 30 x .03 + 4 x .02 + .01 = 1; changing one rate means balancing it elsewhere in
    // the row.
    case Table::sl_hy_35:
      return kSlHy35;
    // This row needs tenths of a per cent: .011 + 10 x .023 + 34 x .022 + .011 = 1.
    case Table::sl_hy_45:
      return kSlHy45;
    // An empty span means that the table is not held here. published_cells relies on this to move
    // on to the next source, so it must not become an error.
    default:
      return {};
  }
}

}  // namespace veldar::methods::cells
