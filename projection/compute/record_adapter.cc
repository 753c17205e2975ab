/*
 * Decodes stored records into the plain values the projection computes with, so that nothing
 * behind this point has to know the record layout. asset_input() gathers fields from both records
 * of an asset and the kept flags from the company record. It does not judge the asset:
 * walk_skips() is a separate question, to be asked of the first record before projecting.
 */
#include "projection/compute/record_adapter.h"

#include <string>
#include <string_view>

#include "common/records/fields.h"

namespace veldar::projection::compute {
namespace {

// An empty text gives NUL, which the projection treats like a blank method, that is as "N".
char first_char(const std::string& text) { return text.empty() ? '\0' : text[0]; }

}  // namespace

AssetInput asset_input(const records::AssetRecords& asset, const records::CompanyRecord& company) {
  const records::MasterRecord1& first = asset.first;
  AssetInput in;
  in.acquisition_date = static_cast<float>(first.acquisition_date());
  in.property_type = first_char(first.property_type());
  in.itc_option = first_char(first.itc_option());
  in.itc_amount = first.itc_amount();
  // Three digits followed by two, one for each book in order. The leading zeros matter: 10 and 1
  // become "010" and "01", so that books 2 and 5 have the digit "1".
  const std::string digits = records::format_book_digits_123(first.book_digits_123()) +
                             records::format_book_digits_45(asset.second.book_digits_45());
  for (int b = 1; b <= kBookCount; ++b) {
    const auto number = static_cast<records::BookNumber>(b);
    const records::ConstAssetBook book = asset.book(number);
    const records::ConstBookBlock block = book.block();
    BookInput& out = in.books[b - 1];
    out.kept = company.book_kept(number);
    out.method_code = first_char(block.method_code());
    out.db_percent = block.db_percent();
    out.listed_or_bonus = first_char(block.listed_or_bonus());
    out.sec179_or_salvage = block.sec179_or_salvage();
    out.life_years = block.life_years();
    out.life_months = book.life_months();
    out.adjustment_date = book.adjustment_date();
    out.adjustment_amount = block.adjustment_amount();
    // A string that came out too short reads as "0", the default digit, instead of being indexed
    // past its end.
    out.book_digit = b - 1 < static_cast<int>(digits.size()) ? digits[b - 1] : '0';
    out.book_cost = book.book_cost();
  }
  return in;
}

ProjectionSettings projection_settings(const records::CompanyRecord& company, bool mid_quarter,
                                       const records::CenturyWindow& years) {
  ProjectionSettings s;
  s.years = years;
  s.fiscal_year_end_month = company.fiscal_year_end_month();
  s.end_of_life_writeoff = company.end_of_life_writeoff();
  s.mid_quarter = mid_quarter;
  return s;
}

bool walk_skips(const records::MasterRecord1& first) {
  // A never-used number of the range: its record holds no asset.
  const std::string_view number = first.text_view(records::master1_fields::asset_number);
  // The explicit length 2 keeps the NUL in the set; built from the literal alone, the view would
  // end before it, and a record of zero bytes would pass for an asset.
  if (number.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return true;
  const std::string status = first.status();
  const std::string type = first.property_type();
  return status == "I" || type == "L" || type == "T";
}

}  // namespace veldar::projection::compute
