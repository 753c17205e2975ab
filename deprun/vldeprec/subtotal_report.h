// The subtotal report that closes a depreciation run: the table sorted by
// category text, the printer subtotal pages (or, for a run selected by asset
// number, one page headed TOTALS with the column titles) and the screen
// subtotals of 13 rows a page. It prints and shows the report's
// SubtotalTable with the masks, captions and headings of the run.
#pragma once

#include "deprun/vldeprec/expense_report.h"

namespace veldar::deprun::vldeprec {

// With more than one entry: "SORTING SUBTOTALS " on a cleared screen, then
// the exchange sort. Nothing for a run selected by asset number.
void sort_subtotals(ExpenseReport& report);

// The printer subtotal pages, queued (the caller flushes).
void queue_subtotal_pages(ExpenseReport& report);
// One printer subtotal page start: page eject, condensed-off long sequence
// for printer kind 12, page heading, "SUBTOTALS" (or "TOTALS") and the titles.
void queue_subtotal_page_heading(ExpenseReport& report);
// One printed subtotal row.
std::string subtotal_row(const SubtotalEntry& entry, const AmountMasks& masks);

// The screen subtotals with "Press Any Key To Continue" between pages and
// after the last (methods 1, 2, 3 and 5).
void show_subtotal_screens(ExpenseReport& report);

}  // namespace veldar::deprun::vldeprec
