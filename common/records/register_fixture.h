// Company records and asset record pairs for the programs' tests, built
// field by field: a test names the fields its case turns on and every other
// field stays as CompanyRecord::blank() and AssetRecords::blank() leave it
// (spaces in texts, zero elsewhere), so that what a test depends on is on
// its page. Used by tests only; each program's test support builds its own usual
// company and asset on these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/company_record.h"
#include "common/records/master_records.h"

namespace veldar::records::testing {

namespace cf = company_fields;
namespace m1 = master1_fields;
namespace m2 = master2_fields;

// An asset number as the records hold it: five digits.
inline std::string five_digits(long n) {
  const std::string digits = std::to_string(n);
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), '0') + digits;
}

// The fields of one book that a test gives; those it does not give are left
// as they are, so that a second BookFields can change a few fields of the
// first.
class BookFields {
 public:
  BookFields& cost(double v) { return put(cost_, v); }
  BookFields& method(std::string_view v) { return put(method_, v); }
  BookFields& db_percent(int v) { return put(db_percent_, v); }
  BookFields& listed_or_bonus(std::string_view v) { return put(listed_or_bonus_, v); }
  BookFields& sec179_or_salvage(double v) { return put(sec179_or_salvage_, v); }
  // Two characters each, as typed: " 5", "27"; months "00", " 6".
  BookFields& life_years(std::string_view v) { return put(life_years_, v); }
  BookFields& life_months(std::string_view v) { return put(life_months_, v); }
  BookFields& ytd(double v) { return put(ytd_, v); }
  BookFields& total(double v) { return put(total_, v); }
  BookFields& last_dep_date(int mmyy) { return put(last_dep_date_, mmyy); }
  BookFields& adjustment_date(int mmyy) { return put(adjustment_date_, mmyy); }
  BookFields& adjustment_amount(double v) { return put(adjustment_amount_, v); }
  BookFields& run(double v) { return put(run_, v); }
  BookFields& prior_total(double v) { return put(prior_total_, v); }

  // Writes the fields given into `book`.
  void write(AssetBook book) const {
    BookBlock block = book.block();
    if (cost_) book.set_book_cost(*cost_);
    if (method_) block.set_method_code(*method_);
    if (db_percent_) block.set_db_percent(*db_percent_);
    if (listed_or_bonus_) block.set_listed_or_bonus(*listed_or_bonus_);
    if (sec179_or_salvage_) block.set_sec179_or_salvage(*sec179_or_salvage_);
    if (life_years_) block.set_life_years_text(*life_years_);
    if (life_months_) book.set_life_months_text(*life_months_);
    if (ytd_) block.set_ytd_depreciation(*ytd_);
    if (total_) block.set_total_depreciation(*total_);
    if (last_dep_date_) block.set_last_dep_date(*last_dep_date_);
    if (adjustment_date_) book.set_adjustment_date(*adjustment_date_);
    if (adjustment_amount_) block.set_adjustment_amount(*adjustment_amount_);
    if (run_) book.set_run_depreciation(*run_);
    if (prior_total_) book.set_prior_total_depreciation(*prior_total_);
  }

 private:
  template <typename T, typename V>
  BookFields& put(std::optional<T>& field, V v) {
    field = T(v);
    return *this;
  }

  std::optional<double> cost_, sec179_or_salvage_, ytd_, total_, adjustment_amount_, run_,
      prior_total_;
  std::optional<std::string> method_, listed_or_bonus_, life_years_, life_months_;
  std::optional<int> db_percent_, last_dep_date_, adjustment_date_;
};

// An asset's two records. Each setter writes its field at once, so a later
// one wins; build() gives the pair as it stands.
class AssetBuilder {
 public:
  // MASTER1.VLD's record. Dates are MMDDYY numbers.
  AssetBuilder& number(std::string_view v) { return first(m1::asset_number, v); }
  AssetBuilder& number(long n) { return number(five_digits(n)); }
  AssetBuilder& class_code(std::string_view v) { return first(m1::class_code, v); }
  AssetBuilder& description(std::string_view v) { return first(m1::description, v); }
  AssetBuilder& location(std::string_view v) { return first(m1::location_code, v); }
  // Custom text 1 to 6, each in the width of its field.
  AssetBuilder& custom_text(int n, std::string_view v) { return first(*kCustomTexts[n - 1], v); }
  AssetBuilder& acquired(double mmddyy) { return first_date(m1::acquisition_date, mmddyy); }
  AssetBuilder& status(std::string_view v) { return first(m1::status, v); }
  AssetBuilder& property_type(std::string_view v) { return first(m1::property_type, v); }
  AssetBuilder& itc_option(std::string_view v) { return first(m1::itc_option, v); }
  AssetBuilder& itc_amount(double v) { return first_amount(m1::itc_amount, v); }
  AssetBuilder& disposal_date(double mmddyy) { return first_date(m1::disposal_date, mmddyy); }
  AssetBuilder& disposal_method(std::string_view v) { return first(m1::disposal_method, v); }
  AssetBuilder& sales_price(double v) { return first_amount(m1::sales_price, v); }
  AssetBuilder& itc_recapture(double v) { return first_amount(m1::itc_recapture, v); }
  // The adjustment flags of books 1-3 (this record) and 4-5 (the second).
  AssetBuilder& adjustment_flags(std::string_view books_123, std::string_view books_45) {
    first(m1::adjustment_flags_123, books_123);
    return second(m2::adjustment_flags_45, books_45);
  }
  // MASTER2.VLD's record.
  AssetBuilder& disposal_flag(std::string_view v) { return second(m2::disposal_flag, v); }
  AssetBuilder& mid_quarter_flag(std::string_view v) { return second(m2::mid_quarter_flag, v); }
  // A book's fields, wherever in the pair the book keeps them.
  AssetBuilder& book(BookNumber b, const BookFields& fields) {
    fields.write(a_.book(b));
    return *this;
  }
  // A byte set beside the fields, so that a rewrite which lost what it was
  // not told to change would show: one of the second record's reserved
  // bytes, or (the first record has none) a byte of a field no test reads.
  AssetBuilder& first_byte(std::size_t offset, std::uint8_t v) {
    a_.first.bytes().at(offset) = v;
    return *this;
  }
  AssetBuilder& second_byte(std::size_t offset, std::uint8_t v) {
    a_.second.bytes().at(offset) = v;
    return *this;
  }

  AssetRecords build() const { return a_; }

 private:
  static constexpr const FieldDef* kCustomTexts[] = {&m1::custom_text_1, &m1::custom_text_2,
                                                     &m1::custom_text_3, &m1::custom_text_4,
                                                     &m1::custom_text_5, &m1::custom_text_6};
  AssetBuilder& first(const FieldDef& f, std::string_view v) {
    a_.first.set_text(f, v);
    return *this;
  }
  AssetBuilder& first_date(const FieldDef& f, double v) {
    a_.first.set_single(f, v);
    return *this;
  }
  AssetBuilder& first_amount(const FieldDef& f, double v) {
    a_.first.set_real(f, v);
    return *this;
  }
  AssetBuilder& second(const FieldDef& f, std::string_view v) {
    a_.second.set_text(f, v);
    return *this;
  }

  AssetRecords a_ = AssetRecords::blank();
};

// A company record. Flags are given as the one character the record holds,
// so that a test can give one that is neither "Y" nor "N".
class CompanyBuilder {
 public:
  CompanyBuilder& name(std::string_view v) { return text(cf::company_name, v); }
  // The range of asset numbers on the diskette.
  CompanyBuilder& asset_numbers(long low, long high) {
    text(cf::low_asset_number, five_digits(low));
    return text(cf::high_asset_number, five_digits(high));
  }
  // Two characters: "12", "06".
  CompanyBuilder& fiscal_year_end_month(std::string_view v) {
    return text(cf::fiscal_year_end_month, v);
  }
  CompanyBuilder& converted_flag(std::string_view v) { return text(cf::converted_flag, v); }
  CompanyBuilder& cents_flag(std::string_view v) { return text(cf::cents_flag, v); }
  // The caption of custom text 1 to 6.
  CompanyBuilder& caption(int n, std::string_view v) { return text(*kCaptions[n - 1], v); }
  CompanyBuilder& custom_date_caption(std::string_view v) {
    return text(cf::caption_custom_date, v);
  }
  CompanyBuilder& field_switches(std::string_view v) { return text(cf::field_switches, v); }
  CompanyBuilder& book_names(std::string_view book_4, std::string_view book_5) {
    text(cf::book_4_name, book_4);
    return text(cf::book_5_name, book_5);
  }
  // One flag a book, books 1 to 5: "YNYNN".
  CompanyBuilder& books_kept(std::string_view v) { return text(cf::book_kept, v); }
  CompanyBuilder& end_of_life_writeoff(std::string_view v) {
    return text(cf::end_of_life_writeoff, v);
  }
  // The records of a pending adjustment pass (0, 0: none).
  CompanyBuilder& adjustment_range(int first, int last) {
    c_.set_adjust_first_record(first);
    c_.set_adjust_last_record(last);
    return *this;
  }

  CompanyRecord build() const { return c_; }

 private:
  // The captions lie out of their numbers' order in the record.
  static constexpr const FieldDef* kCaptions[] = {
      &cf::caption_custom_text_1, &cf::caption_custom_text_2, &cf::caption_custom_text_3,
      &cf::caption_custom_text_4, &cf::caption_custom_text_5, &cf::caption_custom_text_6};
  CompanyBuilder& text(const FieldDef& f, std::string_view v) {
    c_.set_text(f, v);
    return *this;
  }

  CompanyRecord c_ = CompanyRecord::blank();
};

// The two companies the tests keep. ACME TOOL COMPANY: assets 00100 to
// 00250, the fiscal year ending in December, converted.
inline CompanyBuilder acme_tool_company() {
  return CompanyBuilder()
      .name("ACME TOOL COMPANY")
      .asset_numbers(100, 250)
      .fiscal_year_end_month("12")
      .converted_flag("Y");
}

// ACME CORP.: assets 00001 to 00999, the fiscal year ending in December,
// converted, amounts without cents, the IRS book kept.
inline CompanyBuilder acme_corp() {
  return CompanyBuilder()
      .name("ACME CORP.")
      .asset_numbers(1, 999)
      .fiscal_year_end_month("12")
      .converted_flag("Y")
      .cents_flag("N")
      .books_kept("YNNNN");
}

}  // namespace veldar::records::testing
