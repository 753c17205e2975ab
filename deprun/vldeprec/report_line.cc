/*
 * Turns one computed asset into the lines a report shows for it. Values from the record pair and
 * the computation result are gathered in a ReportLine, and the two layouts read only that and the
 * masks. The printer layout writes each item at a fixed column of a blank line, while the screen
 * layout joins its parts end to end. A printer line made early is kept with its amounts, so it can
 * be checked against the ReportLine when its turn comes.
 */
#include "deprun/vldeprec/report_line.h"

#include <algorithm>
#include <cstring>

#include "common/methods/catalogue.h"
#include "common/records/fields.h"
#include "common/ui/picture_mask.h"

namespace veldar::deprun::vldeprec {

namespace {

char first(std::string_view s) { return s.empty() ? ' ' : s[0]; }

bool one_char_marker(const std::string& name) {
  return name == "TxPrf" || name == "Luxry" || name == "mACRS";
}

}  // namespace

ReportLine make_report_line(const records::AssetRecords& asset, int book,
                            const compute::ComputationResult& r, bool current_year) {
  ReportLine line;
  make_report_line(asset, book, r, current_year, line);
  return line;
}

void make_report_line(const records::AssetRecords& asset, int book,
                      const compute::ComputationResult& r, bool current_year, ReportLine& line) {
  namespace m1 = records::master1_fields;
  const auto b = asset.book(static_cast<records::BookNumber>(book));
  const auto block = b.block();
  line.asset_number = asset.first.text_view(m1::asset_number);
  line.class_code = asset.first.text_view(m1::class_code);
  line.description = asset.first.text_view(m1::description);
  line.acquisition_date = asset.first.acquisition_date();
  line.report_name = methods::report_name(first(block.method_code_view()), block.db_percent(),
                                          first(block.listed_or_bonus_view()));
  line.switch_marker.assign(r.switch_marker, 2);
  line.life_years = block.life_years_view();
  if (b.life_months() == 0) {
    line.life_months = "00";
  } else {
    line.life_months = b.life_months_view();
  }
  line.listed_or_bonus = block.listed_or_bonus_view();
  line.sec179_or_salvage = block.sec179_or_salvage();
  line.basis_marker = r.basis_marker;
  line.last_dep_date = block.last_dep_date();
  line.disposal_marker = r.disposal_marker;
  line.end_of_recovery_marker = r.end_of_recovery_marker;
  line.under_depreciation_marker = r.under_depreciation_marker;
  AssetAmounts& a = line.amounts;
  a.cost = b.book_cost();
  a.section179 = r.section179;
  a.basis = r.basis;
  // The result has no prior amount of its own: a total of 5000 with a ytd of 1200 gives 3800.
  a.prior = r.total - r.ytd;
  a.run = r.run;
  a.ytd = r.ytd;
  a.total = r.total;
  a.current_year = current_year;
  a.disposed = r.disposal_marker == '*';
  a.under_depreciated = r.under_depreciation_marker == '*';
  a.adjustment = r.adjustment_totals;
  a.special_allowance = r.special_allowance_in_ytd;
  // Emptied so that a line made over the last does not keep that asset's category;
  // category_field() gives the text to put here.
  line.category.clear();
}

std::string_view category_field(const records::AssetRecords& asset, int selection_method) {
  namespace m1 = records::master1_fields;
  switch (selection_method) {
    case 1:
      return asset.first.text_view(m1::class_code);
    case 2:
      return asset.first.text_view(m1::location_code);
    case 3:
      return asset.first.text_view(m1::custom_text_1);
    case 5:
      return asset.first.text_view(m1::custom_text_2);
    // Method 4 selects by asset number and has no subtotal category; a number outside 1 to 5 ends
    // here too.
    default:
      return "";
  }
}

namespace {

// The printer line put together in place, each item at its column (from 1)
// over what is there, the line growing with blanks when an item reaches past
// its end: the TAB() placing of the report. Amounts are filled straight into
// the line.
class PrinterLine {
 public:
  explicit PrinterLine(std::string& line) : line_(line) {}

  // Columns count from 1, so 0 would wrap to a huge offset. The text must not view the line
  // itself, because the resize may move its storage.
  void put(int column, std::string_view text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line_.size() < at + text.size()) line_.resize(at + text.size(), ' ');
    std::memcpy(line_.data() + at, text.data(), text.size());
  }

  void put(int column, char c) { put(column, std::string_view(&c, 1)); }

  // The amount is filled in at its column, or where it does not fit its
  // mask, after the end and moved to its column.
  void put(int column, const ui::NumberMask& mask, double value) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (at + mask.text().size() <= line_.size() && mask.fill(line_.data() + at, value)) return;
    if (line_.size() < at) line_.resize(at, ' ');
    const std::size_t end = line_.size();
    // A 14-character result for the 12-character mask at column 82 of a 120-character line is
    // appended at offset 120, moved to offsets 81 to 94, and the line cut back to 120.
    mask.append(line_, value);
    // Already in place, as the total is: column 121 starts just where the 120 blanks end.
    if (at == end) return;
    const std::size_t length = line_.size() - end;
    std::memmove(line_.data() + at, line_.data() + end, length);
    line_.resize(std::max(end, at + length));
  }

 private:
  std::string& line_;
};

}  // namespace

void printer_asset_line(const ReportLine& l, const AmountMasks& m, std::string& line) {
  const AssetAmounts& a = l.amounts;
  // Every amount but the total finds its columns already here and can be filled in place. Items
  // then go in from left to right, so a later one overwrites whatever ran into its columns.
  line.assign(120, ' ');
  PrinterLine p(line);
  p.put(1, std::string_view(l.asset_number).substr(0, 5));
  p.put(6, l.disposal_marker);
  p.put(7, std::string_view(l.description).substr(0, 9));
  char date[8];
  slashed_date(l.acquisition_date, date);
  p.put(17, std::string_view(date, 8));
  p.put(26, m.printer_amount, a.cost);
  p.put(39, l.report_name);
  if (l.switch_marker != "  ") {
    // A four-character name ends at column 42 and leaves 43 and 44 for the marker. A
    // five-character name ends at 43, so the marker starts at 44 and the life years, put next,
    // overwrite its second character at 45.
    if (l.report_name.size() < 5) {
      p.put(43, l.switch_marker);
    } else {
      p.put(44, one_char_marker(l.report_name) ? std::string_view("*") : l.switch_marker);
    }
  }
  p.put(45, l.life_years);
  p.put(48, l.life_months);
  p.put(51, l.listed_or_bonus);
  p.put(53, m.salvage, l.sec179_or_salvage);
  p.put(63, m.printer_amount, a.basis);
  p.put(75, l.basis_marker);
  char month[5];
  slashed_month(l.last_dep_date, month);
  p.put(76, std::string_view(month, 5));
  p.put(82, m.printer_amount, a.prior);
  p.put(95, m.printer_amount, a.run);
  p.put(108, m.printer_amount, a.ytd);
  if (l.under_depreciation_marker == '*') p.put(120, '*');
  p.put(121, m.printer_total, a.total);
}

std::string printer_asset_line(const ReportLine& l, const AmountMasks& m) {
  std::string line;
  printer_asset_line(l, m, line);
  return line;
}

void make_printer_line(const ReportLine& line, const AmountMasks& masks, MadePrinterLine& out) {
  printer_asset_line(line, masks, out.text);
  // ReportPrinter::queue_taking() adds no line end, so the text must carry it.
  out.text += "\r\n";
  out.amounts = line.amounts;
  out.made = true;
}

// Compares just the six amounts the printer line shows, and exactly: a run changed from 123.45 to
// 123 makes the line stale. Texts, dates and markers are not compared, so both arguments must
// belong to the same asset.
bool still_shows(const MadePrinterLine& made, const ReportLine& line) {
  const AssetAmounts& a = made.amounts;
  const AssetAmounts& b = line.amounts;
  return made.made && a.cost == b.cost && a.basis == b.basis && a.prior == b.prior &&
         a.run == b.run && a.ytd == b.ytd && a.total == b.total;
}

std::string screen_asset_line(const ReportLine& l, const AmountMasks& m) {
  using ui::format_number;
  const AssetAmounts& a = l.amounts;
  std::string name = l.report_name;
  // One blank brings a four-character name to the width of a five-character one and keeps the
  // later columns aligned.
  if (name.size() < 5) name += " ";
  std::string s;
  s += fitted(l.asset_number, 5) + " " + fitted(l.class_code, 1) + " " + fitted(l.description, 8) +
       " " + six_digit_date(l.acquisition_date) + " ";
  s += format_number(m.screen_basis, a.basis);
  s += " " + name + " ";
  s += l.life_years + " " + l.life_months + " ";
  s += format_number(m.screen_amount, a.run);
  s += "    ";
  s += format_number(m.screen_amount, a.ytd);
  // Made a string first, since adding a char to a literal would be pointer arithmetic.
  s += std::string(1, l.end_of_recovery_marker) + "   ";
  s += format_number(m.screen_amount, a.total);
  return s;
}

}  // namespace veldar::deprun::vldeprec
