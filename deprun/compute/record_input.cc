/*
 * Turns an asset's records, the company record and the run parameters into the flat input of the
 * depreciation computation. It also answers two questions that come before it: whether the run
 * leaves the asset out, and which month and year a typed ending date means. The functions keep no
 * state and read their arguments without changing them. Text codes shrink to single characters,
 * with a blank for an empty field.
 */
#include "deprun/compute/record_input.h"

#include <cctype>
#include <string>

namespace veldar::deprun::compute {

namespace {

char first_char(std::string_view text) { return text.empty() ? ' ' : text[0]; }

records::BookNumber book_of(int book_number) {
  return static_cast<records::BookNumber>(book_number);
}

// The last `width` digits of value + 10^width, "0..." for 0.
std::string digits(int value, int width) {
  if (value == 0) return std::string(static_cast<std::size_t>(width), '0');
  int power = 1;
  for (int i = 0; i < width; ++i) power *= 10;
  // With width 3, 10 becomes 1010 and gives "010", and 1234 becomes 2234 and gives "234".
  std::string text = std::to_string(value + power);
  // A negative value can leave fewer characters than the width: -995 + 1000 is "5", padded to
  // "005", so the cut below does not start before the text.
  if (text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

std::optional<int> two_digits(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  // isdigit is undefined for most negative values, which a plain char can have, hence the casts.
  if (!std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1]))) {
    return std::nullopt;
  }
  return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

// book_number must be 1 to 5, as the index into the digits is not checked.
char book_digit(const records::AssetRecords& asset, int book_number) {
  if (book_number <= 3) {
    return digits(asset.first.book_digits_123(), 3)[static_cast<std::size_t>(book_number - 1)];
  }
  return digits(asset.second.book_digits_45(), 2)[static_cast<std::size_t>(book_number - 4)];
}

ComputationInput computation_input(const records::AssetRecords& asset,
                                   const records::CompanyRecord& company, const RunInput& run) {
  ComputationInput in;
  const records::ConstAssetBook book = asset.book(book_of(run.book_number));
  const auto block = book.block();
  in.book.cost = book.book_cost();
  in.book.method_code = first_char(block.method_code_view());
  in.book.db_percent = block.db_percent();
  in.book.listed_or_bonus = first_char(block.listed_or_bonus_view());
  in.book.sec179_or_salvage = static_cast<float>(block.sec179_or_salvage());
  in.book.life_years = block.life_years();
  in.book.life_months = book.life_months();
  in.book.ytd_depreciation = block.ytd_depreciation();
  in.book.total_depreciation = block.total_depreciation();
  in.book.adjustment_amount = block.adjustment_amount();
  in.book.adjustment_date = book.adjustment_date();
  in.book.last_dep_date = block.last_dep_date();
  in.book.book_digit = book_digit(asset, run.book_number);

  in.asset.acquisition_date = asset.first.acquisition_date();
  in.asset.disposal_date = asset.first.disposal_date();
  namespace m1 = records::master1_fields;
  in.asset.property_type = first_char(asset.first.text_view(m1::property_type));
  in.asset.itc_option = first_char(asset.first.text_view(m1::itc_option));
  in.asset.itc_amount = asset.first.itc_amount();
  in.asset.mid_quarter_flag =
      first_char(asset.second.text_view(records::master2_fields::mid_quarter_flag));

  in.company.fiscal_year_end_month = company.fiscal_year_end_month();
  in.company.end_of_life_writeoff = company.end_of_life_writeoff() ? 'Y' : 'N';
  in.run = run;
  return in;
}

SkipReason run_skip(const records::AssetRecords& asset, const records::CompanyRecord& company,
                    int book_number) {
  namespace m1 = records::master1_fields;
  const std::string_view type = asset.first.text_view(m1::property_type);
  // The order of the tests decides the reason reported: an inactive asset of type "L" counts as
  // not depreciated, not as inactive.
  if (type == "L" || type == "T") return SkipReason::kNotDepreciated;
  if (asset.first.text_view(m1::status) == "I") return SkipReason::kInactive;
  const records::ConstAssetBook book = asset.book(book_of(book_number));
  // In a book the company does not keep, "N" gives kNone and the asset goes on to the computation.
  if (book.block().method_code_view() == "N" && company.book_kept(book_of(book_number))) {
    return SkipReason::kNoDepreciation;
  }
  return SkipReason::kNone;
}

std::optional<AsOfDate> parse_ending_date(std::string_view text) {
  // This guards the fixed positions below. The third character may be anything, and what follows
  // the fifth is ignored.
  if (text.size() < 5) return std::nullopt;
  const auto month = two_digits(text.substr(0, 2));
  const auto year = two_digits(text.substr(3, 2));
  if (!month || !year || *month < 1 || *month > 12) return std::nullopt;
  return AsOfDate{*month, *year};
}

}  // namespace veldar::deprun::compute
