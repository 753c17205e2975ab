/*
 * Lays out a Form 4562 Summary as lines of text and sends them to a printer. The part functions
 * write the form's body from top to bottom into one Body, which turns columns and amounts into
 * strings and knows nothing of pages. printed_summary then deals those lines out to pages, calling
 * heading at the start of a page and putting the eject sequence after it. page_settings gathers
 * beforehand what the heading and the amount masks need from the company and hand-off records.
 * Nothing of the form is added up here: the figures are printed as the Summary has them.
 */
#include "deprun/form4562/printed_page.h"

#include <cctype>
#include <cstdio>
#include <span>

#include "deprun/form4562/form4562_texts.h"
#include "deprun/vldeprec/deprutil.h"
#include "deprun/vldeprec/report_format.h"
#include "deprun/vldeprec/run_parameters.h"

namespace veldar::deprun::form4562 {

namespace {

using vldeprec::ColumnLine;

// The columns of the page.
constexpr int kLabel = 7;
constexpr int kNote = 63;  // "NOT IN THE LAW OF THE YEAR", "NO LIMIT KNOWN"
constexpr int kDescription = 13;
constexpr int kPlaced = 24;
constexpr int kCost = 49;
constexpr int kBasis = 63;
constexpr int kPeriod = 77;
constexpr int kConvention = 86;
constexpr int kMethod = 92;
// A car's method text includes its convention, so it begins in the convention's column: "200DB-HY"
// takes 86 to 93.
constexpr int kCarMethod = 86;
constexpr int kElected = 93;
constexpr int kAmount = 107;
// With cents an amount is 12 characters wide, so one put here ends at column 132, the last of the
// page.
constexpr int kSection179 = 121;
constexpr int kUnplacedMethod = 33;
// The method's name has columns 33 to 38 before this one; a life such as " 5 00" ends at 43, just
// before the reason at 45.
constexpr int kUnplacedLife = 39;
constexpr int kReason = 45;
// The heading's columns, those of the expense report.
constexpr int kCompanyColumn = 51;
constexpr int kTitleColumn = 50;
constexpr int kPageColumn = 123;
constexpr int kAsOfColumn = 57;
constexpr int kCaptionColumn = 45;
constexpr int kMidQuarterColumn = 50;
// The lines of a printed page (heading included), as many as a page of the
// suite's PDF printouts shows at least.
constexpr int kPageLines = 60;

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values other than EOF, which a non-ASCII character gives
  // where char is signed; hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Collects the body's lines in printing order. It keeps a reference to the masks, so they must
// outlive it; printed_summary declares them first.
class Body {
 public:
  explicit Body(const vldeprec::AmountMasks& masks) : masks_(masks) {}

  void blank() { lines_.emplace_back(); }
  void text(std::string_view t) { lines_.emplace_back(t); }
  void titles(std::span<const texts::Title> titles) {
    ColumnLine l;
    for (const texts::Title& t : titles) l.put(t.column, t.text);
    lines_.push_back(l.text());
  }
  // A line of the form: its number and name, and the amount or a note.
  ColumnLine line(std::string_view number, std::string_view name) {
    ColumnLine l;
    const std::string n = upper(number);
    // Right-aligns the number to end at column 4: "1" starts at 4, "14" at 3 and "19B" at 2. Four
    // characters are the most that fit, since five would give column 0.
    l.put(5 - static_cast<int>(n.size()), n);
    l.put(kLabel, name);
    return l;
  }
  void amount_line(std::string_view number, std::string_view name, double amount) {
    ColumnLine l = line(number, name);
    l.put(kAmount, amount_text(amount));
    lines_.push_back(l.text());
  }
  void note_line(std::string_view number, std::string_view name, std::string_view note) {
    ColumnLine l = line(number, name);
    l.put(kNote, note);
    lines_.push_back(l.text());
  }
  void optional_line(std::string_view number, std::string_view name,
                     const std::optional<double>& amount, std::string_view note) {
    if (amount) {
      amount_line(number, name, *amount);
    } else {
      note_line(number, name, note);
    }
  }
  void add(const ColumnLine& l) { lines_.push_back(l.text()); }
  std::string amount_text(double amount) const { return masks_.printer_amount.format(amount); }

  std::vector<std::string>& lines() { return lines_; }

 private:
  const vldeprec::AmountMasks& masks_;
  std::vector<std::string> lines_;
};

// Starts a row with the three columns that the item, car and unplaced lists share; the caller puts
// the rest. The description is fitted to 9 characters, columns 13 to 21, which leaves two blanks
// before the date: "LAPTOP COMPUTER" shows as "LAPTOP CO".
ColumnLine asset_columns(std::string_view number, std::string_view description, double acquired) {
  ColumnLine l;
  l.put(kLabel, number);
  l.put(kDescription, vldeprec::fitted(description, 9));
  l.put(kPlaced, vldeprec::slashed_date(acquired));
  return l;
}

void part_1(Body& b, const Summary& s) {
  b.text(texts::kPart1);
  b.optional_line("1", texts::kLine1, s.line_1, texts::kNoLimitKnown);
  b.amount_line("2", texts::kLine2, s.line_2.amount);
  b.optional_line("3", texts::kLine3, s.line_3, texts::kNoLimitKnown);
  b.optional_line("4", texts::kLine4, s.line_4, texts::kNoLimitKnown);
  b.optional_line("5", texts::kLine5, s.line_5, texts::kNoLimitKnown);
  b.amount_line("6", texts::kLine6, s.line_6_total);
  if (!s.line_6.empty()) {
    b.titles(texts::kItemTitles);
    for (const Section179Item& item : s.line_6) {
      ColumnLine l = asset_columns(item.asset_number, item.description, item.acquisition_date);
      l.put(kCost, b.amount_text(item.cost));
      l.put(kElected, b.amount_text(item.elected));
      b.add(l);
    }
  }
  b.amount_line("7", texts::kLine7, s.line_7);
  b.amount_line("8", texts::kLine8, s.line_8);
  b.optional_line("9", texts::kLine9, s.line_9, texts::kNoLimitKnown);
  b.amount_line("12", texts::kLine12, s.line_12);
  if (s.above_limit) b.text(texts::kAboveLimit);
  b.blank();
}

void part_2(Body& b, const Summary& s) {
  b.text(texts::kPart2);
  b.optional_line("14", texts::kLine14,
                  s.line_14 ? std::optional<double>(s.line_14->amount) : std::nullopt,
                  texts::kNotInLaw);
  b.amount_line("16", texts::kLine16, s.line_16.amount);
  b.blank();
}

// Needs row.line to point at its class text, which SummaryBuilder's constructor sees to.
void class_row(Body& b, const ClassRow& row) {
  // The note starts in the basis's column and its 26 characters run to column 88, across the
  // period and into the convention, so a row outside the law ends here.
  if (!row.in_law) {
    b.note_line(row.line->line, row.line->label, texts::kNotInLaw);
    return;
  }
  ColumnLine l = b.line(row.line->line, row.line->label);
  l.put(kBasis, b.amount_text(row.basis));
  l.put(kPeriod, row.period);
  l.put(kConvention, row.convention);
  l.put(kMethod, row.line->method);
  l.put(kAmount, b.amount_text(row.deduction));
  b.add(l);
}

void part_3(Body& b, const Summary& s) {
  b.text(texts::kPart3);
  b.optional_line("17", texts::kLine17,
                  s.line_17 ? std::optional<double>(s.line_17->amount) : std::nullopt,
                  texts::kNotInLaw);
  // Section B's name shares its line with the column titles, so they are put together here;
  // Body::titles would start a line of its own.
  ColumnLine titles;
  titles.put(kLabel, texts::kSectionB);
  for (const texts::Title& t : texts::kClassTitles) titles.put(t.column, t.text);
  b.add(titles);
  for (const ClassRow& row : s.line_19) class_row(b, row);
  for (const ClassRow& row : s.line_20) class_row(b, row);
  b.blank();
}

void part_4(Body& b, const Summary& s) {
  b.text(texts::kPart4);
  b.amount_line("21", texts::kLine21, s.line_21);
  b.amount_line("22", texts::kLine22, s.line_22);
  b.blank();
}

void part_5(Body& b, const Summary& s) {
  b.text(texts::kPart5);
  b.optional_line("25", texts::kLine25, s.line_25, texts::kNotInLaw);
  b.add(b.line("26", texts::kLine26));
  if (!s.line_26.empty()) {
    b.titles(texts::kCarTitles);
    for (const CarRow& car : s.line_26) {
      ColumnLine l = asset_columns(car.asset_number, car.description, car.acquisition_date);
      l.put(kCost, b.amount_text(car.cost));
      l.put(kBasis, b.amount_text(car.basis));
      l.put(kPeriod, car.period);
      l.put(kCarMethod, car.method);
      l.put(kAmount, b.amount_text(car.deduction));
      l.put(kSection179, b.amount_text(car.section179));
      b.add(l);
    }
  }
  b.amount_line("28", texts::kLine28, s.line_28);
  b.amount_line("29", texts::kLine29, s.line_29);
}

// Lists the assets that reached no line of the form. Each block brings its own blank line in
// front, so part_5 ends without one and a run with nothing to list adds no lines.
void left_off(Body& b, const Summary& s) {
  if (!s.unplaced.empty()) {
    b.blank();
    b.text(texts::kNotPlaced);
    b.titles(texts::kUnplacedTitles);
    for (const UnplacedRow& u : s.unplaced) {
      ColumnLine l = asset_columns(u.asset_number, u.description, u.acquisition_date);
      l.put(kUnplacedMethod, u.report_name);
      l.put(kUnplacedLife, u.life);
      l.put(kReason, u.reason);
      l.put(kAmount, b.amount_text(u.ytd));
      l.put(kSection179, b.amount_text(u.section179));
      b.add(l);
    }
  }
  if (!s.not_computed.empty()) {
    b.blank();
    b.text(texts::kNotComputed);
    for (const NotComputed& n : s.not_computed) {
      ColumnLine l;
      l.put(kLabel, n.asset_number);
      l.put(kDescription, vldeprec::fitted(n.description, 9));
      l.put(kReason, upper(n.reason));
      b.add(l);
    }
  }
}

// The page heading; returns how many lines of the page it took.
int heading(std::vector<std::string>& out, const Summary& s, const PageSettings& p, int page) {
  // The earlier pages are already in `out`, so the page's lines are counted from here: 8, or 9
  // with the mid-quarter line.
  const std::size_t before = out.size();
  if (!p.condensed_on.empty()) out.push_back(p.condensed_on);
  out.emplace_back();
  out.emplace_back();
  out.push_back(ColumnLine().put(kCompanyColumn, p.company_name).text());
  char date[16];
  // The remainders bound the text: 10 characters for an ordinary date and at most 13 if the
  // numbers were negative, so it fits the 16 with its end.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", p.date.month % 100, p.date.day % 100,
                p.date.year % 10000);
  ColumnLine title;
  title.put(kTitleColumn, texts::kTitle);
  title.put(1, std::string(texts::kDate) + date);
  title.put(kPageColumn, std::string(texts::kPage) + " " + std::to_string(page));
  out.push_back(title.text());
  out.push_back(ColumnLine()
                    .put(kAsOfColumn, std::string(texts::kAsOf) + p.as_of +
                                          std::string(texts::kFiscalYear) + p.fiscal_month)
                    .text());
  out.emplace_back();
  // The caption follows the year directly because it brings its own leading blank, as in " USING
  // I R S  FIGURES".
  out.push_back(ColumnLine()
                    .put(kCaptionColumn, std::string(texts::kTaxYear) +
                                             std::to_string(s.law.tax_year) + p.book_caption)
                    .text());
  if (s.mid_quarter_run) {
    out.push_back(ColumnLine().put(kMidQuarterColumn, texts::kMidQuarter).text());
  }
  out.emplace_back();
  // A control sequence takes no line of the page.
  return static_cast<int>(out.size() - before) - (p.condensed_on.empty() ? 0 : 1);
}

}  // namespace

PageSettings page_settings(const records::CompanyRecord& company,
                           const records::HandOffBlock& block, const platform::DateTime& date,
                           std::string as_of) {
  PageSettings p;
  p.company_name = company.company_name();
  p.date = date;
  p.as_of = std::move(as_of);
  p.fiscal_month = vldeprec::fiscal_month_text(company);
  p.book_caption = vldeprec::book_caption(1, company);
  p.cents_flag = company.cents_flag();
  // Stays empty when condensed print is off; heading() then adds no line for it and takes none off
  // its count.
  if (block.condensed_print()) {
    p.condensed_on = block.printer_kind() == "12" ? block.condensed_on_long_sequence()
                                                  : block.condensed_on_sequence();
  }
  p.page_eject = block.page_eject_sequence();
  return p;
}

std::vector<std::string> printed_summary(const Summary& s, const PageSettings& p) {
  const vldeprec::AmountMasks masks = vldeprec::AmountMasks::for_cents_flag(p.cents_flag);
  Body body(masks);
  part_1(body, s);
  part_2(body, s);
  part_3(body, s);
  part_4(body, s);
  part_5(body, s);
  left_off(body, s);

  std::vector<std::string> out;
  int page = 1;
  int lines = heading(out, s, p, page);
  for (std::string& l : body.lines()) {
    // Tested before a line is added, so a page breaks when a further line is waiting. With a
    // heading of 8 lines, 52 body lines fill the page and the 53rd goes under a new heading.
    if (lines >= kPageLines) {
      out.push_back(p.page_eject);
      lines = heading(out, s, p, ++page);
    }
    out.push_back(std::move(l));
    ++lines;
  }
  // Ejects the last page, which the loop leaves open even when it is exactly full.
  out.push_back(p.page_eject);
  return out;
}

void print_lines(platform::Printer& printer, std::string_view device,
                 const std::vector<std::string>& lines) {
  printer.open(device);
  // The lines come without ends, so CR LF is added here, after a control sequence as well: "ONE"
  // and "\f" go out as "ONE\r\n\f\r\n".
  for (const std::string& line : lines) printer.write(line + "\r\n");
  printer.finish();
  printer.close();
}

}  // namespace veldar::deprun::form4562
