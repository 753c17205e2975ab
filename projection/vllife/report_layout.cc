/*
 * Turns one projected asset and its company record into the finished texts that the listings
 * place. make_listing() copies the stored fields, then fills one slot per kept book by way of the
 * amount, date and title functions here. A slot keeps only a pointer to its projection, so its
 * year cells are worked out when asked for and the projection has to stay alive and in place until
 * then.
 */
#include "projection/vllife/report_layout.h"

#include <algorithm>
#include <cmath>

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

// Rounds to a whole number and takes digit pairs from the right: 30586 gives month 3, day 5, year
// 86. The sign is dropped first, since the remainders of a negative number would be negative and
// put_two() could not turn them into digits.
DateParts parts_of(double mmddyy) {
  long v = std::lround(mmddyy);
  if (v < 0) v = -v;
  return {static_cast<int>(v / 10000 % 100), static_cast<int>(v / 100 % 100),
          static_cast<int>(v % 100)};
}

// Two digits, or a blank for the leading zero when `blank_filled`.
void put_two(std::string& out, int value, bool blank_filled) {
  // Good for 0 to 99 only: from 100 on, the tens would give a character past '9'. Callers cut the
  // value with % 100 or check its range first.
  out += value < 10 && blank_filled ? ' ' : static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

std::string date_text(double mmddyy, bool blank_filled) {
  const DateParts p = parts_of(mmddyy);
  std::string out;
  put_two(out, p.month, blank_filled);
  out += '/';
  put_two(out, p.day, false);
  out += '/';
  put_two(out, p.year, blank_filled);
  return out;
}

// Any number but 4 gets the name of book 5, so the title functions sort out books 1 to 3 before
// they come here.
BookTitles named_book(int book, const records::CompanyRecord& company) {
  const std::string name = book == 4 ? company.book_4_name() : company.book_5_name();
  return {" " + name, std::string(texts::kNamedBookUnderline)};
}

}  // namespace

std::string cumulative_text(double total, bool cents) {
  return (cents ? texts::kCumulativeCents : texts::kCumulativeWhole).format(total);
}

double shown_cents(double amount) {
  // Rounding the magnitude and putting the sign back sends half a cent away from zero both ways:
  // -0.125 becomes 13 cents and then -0.13.
  const double cents = std::floor(std::fabs(amount) * 100.0 + 0.5);
  // Without this an amount such as -0.004 would come back as negative zero.
  if (cents == 0) return 0.0;
  return amount < 0 ? -cents / 100.0 : cents / 100.0;
}

void append_year(std::string& out, int year) {
  // Outside four digits the two halves no longer fit put_two(): 12345 / 100 is 123. The mask
  // decides how such a year looks.
  if (year < 1000 || year > 9999) {
    texts::kYearMask.append(out, year);
    return;
  }
  put_two(out, year / 100, false);
  put_two(out, year % 100, false);
}

std::string whole_amount_text(double amount) { return texts::kWholeAmount.format(amount); }

std::string itc_text(double amount) { return texts::kItcMask.format(amount); }

std::string zero_filled_date(double mmddyy) { return date_text(mmddyy, false); }

std::string blank_filled_date(double mmddyy) { return date_text(mmddyy, true); }

std::string disposal_text(double mmddyy) {
  // Only an exact zero counts as no date; 63000 (June 30, 2000) has year digits of zero but is
  // still printed.
  return mmddyy == 0 ? std::string(texts::kNoDisposal) : blank_filled_date(mmddyy);
}

std::string adjustment_month_text(int mmyy) {
  // 1211 splits into 12 and 11 below. A value outside 0 to 9999 does not make two digit pairs, so
  // its text comes from format_month() and the slash goes in after the second character.
  if (mmyy < 0 || mmyy > 9999) {
    const std::string digits = records::format_month(mmyy);
    return digits.substr(0, 2) + "/" + digits.substr(2);
  }
  std::string out;
  put_two(out, mmyy / 100, false);
  out += '/';
  put_two(out, mmyy % 100, false);
  return out;
}

BookTitles screen_book_titles(int book, const records::CompanyRecord& company) {
  // The check also guards the table, whose entry 0 is book 1.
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

// Follows the pointer unchecked, so the slot must have been given its projection.
bool Slot::shown(int year) const { return compute::cell_shown(*projection, year); }

std::string Slot::cell(int year, bool cents) const { return cumulative_text(total(year), cents); }

AssetListing make_listing(const records::AssetRecords& asset,
                          const compute::AssetProjection& projected,
                          const records::CompanyRecord& company) {
  AssetListing out;
  // The listing returned still points into `projected`, not into a copy of it.
  make_listing(asset, projected, company, out);
  return out;
}

void make_listing(const records::AssetRecords& asset, const compute::AssetProjection& projected,
                  const records::CompanyRecord& company, AssetListing& out) {
  namespace m1 = records::master1_fields;
  const records::MasterRecord1& first = asset.first;
  // Copies the field's full width with its padding, which keeps the columns of a listing aligned;
  // assign() can reuse the room `to` already has.
  const auto text = [&first](std::string& to, const records::FieldDef& f) {
    to.assign(reinterpret_cast<const char*>(first.bytes().data()) + f.offset, f.width);
  };
  text(out.asset_number, m1::asset_number);
  text(out.class_code, m1::class_code);
  text(out.location_code, m1::location_code);
  text(out.description, m1::description);
  text(out.custom_text_1, m1::custom_text_1);
  text(out.custom_text_3, m1::custom_text_3);
  out.acquisition_date = first.acquisition_date();
  out.disposal_date = first.disposal_date();
  out.disposed = first.disposed();
  out.itc_amount = first.itc_amount();
  out.cents = company.shows_cents();
  // The fiscal year of acquisition, read through the century window.
  out.first_year = projected.first_year;

  const std::size_t count = std::min<std::size_t>(projected.books.size(), 5);
  // Slots left from an earlier asset keep their old values here, so a field added to Slot must
  // also be set in the loop below.
  out.slots.resize(count);
  for (std::size_t n = 0; n < count; ++n) {
    const compute::BookProjection& projection = projected.books[n];
    const auto number = static_cast<records::BookNumber>(projection.book);
    // The stored book is found by its own number, not by the slot's: with books 1 and 3 kept, slot
    // index 1 reads book 3.
    const records::ConstAssetBook book = asset.book(number);
    const records::ConstBookBlock block = book.block();
    Slot& slot = out.slots[n];
    // Points at an element of projected.books; adding or removing books there later can leave it
    // dangling.
    slot.projection = &projection;
    slot.screen = screen_book_titles(projection.book, company);
    slot.printer = printer_book_titles(projection.book, company);
    // The mask appends, so without the clear a refilled slot would show the old amount and the new
    // one run together.
    slot.cost.clear();
    texts::kWholeAmount.append(slot.cost, book.book_cost());
    slot.basis.clear();
    texts::kWholeAmount.append(slot.basis, projection.basis);
    slot.method = projection.abbreviation;
    slot.life_years = block.life_years_text();
    slot.life_months = book.life_months_text();
    slot.adjustment_month = adjustment_month_text(book.adjustment_date());
    slot.adjustment_amount.clear();
    texts::kWholeAmount.append(slot.adjustment_amount, block.adjustment_amount());
  }
  out.rows = compute::listed_years(projected.books).rows;
}

Headings make_headings(const records::CompanyRecord& company, std::string title, bool mid_quarter,
                       const platform::DateTime& today) {
  Headings h;
  h.company_name = company.company_name();
  h.caption_1 = company.caption_custom_text_1();
  h.caption_3 = company.caption_custom_text_3();
  h.title = std::move(title);
  h.mid_quarter = mid_quarter;
  put_two(h.date, today.month % 100, false);
  h.date += '-';
  put_two(h.date, today.day % 100, false);
  h.date += '-';
  // The four-digit year goes out as two pairs, 2010 as 20 and 10.
  put_two(h.date, today.year / 100 % 100, false);
  put_two(h.date, today.year % 100, false);
  return h;
}

std::string title_line(const Headings& h) {
  return h.mid_quarter ? h.title + std::string(texts::kMidQuarterSuffix) : h.title;
}

}  // namespace veldar::projection::vllife
