#include "projection/vllife/printed_report.h"

#include "common/errors/error_messages.h"
#include "common/ui/picture_mask.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {
namespace {

constexpr int kBookLines = 8;

}  // namespace

void PrintedReport::reset() {
  line_counter_ = kFirstPage;
  page_ = 0;
}

void PrintedReport::at(int column, std::string_view text) {
  const auto want = static_cast<std::size_t>(column - 1);
  if (line_.size() < want) line_.append(want - line_.size(), ' ');
  line_ += text;
}

void PrintedReport::end_line() {
  line_ += "\r\n";
  queue_.push_back(std::move(line_));
  line_.clear();
}

void PrintedReport::raw(std::string_view bytes) { queue_.emplace_back(bytes); }

void PrintedReport::queue_start() {
  if (!block_.condensed_print()) return;
  raw(block_.printer_kind() == "12" ? block_.condensed_on_long_sequence()
                                    : block_.condensed_on_sequence());
}

void PrintedReport::queue_end() {
  raw(block_.page_eject_sequence());
  if (block_.printer_kind() == "12" && block_.condensed_print()) {
    raw(block_.condensed_off_long_sequence());
  }
}

void PrintedReport::page_heading(const Headings& h) {
  if (line_counter_ != kFirstPage) {
    line_ += block_.page_eject_sequence();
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

void PrintedReport::asset_block(const AssetListing& a) {
  at(1, a.asset_number);
  at(texts::kBlockClassColumn, a.class_code);
  at(texts::kBlockLocationColumn, a.location_code);
  at(texts::kBlockDescriptionColumn, a.description);
  at(texts::kBlockText1Column, a.custom_text_1);
  at(texts::kBlockText3Column, a.custom_text_3);
  at(texts::kBlockAcquiredColumn, blank_filled_date(a.acquisition_date));
  at(texts::kBlockItcColumn, itc_text(a.itc_amount));
  at(texts::kBlockDisposalColumn, disposal_text(a.disposal_date));
  end_line();
  if (a.disposed) {
    end_line();
    end_line();
  }
  end_line();
  end_line();
  for (int line = 1; line <= kBookLines; ++line) {
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
      const Slot& s = a.slots[n];
      std::string item;
      switch (line) {
        case 1:
          item = s.printer.title;
          break;
        case 2:
          item = s.printer.underline;
          break;
        case 3:
          item = std::string(texts::kCost) + s.cost;
          break;
        case 4:
          item = std::string(texts::kBasis) + s.basis;
          break;
        case 5:
          item = std::string(texts::kMethod) + s.method;
          break;
        case 6:
          item = std::string(texts::kLife) + s.life_years + std::string(texts::kLifeYears) +
                 s.life_months + std::string(texts::kLifeMonths);
          break;
        case 7:
          item = std::string(texts::kAdjustmentDate) + s.adjustment_month;
          break;
        default:
          item = std::string(texts::kAdjustment) + s.adjustment_amount;
          break;
      }
      at(texts::printer_slot_column(static_cast<int>(n) + 1), item);
    }
    end_line();
  }
  // The last book line is ended above; two empty lines follow it.
  end_line();
  end_line();
  at(texts::kPrinterYearColumn, texts::kPrinterYear);
  for (std::size_t n = 0; n < a.slots.size(); ++n) {
    at(texts::printer_slot_column(static_cast<int>(n) + 1), texts::kPrinterTotal);
  }
  line_counter_ += 13;
}

void PrintedReport::queue_asset(const AssetListing& a, const Headings& h) {
  if (line_counter_ < kSharePageBelow) {
    column_headings(h);
  } else {
    page_heading(h);
  }
  asset_block(a);
  for (int year = 1; year <= a.rows; ++year) {
    bool started = false;
    for (std::size_t n = 0; n < a.slots.size(); ++n) {
      const Slot& s = a.slots[n];
      if (!s.shown(year)) continue;
      if (!started) {
        started = true;
        if (line_counter_ > kLastRowLine) {
          page_heading(h);
          asset_block(a);
        }
        ++line_counter_;
        end_line();
        at(texts::kPrinterYearColumn, ui::format_number(texts::kYearMask, a.year_of(year)));
      }
      at(texts::printer_slot_column(static_cast<int>(n) + 1), s.cell(year, a.cents));
    }
  }
  end_line();
  end_line();
  end_line();
  if (line_counter_ > kLastRowLine) {
    line_counter_ = kNewPage;
    return;
  }
  line_.assign(texts::kPrinterWidth, texts::kSeparator);
  end_line();
  line_counter_ += 4;
  end_line();
  if (line_counter_ > kNewPageAbove) line_counter_ = kNewPage;
}

PrintedReport::Sent PrintedReport::send(platform::Printer& printer,
                                        const std::function<bool()>& stop) {
  while (!queue_.empty()) {
    if (stop && stop()) {
      discard();
      return Sent::kStopped;
    }
    printer.write(queue_.front());
    queue_.pop_front();
  }
  return Sent::kAll;
}

void PrintedReport::discard() {
  queue_.clear();
  line_.clear();
}

}  // namespace veldar::projection::vllife
