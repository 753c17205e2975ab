/*
 * Finds the month index at which an asset's recovery is over and corrects its depreciation amounts
 * after a manual adjustment. fixlife first turns away the exempt methods, then takes E from
 * end_of_recovery and walks a single if/else chain, so at most one rule acts. The amounts are
 * changed in place and must already hold this run's figures, since the rules compare them with the
 * basis and the prior total. The rule number, marker and adjustment totals go back in the result.
 */
#include "deprun/compute/fixlife.h"

#include <cmath>
#include <string_view>

#include "common/methods/catalogue.h"
#include "common/methods/limits.h"
#include "common/methods/tax_law.h"

namespace veldar::deprun::compute {

namespace {

bool one_of(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

bool between(long value, long low, long high) { return value >= low && value <= high; }

// The further years the automobile's later-year limit needs beyond the
// first three years, to one decimal (whole and half years give whole and
// half years of months).
double automobile_extra_years(double basis, double first_years, double later) {
  if (basis < first_years) return 0;
  // Adding 0.5 before the floor rounds to the nearest tenth: 4000 / 6000 x 10 + 0.5 = 7.17, which
  // gives 0.7.
  return std::floor((basis - first_years) / later * 10 + 0.5) / 10;
}

// A declining balance that never ends: a month index beyond every year the
// century window reads.
constexpr double kNoEndOfRecovery = 12.0 * 10000;

}  // namespace

double end_of_recovery(const FixlifeInput& in) {
  const int acq_year = in.acquired.year;
  const int acq_month = in.acquired.month;
  const long date = date_key(in.acquired);
  double e = 12.0 * acq_year + 12.0 * in.life_years + in.life_months + acq_month;
  if (methods::user_table_number(in.method)) return e;
  // Subtracting M lines E up with the fiscal year. With a December year-end, March 1989 and M = 3,
  // "- M + 1" gives January 1989 and "- M + 13" January 1990, the month after that fiscal year
  // closes.
  const int m = methods::fiscal_month_of(acq_month, in.fye);
  const char type = in.property_type;
  switch (in.method) {
    case 'A':
      if (type == 'P') {
        e = e - m + 1;
      } else if (type == 'R') {
        if ((m < 3 && (between(date, 19810101, 19840314) || between(date, 19840316, 19840621))) ||
            (m < 2 && between(date, 19840623, 19861230))) {
          e = e - m + 13;
        }
      } else if (type == 'H') {
        if (m < 3 && between(date, 19810101, 19861231)) e = e - m + 13;
      }
      break;
    case 'C':
    case 'D':
      if (in.end_of_life_writeoff == 'N' && in.book_digit == '0') e = kNoEndOfRecovery;
      // Tested separately from the line above, so both can apply; a shift of at most 12 months
      // still leaves the endless E out of reach.
      if (in.listed_or_bonus == 'Y' && (in.book_digit == '1' || in.book_digit == '0')) {
        e = e - m + 13;
      }
      break;
    case 'H':
    case 'S':
    case 'X':
    case 'Y':
      e = e - m + 13;
      break;
    case 'I':
      if (m < 3 && type == 'H' && between(date, 19840619, 19861230)) e = e - m + 13;
      break;
    case 'L': {
      double first = 0;
      double later = 0;
      if (between(date, 19840619, 19841231)) {
        first = 16000;
        later = 6000;
      } else if (between(date, 19850101, 19850402)) {
        first = 16500;
        later = 6200;
      } else if (between(date, 19850403, 19861231)) {
        first = 12800;
        later = 4800;
      }
      // Outside the three date ranges `later` stays 0: E keeps its life-based value and the
      // division by `later` is never reached.
      if (later > 0) {
        const double x = automobile_extra_years(in.basis, first, later);
        // Replaces E outright, so the life plays no part: 36 months for the first three years, one
        // to step past them, plus X years. July 1984 with X = 0 and a December year-end gives
        // January 1987.
        e = 12 * (acq_year + x) + acq_month - m + 37;
      }
      break;
    }
    case 'M':
      if (type == 'P') e = e - m + 13;
      break;
    case 'T':
      if (type == 'P') {
        e = e - m + 13;
      } else if (type == 'R') {
        if (date < 19840622) {
          e = e - m + 13;
        } else if (between(date, 19840622, 19861230) && e > 16) {
          e = e + 1;
        }
      }
      break;
    case 'U':
    case 'V':
    case 'Z':
      if (type == 'P') e = e - m + 13;
      break;
    default:
      break;
  }
  return e;
}

FixlifeResult fixlife(const FixlifeInput& in, FixlifeAmounts& x) {
  FixlifeResult r;
  // A car under modified cost recovery ends by its caps, not by its life.
  if (in.method == 'Z' && methods::is_passenger_automobile(in.listed_or_bonus) &&
      date_key(in.acquired) >= 19870101) {
    return r;
  }
  if (one_of(in.method, "BEFGJKNOPQRW")) return r;
  r.applied = true;
  // Suppression silences only `mark`; the rules still correct the amounts.
  r.suppressed = one_of(in.method, "CD") || (one_of(in.method, "UZ") && in.life_years < 21);

  const double e = end_of_recovery(in);
  r.end_of_recovery = e;
  const int a = month_index(in.as_of_year, in.as_of_month);
  const int j = month_index(in.adjustment_year, in.adjustment_month);
  const double adj = in.adjustment_amount;
  const double basis = in.basis;
  const bool e_in_year = e >= in.current_first_index && e <= in.current_last_index;
  auto mark = [&](bool run, bool ytd, bool total) {
    if (r.suppressed) return;
    r.under_depreciation_marker = '*';
    const double amount = std::fabs(adj);
    if (run) r.adjustment_totals.run += amount;
    if (ytd) r.adjustment_totals.ytd += amount;
    if (total) r.adjustment_totals.total += amount;
  };

  if (e <= a && adj < 0 && x.prior_total < basis) {
    r.rule = 1;
    x.total = basis;
    x.run = x.total - x.prior_total;
    x.ytd = x.run;
    mark(true, true, true);
  } else if (one_of(in.method, "CDUZ") && e - 1 > j && adj < 0 && x.prior_total >= basis &&
             e_in_year && x.total == x.prior_total) {
    // Changes nothing, but by matching here it keeps rule 3 from putting the adjustment into the
    // year-to-date.
    r.rule = 2;
  } else if (e <= a && adj < 0 && x.prior_total >= basis && e_in_year) {
    r.rule = 3;
    x.total = basis;
    x.ytd = std::fabs(adj);
    x.run = 0;
    mark(false, true, true);
  } else if (e > a &&
             (in.method == 'S' || in.method == 'Y' ||
              (in.method == 'V' && in.property_type == 'P')) &&
             adj < 0 && basis + adj <= x.total) {
    r.rule = 4;
    // Never negative, because the condition requires the total to be at least basis + adjustment.
    const double reduction = x.total - (basis + adj);
    x.total = basis + adj;
    x.ytd -= reduction;
    x.run -= reduction;
  } else if (e < a && x.prior_total >= basis && between(a - j, 1, 12)) {
    // The sign of the adjustment is not tested. A negative one lands here up to 12 months after
    // the adjustment month and falls to rule 6 later.
    r.rule = 5;
    x.total = basis;
    x.ytd = std::fabs(adj);
    x.run = 0;
    mark(false, true, true);
  } else if (e <= a && adj < 0 && x.prior_total >= basis) {
    r.rule = 6;
    x.total = basis;
    x.run = 0;
    x.ytd = 0;
    mark(false, false, true);
  }
  return r;
}

}  // namespace veldar::deprun::compute
