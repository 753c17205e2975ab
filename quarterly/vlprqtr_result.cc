// The percentages with the 40 % warning, the result screen with its keys,
// and the printout.
#include <array>
#include <string>

#include "common/errors/error_profiles.h"
#include "common/ui/frame.h"
#include "quarterly/report_lines.h"
#include "quarterly/vlprqtr.h"
#include "quarterly/vlprqtr_texts.h"

namespace veldar::quarterly {

namespace steps = errors::vlprqtr_steps;

namespace {
// Screen rows in the order of the quarters; index k here, in the labels, in the costs and in the
// percentages means the same quarter.
constexpr std::array<int, 4> kQuarterRows = {10, 12, 14, 16};
}  // namespace

void Vlprqtr::compute_percentages() {
  percentages_ = quarterly::percentages(sums_.cost);
  // The warning goes on row 23 before the result screen is drawn. It stays visible only because
  // result_screen() clears rows 2 to 19, 22 and 24 and leaves this row alone.
  if (percentages_.warning) {
    ui::sound(pc_.speaker(), texts::kWarningTone);
    pc_.screen().print(23, 14, texts::kWarning, colours_.highlight_attribute());
  }
  step_ = Step::kResult;
}

void Vlprqtr::result_screen() {
  auto& screen = pc_.screen();
  const platform::Attribute normal = colours_.normal_attribute();
  const platform::Attribute highlight = colours_.highlight_attribute();
  ui::clear_window(screen, colours_, ui::Box{2, 3, 19, 78});
  screen.print(3, 25, company_name_, highlight);
  screen.print(4, 27, texts::kQuarterlyAcquisitionReport, normal);
  screen.print(5, 28, fiscal_year_title(year_end_month_text_, typed_year_), normal);
  screen.print(7, 39, texts::kCostBasis, normal);
  screen.print(7, 59, texts::kPercentage, normal);
  for (int k = 0; k < 4; ++k) {
    // The whole line is printed from column 3, so its inner widths set the columns: the label
    // starts at 8, the amount at 34 and the percentage at 64.
    screen.print(kQuarterRows[k], 3,
                 report_line(texts::kQuarterLabels[k], sums_.cost[k], percentages_.quarter[k]),
                 normal);
  }
  screen.print(17, 30, texts::kRule, normal);
  screen.print(19, 3, report_line(texts::kTotalYear, sums_.total(), percentages_.total), normal);
  // Row 23 keeps the warning.
  ui::blank(screen, colours_, 22, 3, 75);
  ui::blank(screen, colours_, 24, 3, 75);
  // The full key line must come first; the highlighted names are then printed over its gaps and
  // would be wiped out in the other order.
  screen.print(25, 1, texts::kResultKeys, normal);
  screen.print(25, 12, texts::kKeyD, highlight);
  screen.print(25, 41, texts::kKeyP, highlight);
  screen.print(25, 57, texts::kKeyEsc, highlight);
  screen.show_cursor(false);
  for (;;) {
    const platform::Key key = pc_.keyboard().wait_key();
    // Files are closed and the directory left after each key, before it is known whether the key
    // is valid. A refused key brings the loop round again, so both calls must bear being repeated.
    close_files();
    directory_.leave();
    if (key.is('P') || key.is('p')) {
      // Nothing is handed over yet: the step alone leads on to printing(), which has its own way
      // back to the menu.
      step_ = Step::kPrinting;
      return;
    }
    if (key == platform::keys::kEscape) {
      hand_over(texts::kMenuProgram, texts::kMenuDiskette);
      return;
    }
    if (key.is('D') || key.is('d')) {
      hand_over(texts::kSelectionProgram, texts::kSelectionDiskette);
      return;
    }
    ui::sound(pc_.speaker(), texts::kRefused);
  }
}

void Vlprqtr::printing() {
  // A printer error starts the printout again from here, on fresh paper.
  set_step(steps::kPrinting, Step::kPrinting);
  auto& screen = pc_.screen();
  screen.clear(colours_.normal_attribute());
  screen.show_cursor(false);
  screen.print(12, 12, texts::kSetPaperAlignment, colours_.normal_attribute());
  // Escape is taken before the printer is opened, so giving up here needs no closing.
  if (pc_.keyboard().wait_key() == platform::keys::kEscape) {
    hand_over(texts::kMenuProgram, texts::kMenuDiskette);
    return;
  }
  auto& printer = pc_.printer();
  printer.open(block_.printer_device());
  const ReportHeading heading{company_name_, year_end_month_text_, typed_year_};
  // The pieces are built anew from the sums and percentages, which this step leaves unchanged, so
  // a repeated printout has the same content from its first line.
  for (const std::string& piece :
       printed_report(heading, sums_, percentages_, block_.page_eject_sequence())) {
    printer.write(piece);
  }
  // Every byte taken by the printer before the program goes on: one that
  // stops reading now fails here, where the user can answer it.
  printer.finish();
  printer.close();
  hand_over(texts::kMenuProgram, texts::kMenuDiskette);
}

}  // namespace veldar::quarterly
