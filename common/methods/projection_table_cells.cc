// VLLIFE's own copy of the rate tables differs from the published tables in
// these cells; the changes bring the mid-month 35- and 45-year rows and the
// two odd low-income rows to 100 per cent, and put one rate too many into
// month 1 of the 19-year full-month table.
#include <array>
#include <span>

#include "common/methods/table_cells.h"

namespace veldar::methods::cells {

namespace {

constexpr std::array<CellChange, 7> kProjectionChanges = {{
    {Table::sl_real_35_mm, 0, 21, 0.028f},
    {Table::sl_real_35_mm, 0, 22, 0.028f},
    {Table::sl_real_35_mm, 0, 23, 0.028f},
    {Table::sl_real_45_mm, 0, 12, 0.022f},
    {Table::acrs_lowinc_15_200, 4, 13, 0.045f},
    {Table::acrs_lowinc_15_200, 10, 12, 0.046f},
    {Table::sl_real_19_fm, 1, 13, 0.053f},
}};

}  // namespace

std::span<const CellChange> projection_changes() { return kProjectionChanges; }

}  // namespace veldar::methods::cells
