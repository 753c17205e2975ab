/*
 * Sorts, prints and shows the per-category sums that a depreciation run has gathered in the
 * report's SubtotalTable. The printer path only queues lines and tracks the page through the
 * report's printer line counter; the screen path draws at once and waits for a key at each page
 * end. Both follow the table's current order, so sort_subtotals has to run first if the rows are
 * to come out in category order. The run's selection method decides whether there are subtotals at
 * all.
 */
#include "deprun/vldeprec/subtotal_report.h"

#include "common/ui/picture_mask.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace {

// Any method other than these four, such as 4, counts as having no subtotals: no sort, no screens,
// and a single printed page of headings.
bool has_subtotals(const ExpenseReport& report) {
  const int m = report.run().selection_method;
  return m == 1 || m == 2 || m == 3 || m == 5;
}

// Compared before a row is queued, so a row still fits at 55 and 56 starts a page. With the
// counter at 12 after a heading, a page holds 44 rows.
constexpr int kSubtotalPageBreak = 55;
constexpr int kLastScreenRow = 21;
// Above kLastScreenRow, so the first entry draws a heading; it also marks that no page has been
// shown yet.
constexpr int kNewPage = 99;

}  // namespace

void sort_subtotals(ExpenseReport& report) {
  if (!has_subtotals(report) || report.subtotals().entries().size() <= 1) return;
  auto& screen = report.machine().screen();
  const ui::ColourRoles& c = report.colours();
  screen.clear(c.normal_attribute());
  screen.print(15, 30, texts::kSortingSubtotals, c.highlight_attribute());
  report.subtotals().sort();
}

void queue_subtotal_page_heading(ExpenseReport& report) {
  const records::HandOffBlock& b = report.run().block;
  report.queue_page_eject();
  // Queued after the eject and before the heading, so the switch takes effect for the new page's
  // text.
  if (b.condensed_print() && b.printer_kind() == "12") {
    report.queue_line(b.condensed_off_long_sequence());
  }
  report.queue_page_heading(false);
  report.queue_line("");
  const bool subtotals = has_subtotals(report);
  report.queue_line(subtotals ? ColumnLine().put(61, texts::kSubtotals).text()
                              : ColumnLine().put(63, texts::kTotals).text());
  report.queue_line("");
  report.queue_line("");
  ColumnLine first;
  // Without subtotals there is no category column, so its caption is left out and the titles start
  // further right.
  if (subtotals) {
    first.put(1, category_captions(report.run().selection_method, report.company()).printer);
  }
  for (const auto& t : texts::kSubtotalTitles1) first.put(t.column, t.text);
  ColumnLine second;
  for (const auto& t : texts::kSubtotalTitles2) second.put(t.column, t.text);
  report.queue_line(first.text());
  report.queue_line(second.text());
  report.queue_line("");
}

std::string subtotal_row(const SubtotalEntry& e, const AmountMasks& m) {
  using ui::format_number;
  const TotalsRow& s = e.sums;
  ColumnLine line;
  // Clipped to 10 characters to stay clear of the count at column 17; shorter text is taken whole.
  line.put(1, e.category.substr(0, 10));
  line.put(17, format_number(m.count, s.count));
  line.put(23, format_number(m.printer_amount, s.cost));
  line.put(37, format_number(m.printer_amount, s.current_179));
  line.put(51, format_number(m.printer_amount, s.section179));
  line.put(65, format_number(m.printer_amount, s.basis));
  line.put(79, format_number(m.printer_amount, s.prior));
  line.put(93, format_number(m.printer_amount, s.run));
  line.put(107, format_number(m.printer_amount, s.ytd));
  line.put(121, format_number(m.printer_amount, s.total));
  return line.text();
}

void queue_subtotal_pages(ExpenseReport& report) {
  if (!has_subtotals(report)) {
    queue_subtotal_page_heading(report);
    return;
  }
  // Any value above 55 makes the first row open a page.
  report.set_printer_line(999);
  for (const SubtotalEntry& e : report.subtotals().entries()) {
    if (report.printer_line() > kSubtotalPageBreak) queue_subtotal_page_heading(report);
    report.queue_line(subtotal_row(e, report.masks()));
    // The heading sets the counter back, and this adds the row just queued; the page test above
    // relies on both.
    report.set_printer_line(report.printer_line() + 1);
  }
  if (report.subtotals().overflow()) {
    report.queue_line(" ");
    report.queue_line(std::string(texts::kTooManyCategories));
  }
}

namespace {

void subtotal_screen_heading(ExpenseReport& report) {
  auto& screen = report.machine().screen();
  const auto h = report.colours().highlight_attribute();
  const CategoryCaptions captions =
      category_captions(report.run().selection_method, report.company());
  screen.print(1, 25, report.company().company_name(), h);
  screen.print(2, 18, std::string(texts::kSubtotaledBy) + captions.title_word, h);
  screen.print(3, 30,
               std::string(texts::kSubtotalAsOf) + report.run().ending_date_text +
                   std::string(texts::kFiscalYear) + fiscal_month_text(report.company()) +
                   report.short_year_text(),
               h);
  screen.print(5, 19, report.selection_line(), h);
  if (report.run().mid_quarter_code == 'M') screen.print(6, 25, texts::kMidQuarter, h);
  screen.print(8, 1, captions.screen, h);
  screen.print(8, 16, texts::kScreenCostBasis, h);
  screen.print(8, 37, texts::kScreenRunDep, h);
  screen.print(8, 53, texts::kScreenTotalDep, h);
  screen.print(8, 72, texts::kScreenCurr179, h);
}

void press_any_key(ExpenseReport& report) {
  report.machine().screen().print(24, 1, texts::kPressAnyKeyToContinue,
                                  report.colours().highlight_attribute());
  report.machine().keyboard().wait_key();
}

}  // namespace

void show_subtotal_screens(ExpenseReport& report) {
  if (!has_subtotals(report)) return;
  auto& screen = report.machine().screen();
  const ui::ColourRoles& c = report.colours();
  const std::string_view mask = report.masks().screen_subtotal;
  int row = kNewPage;
  screen.clear(c.normal_attribute());
  for (const SubtotalEntry& e : report.subtotals().entries()) {
    if (row > kLastScreenRow) {
      // The first page needs no prompt: nothing has been shown and the screen was cleared before
      // the loop.
      if (row != kNewPage) {
        press_any_key(report);
        screen.clear(c.normal_attribute());
      }
      subtotal_screen_heading(report);
      row = 9;
    }
    const auto n = c.normal_attribute();
    screen.print(row, 1, e.category.substr(0, 10), n);
    screen.print(row, 12, ui::format_number(mask, e.sums.basis), n);
    screen.print(row, 29, ui::format_number(mask, e.sums.run), n);
    screen.print(row, 47, ui::format_number(mask, e.sums.total), n);
    screen.print(row, 65, ui::format_number(mask, e.sums.current_179), n);
    ++row;
  }
  report.set_screen_row(row);
  if (report.subtotals().overflow()) {
    // After a full page row is 22, so the warning lands on 23, just above the prompt on 24.
    const int at = (row == kNewPage ? 9 : row) + 1;
    screen.print(at, 1, texts::kTooManyCategories, c.normal_attribute());
  }
  // Also closes a last page that is only partly filled, so its rows stay up until a key is
  // pressed.
  press_any_key(report);
}

}  // namespace veldar::deprun::vldeprec
