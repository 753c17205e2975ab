/*
 * Sorts an asset's depreciation of the year onto a line of Form 4562 and derives the texts shown
 * with it. place() tests the facts in a fixed order, the first match deciding, and hands MACRS
 * assets of the year to the class or ADS lookup. The Placement it returns pairs a kind of line
 * with a row of the text tables, which line_name() and convention() use as an index, so the rows
 * chosen here must follow the order of those tables. Nothing is kept between calls.
 */
#include "deprun/form4562/placement.h"

#include <cstdio>

#include "common/methods/catalogue.h"
#include "common/methods/tax_law.h"

namespace veldar::deprun::form4562 {

namespace {

// The last year of the cost-recovery tables' automobile method "L".
constexpr int kLastAcrsYear = 1986;

Placement at(Where where, int row = 0) { return Placement{where, row, {}}; }
Placement unplaced(std::string_view reason) { return Placement{Where::kUnplaced, 0, reason}; }

bool listed(const AssetFacts& a) {
  // The flag is not read here: an "L" this old is listed even with a blank flag.
  if (a.method == 'L' && a.acquired_year <= kLastAcrsYear) return true;
  return (a.method == 'Z' || a.method == 'L') && methods::is_passenger_automobile(a.flag);
}

// Rows of texts::kLine19.
constexpr int k25Year = 6;
constexpr int kResidential = 7;
constexpr int kNonresidential = 8;

// The row literals are positions in texts::kLine19. Months are compared only for 27, 31 and 39
// years, where a mismatch, such as 39 years 6 months, breaks out to the no-class reason.
Placement macrs_class(const AssetFacts& a, const YearLaw& law) {
  switch (a.life_years) {
    case 3:
      return at(Where::kLine19, 0);
    case 5:
      return at(Where::kLine19, 1);
    case 7:
      return at(Where::kLine19, 2);
    case 10:
      return at(Where::kLine19, 3);
    case 15:
      return at(Where::kLine19, 4);
    case 20:
      return at(Where::kLine19, 5);
    case 25:
      return law.twenty_five_year ? at(Where::kLine19, k25Year) : unplaced(texts::kClassNotInLaw);
    case 27:
      if (a.life_months == 6) return at(Where::kLine19, kResidential);
      break;
    case 31:
      if (a.life_months == 6) return unplaced(texts::kThirtyOneAndAHalf);
      break;
    case 39:
      if (a.life_months == 0) {
        return law.thirty_nine_year ? at(Where::kLine19, kNonresidential)
                                    : unplaced(texts::kClassNotInLaw);
      }
      break;
    default:
      break;
  }
  return unplaced(texts::kNoClassForLife);
}

Placement ads_line(const AssetFacts& a, const YearLaw& law) {
  if (a.life_months == 0) {
    if (a.life_years == 12) return at(Where::kLine20, 1);
    if (a.life_years == 30 && law.ads_thirty_year) return at(Where::kLine20, 2);
    if (a.life_years == 40) return at(Where::kLine20, 3);
  }
  // Also takes 30 years under a law without the 30-year line, and 12, 30 or 40 years with odd
  // months.
  return at(Where::kLine20, 0);
}

bool real_property(char property_type) {
  return methods::is_real_property(property_type) || property_type == 'H';
}

std::string_view half_year_or_quarter(const AssetFacts& a) {
  return a.mid_quarter ? texts::kMidQuarterConvention : texts::kHalfYear;
}

}  // namespace

Placement place(const AssetFacts& a, const YearLaw& law) {
  if (a.method == 'O') return unplaced(texts::kOwnAmounts);
  if (listed(a)) return at(Where::kListed);
  const bool macrs = a.method == 'Z' || a.method == 'V' || a.method == 'L';
  if (!macrs) return at(Where::kLine16);
  if (!law.macrs) return unplaced(texts::kMacrsNotInLaw);
  if (!a.in_year) return at(Where::kLine17);
  if (a.method == 'V') return ads_line(a, law);
  if (a.method == 'L') {
    // Always 200 %: only the 200 % classes describe it.
    if (a.life_years == 3 || a.life_years == 5 || a.life_years == 7 || a.life_years == 10) {
      return macrs_class(a, law);
    }
    return unplaced(texts::kNoClassForLife);
  }
  return macrs_class(a, law);
}

std::string_view line_name(const Placement& p) {
  switch (p.where) {
    case Where::kLine16:
      return texts::kLine16Name;
    case Where::kLine17:
      return texts::kLine17Name;
    case Where::kLine19:
      return texts::kLine19[static_cast<std::size_t>(p.row)].line;
    case Where::kLine20:
      return texts::kLine20[static_cast<std::size_t>(p.row)].line;
    case Where::kListed:
      return texts::kLine26Name;
    case Where::kUnplaced:
      break;
  }
  return texts::kUnplacedName;
}

std::string_view convention(const AssetFacts& a, const Placement& p) {
  if (p.where == Where::kLine19) {
    const std::string_view own = texts::kLine19[static_cast<std::size_t>(p.row)].convention;
    return own.empty() ? half_year_or_quarter(a) : own;
  }
  if (p.where == Where::kLine20) {
    const std::string_view own = texts::kLine20[static_cast<std::size_t>(p.row)].convention;
    if (!own.empty()) return own;
    // Reached by row 0 and the 12-year row: a 30-year ADS building of 2017 falls to row 0 and
    // still gets "MM".
    return real_property(a.property_type) ? texts::kMidMonth : half_year_or_quarter(a);
  }
  if (p.where == Where::kListed) {
    if (a.method == 'L' && a.acquired_year <= kLastAcrsYear) return "";
    return half_year_or_quarter(a);
  }
  return "";
}

std::string period_text(int life_years, int life_months) {
  char text[24];
  if (life_months == 0) {
    std::snprintf(text, sizeof text, "%d", life_years);
  } else if (life_months == 6) {
    std::snprintf(text, sizeof text, "%d.5", life_years);
  } else {
    // Other months become a decimal fraction: 4 years 3 months is 4 + 3 / 12.0, "4.25".
    std::snprintf(text, sizeof text, "%.2f", life_years + life_months / 12.0);
  }
  return std::string(text) + std::string(texts::kYears);
}

std::string car_method(const AssetFacts& a) {
  // Returns before the join below, because convention() is empty for these cars and would leave a
  // trailing dash.
  if (a.method == 'L' && a.acquired_year <= kLastAcrsYear) return std::string(texts::kAcrsMethod);
  // "L" after 1986 is "Z" at 200 % whatever the life; "Z" at 150 % from 15 years.
  const bool one_fifty = a.method == 'Z' && (a.life_years == 15 || a.life_years == 20);
  const Placement listed_line = at(Where::kListed);
  return std::string(one_fifty ? texts::kDb150 : texts::kDb200) + "-" +
         std::string(convention(a, listed_line));
}

}  // namespace veldar::deprun::form4562
