#include "projection/vllife/report_layout.h"

#include <cmath>
#include <cstdio>

#include "common/records/fields.h"
#include "common/ui/picture_mask.h"
#include "projection/compute/listed_years.h"
#include "projection/vllife/vllife_texts.h"

namespace veldar::projection::vllife {
namespace {

struct DateParts {
  int month;
  int day;
  int year;
};

DateParts parts_of(double mmddyy) {
  long v = std::lround(mmddyy);
  if (v < 0) v = -v;
  return {static_cast<int>(v / 10000 % 100), static_cast<int>(v / 100 % 100),
          static_cast<int>(v % 100)};
}

std::string date_text(const char* format, double mmddyy) {
  const DateParts p = parts_of(mmddyy);
  char text[16];
  std::snprintf(text, sizeof text, format, p.month, p.day, p.year);
  return text;
}

BookTitles named_book(int book, const records::CompanyRecord& company) {
  const std::string name = book == 4 ? company.book_4_name() : company.book_5_name();
  return {" " + name, std::string(texts::kNamedBookUnderline)};
}

}  // namespace

std::string cumulative_text(double total, bool cents) {
  return ui::format_number(cents ? texts::kCumulativeCents : texts::kCumulativeWhole, total);
}

double shown_cents(double amount) {
  const double cents = std::floor(std::fabs(amount) * 100.0 + 0.5);
  if (cents == 0) return 0.0;
  return amount < 0 ? -cents / 100.0 : cents / 100.0;
}

std::string whole_amount_text(double amount) {
  return ui::format_number(texts::kWholeAmount, amount);
}

std::string itc_text(double amount) { return ui::format_number(texts::kItcMask, amount); }

std::string zero_filled_date(double mmddyy) { return date_text("%02d/%02d/%02d", mmddyy); }

std::string blank_filled_date(double mmddyy) { return date_text("%2d/%02d/%2d", mmddyy); }

std::string disposal_text(double mmddyy) {
  return mmddyy == 0 ? std::string(texts::kNoDisposal) : blank_filled_date(mmddyy);
}

std::string adjustment_month_text(int mmyy) {
  const std::string digits = records::format_month(mmyy);
  return digits.substr(0, 2) + "/" + digits.substr(2);
}

BookTitles screen_book_titles(int book, const records::CompanyRecord& company) {
  if (book >= 1 && book <= 3) {
    const texts::BookTitle& t = texts::kScreenBookTitles[static_cast<std::size_t>(book - 1)];
    return {std::string(t.title), std::string(t.underline)};
  }
  return named_book(book, company);
}

BookTitles printer_book_titles(int book, const records::CompanyRecord& company) {
  if (book >= 1 && book <= 3) {
    const texts::BookTitle& t = texts::kPrinterBookTitles[static_cast<std::size_t>(book - 1)];
    return {std::string(t.title), std::string(t.underline)};
  }
  return named_book(book, company);
}

bool Slot::shown(int year) const { return compute::cell_shown(projection, year); }

std::string Slot::cell(int year, bool cents) const {
  return cumulative_text(projection.total(year), cents);
}

AssetListing make_listing(const records::AssetRecords& asset,
                          const compute::AssetProjection& projected,
                          const records::CompanyRecord& company) {
  const records::MasterRecord1& first = asset.first;
  AssetListing out;
  out.asset_number = first.asset_number();
  out.class_code = first.class_code();
  out.location_code = first.location_code();
  out.description = first.description();
  out.custom_text_1 = first.custom_text_1();
  out.custom_text_3 = first.custom_text_3();
  out.acquisition_date = first.acquisition_date();
  out.disposal_date = first.disposal_date();
  out.disposed = first.disposed();
  out.itc_amount = first.itc_amount();
  out.cents = company.shows_cents();
  // The fiscal year of acquisition, read through the century window.
  out.first_year = projected.first_year;

  for (const compute::BookProjection& projection : projected.books) {
    if (out.slots.size() == 5) break;
    const auto number = static_cast<records::BookNumber>(projection.book);
    const records::ConstAssetBook book = asset.book(number);
    const records::ConstBookBlock block = book.block();
    Slot slot;
    slot.projection = projection;
    slot.screen = screen_book_titles(projection.book, company);
    slot.printer = printer_book_titles(projection.book, company);
    slot.cost = whole_amount_text(book.book_cost());
    slot.basis = whole_amount_text(projection.basis);
    slot.method = projection.abbreviation;
    slot.life_years = block.life_years_text();
    slot.life_months = book.life_months_text();
    slot.adjustment_month = adjustment_month_text(book.adjustment_date());
    slot.adjustment_amount = whole_amount_text(block.adjustment_amount());
    out.slots.push_back(std::move(slot));
  }
  out.rows = compute::listed_years(projected.books).rows;
  return out;
}

Headings make_headings(const records::CompanyRecord& company, std::string title, bool mid_quarter,
                       const platform::DateTime& today) {
  Headings h;
  h.company_name = company.company_name();
  h.caption_1 = company.caption_custom_text_1();
  h.caption_3 = company.caption_custom_text_3();
  h.title = std::move(title);
  h.mid_quarter = mid_quarter;
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month % 100, today.day % 100,
                today.year % 10000);
  h.date = date;
  return h;
}

std::string title_line(const Headings& h) {
  return h.mid_quarter ? h.title + std::string(texts::kMidQuarterSuffix) : h.title;
}

}  // namespace veldar::projection::vllife
