// The printed totals block that follows the subtotal report: GRAND TOTALS,
// LESS DISP, NET TOTALS and, when assets were under-depreciated, LESS ADJ and
// FINAL TOTALS, with the notes on disposals, the Section 179 limit and the
// under-depreciation corrections, and the closing page eject.
#pragma once

#include <string>
#include <string_view>

#include "deprun/vldeprec/expense_report.h"

namespace veldar::deprun::vldeprec {

// The current-year Section 179 total may pass the limit of year-end L (a
// full year) in a company whose fiscal year ends in month `fye`: the year's
// dollar limit when the fiscal year begins after 1992, else above 10000 for
// L from 1987 on and above 5000 for 1982 to 1986
// (methods::section_179_note_limit).
bool section179_above_limit(double current_179, int last_year_end, int fye);

// The run found nothing: both the grand current-year Section 179 and the
// grand basis totals are 0.
bool no_assets_selected(const ReportTotals& totals);

// A totals row: the label at column 1, the count and the eight amounts at
// the columns of the subtotal rows.
std::string totals_row(std::string_view label, const TotalsRow& row, const AmountMasks& masks);

// The whole block, queued (the caller flushes).
void queue_totals_block(ExpenseReport& report);

}  // namespace veldar::deprun::vldeprec
