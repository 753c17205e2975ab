// TOTALSCR: the totals screens at the end of a depreciation run. The first
// shows the grand, disposal and net totals; a second, only when the total
// adjustment is not 0, the net totals less the under-depreciation
// adjustments. Each waits for a key. The driver has cleared the screen and
// drawn the frame before the call.
#pragma once

#include "deprun/vldeprec/expense_report.h"

namespace veldar::deprun::vldeprec {

void show_totals_screens(ExpenseReport& report);

}  // namespace veldar::deprun::vldeprec
