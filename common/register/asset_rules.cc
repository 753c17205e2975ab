// The rules of an asset's own fields, and the entry points of the register's
// rules.
#include <cmath>
#include <string>

#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/records/master_files.h"
#include "common/register/book_rules.h"
#include "common/register/rule_support.h"
#include "common/register/rules.h"

namespace veldar::register_rules {

using detail::Collector;
using detail::shown_number;
using detail::shown_text;

namespace {

// Being absent from this list or the next does not make a code an error: check_letter only warns
// about another capital letter.
constexpr std::string_view kPropertyTypes = "LTPXYZRUVWHA";
constexpr std::string_view kItcOptions = "ACEFGHIJKLMNOX";

bool is_upper_letter(char c) { return c >= 'A' && c <= 'Z'; }

// The month must be 1-12, since it indexes the table directly, and the year must be a full one:
// 2000 is a leap year by the 400 rule, while 1900 is not.
int days_in_month(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// 12 x full year + month of a stored date, for the disposal's checks.
int month_index_of_date(double mmddyy, const records::CenturyWindow& years) {
  // The date is the number MMDDYY, so the remainder by 100 is the year and the quotient by 10000
  // the month. With the default pivot, 63085 gives 85 and 6, hence 12 x 1985 + 6 = 23826.
  const long v = static_cast<long>(mmddyy);
  return years.month_index(static_cast<int>(v % 100), static_cast<int>(v / 10000));
}

// A letter code: a known letter passes, another capital is a warning with
// `unknown`, anything else is refused with `refused`.
void check_letter(Collector& c, std::string_view field, const std::string& value,
                  std::string_view known, const std::string& unknown, const std::string& refused) {
  // A blank code raises nothing; beyond that only the first character is judged.
  if (detail::is_blank(value)) return;
  const char v = value[0];
  if (known.find(v) != std::string_view::npos) return;
  if (is_upper_letter(v)) {
    c.warn(field, shown_text(value), unknown);
  } else {
    c.refuse(field, shown_text(value), refused);
  }
}

void check_two_digit_month(Collector& c, std::string_view field, const std::string& text) {
  if (detail::is_blank(text)) return;
  const double v = records::basic_val(text);
  // The digits test stands beside the range so that text with other characters is refused whatever
  // number it reads as; the range then refuses 00 and 13.
  if (!detail::is_digits(text) || v < 1 || v > 12) {
    c.refuse(field, shown_text(text), "a month must be 01-12 or blank");
  }
}

// Nothing here returns early: each rule adds its own finding and the next one still runs, so a
// single pass reports every broken field. The records are only read.
void check_own_fields(const records::AssetRecords& a, const records::CompanyRecord& company,
                      const records::CenturyWindow& years, Collector& c) {
  const records::MasterRecord1& m1 = a.first;
  const records::MasterRecord2& m2 = a.second;

  const std::string number = m1.asset_number();
  // The number is converted only once it is known to be digits, so an asset gets either this
  // refusal or the range refusal, not both.
  if (!detail::is_digits(number)) {
    c.refuse("asset_number", shown_text(number), "an asset number must be digits");
  } else {
    const auto place = records::record_number_for(records::basic_val(number), company);
    if (place.check != records::AssetNumberCheck::kInRange) {
      c.refuse("asset_number", shown_text(number),
               "outside this diskette's range " + std::to_string(company.low_asset_number()) +
                   ".." + std::to_string(company.high_asset_number()));
    }
  }

  detail::check_code(c, "status", m1.status(), "AI",
                     "must be \"A\" (active), \"I\" (inactive) or blank");
  check_letter(c, "property_type", m1.property_type(), kPropertyTypes,
               "not a property type of the catalogue: depreciated as real property",
               "a property type must be a capital letter");
  check_letter(c, "itc_option", m1.itc_option(), kItcOptions,
               "not an ITC option of the catalogue: it reduces no basis",
               "an ITC option must be a capital letter");

  const std::string method = m1.disposal_method();
  // A blank is code 32 and passes by the same test, so there is no separate case for it.
  if (!is_disposal_method(method[0])) {
    c.refuse("disposal_method", shown_text(method),
             "a disposal method is one character of code 32 or above, a letter as a capital");
  }

  detail::check_date(c, "acquisition_date", m1.acquisition_date(), years);
  detail::check_date(c, "custom_date", m1.custom_date(), years);
  detail::check_date(c, "lease_expiry_date", m1.lease_expiry_date(), years);
  detail::check_date(c, "contribution_date", m2.contribution_date(), years);
  const double disposal = m1.disposal_date();
  detail::check_date(c, "disposal_date", disposal, years);
  const double acquired = m1.acquisition_date();
  // Order is compared only between real dates. A disposal of 0 means there is none, and an
  // acquisition date of 0 has the key 0, which no disposal can precede.
  if (disposal > 0 && is_real_date(disposal, years) && is_real_date(acquired, years)) {
    // The raw numbers would sort by month first: 010185 is below 123184 although it is a day
    // later. As keys, 19850101 lies above 19841231. Equal dates pass, so an asset may be disposed
    // of on the day it was acquired.
    if (years.full_date_key(static_cast<long>(disposal)) <
        years.full_date_key(static_cast<long>(acquired))) {
      c.refuse("disposal_date", records::format_date(disposal),
               "the disposal date is prior to the acquisition date");
    }
    for (records::BookNumber b :
         {records::BookNumber::kIrs, records::BookNumber::kInternal, records::BookNumber::kState}) {
      const int last = a.book(b).block().last_dep_date();
      // The last depreciation date is the number MMYY, and the bounds keep its month within 1-12;
      // 0 is skipped. Only months are compared, so a disposal in the final month itself passes.
      // With a last month of 685, a disposal on 053185 gives 23825 against 23826 and is refused.
      if (last >= 100 && last <= 1299 &&
          month_index_of_date(disposal, years) < years.month_index(last % 100, last / 100)) {
        c.refuse("disposal_date", records::format_date(disposal),
                 "the disposal date is prior to book " + std::to_string(static_cast<int>(b)) +
                     "'s final depreciation month " + records::format_month(last));
        // One such refusal is enough for the disposal date, so the first book found to conflict
        // ends the search.
        break;
      }
    }
  }

  detail::check_amount(c, "itc_amount", m1.itc_amount(), true);
  detail::check_amount(c, "itc_recapture", m1.itc_recapture(), true);
  detail::check_amount(c, "sales_price", m1.sales_price(), true);
  detail::check_amount(c, "at_risk_basis", m2.at_risk_basis(), true);
  detail::check_amount(c, "itc_basis_reduction", m2.itc_basis_reduction(), true);

  // Which field is checked depends on the lease: a leased asset has its term tested and its book
  // digits for books 1-3 left alone, any other asset the reverse.
  if (m1.leased()) {
    if (m1.lease_term_months() < 0) {
      c.refuse("lease_term_months", std::to_string(m1.lease_term_months()),
               "a lease term must not be negative");
    }
  } else if (m1.book_digits_123() < 0 || m1.book_digits_123() > 999) {
    c.refuse("book_digits_123", std::to_string(m1.book_digits_123()), "one digit per book: 0-999");
  }
  // Two books give two digits, hence the limit of 99, and this test applies to leased assets as
  // well.
  if (m2.book_digits_45() < 0 || m2.book_digits_45() > 99) {
    c.refuse("book_digits_45", std::to_string(m2.book_digits_45()), "one digit per book: 0-99");
  }
  detail::check_code(c, "adjustment_flags_123", m1.adjustment_flags_123(), "01234567",
                     "the books awaiting adjustment: a digit 0-7");
  detail::check_code(c, "adjustment_flags_45", m2.adjustment_flags_45(), "0123",
                     "the books awaiting adjustment: a digit 0-3");
  detail::check_code(c, "mid_quarter_flag", m2.mid_quarter_flag(), "MN",
                     "must be \"M\", \"N\" or blank");
  const std::string flag = m2.disposal_flag();
  if (!detail::is_blank(flag) && flag != "Y") {
    // Another value is only a warning, so it does not count as a refused field.
    c.warn("disposal_flag", shown_text(flag), "the disposal writes \"Y\" here");
  }
  check_two_digit_month(c, "transferor_fye_month", m2.transferor_fye_month());
  check_two_digit_month(c, "purchaser_fye_month", m2.purchaser_fye_month());
  if (m2.contribution_years() < 0) {
    c.refuse("contribution_years", std::to_string(m2.contribution_years()),
             "a count must not be negative");
  }
  if (m2.contribution_count() < 0) {
    c.refuse("contribution_count", std::to_string(m2.contribution_count()),
             "a count must not be negative");
  }
  const double itc_percent = m2.itc_percent();
  // The finite test is needed because NaN compares false with both bounds and would otherwise pass
  // as in range.
  if (!std::isfinite(itc_percent) || itc_percent < 0 || itc_percent > 1000) {
    c.refuse("itc_percent", shown_number(itc_percent),
             "a credit percentage in thousandths, 0-1000");
  }
}

}  // namespace

// 0 counts as real because it stands for no date, so callers that need an actual date must test
// for 0 themselves. The general validity check comes before the month is used to look up its days.
bool is_real_date(double mmddyy, const records::CenturyWindow& years) {
  if (mmddyy == 0) return true;
  if (!records::is_valid_date(mmddyy)) return false;
  const long v = static_cast<long>(mmddyy);
  const int month = static_cast<int>(v / 10000);
  const int day = static_cast<int>(v / 100 % 100);
  // The century decides some days: 022900 is real under the default pivot, where 00 is 2000, but
  // not under a pivot of 0, where 00 reads as 1900 and February has 28 days.
  return day <= days_in_month(month, years.full_year(static_cast<int>(v % 100)));
}

bool is_disposal_method(char code) {
  // Where char is signed, codes from 128 up would be negative and fail the test against 32; the
  // cast lets them through.
  const auto c = static_cast<unsigned char>(code);
  return c >= 32 && !(c >= 'a' && c <= 'z');
}

// The asset's own fields are checked first, then its books, all into one list. An empty list means
// that no rule had anything to say.
Findings check_asset(const records::AssetRecords& asset, const records::CompanyRecord& company,
                     const records::CenturyWindow& years) {
  Findings out;
  // A record with a blank asset number is not checked at all, so whatever else it holds raises no
  // finding.
  if (detail::is_blank(asset.first.asset_number())) return out;
  Collector c(out, shown_text(asset.first.asset_number()), 0);
  check_own_fields(asset, company, years, c);
  for (int b = 1; b <= records::kBookCount; ++b) {
    const auto number = static_cast<records::BookNumber>(b);
    // Books the company does not keep are passed over, so data left in one raises nothing from the
    // book rules.
    if (company.book_kept(number)) detail::check_book(asset, number, out);
  }
  return out;
}

// Runs the whole check and keeps the findings for one field of one book, so its answer cannot
// differ from that of check_asset. It costs a full check on each call.
Findings check_asset_field(const records::AssetRecords& asset,
                           const records::CompanyRecord& company,
                           const records::CenturyWindow& years, int book, std::string_view field) {
  Findings all = check_asset(asset, company, years);
  Findings out;
  for (Finding& f : all) {
    // Life and method are judged together, so a question about one of the three also brings
    // findings filed under life_years or method_code. Asking about life_months can thus return a
    // method_code finding, but one filed under life_months comes back only when that field is
    // asked for.
    const bool tied = field == "life_years" || field == "life_months" || field == "method_code";
    const bool same =
        f.field == field || (tied && (f.field == "life_years" || f.field == "method_code"));
    if (f.book == book && same) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace veldar::register_rules
