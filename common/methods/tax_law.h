// The tax law after the suite's own catalogue, as the computations use it:
// the special depreciation allowance by date, the passenger-automobile caps
// by the year placed in service, the Section 179 dollar limits by tax year,
// and what the flag `listed_or_bonus` of a book says.
//
// Each rule keeps its figures in one table of its own (tax_law_tables.cc),
// with where each came from, so that a later year's figures are one row to
// add. Dates are YYYYMMDD numbers; an asset's acquisition date stands for
// both the date it was acquired and the date it was placed in service (the
// record holds one date).
//
// The flag of a book (`listed_or_bonus`, one character):
//   " ", "N"   nothing
//   "Y"        the 20 per cent first-year bonus of the salvage methods (limits.h)
//   "A"        a passenger automobile, held to the caps of its year
//   "B"        the special allowance at the rate of its acquisition date
//   "2" .. "8" the special allowance at 20, 30, 40, 50, 60 or 80 per cent ("7" is not a rate)
//   "F"        the special allowance at 100 per cent
//   "C"        a passenger automobile with the special allowance at its date's
//              rate, held to its year's caps with the year-1 cap that goes
//              with the allowance
// The explicit rates serve property whose rate is not the one of its date
// (acquired under a contract before a cut-off, the disaster-zone rates of
// 2005-2007) and the election of a lower rate.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/methods/limits.h"

namespace veldar::methods {

enum class FlagKind {
  kNone,                     // " ", "N", or a letter of no meaning
  kFirstYearBonus,           // "Y"
  kAutomobile,               // "A"
  kAllowanceByDate,          // "B"
  kAllowanceAtRate,          // "2".."8", "F"
  kAutomobileWithAllowance,  // "C"
};

struct BookFlag {
  FlagKind kind = FlagKind::kNone;
  int percent = 0;  // kAllowanceAtRate: the rate
};

// What a `listed_or_bonus` character says; every other character is kNone.
BookFlag book_flag(char listed_or_bonus);
// "A" and "C".
bool is_passenger_automobile(char listed_or_bonus);
// True for every character the flag field may hold (" ", "N", "Y", "A", "B",
// "C", "F" and the rate digits).
bool is_book_flag(char listed_or_bonus);

// The special allowance's rate (per cent) for property placed in service
// (and acquired) on `date`: 0 before 11 September 2001 and in the gap of
// 2005 to 2007, then 30, 50, 100, 80, 60, 40 and 100 as the law ran.
int special_allowance_percent(long date);

// Whether a book takes the special allowance, and at what rate; when it
// does not, why (for `veldar compute`).
struct AllowanceRule {
  int percent = 0;
  std::string_view reason;  // empty when percent > 0 or the flag asks for none
};

// The property the law lets take it: a book under method "Z" or "L" with a
// recovery period of 20 years or less, or the straight-line elections "H",
// "S" and "M" over 20 years or less on property that is not real property;
// never 27.5-, 31.5- or 39-year buildings, never ADS ("V") or the other
// methods. Placed in service from 11 September 2001 on (the explicit rates
// too: there was no allowance before). "C" takes it only as a passenger
// automobile under "Z" or "L".
AllowanceRule special_allowance_rule(char listed_or_bonus, char method_code, int life_years,
                                     int life_months, char property_type, long acquired);

// The caps of a passenger automobile under "Z" (flags "A" and "C") placed in
// service on `acquired`: those of its year, 1987 to 2026; a car of an
// earlier year has the 1987 caps (as the suite always gave it), a car of a
// later year the caps of the last year in the table until the law's next
// figures are added. `with_allowance`: the year-1 cap that goes with the
// special allowance, where the year has one (for 2003 by the rate of the
// date: 30 per cent before 6 May, 50 per cent from then).
AutomobileLimits automobile_caps(long acquired, bool with_allowance);

// The yearly depreciation of a passenger automobile that takes the special
// allowance ("C"), the law's way: year 1 is the allowance and the first
// regular amount, held (with the Section 179 amount `section179`) to the
// year-1 cap; each later year of the recovery period is the regular amount
// of that year, held to its cap; what the caps held back is recovered after
// the recovery period at the later-years cap a year, until the basis is
// reached. `regular` holds the regular amounts of recovery years 1, 2, ...
// as the method gives them on the basis left after the allowance, as if no
// cap held any year back. Returns the amounts of years 1, 2, ... up to the
// year that reaches `basis` (the depreciable basis, after Section 179).
// The most years it returns: a basis the later-years cap would take longer
// to reach (some 60,000 years for 100,000,000) stops at the hundredth.
inline constexpr std::size_t kMostAutomobileYears = 100;
std::vector<double> capped_automobile_years(double allowance, std::span<const double> regular,
                                            double basis, double section179,
                                            const AutomobileLimits& caps);

// The Section 179 dollar limit and the investment above which it is reduced
// dollar for dollar, for a tax year beginning in `tax_year` (1987 to 2026;
// later years take the last year's figures).
struct Section179Limit {
  double limit = 0;
  double threshold = 0;
};
Section179Limit section_179_limit(int tax_year);

// The amount above which the report notes that the year's Section 179 may
// be above the limit, for a run whose last closed year-end is `l` (a full
// year) in a company whose fiscal year ends in month `fye`: the year's
// dollar limit when the current fiscal year begins after 1992 (in year l + 1
// for a December year-end, in year l otherwise), else the suite's own 5,000
// and 10,000 (section_179_warning_limit).
std::optional<double> section_179_note_limit(int l, int fye);

}  // namespace veldar::methods
