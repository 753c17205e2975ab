#include "deprun/form4562/year_run.h"

#include <cstdio>

#include "common/records/fields.h"
#include "deprun/compute/fiscal_values.h"
#include "deprun/compute/prepare.h"
#include "deprun/compute/record_input.h"
#include "deprun/compute/special_allowance.h"
#include "deprun/vldeprec/report_line.h"

namespace veldar::deprun::form4562 {

namespace {

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \0", std::string_view::npos, 2);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// The skips that say the asset has no depreciation in the year at all.
bool outside_the_year(compute::SkipReason reason) {
  return reason == compute::SkipReason::kNotInService ||
         reason == compute::SkipReason::kNoDepreciation;
}

// The special allowance the law takes off the basis before the regular
// depreciation. A car with the allowance ("C") may deduct less of it in its
// first year than it is (the year-1 cap holds it back; the result gives
// what it took), but its regular depreciation runs on what the whole
// allowance left, as the law has it; the run's own rule says how much that is.
double allowance_off_basis(const compute::ComputationInput& input,
                           const compute::ComputationResult& result) {
  if (input.book.listed_or_bonus != 'C') return result.special_allowance;
  compute::Preparation prepared = compute::prepare_dates(input);
  if (prepared.skipped != compute::SkipReason::kNone) return result.special_allowance;
  compute::complete_preparation(prepared.asset);
  return compute::special_allowance(prepared.asset, result.basis).amount;
}

// A book already run within the fiscal year (the year's final run made, or
// a run of one of its months) taken back to how it stood when the year
// began, so that the run of the year-end computes the whole year again:
// nothing to date this year, the total without it, and the last run the
// year-end before (no run at all for an asset with nothing booked before
// the year). A book last run after the year keeps what it holds: its year
// is no longer in the record.
void as_the_year_began(compute::BookInput& book, int fiscal_year, int year_end_month,
                       const records::CenturyWindow& years) {
  if (book.last_dep_date <= 0) return;
  const int month = book.last_dep_date / 100;
  const int year = years.full_year(book.last_dep_date % 100);
  const int fiscal_year_of_run = month > year_end_month ? year + 1 : year;
  if (fiscal_year_of_run != fiscal_year) return;
  book.total_depreciation -= book.ytd_depreciation;
  book.ytd_depreciation = 0;
  book.last_dep_date =
      book.total_depreciation == 0
          ? 0
          : year_end_month * 100 + records::CenturyWindow::two_digit_year(fiscal_year - 1);
}

YearLaw law_of(const records::CompanyRecord& company, const YearRunSettings& settings) {
  return year_law(settings.fiscal_year, company.fiscal_year_end_month());
}

}  // namespace

YearRun::YearRun(const records::CompanyRecord& company, const YearRunSettings& settings,
                 const compute::RateSources& rates)
    : company_(company),
      settings_(settings),
      rates_(rates),
      builder_(law_of(company, settings), settings.mid_quarter) {
  run_.as_of_month = company.fiscal_year_end_month();
  run_.as_of_year = records::CenturyWindow::two_digit_year(settings.fiscal_year);
  run_.years = settings.years;
  run_.mid_quarter_code = settings.mid_quarter ? 'M' : 'N';
  run_.book_number = kIrsBook;
  rules_.whole_units = company.text_view(records::company_fields::cents_flag) == "Y";
  rules_.short_years_enabled = settings.short_years_enabled;
}

std::string YearRun::as_of_text() const {
  char text[8];
  std::snprintf(text, sizeof text, "%02d/%02d", run_.as_of_month % 100, run_.as_of_year % 100);
  return text;
}

void YearRun::add(const records::AssetRecords& asset) {
  namespace m1 = records::master1_fields;
  if (compute::run_skip(asset, company_, kIrsBook) != compute::SkipReason::kNone) return;
  compute::ComputationInput input = compute::computation_input(asset, company_, run_);
  as_the_year_began(input.book, settings_.fiscal_year, company_.fiscal_year_end_month(),
                    settings_.years);
  const compute::ComputationResult result = compute::compute_asset(input, rates_);
  if (result.is_skipped()) {
    if (!outside_the_year(result.skipped)) {
      builder_.add(NotComputed{trimmed(asset.first.text_view(m1::asset_number)),
                               trimmed(asset.first.text_view(m1::description)),
                               std::string(compute::skip_reason_text(result.skipped))});
    }
    return;
  }

  const double acquired = asset.first.acquisition_date();
  // The run's ending month is the fiscal year-end month itself.
  const bool in_year = vldeprec::in_current_year(company_.fiscal_year_end_month(), run_.as_of_month,
                                                 run_.as_of_year, acquired, settings_.years);
  vldeprec::ReportLine line = vldeprec::make_report_line(asset, kIrsBook, result, in_year);
  const bool contributed = vldeprec::contributed(asset.second.contribution_date(), acquired);
  // What the report's grand totals take for this asset: added to totals of
  // its own (and, for the check, to the run's).
  vldeprec::AssetAmounts for_run = line.amounts;
  vldeprec::add_asset_to_totals(report_, for_run, rules_, contributed);
  vldeprec::ReportTotals own;
  vldeprec::add_asset_to_totals(own, line.amounts, rules_, contributed);

  AssetEntry e;
  e.asset_number = trimmed(line.asset_number);
  e.description = trimmed(line.description);
  e.acquisition_date = acquired;
  e.report_name = line.report_name;
  e.life = line.life_years + " " + line.life_months;
  e.facts.method = input.book.method_code;
  e.facts.flag = input.book.listed_or_bonus;
  e.facts.life_years = input.book.life_years;
  e.facts.life_months = input.book.life_months;
  e.facts.property_type = input.asset.property_type;
  e.facts.acquired_year = compute::split_mmddyy(acquired, settings_.years).year;
  e.facts.in_year = in_year;
  e.facts.mid_quarter =
      input.asset.mid_quarter_flag == 'M' || result.mid_quarter_flag_new.value_or(' ') == 'M';
  e.cost = own.grand.cost;
  e.basis = own.grand.basis;
  const double allowance = allowance_off_basis(input, result);
  e.special_allowance = rules_.whole_units ? vldeprec::whole_units(allowance) : allowance;
  e.ytd = own.grand.ytd;
  e.allowance_in_ytd = own.special_allowance;
  e.section179 = own.grand.current_179;
  builder_.add(e);
}

void YearRun::add_all(records::MasterFiles& masters) {
  records::AssetRecords asset = records::AssetRecords::blank();
  for (std::uint32_t n = 1; n <= masters.record_count(); ++n) {
    masters.read(n, asset);
    add(asset);
  }
}

Summary YearRun::finish() const {
  SummaryBuilder builder = builder_;
  builder.set_report_check(
      ReportCheck{report_.grand.ytd, report_.grand.current_179, report_.special_allowance});
  return builder.finish();
}

}  // namespace veldar::deprun::form4562
