/*
 * Places the parts of the printed report on pages by a running line count and keeps finished lines
 * queued until they are sent. Queueing an asset first chooses between the current page and a new
 * one, then adds headings, block, rows and separator; the count it leaves decides where the next
 * asset goes. Building and sending are separate steps that share the line buffer and the index of
 * the next piece to go out.
 */
#include "projection/vllife/printed_report.h"

#include "common/errors/error_messages.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {

void PrintedReport::reset() {
  line_counter_ = kFirstPage;
  page_ = 0;
}

void PrintedReport::sequence_line(std::string_view bytes) {
  lines_.text() += bytes;
  end_line();
}

void PrintedReport::queue_start() {
  if (!block_.condensed_print()) return;
  sequence_line(block_.printer_kind() == "12" ? block_.condensed_on_long_sequence()
                                              : block_.condensed_on_sequence());
}

void PrintedReport::queue_end() {
  sequence_line(block_.page_eject_sequence());
  if (block_.printer_kind() == "12" && block_.condensed_print()) {
    sequence_line(block_.condensed_off_long_sequence());
  }
}

void PrintedReport::page_heading(const Headings& h) {
  // Just 99 skips the eject. A count of 70 also leads here, but for a page that follows printed
  // lines.
  if (line_counter_ != kFirstPage) {
    lines_.text() += block_.page_eject_sequence();
    end_line();
  }
  ++page_;
  line_counter_ = 4;
  end_line();
  at(texts::kPrinterCompanyColumn, h.company_name);
  end_line();
  at(texts::kPrinterDateColumn, std::string(texts::kPrinterDate) + h.date);
  at(texts::kPrinterTitleColumn, texts::kReportTitle);
  at(texts::kPrinterPageColumn,
     std::string(texts::kPrinterPage) + errors::basic_number(page_) + " ");
  end_line();
  at(h.mid_quarter ? texts::kPrinterMidQuarterTitleColumn : texts::kPrinterTitleColumn,
     title_line(h));
  end_line();
  end_line();
  column_headings(h);
}

void PrintedReport::column_headings(const Headings& h) {
  at(1, texts::kColumnsVeldar);
  at(texts::kColumnsItcColumn, texts::kColumnsItc);
  at(texts::kColumnsDisposalColumn, texts::kColumnsDisposal);
  end_line();
  at(1, texts::kColumnsNames);
  at(texts::kColumnsCaption1Column, h.caption_1);
  at(texts::kColumnsCaption3Column, h.caption_3);
  at(texts::kColumnsAcquiredColumn, texts::kColumnsAcquired);
  at(texts::kColumnsAmountColumn, texts::kColumnsAmount);
  at(texts::kColumnsDateColumn, texts::kColumnsDate);
  end_line();
  end_line();
  line_counter_ += 4;
}

void PrintedReport::asset_block(const AssetPrintout& a) {
  // Placed at the start of a line, as the headings leave it.
  const PrinterLines& block = a.block();
  // The block's line ends count from its own first byte, so append_lines() shifts them by the
  // length of the text already queued.
  lines_.append_lines(block.text(), block.ends(), block.line_start());
  line_counter_ += AssetPrintout::kBlockLines;
}

void PrintedReport::queue_asset(const AssetListing& a, const Headings& h) {
  printout_.make(a);
  queue_asset(printout_, h);
}

void PrintedReport::queue_asset(const AssetPrintout& a, const Headings& h) {
  if (line_counter_ < kSharePageBelow) {
    column_headings(h);
  } else {
    page_heading(h);
  }
  asset_block(a);
  for (std::size_t row = 0; row < a.rows(); ++row) {
    if (line_counter_ > kLastRowLine) {
      page_heading(h);
      asset_block(a);
    }
    ++line_counter_;
    // Closes the line before the row and leaves the row itself open, so that a page heading on the
    // next pass can put its eject on the row's line.
    end_line();
    lines_.text() += a.row(row);
  }
  // The first line end closes the last row; the other two make empty lines.
  end_line();
  end_line();
  end_line();
  if (line_counter_ > kLastRowLine) {
    line_counter_ = kNewPage;
    return;
  }
  lines_.text().append(texts::kPrinterWidth, texts::kSeparator);
  end_line();
  line_counter_ += 4;
  end_line();
  if (line_counter_ > kNewPageAbove) line_counter_ = kNewPage;
}

void PrintedReport::send(platform::Printer& printer, bool together) {
  const std::vector<std::size_t>& ends = lines_.ends();
  const std::string_view text = lines_.text();
  if (together && sent_ < ends.size()) {
    const std::size_t begin = sent_ == 0 ? 0 : ends[sent_ - 1];
    printer.write(text.substr(begin, ends.back() - begin));
    sent_ = ends.size();
  }
  while (sent_ < ends.size()) {
    // Piece n runs from the end of piece n - 1 to its own end; piece 0 starts at 0.
    const std::size_t begin = sent_ == 0 ? 0 : ends[sent_ - 1];
    printer.write(text.substr(begin, ends[sent_] - begin));
    ++sent_;
  }
  // All out: the capacity is kept, the line being built (if any) moves to the front.
  lines_.drop_ended();
  // sent_ indexes the ends just dropped; left as it was, pending() would overlook lines queued
  // later.
  sent_ = 0;
}

void PrintedReport::discard() {
  lines_.clear();
  sent_ = 0;
}

}  // namespace veldar::projection::vllife
