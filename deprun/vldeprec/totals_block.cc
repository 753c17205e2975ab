/*
 * Queues the totals block that closes the printed report and decides which of its parts appear.
 * Grand, disposal and net rows always print; the adjustment rows, the special allowance and the
 * notes depend on a count, amount or flag in ReportTotals. The sums are read as they stand at the
 * call, so all assets must have been added first, and the caller flushes the queued lines.
 */
#include "deprun/vldeprec/totals_block.h"

#include <optional>

#include "common/methods/tax_law.h"
#include "common/ui/picture_mask.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace {

// With every optional part the block queues 20 lines before its closing eject: 7 up to the net
// row, 3 for adjustments, 2 for the special allowance and 8 for the notes. Weigh any added line
// against this limit.
constexpr int kTotalsPageBreak = 46;
// Must stay in the order of the values array in totals_row.
constexpr int kColumns[8] = {23, 37, 51, 65, 79, 93, 107, 121};

}  // namespace

bool section179_above_limit(double current_179, int l, int fye) {
  // A year without a limit gives false, and so does an amount exactly at the limit.
  const std::optional<double> limit = methods::section_179_note_limit(l, fye);
  return limit && current_179 > *limit;
}

bool no_assets_selected(const ReportTotals& totals) {
  // Goes by two sums and not by grand.count, which add_asset_to_totals does not raise.
  return totals.grand.current_179 == 0 && totals.grand.basis == 0;
}

std::string totals_row(std::string_view label, const TotalsRow& r, const AmountMasks& m) {
  using ui::format_number;
  const double values[8] = {r.cost,  r.current_179, r.section179, r.basis,
                            r.prior, r.run,         r.ytd,        r.total};
  ColumnLine line;
  line.put(1, label);
  line.put(17, format_number(m.count, r.count));
  for (int i = 0; i < 8; ++i) line.put(kColumns[i], format_number(m.printer_amount, values[i]));
  return line.text();
}

void queue_totals_block(ExpenseReport& report) {
  using ui::format_number;
  const ReportTotals& t = report.totals();
  const AmountMasks& m = report.masks();
  const std::string stars(132, '*');
  if (report.printer_line() > kTotalsPageBreak) report.queue_page_eject();
  report.queue_condensed_on();
  report.queue_line("");
  report.queue_line("");
  report.queue_line(stars);
  report.queue_line(totals_row(texts::kGrandTotals, t.grand, m));
  {
    // Built by hand because run and year-to-date show dashes. Those start three columns into their
    // fields, at 96 and 110, so that they end where the amounts do.
    const TotalsRow& d = t.disposal;
    ColumnLine line;
    line.put(1, texts::kLessDisp);
    line.put(17, format_number(m.count, d.count));
    line.put(23, format_number(m.printer_amount, d.cost));
    line.put(37, format_number(m.printer_amount, d.current_179));
    line.put(51, format_number(m.printer_amount, d.section179));
    line.put(65, format_number(m.printer_amount, d.basis));
    line.put(79, format_number(m.printer_amount, d.prior));
    line.put(96, texts::kDashes);
    line.put(110, texts::kDashes);
    line.put(121, format_number(m.printer_amount, d.total));
    report.queue_line(line.text());
  }
  report.queue_line(stars);
  report.queue_line(totals_row(texts::kNetTotals, t.net(), m));
  // The count decides, not the amounts; the same test below prints the note that explains these
  // rows.
  if (t.under_depreciated != 0) {
    ColumnLine line;
    line.put(1, texts::kLessAdj);
    line.put(17, texts::kCountDashes);
    for (int column : {26, 40, 54, 68}) line.put(column, texts::kDashes);
    line.put(79, format_number(m.printer_amount, t.prior_adjustment()));
    line.put(93, format_number(m.printer_amount, t.adjustment.run));
    line.put(107, format_number(m.printer_amount, t.adjustment.ytd));
    line.put(121, format_number(m.printer_amount, t.adjustment.total));
    report.queue_line(line.text());
    report.queue_line(stars);
    report.queue_line(totals_row(texts::kFinalTotals, t.final_totals(), m));
  }
  if (t.special_allowance != 0) {
    // Only a run that took one: every register of the old kind prints its
    // totals as it always did.
    ColumnLine line;
    line.put(1, texts::kSpecialAllowance);
    // Column 107, under year-to-date, because the allowance is part of that sum.
    line.put(kColumns[6], format_number(m.printer_amount, t.special_allowance));
    report.queue_line("");
    report.queue_line(line.text());
  }
  if (t.disposal_note) {
    report.queue_line("");
    report.queue_line("");
    report.queue_line(std::string(texts::kDisposalNote));
  }
  // Tests the grand amount, so Section 179 of assets disposed of in the run counts too.
  if (section179_above_limit(t.grand.current_179, report.last_year_end(),
                             report.company().fiscal_year_end_month())) {
    report.queue_line("");
    report.queue_line(std::string(texts::kSection179Note));
  }
  if (t.under_depreciated != 0) {
    report.queue_line("");
    report.queue_line(std::string(texts::kUnderDepreciationNote1));
    report.queue_line(std::string(texts::kUnderDepreciationNote2));
  }
  report.queue_page_eject();
}

}  // namespace veldar::deprun::vldeprec
