// What the projection report shows of one asset, and in which form: the
// amount masks, the two date forms, the book titles of screen and printer,
// the slots of the kept books with their seven lines, and which years and
// cells are listed. Pure text: the screen and printed listings
// (screen_listing.h, printed_report.h) place these pieces.
//
// Slot n holds the n-th kept book in book order. A cell (slot, year) is
// shown when its total is at least 0.10, or in year 1 when its slot holds a
// book; the rows run from year 1 up to, not including, the first later year
// where no book has a total of at least 0.10 (listed_years()).
#pragma once

#include <string>
#include <vector>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "projection/compute/book_projection.h"

namespace veldar::projection::vllife {

// A cumulative total through the report's mask: cents_flag "N" gives
// "##########,.##" (12,345.60 in 14 positions), any other "  ##########,"
// (two blanks, whole units in 10 positions, the final comma as it stands).
std::string cumulative_text(double total, bool cents);
// An amount as the masks round it to cents (half a cent away from zero), as
// the report shows it: 6262.9000000000005 is 6262.9.
double shown_cents(double amount);

// A row's year through "####" (every year of the century window has its
// four digits; a year the mask would not hold goes through the mask).
void append_year(std::string& out, int year);

// Cost, basis and adjustment: "########", whole units.
std::string whole_amount_text(double amount);
// The ITC amount of the printed report: "##########,.##".
std::string itc_text(double amount);

// MMDDYY as 03/05/86 (each part two digits with a leading zero).
std::string zero_filled_date(double mmddyy);
// MMDDYY as " 3/05/86": the month and the year in two positions with a blank
// where the zero-filled form has a leading zero, the day zero-filled.
std::string blank_filled_date(double mmddyy);
// The disposal date blank-filled, or "00/00/00" for an asset not disposed
// (no date). A disposal in a year ending in 00 (2000) is a date like any.
std::string disposal_text(double mmddyy);
// MMYY as 03/86 (0 as 00/00).
std::string adjustment_month_text(int mmyy);

struct BookTitles {
  std::string title;
  std::string underline;
};
// Book 1-3 titles, or " " + the company's book name for books 4 and 5.
BookTitles screen_book_titles(int book, const records::CompanyRecord& company);
BookTitles printer_book_titles(int book, const records::CompanyRecord& company);

// One slot: a kept book's projection and the values shown under its title
// (each after its label: "ACQ ", "C/B ", "METHOD ", "EL " years " YR "
// months " MO", "ADJ DT ", "ADJ "). The projection is the caller's and must
// outlive the slot.
struct Slot {
  const compute::BookProjection* projection = nullptr;
  BookTitles screen;
  BookTitles printer;
  std::string cost;  // printer only
  std::string basis;
  std::string method;       // the abbreviation
  std::string life_years;   // as stored, two characters
  std::string life_months;  // as stored, two characters
  std::string adjustment_month;
  std::string adjustment_amount;

  double total(int year) const { return projection->total(year); }
  bool shown(int year) const;
  std::string cell(int year, bool cents) const;
};

// Everything the listings show of one projected asset.
struct AssetListing {
  std::string asset_number;  // the fields in their full stored width
  std::string class_code;
  std::string location_code;
  std::string description;  // 25 characters; the screen shows the first 12
  std::string custom_text_1;
  std::string custom_text_3;
  double acquisition_date = 0;
  double disposal_date = 0;
  bool disposed = false;
  double itc_amount = 0;
  std::vector<Slot> slots;  // at most five
  int rows = 0;             // years 1..rows are listed
  int first_year = 0;       // the calendar year of projection year 1
  bool cents = true;        // the company's cents_flag is "N"

  int year_of(int row) const { return first_year + row - 1; }
};

// `projected` must not be left out; its books fill the slots in order, and
// it must outlive the listing. The second form fills `out` again, keeping
// the capacity of its buffers.
AssetListing make_listing(const records::AssetRecords& asset,
                          const compute::AssetProjection& projected,
                          const records::CompanyRecord& company);
void make_listing(const records::AssetRecords& asset, const compute::AssetProjection& projected,
                  const records::CompanyRecord& company, AssetListing& out);

// What the headings of screen and printer show besides the asset.
struct Headings {
  std::string company_name;
  std::string caption_1;  // caption of custom_text_1
  std::string caption_3;  // caption of custom_text_3
  std::string title;      // the selection title
  bool mid_quarter = false;
  std::string date;  // today, MM-DD-YYYY
};

Headings make_headings(const records::CompanyRecord& company, std::string title, bool mid_quarter,
                       const platform::DateTime& today);

// The selection title, with the mid-quarter suffix when the answer was "M".
std::string title_line(const Headings& h);

}  // namespace veldar::projection::vllife
