// The depreciation expense report as the run produces it asset by asset:
// the amount masks, the report totals and the subtotal table, the page
// number and the printer line and screen row counters, the printer page
// heading (with column titles at the start and at each page break) and the
// screen pages with their blinking WAIT pause.
//
// Printing is queued and flushed (ReportPrinter): every counter and total is
// brought up to date before a line goes out, so a printer error interrupts
// only the sending, and recover_printing() resumes at the line that failed.
// The report's state lives for the whole run, across data diskettes.
#pragma once

#include <string>
#include <vector>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/ui/colours.h"
#include "deprun/vldeprec/report_format.h"
#include "deprun/vldeprec/report_line.h"
#include "deprun/vldeprec/report_printer.h"
#include "deprun/vldeprec/run_parameters.h"
#include "deprun/vldeprec/subtotals.h"
#include "deprun/vldeprec/totals.h"

namespace veldar::deprun::vldeprec {

class ExpenseReport {
 public:
  static constexpr int kNewScreenPage = 99;
  static constexpr int kLastPrinterLine = 55;  // a line beyond it starts a new page
  static constexpr int kLastScreenRow = 22;

  ExpenseReport(platform::Machine& machine, const RunParameters& run,
                const ui::ColourRoles& colours);

  // The company of the diskette being worked (its name, captions, fiscal year-end).
  void set_company(const records::CompanyRecord& company) { company_ = company; }
  const records::CompanyRecord& company() const { return company_; }

  // Start of the first diskette: masks from `cents_flag`, totals, subtotals
  // and counters cleared, the page counter 0, a new screen page forced.
  // `lines_resumed`: a printer error resumes at the line that failed (a
  // run at the terminal); a batch run, which stops at its first failure,
  // sends each line as it comes.
  void start(bool lines_resumed);
  // Start of a further diskette: the next screen line starts a new page.
  void force_new_screen_page() { screen_row_ = kNewScreenPage; }

  // The condensed sequence when the switch is on.
  void queue_condensed_on();
  // The printer page heading; with `titles` the column titles follow.
  void queue_page_heading(bool titles);
  void queue_page_eject();
  void queue_line(std::string_view line) { printer_.queue(line); }
  void flush() { printer_.flush(); }
  // The report's last lines: sent, and waited for until the printer took them.
  void finish_printing() { printer_.finish(); }

  // One computed asset: totals (the run becomes whole units with cents_flag "Y").
  void add_to_totals(ReportLine& line, bool contributed);
  // The printer line with its page break; adds the subtotals, counts the
  // line. A line `made` ahead is printed as made while it still shows the
  // line: its text is taken, `made` left with the string of a line sent before.
  void print_asset_line(const ReportLine& line, MadePrinterLine* made = nullptr);
  // The screen line with its page start; with output "D" adds the subtotals.
  void show_asset_line(const ReportLine& line);
  // A new screen page: the WAIT pause when a page is shown, then the heading.
  void new_screen_page();
  // F10 was pressed during a WAIT pause.
  bool abort_requested() const { return abort_requested_; }

  // After a printer error and the user's key: screen cleared and framed,
  // the computing line again, the condensed sequences, one empty line
  // (counted), then the lines still queued, waited for until the printer
  // took them (the error may have come from the report's end).
  void recover_printing();

  // The last closed year-end of the last asset computed (for the Section 179 notes).
  void note_year_end(int year) { last_year_end_ = year; }
  int last_year_end() const { return last_year_end_; }

  const AmountMasks& masks() const { return masks_; }
  ReportTotals& totals() { return totals_; }
  const ReportTotals& totals() const { return totals_; }
  SubtotalTable& subtotals() { return subtotals_; }
  const SubtotalTable& subtotals() const { return subtotals_; }
  int page_number() const { return page_number_; }
  int printer_line() const { return printer_line_; }
  void set_printer_line(int line) { printer_line_ = line; }
  int screen_row() const { return screen_row_; }
  void set_screen_row(int row) { screen_row_ = row; }
  const RunParameters& run() const { return run_; }
  const ui::ColourRoles& colours() const { return colours_; }
  platform::Machine& machine() { return machine_; }

  // Texts shared with the summaries.
  // "AS OF 12/89  FY=12", followed in a short-year run by the short year's
  // months ("  SHORT YEAR 07/89 TO 12/89"): the heading of every printed
  // page, of the screen pages and of the totals screens.
  std::string as_of_line() const;
  // "  SHORT YEAR 07/89 TO 12/89" in a short-year run, else empty.
  std::string short_year_text() const;
  std::string selection_line() const;  // selection title + book caption
  void show_computing();

 private:
  // The lines of the printer page heading that stay the same from page to
  // page (all but the title line, which carries the date and the page
  // number), made again only when what they show changed: a report prints
  // a heading every 44 asset lines.
  struct PageHeadingLines {
    // What the lines are made of.
    struct Source {
      records::CompanyRecord company = records::CompanyRecord::blank();
      int book = 0;
      char mid_quarter_code = ' ';
      bool trial = true;
      bool short_year = false;
      int short_year_begin_mmyy = 0;
      std::string ending_date_text;
      std::string selection_title;
      friend bool operator==(const Source&, const Source&) = default;
    };
    bool made = false;
    Source source;
    // The lines.
    std::string company_line;
    std::string title_words;  // the title line but its date and page number
    std::string as_of;
    std::string selection;
    std::string mid_quarter;
    std::string column_titles_1;
    std::string column_titles_2;
  };
  const PageHeadingLines& page_heading_lines();

  void add_to_subtotals(const ReportLine& line);
  void screen_page_heading();
  void wait_pause();

  platform::Machine& machine_;
  const RunParameters& run_;
  ui::ColourRoles colours_;
  records::CompanyRecord company_;
  ReportPrinter printer_;
  std::string line_text_;  // the asset line being made, its capacity kept for the next
  PageHeadingLines heading_;
  std::string title_line_;  // the page's title line, its capacity kept for the next
  AmountMasks masks_;
  ReportTotals totals_;
  SubtotalTable subtotals_;
  int page_number_ = 0;
  int printer_line_ = 0;
  int screen_row_ = kNewScreenPage;
  int last_year_end_ = 0;
  bool abort_requested_ = false;
};

}  // namespace veldar::deprun::vldeprec
