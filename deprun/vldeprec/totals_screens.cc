/*
 * Draws the closing totals of a run on the screen, one amount to a row, and holds the display
 * until a key is pressed. The first pass sets grand, disposal and net amounts side by side; when
 * the total adjustment is not 0, a second pass sets net, adjustment and final amounts in the same
 * columns. Both take a row's amount from item() by the index that also picks its label and screen
 * line, so these three orders must stay in step.
 */
#include "deprun/vldeprec/totals_screens.h"

#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"
#include "deprun/vldeprec/totals_block.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace {

constexpr int kRows[8] = {6, 8, 10, 12, 14, 16, 18, 20};

// Takes i from 0 to 7 without a range check. 4 is prior, 5 run, 6 ytd and 7 total; the loops below
// branch on these numbers.
double item(const TotalsRow& r, int i) {
  const double values[8] = {r.cost,  r.current_179, r.section179, r.basis,
                            r.prior, r.run,         r.ytd,        r.total};
  return values[i];
}

void title_lines(ExpenseReport& report) {
  auto& screen = report.machine().screen();
  const auto h = report.colours().highlight_attribute();
  screen.print(2, 27, texts::kTotalsTitle, h);
  screen.print(3, 31, report.as_of_line(), h);
}

void labels(ExpenseReport& report) {
  auto& screen = report.machine().screen();
  const auto h = report.colours().highlight_attribute();
  for (int i = 0; i < 8; ++i) screen.print(kRows[i], 3, texts::kTotalsLabels[i], h);
}

void wait_for_key(ExpenseReport& report) {
  auto& screen = report.machine().screen();
  screen.print(23, 28, texts::kPressAnyKeyToContinue, report.colours().highlight_attribute());
  screen.show_cursor(false);
  report.machine().keyboard().wait_key();
}

}  // namespace

void show_totals_screens(ExpenseReport& report) {
  auto& screen = report.machine().screen();
  const ui::ColourRoles& c = report.colours();
  const auto n = c.normal_attribute();
  const std::string_view mask = report.masks().totals_screen;
  const ReportTotals& t = report.totals();
  const TotalsRow net = t.net();

  title_lines(report);
  screen.print(5, 33, texts::kTotalsColumns, c.highlight_attribute());
  labels(report);
  for (int i = 0; i < 8; ++i) {
    screen.print(kRows[i], 31, ui::format_number(mask, item(t.grand, i)), n);
    // run and ytd have no disposal amount to show, so dashes fill the middle column.
    if (i == 5 || i == 6) {
      screen.print(kRows[i], 52, texts::kDashes, n);
    } else {
      screen.print(kRows[i], 47, ui::format_number(mask, item(t.disposal, i)), n);
    }
    screen.print(kRows[i], 65, ui::format_number(mask, item(net, i)), n);
  }
  // The limit is tested on the grand figure, before disposals are taken off.
  if (section179_above_limit(t.grand.current_179, report.last_year_end(),
                             report.company().fiscal_year_end_month())) {
    screen.print(21, 12, texts::kSection179ScreenNote, c.highlight_attribute());
  }
  wait_for_key(report);
  if (t.adjustment.total == 0) return;

  ui::draw_frame(screen, c, ui::kStandardFrame);
  title_lines(report);
  // The warning colour is given blinking; this line shows it steady.
  const int steady = c.warning >= 16 ? c.warning - 16 : c.warning;
  screen.print(4, 23, texts::kUnderDepreciatedTotals,
               platform::make_attribute(steady, c.background));
  screen.print(5, 33, texts::kAdjustedColumns, c.highlight_attribute());
  labels(report);
  // Ordered as items 5, 6 and 7, hence the index i - 5 below: item 7, the total, is
  // adjustments[2].
  const double adjustments[3] = {t.adjustment.run, t.adjustment.ytd, t.adjustment.total};
  for (int i = 0; i < 8; ++i) {
    const double value = item(net, i);
    screen.print(kRows[i], 31, ui::format_number(mask, value), n);
    // Cost, both Section 179 rows and basis are not adjusted, so the net amount is repeated as the
    // final one.
    if (i < 4) {
      screen.print(kRows[i], 52, texts::kDashes, n);
      screen.print(kRows[i], 65, ui::format_number(mask, value), n);
    } else {
      // With a net total of 800.60 and an adjustment of 50.25, the last column shows 750.35.
      const double less = i == 4 ? t.prior_adjustment() : adjustments[i - 5];
      screen.print(kRows[i], 47, ui::format_number(mask, less), n);
      screen.print(kRows[i], 65, ui::format_number(mask, value - less), n);
    }
  }
  wait_for_key(report);
}

}  // namespace veldar::deprun::vldeprec
