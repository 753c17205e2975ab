// The printed projection report: page headings, column headings, the block
// of each asset with its book slots, the yearly rows and the end of each
// asset, with the page number and the printer line counter that place them.
//
// The counter starts at 99 (the first page, which gets no page eject); a
// page heading sets it to 8 with its column headings. An asset starting
// below line 35 shares the page, under its own column headings; otherwise
// it starts a new page. A row whose line would pass 59 goes to a new page
// under the page heading and the asset block again, so no row is divided
// between pages. After an asset the counter is set to 70 above line 50, so
// the next asset starts a new page.
//
// An asset whose last row passes line 59 leaves its page as it is and the
// next asset opens the new page: printing the page heading at once, as the
// line test at the end of an asset asks, would give the next asset's column
// headings twice on that page, and the last asset of a run a page holding
// only a heading.
//
// The block and the rows of an asset are its printout (asset_printout.h),
// made before it is placed; a batch run makes them ahead on other threads.
//
// Lines are built completely before any is sent, then go out one at a time
// (CR LF each), every one leaving the queue only once the printer took it:
// a printer that stops in the middle of a page raises its DosError, and
// sending again after the user's answer goes on at the line that failed.
// Every control sequence of the hand-off block goes out as a line of its own
// (the condensed-print sequences at the start and the end, the page eject at
// the end); the page eject of a page heading ends the line it is printed on,
// which after a row is the row's line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/platform/machine.h"
#include "common/records/hand_off_block.h"
#include "projection/vllife/asset_printout.h"
#include "projection/vllife/printer_lines.h"
#include "projection/vllife/report_layout.h"

namespace veldar::projection::vllife {

class PrintedReport {
 public:
  static constexpr int kFirstPage = 99;
  static constexpr int kSharePageBelow = 35;
  static constexpr int kLastRowLine = 59;
  static constexpr int kNewPageAbove = 50;
  static constexpr int kNewPage = 70;

  explicit PrintedReport(const records::HandOffBlock& block) : block_(block) {}

  // The first diskette's start: page 0, line counter 99.
  void reset();
  // The condensed-print sequence when the hand-off block switches it on.
  void queue_start();
  // The printed listing of one asset: its printout made, then placed.
  void queue_asset(const AssetListing& asset, const Headings& headings);
  void queue_asset(const AssetPrintout& asset, const Headings& headings);
  // The page eject and, for printer kind "12", the long condensed-off sequence.
  void queue_end();

  // Sends the queue, one piece per write; `together`, all of it in one
  // write (a run that stops at its first failure resumes nothing, so its
  // lines need not leave one at a time). A DosError of the printer leaves
  // the piece that failed and those after it queued.
  void send(platform::Printer& printer, bool together = false);
  bool pending() const { return sent_ < lines_.ends().size(); }
  void discard();

  int line_counter() const { return line_counter_; }
  void set_line_counter(int line) { line_counter_ = line; }
  int page() const { return page_; }

 private:
  void at(int column, std::string_view text) { lines_.at(column, text); }
  void end_line() { lines_.end_line(); }
  // `bytes` and a line end.
  void sequence_line(std::string_view bytes);
  void page_heading(const Headings& h);
  void column_headings(const Headings& h);
  void asset_block(const AssetPrintout& a);

  records::HandOffBlock block_;
  int line_counter_ = kFirstPage;
  int page_ = 0;
  // The pieces queued, back to back (a line with its CR LF, or a control
  // sequence), then the line being built; sent_ counts the pieces sent.
  PrinterLines lines_;
  std::size_t sent_ = 0;
  // The printout of the asset queued last, its buffers kept from asset to asset.
  AssetPrintout printout_;
};

}  // namespace veldar::projection::vllife
