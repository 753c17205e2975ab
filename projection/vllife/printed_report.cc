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

std::string& PrintedReport::to_column(int column) {
  const auto want = line_start_ + static_cast<std::size_t>(column - 1);
  if (text_.size() < want) text_.append(want - text_.size(), ' ');
  return text_;
}

void PrintedReport::end_line() {
  text_ += "\r\n";
  ends_.push_back(text_.size());
  line_start_ = text_.size();
}

void PrintedReport::sequence_line(std::string_view bytes) {
  text_ += bytes;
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
  if (line_counter_ != kFirstPage) {
    text_ += block_.page_eject_sequence();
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
  texts::kItcMask.append(to_column(texts::kBlockItcColumn), a.itc_amount);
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
      std::string& out = to_column(texts::printer_slot_column(static_cast<int>(n) + 1));
      switch (line) {
        case 1:
          out += s.printer.title;
          break;
        case 2:
          out += s.printer.underline;
          break;
        case 3:
          (out += texts::kCost) += s.cost;
          break;
        case 4:
          (out += texts::kBasis) += s.basis;
          break;
        case 5:
          (out += texts::kMethod) += s.method;
          break;
        case 6:
          ((((out += texts::kLife) += s.life_years) += texts::kLifeYears) += s.life_months) +=
              texts::kLifeMonths;
          break;
        case 7:
          (out += texts::kAdjustmentDate) += s.adjustment_month;
          break;
        default:
          (out += texts::kAdjustment) += s.adjustment_amount;
          break;
      }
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
        append_year(to_column(texts::kPrinterYearColumn), a.year_of(year));
      }
      (a.cents ? texts::kCumulativeCents : texts::kCumulativeWhole)
          .append(to_column(texts::printer_slot_column(static_cast<int>(n) + 1)), s.total(year));
    }
  }
  end_line();
  end_line();
  end_line();
  if (line_counter_ > kLastRowLine) {
    line_counter_ = kNewPage;
    return;
  }
  text_.append(texts::kPrinterWidth, texts::kSeparator);
  end_line();
  line_counter_ += 4;
  end_line();
  if (line_counter_ > kNewPageAbove) line_counter_ = kNewPage;
}

void PrintedReport::send(platform::Printer& printer) {
  while (sent_ < ends_.size()) {
    const std::size_t begin = sent_ == 0 ? 0 : ends_[sent_ - 1];
    printer.write(std::string_view(text_).substr(begin, ends_[sent_] - begin));
    ++sent_;
  }
  // All out: the room is kept, the line being built (if any) moves to the front.
  if (!ends_.empty()) {
    text_.erase(0, ends_.back());
    line_start_ -= ends_.back();
    ends_.clear();
    sent_ = 0;
  }
}

void PrintedReport::discard() {
  text_.clear();
  ends_.clear();
  sent_ = 0;
  line_start_ = 0;
}

}  // namespace veldar::projection::vllife
