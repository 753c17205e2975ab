/*
 * Answers tax-law questions about one book from its flag character, acquisition date and method,
 * reading figures from the ordered tables. The year lookups start at the first row and keep the
 * last one not later than the year asked for, so years outside a table take its nearest end. The
 * flag is decoded in one place, and the allowance rule builds on that. The yearly amounts of a
 * capped automobile depend on caps the caller passes in, normally looked up first.
 */
#include "common/methods/tax_law.h"

#include <algorithm>

#include "common/methods/catalogue.h"
#include "common/methods/tax_law_tables.h"

namespace veldar::methods {

namespace tables = tax_law_tables;

namespace {

constexpr long kFirstAllowanceDate = 20010911;

}  // namespace

BookFlag book_flag(char c) {
  switch (c) {
    case 'Y':
      return {FlagKind::kFirstYearBonus, 0};
    case 'A':
      return {FlagKind::kAutomobile, 0};
    case 'B':
      return {FlagKind::kAllowanceByDate, 0};
    case 'C':
      return {FlagKind::kAutomobileWithAllowance, 0};
    case 'F':
      return {FlagKind::kAllowanceAtRate, 100};
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '8':
      // The digit is the rate in tens: '8' gives 10 * 8 = 80.
      return {FlagKind::kAllowanceAtRate, 10 * (c - '0')};
    default:
      return {};
  }
}

bool is_passenger_automobile(char c) { return c == 'A' || c == 'C'; }

// Blank and "N" decode to kNone just as an unknown letter does, so they have to be accepted by
// name.
bool is_book_flag(char c) { return c == ' ' || c == 'N' || book_flag(c).kind != FlagKind::kNone; }

int special_allowance_percent(long date) {
  for (const tables::AllowancePeriod& p : tables::special_allowance_periods()) {
    if (date >= p.first && date <= p.last) return p.percent;
  }
  return 0;
}

AllowanceRule special_allowance_rule(char flag, char method, int life_years, int life_months,
                                     char property_type, long acquired) {
  const BookFlag f = book_flag(flag);
  const bool by_date =
      f.kind == FlagKind::kAllowanceByDate || f.kind == FlagKind::kAutomobileWithAllowance;
  // A flag that asks for no allowance returns an empty reason; each refusal below gives one.
  if (!by_date && f.kind != FlagKind::kAllowanceAtRate) return {};
  const bool modified = method == 'Z' || method == 'L';
  if (f.kind == FlagKind::kAutomobileWithAllowance && !modified) {
    return {0, "a passenger automobile takes the special allowance only under method Z or L"};
  }
  if (!modified && method != 'H' && method != 'S' && method != 'M') {
    return {0, "the method takes no special allowance (only Z, L, H, S and M do)"};
  }
  // Counted in months: 20 years is 240 and passes, 20 years and 1 month is 241 and fails.
  if (life_years * 12 + life_months > 20 * 12) {
    return {0, "a recovery period over 20 years takes no special allowance"};
  }
  if (!modified && (is_real_property(property_type) || property_type == 'H')) {
    return {0, "real property takes no special allowance"};
  }
  // Explicit rates never consult the date table, so this test is what stops them before the first
  // allowance.
  if (acquired < kFirstAllowanceDate) {
    return {0, "placed in service before 11 September 2001, when there was no special allowance"};
  }
  const int percent = by_date ? special_allowance_percent(acquired) : f.percent;
  if (percent == 0) return {0, "no special allowance for property placed in service then"};
  return {percent, {}};
}

AutomobileLimits automobile_caps(long acquired, bool with_allowance) {
  const std::span<const tables::AutomobileYear> years = tables::automobile_years();
  const int year = static_cast<int>(acquired / 10000);
  const tables::AutomobileYear* row = &years.front();
  for (const tables::AutomobileYear& y : years) {
    if (y.year <= year) row = &y;
  }
  double year_1 = row->year_1;
  if (with_allowance && row->year_1_with_allowance > 0) {
    year_1 = row->year_1_with_allowance;
    // An acquisition on 20030505 gets 7,660; one on 20030506 keeps the row's 10,710.
    if (row->year == 2003 && acquired < tables::kFiftyPercentFrom2003) {
      year_1 = tables::kAutomobileYear1With30Percent2003;
    }
  }
  // The last value totals six years of caps: for 2024 without the allowance, 12,400 + 19,800 +
  // 11,900 + 2 * 7,160 = 58,420.
  return {year_1, row->year_2, row->year_3, row->later_years,
          year_1 + row->year_2 + row->year_3 + 2 * row->later_years};
}

std::vector<double> capped_automobile_years(double allowance, std::span<const double> regular,
                                            double basis, double section179,
                                            const AutomobileLimits& caps) {
  std::vector<double> years;
  double total = 0;
  const auto take = [&](double amount) {
    // Trims to the basis still left, so the total cannot pass it; a zero amount is still pushed,
    // keeping positions equal to recovery years.
    amount = std::max(0.0, std::min(amount, basis - total));
    years.push_back(amount);
    total += amount;
  };
  const double first_regular = regular.empty() ? 0.0 : regular.front();
  // Section 179 uses up the year-1 cap first: a cap of 20,400 with 5,000 expensed leaves 15,400.
  take(std::min(allowance + first_regular, std::max(0.0, caps.year_1 - section179)));
  for (std::size_t y = 2; y <= regular.size() && total < basis; ++y) {
    take(std::min(regular[y - 1], caps.limit(static_cast<int>(y))));
  }
  // What the caps held back, after the recovery period. A cap of 0 would
  // never reach the basis: the law has none. Two-digit years span a
  // century, so no run or projection asks for a year past the hundredth.
  while (total < basis && caps.later_years > 0 && years.size() < kMostAutomobileYears) {
    // With 13,600 left and a cap of 7,160, this adds 7,160 and then 6,440.
    take(caps.later_years);
  }
  return years;
}

Section179Limit section_179_limit(int tax_year) {
  const std::span<const tables::Section179Year> years = tables::section_179_years();
  const tables::Section179Year* row = &years.front();
  for (const tables::Section179Year& y : years) {
    if (y.year <= tax_year) row = &y;
  }
  return {row->limit, row->threshold};
}

std::optional<double> section_179_note_limit(int l, int fye) {
  // With l = 1992, a December year-end gives 1993 and the 17,500 limit; a June one gives 1992 and
  // falls through to the suite's figure.
  const int tax_year = fye == 12 ? l + 1 : l;
  if (tax_year >= 1993) return section_179_limit(tax_year).limit;
  return section_179_warning_limit(l);
}

}  // namespace veldar::methods
