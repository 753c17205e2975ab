/*
 * Turns computed assets into report lines for the printer and the screen, keeping the totals,
 * subtotals and page positions as it goes. For each asset the totals come first, then the printed
 * or shown line, because adding to the totals may change the line's amounts. Printer and screen
 * have separate position counters, and each starts a new page when its counter passes its limit.
 * An abort during the screen pause only sets a flag, which callers have to test.
 */
#include "deprun/vldeprec/expense_report.h"

#include <cstdio>
#include <utility>

#include "common/ui/frame.h"
#include "common/ui/picture_mask.h"
#include "common/ui/prompts.h"
#include "deprun/vldeprec/deprutil.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

// `run_` is held by reference, so the run parameters must outlive the report. The masks made here
// come from a blank company record and only hold until start() makes them again.
ExpenseReport::ExpenseReport(platform::Machine& machine, const RunParameters& run,
                             const ui::ColourRoles& colours)
    : machine_(machine),
      run_(run),
      colours_(colours),
      company_(records::CompanyRecord::blank()),
      printer_(machine.printer()),
      masks_(AmountMasks::for_cents_flag(company_.cents_flag())) {}

// The company must be set before this call, since the masks are read from it. The printer line
// counter is left alone here; queue_page_heading() gives it its value.
void ExpenseReport::start(bool lines_resumed) {
  masks_ = AmountMasks::for_cents_flag(company_.cents_flag());
  totals_ = ReportTotals{};
  subtotals_.clear();
  page_number_ = 0;
  screen_row_ = kNewScreenPage;
  printer_.send_at_once(!lines_resumed);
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
  // A month held as MMYY loses its leading zero as a number: 789 gives 789 / 100 = 7 and 789 % 100
  // = 89, printed as "07/89".
  std::snprintf(begin, sizeof begin, "%02d/%02d", run_.short_year_begin_mmyy / 100 % 100,
                run_.short_year_begin_mmyy % 100);
  return std::string(texts::kShortYear) + begin + std::string(texts::kShortYearTo) +
         run_.ending_date_text;
}

std::string ExpenseReport::selection_line() const {
  return run_.selection_title + book_caption(run_.book, company_);
}

const ExpenseReport::PageHeadingLines& ExpenseReport::page_heading_lines() {
  PageHeadingLines& h = heading_;
  // Holds every input of the kept lines. A line that comes to depend on something else needs that
  // value here too, or later pages would go on printing the old text.
  PageHeadingLines::Source source{company_,
                                  run_.book,
                                  run_.mid_quarter_code,
                                  run_.trial,
                                  run_.short_year,
                                  run_.short_year_begin_mmyy,
                                  run_.ending_date_text,
                                  run_.selection_title};
  if (h.made && h.source == source) return h;
  h.source = std::move(source);
  h.company_line = ColumnLine().put(51, company_.company_name()).text();
  h.title_words = ColumnLine()
                      .put(50, std::string(run_.trial ? texts::kTrial : texts::kFinal) +
                                   std::string(texts::kReportTitle))
                      .text();
  h.as_of = ColumnLine().put(57, as_of_line()).text();
  h.selection = ColumnLine().put(45, selection_line()).text();
  h.mid_quarter = ColumnLine().put(50, texts::kMidQuarter).text();
  ColumnLine first;
  for (const auto& t : texts::kAssetTitles1) first.put(t.column, t.text);
  ColumnLine second;
  for (const auto& t : texts::kAssetTitles2) second.put(t.column, t.text);
  h.column_titles_1 = first.text();
  h.column_titles_2 = second.text();
  h.made = true;
  return h;
}

namespace {

// `text` at `column` (from 1) of `line`, over what is there, as ColumnLine::put.
void put_at(std::string& line, int column, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  // A short line is filled with blanks up to the end of the item, so replace() never starts beyond
  // the end of the string.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace

void ExpenseReport::queue_page_heading(bool titles) {
  // Asset lines take counter values 12 to 55, which makes 44 to a page before print_asset_line()
  // breaks.
  printer_line_ = 12;
  ++page_number_;
  const PageHeadingLines& h = page_heading_lines();
  queue_condensed_on();
  printer_.queue("");
  printer_.queue("");
  printer_.queue(h.company_line);
  const platform::DateTime now = machine_.clock().now();
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  char page[24];
  // The buffer holds any int with its leading blank, so the returned length is the true length of
  // the text.
  const int page_length = std::snprintf(page, sizeof page, " %d", page_number_);
  // The title words start at column 50: the date at column 1 goes in front
  // of them, as far as it reaches.
  title_line_.assign(h.title_words);
  put_at(title_line_, 1, texts::kDate);
  put_at(title_line_, 1 + static_cast<int>(texts::kDate.size()), date);
  put_at(title_line_, 123, texts::kPage);
  put_at(title_line_, 123 + static_cast<int>(texts::kPage.size()),
         std::string_view(page, static_cast<std::size_t>(page_length)));
  printer_.queue(title_line_);
  printer_.queue(h.as_of);
  printer_.queue("");
  printer_.queue(h.selection);
  if (run_.mid_quarter_code == 'M') {
    printer_.queue(h.mid_quarter);
  }
  if (!titles) return;
  printer_.queue("");
  printer_.queue(h.column_titles_1);
  printer_.queue(h.column_titles_2);
  printer_.queue("");
  printer_.queue("");
}

// `line` is not const: its amounts can be changed here, so this has to run before the line is
// printed, shown or added to the subtotals.
void ExpenseReport::add_to_totals(ReportLine& line, bool contributed) {
  const TotalsRules rules{company_.text_view(records::company_fields::cents_flag) == "Y",
                          run_.block.short_years_enabled()};
  add_asset_to_totals(totals_, line.amounts, rules, contributed);
}

void ExpenseReport::add_to_subtotals(const ReportLine& line) {
  // Method 4 has no subtotal categories, so its lines add nothing to the table.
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
  // The amounts may have changed since the line was made ahead, so its text is used only if it
  // still matches. Otherwise the line is formatted again.
  if (made != nullptr && still_shows(*made, line)) {
    printer_.queue_taking(made->text);
    // The text has been handed to the printer queue, so the flag is cleared to keep what is left
    // in the string from being printed as this line.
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
  // The new-page value 99 is also above the last row, 22, so this one test covers both the first
  // page and a full one.
  if (screen_row_ > kLastScreenRow) new_screen_page();
  // The user may have aborted in the pause just before; the line is then neither shown nor added
  // to the subtotals.
  if (abort_requested_) return;
  machine_.screen().print(screen_row_, 1, screen_asset_line(line, masks_),
                          colours_.normal_attribute());
  ++screen_row_;
  // print_asset_line() adds its lines to the subtotals itself, so adding here for other outputs
  // could count an asset twice.
  if (run_.output_code == 'D') add_to_subtotals(line);
}

void ExpenseReport::wait_pause() {
  auto& screen = machine_.screen();
  screen.show_cursor(false);
  // Adding 16 to the foreground colour makes the text blink.
  screen.print(25, 58, texts::kWait,
               platform::make_attribute(colours_.highlight + 16, colours_.background));
  // Five seconds on, wrapped at the minute: 52 gives 57, 55 gives 0 and 58 gives 3.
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
      // After the user's own pause the five seconds start afresh, as the old target second may
      // have gone by meanwhile.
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
  // With the counter at 99 no page is waiting to be read, so the heading is drawn without a pause.
  if (screen_row_ != kNewScreenPage) {
    wait_pause();
    if (abort_requested_) return;
  }
  screen_page_heading();
  // The column heading is on row 8, so assets fill rows 9 to 22, 14 to a page.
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
    // Printer kind "12" gets both condensed sequences here, whereas queue_condensed_on() sends it
    // only the long one.
    if (b.printer_kind() == "12") printer_.queue_first(b.condensed_on_long_sequence());
  }
  // The extra empty line uses up paper, so it is counted and the page break comes one asset line
  // sooner.
  ++printer_line_;
  printer_.finish();
}

}  // namespace veldar::deprun::vldeprec
