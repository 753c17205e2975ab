#include "deprun/vldeprec/expense_report.h"

#include <cstdio>

#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"
#include "common/ui/prompts.h"
#include "deprun/vldeprec/deprutil.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

ExpenseReport::ExpenseReport(platform::Machine& machine, const RunParameters& run,
                             const ui::ColourRoles& colours)
    : machine_(machine),
      run_(run),
      colours_(colours),
      company_(records::CompanyRecord::blank()),
      printer_(machine.printer()),
      masks_(AmountMasks::for_cents_flag(company_.cents_flag())) {}

void ExpenseReport::start() {
  masks_ = AmountMasks::for_cents_flag(company_.cents_flag());
  totals_ = ReportTotals{};
  subtotals_.clear();
  page_number_ = 0;
  screen_row_ = kNewScreenPage;
}

void ExpenseReport::queue_condensed_on() {
  const records::HandOffBlock& b = run_.block;
  if (!b.condensed_print()) return;
  printer_.queue(b.printer_kind() == "12" ? b.condensed_on_long_sequence()
                                          : b.condensed_on_sequence());
}

void ExpenseReport::queue_page_eject() { printer_.queue(run_.block.page_eject_sequence()); }

std::string ExpenseReport::as_of_line() const {
  return std::string(texts::kAsOf) + run_.ending_date_text + std::string(texts::kFiscalYear) +
         fiscal_month_text(company_) + short_year_text();
}

std::string ExpenseReport::short_year_text() const {
  if (!run_.short_year) return "";
  char begin[16];
  std::snprintf(begin, sizeof begin, "%02d/%02d", run_.short_year_begin_mmyy / 100 % 100,
                run_.short_year_begin_mmyy % 100);
  return std::string(texts::kShortYear) + begin + std::string(texts::kShortYearTo) +
         run_.ending_date_text;
}

std::string ExpenseReport::selection_line() const {
  return run_.selection_title + book_caption(run_.book, company_);
}

void ExpenseReport::queue_page_heading(bool titles) {
  printer_line_ = 12;
  ++page_number_;
  queue_condensed_on();
  printer_.queue("");
  printer_.queue("");
  printer_.queue(ColumnLine().put(51, company_.company_name()).text());
  const platform::DateTime now = machine_.clock().now();
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  ColumnLine title;
  title.put(1, std::string(texts::kDate) + date);
  title.put(50, std::string(run_.trial ? texts::kTrial : texts::kFinal) +
                    std::string(texts::kReportTitle));
  title.put(123, std::string(texts::kPage) + " " + std::to_string(page_number_));
  printer_.queue(title.text());
  printer_.queue(ColumnLine().put(57, as_of_line()).text());
  printer_.queue("");
  printer_.queue(ColumnLine().put(45, selection_line()).text());
  if (run_.mid_quarter_code == 'M') {
    printer_.queue(ColumnLine().put(50, texts::kMidQuarter).text());
  }
  if (!titles) return;
  printer_.queue("");
  ColumnLine first;
  for (const auto& t : texts::kAssetTitles1) first.put(t.column, t.text);
  ColumnLine second;
  for (const auto& t : texts::kAssetTitles2) second.put(t.column, t.text);
  printer_.queue(first.text());
  printer_.queue(second.text());
  printer_.queue("");
  printer_.queue("");
}

void ExpenseReport::add_to_totals(ReportLine& line, bool contributed) {
  const TotalsRules rules{company_.text_view(records::company_fields::cents_flag) == "Y",
                          run_.block.short_years_enabled()};
  add_asset_to_totals(totals_, line.amounts, rules, contributed);
}

void ExpenseReport::add_to_subtotals(const ReportLine& line) {
  if (run_.selection_method == 1 || run_.selection_method == 2 || run_.selection_method == 3 ||
      run_.selection_method == 5) {
    subtotals_.add(line.category, line.amounts);
  }
}

void ExpenseReport::print_asset_line(const ReportLine& line, MadePrinterLine* made) {
  if (printer_line_ > kLastPrinterLine) {
    queue_page_eject();
    queue_page_heading(true);
  }
  if (made != nullptr && still_shows(*made, line)) {
    printer_.queue_taking(made->text);
    made->made = false;
  } else {
    printer_asset_line(line, masks_, line_text_);
    printer_.queue(line_text_);
  }
  add_to_subtotals(line);
  ++printer_line_;
  totals_.grand.count += 1;
}

void ExpenseReport::show_asset_line(const ReportLine& line) {
  if (screen_row_ > kLastScreenRow) new_screen_page();
  if (abort_requested_) return;
  machine_.screen().print(screen_row_, 1, screen_asset_line(line, masks_),
                          colours_.normal_attribute());
  ++screen_row_;
  if (run_.output_code == 'D') add_to_subtotals(line);
}

void ExpenseReport::wait_pause() {
  auto& screen = machine_.screen();
  screen.show_cursor(false);
  screen.print(25, 58, texts::kWait,
               platform::make_attribute(colours_.highlight + 16, colours_.background));
  auto target_from = [](int s) { return s < 55 ? s + 5 : s - 55; };
  int target = target_from(clock_seconds(machine_.clock()));
  for (;;) {
    const int now = clock_seconds(machine_.clock());
    if (now == target) break;
    const ui::RunKey trap = ui::check_run_keys(machine_, colours_, ui::kVldeprecPause);
    if (trap == ui::RunKey::kAbort) {
      abort_requested_ = true;
      return;
    }
    if (trap == ui::RunKey::kPaused) {
      target = target_from(clock_seconds(machine_.clock()));
      continue;
    }
    const auto key = machine_.keyboard().poll();
    if (key && *key == platform::keys::kEnter) target = clock_seconds(machine_.clock());
  }
}

void ExpenseReport::screen_page_heading() {
  auto& screen = machine_.screen();
  screen.clear(colours_.normal_attribute());
  const auto h = colours_.highlight_attribute();
  screen.print(1, 25, company_.company_name(), h);
  screen.print(2, 24, run_.trial ? texts::kTrial : texts::kFinal, h);
  screen.print(2, 30, texts::kScreenReportTitle, h);
  screen.print(3, 31, as_of_line(), h);
  screen.print(5, 19, selection_line(), h);
  if (run_.mid_quarter_code == 'M') screen.print(6, 25, texts::kMidQuarter, h);
  screen_column_heading(screen, colours_);
}

void ExpenseReport::new_screen_page() {
  if (screen_row_ != kNewScreenPage) {
    wait_pause();
    if (abort_requested_) return;
  }
  screen_page_heading();
  screen_row_ = 9;
}

void ExpenseReport::show_computing() {
  machine_.screen().print(25, 25, texts::kComputing, colours_.warning_attribute());
}

void ExpenseReport::recover_printing() {
  auto& screen = machine_.screen();
  ui::draw_frame(screen, colours_, ui::kStandardFrame);
  screen.print(25, 25, std::string(texts::kComputing) + std::string(20, ' '),
               colours_.warning_attribute());
  const records::HandOffBlock& b = run_.block;
  // Queued in front of what was still to print, in the order they go out.
  printer_.queue_first("");
  if (b.condensed_print()) {
    printer_.queue_first(b.condensed_on_sequence());
    if (b.printer_kind() == "12") printer_.queue_first(b.condensed_on_long_sequence());
  }
  ++printer_line_;
  printer_.finish();
}

}  // namespace veldar::deprun::vldeprec
