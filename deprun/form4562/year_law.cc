#include "deprun/form4562/year_law.h"

#include "common/methods/tax_law_tables.h"

namespace veldar::deprun::form4562 {

namespace {

// The first date on which the allowance table gives a rate above 0.
long first_allowance_day() {
  for (const methods::tax_law_tables::AllowancePeriod& p :
       methods::tax_law_tables::special_allowance_periods()) {
    if (p.percent > 0) return p.first;
  }
  return 0;
}

}  // namespace

YearLaw year_law(int fiscal_year, int year_end_month) {
  YearLaw law;
  law.fiscal_year = fiscal_year;
  law.year_end_month = year_end_month;
  // A December year-end begins in January of the same year; any other in the
  // month after the year-end of the year before.
  law.tax_year = year_end_month == 12 ? fiscal_year : fiscal_year - 1;
  const int first_month = year_end_month == 12 ? 1 : year_end_month + 1;
  law.first_day = (static_cast<long>(law.tax_year) * 100 + first_month) * 100 + 1;
  // Day 31 of the last month: later than every day of that month.
  law.last_day = (static_cast<long>(fiscal_year) * 100 + year_end_month) * 100 + 31;

  if (law.tax_year >= methods::tax_law_tables::section_179_years().front().year) {
    law.section_179 = methods::section_179_limit(law.tax_year);
  }
  const long allowance_from = first_allowance_day();
  law.macrs = law.last_day >= kMacrsFrom;
  law.special_allowance = allowance_from > 0 && law.last_day >= allowance_from;
  law.twenty_five_year = law.last_day >= kTwentyFiveYearsFrom;
  law.thirty_nine_year = law.last_day >= kThirtyNineYearsFrom;
  law.ads_thirty_year = law.last_day >= kAdsThirtyYearsFrom;
  return law;
}

}  // namespace veldar::deprun::form4562
