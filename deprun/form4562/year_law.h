// What the law of one fiscal year gave the Form 4562 summary: the tax year
// (the year the fiscal year begins in), the Section 179 dollar limit and
// threshold of that tax year, and which of the form's lines the law had at
// all while the fiscal year ran.
//
// A line is in the law of the year when the rule behind it took property
// placed in service on some day of the fiscal year: MACRS (lines 17, 19,
// 20) from 1 January 1987, the special allowance (lines 14 and 25) from its
// first date in the allowance table (11 September 2001), the 39-year class
// of nonresidential real property from 13 May 1993, the 25-year class of
// water utility property from 13 June 1996 and the 30-year ADS period of
// residential rental property from 1 January 2018. A line the law did not
// have stays empty; it is never filled with a later year's rule. The
// Section 179 limits come from methods::section_179_limit; for a tax year
// before the first year of its table there is no limit to give.
#pragma once

#include <optional>

#include "common/methods/tax_law.h"

namespace veldar::deprun::form4562 {

// The first day (YYYYMMDD) of the rules of the form's lines that came with
// later law.
inline constexpr long kMacrsFrom = 19870101;
inline constexpr long kThirtyNineYearsFrom = 19930513;
inline constexpr long kTwentyFiveYearsFrom = 19960613;
inline constexpr long kAdsThirtyYearsFrom = 20180101;

struct YearLaw {
  int fiscal_year = 0;      // the full year the fiscal year ends in
  int year_end_month = 12;  // the company's fiscal year-end month
  int tax_year = 0;         // the full year it begins in
  long first_day = 0;       // YYYYMMDD of its first and last days
  long last_day = 0;
  std::optional<methods::Section179Limit> section_179;  // none before the table's first year
  bool macrs = false;                                   // lines 17, 19 and 20
  bool special_allowance = false;                       // lines 14 and 25
  bool twenty_five_year = false;                        // line 19g
  bool thirty_nine_year = false;                        // line 19i
  bool ads_thirty_year = false;                         // line 20c
};

// The law of the fiscal year that ends in month `year_end_month` (1..12) of
// `fiscal_year`.
YearLaw year_law(int fiscal_year, int year_end_month);

}  // namespace veldar::deprun::form4562
