#include "deprun/form4562/summary.h"

#include <algorithm>

#include "common/methods/catalogue.h"

namespace veldar::deprun::form4562 {

namespace {

// Half a cent: amounts compare to the cent.
constexpr double kHalfCent = 0.005;

// Real property is no Section 179 property: the real-property types, and
// the recovery periods only buildings have (MACRS 27.5, 31.5 and 39 years,
// ADS 30 and 40 years).
bool building(const AssetFacts& a) {
  if (methods::is_real_property(a.property_type) || a.property_type == 'H') return true;
  // A life is held as years and months, so 27.5 years is 27 and 6, and the 39, 30 and 40 years
  // below need 0 months.
  const bool whole_years = a.life_months == 0;
  if (a.method == 'Z') {
    return (a.life_months == 6 && (a.life_years == 27 || a.life_years == 31)) ||
           (whole_years && a.life_years == 39);
  }
  return a.method == 'V' && whole_years && (a.life_years == 30 || a.life_years == 40);
}

unsigned convention_bit(std::string_view convention) {
  if (convention == texts::kHalfYear) return 1U;
  if (convention == texts::kMidQuarterConvention) return 2U;
  if (convention == texts::kMidMonth) return 4U;
  // Another text sets no bit and so leaves no trace in the row's convention.
  return 0U;
}

// The conventions a row's assets showed, in the order HY, MQ, MM.
std::string conventions_text(unsigned bits) {
  // Half-year with mid-quarter has a text of its own. Other sets are joined by "/": bits 5 give
  // "HY/MM", and no bits give "".
  if (bits == (1U | 2U)) return std::string(texts::kMixedConventions);
  std::string out;
  for (const auto& [bit, text] :
       {std::pair{1U, texts::kHalfYear}, std::pair{2U, texts::kMidQuarterConvention},
        std::pair{4U, texts::kMidMonth}}) {
    if ((bits & bit) == 0) continue;
    if (!out.empty()) out += "/";
    out += text;
  }
  return out;
}

void add_to(LineSum& line, const std::string& asset, double amount) {
  line.amount += amount;
  line.assets.push_back(asset);
}

}  // namespace

bool section_179_property(const AssetEntry& a) {
  // The year comes first: an asset of an earlier year is out even if it carries a Section 179
  // amount.
  if (!a.facts.in_year) return false;
  return a.section179 != 0 || !building(a.facts);
}

SummaryBuilder::SummaryBuilder(const YearLaw& law, bool mid_quarter_run) {
  summary_.law = law;
  summary_.mid_quarter_run = mid_quarter_run;
  for (std::size_t i = 0; i < summary_.line_19.size(); ++i) {
    // class_row and finish_row follow this pointer without a test. The rows keep the order of
    // kLine19, which is also the order Placement::row counts in.
    summary_.line_19[i].line = &texts::kLine19[i];
  }
  for (std::size_t i = 0; i < summary_.line_20.size(); ++i) {
    summary_.line_20[i].line = &texts::kLine20[i];
  }
}

void SummaryBuilder::add(NotComputed asset) { summary_.not_computed.push_back(std::move(asset)); }

void SummaryBuilder::add(const AssetEntry& a) {
  Summary& s = summary_;
  const Placement p = place(a.facts, s.law);
  const bool listed = p.where == Where::kListed;
  const bool property = section_179_property(a);
  s.assets.push_back(AssetPlacement{a.asset_number, std::string(line_name(p)), a.facts.in_year,
                                    property, a.ytd, a.allowance_in_ytd, a.section179});

  // Part I: the year's Section 179 property and what it elected.
  if (property) add_to(s.line_2, a.asset_number, a.cost);
  if (a.section179 != 0 && !listed) {
    s.line_6.push_back(
        Section179Item{a.asset_number, a.description, a.acquisition_date, a.cost, a.section179});
  }

  if (p.where == Where::kUnplaced) {
    s.unplaced.push_back(UnplacedRow{a.asset_number, a.description, a.acquisition_date,
                                     a.report_name, a.life, std::string(p.reason), a.ytd,
                                     a.section179});
    s.unplaced_ytd += a.ytd;
    return;
  }
  // The special allowance has a line of its own: 25 for cars, 14 for the rest.
  const double regular = a.ytd - a.allowance_in_ytd;
  if (!listed && a.allowance_in_ytd != 0) add_to(line_14_, a.asset_number, a.allowance_in_ytd);
  switch (p.where) {
    case Where::kLine16:
      add_to(s.line_16, a.asset_number, regular);
      break;
    case Where::kLine17:
      add_to(line_17_, a.asset_number, regular);
      break;
    case Where::kLine19:
      add_to_class(s.line_19[static_cast<std::size_t>(p.row)],
                   seen_19_[static_cast<std::size_t>(p.row)], a, p);
      break;
    case Where::kLine20:
      add_to_class(s.line_20[static_cast<std::size_t>(p.row)],
                   seen_20_[static_cast<std::size_t>(p.row)], a, p);
      break;
    case Where::kListed:
      line_25_ += a.allowance_in_ytd;
      s.line_26.push_back(CarRow{a.asset_number, a.description, a.acquisition_date, a.cost,
                                 a.basis - a.special_allowance,
                                 period_text(a.facts.life_years, a.facts.life_months),
                                 car_method(a.facts), regular, a.allowance_in_ytd, a.section179});
      break;
    case Where::kUnplaced:
      break;
  }
}

void SummaryBuilder::add_to_class(ClassRow& row, RowSeen& seen, const AssetEntry& a,
                                  const Placement& p) {
  row.deduction += a.ytd - a.allowance_in_ytd;
  row.basis += a.basis - a.special_allowance;
  row.assets.push_back(a.asset_number);
  seen.conventions |= convention_bit(convention(a.facts, p));
  const std::string period = period_text(a.facts.life_years, a.facts.life_months);
  // Compared before the first period is stored, so the first asset sets it and a later different
  // one marks the row for good.
  if (seen.any && period != seen.period) seen.periods_differ = true;
  if (!seen.any) seen.period = period;
  seen.any = true;
}

void SummaryBuilder::finish_row(ClassRow& row, const RowSeen& seen, bool in_law) {
  row.in_law = in_law;
  row.period = std::string(row.line->period);
  // The class's own period wins. Failing that, the assets' period is shown if they share one; if
  // they differ it stays empty, whereas differing conventions are written together.
  if (row.period.empty() && seen.any && !seen.periods_differ) row.period = seen.period;
  row.convention = std::string(row.line->convention);
  if (row.convention.empty()) row.convention = conventions_text(seen.conventions);
}

Summary SummaryBuilder::finish() const {
  // Works on a copy whose totals are still 0, so finish() can be called again, or after further
  // assets, without adding anything twice.
  Summary s = summary_;
  const YearLaw& law = s.law;

  // Part III's rows: MACRS, and the classes that came with later law.
  for (std::size_t i = 0; i < s.line_19.size(); ++i) {
    bool in_law = law.macrs;
    // Counted from 0, row 6 depends on the 25-year class and row 8 on the 39-year one, so these
    // numbers must follow any change in the order of kLine19.
    if (i == 6) in_law = in_law && law.twenty_five_year;
    if (i == 8) in_law = in_law && law.thirty_nine_year;
    finish_row(s.line_19[i], seen_19_[i], in_law);
    s.line_19_total += s.line_19[i].deduction;
  }
  for (std::size_t i = 0; i < s.line_20.size(); ++i) {
    const bool in_law = law.macrs && (i != 2 || law.ads_thirty_year);
    finish_row(s.line_20[i], seen_20_[i], in_law);
    s.line_20_total += s.line_20[i].deduction;
  }
  // A line of later law is kept when an asset reached it all the same, so
  // that no amount is lost; the placement sends none there.
  if (law.special_allowance || !line_14_.assets.empty()) s.line_14 = line_14_;
  if (law.macrs || !line_17_.assets.empty()) s.line_17 = line_17_;
  if (law.special_allowance || line_25_ != 0) s.line_25 = line_25_;

  // Part I.
  for (const Section179Item& item : s.line_6) s.line_6_total += item.elected;
  for (const CarRow& car : s.line_26) s.line_29 += car.section179;
  s.line_7 = s.line_29;
  s.line_8 = s.line_6_total + s.line_7;
  if (law.section_179) {
    s.line_1 = law.section_179->limit;
    s.line_3 = law.section_179->threshold;
    s.line_4 = std::max(0.0, s.line_2.amount - law.section_179->threshold);
    s.line_5 = std::max(0.0, law.section_179->limit - *s.line_4);
    s.line_9 = std::min(*s.line_5, s.line_8);
    s.above_limit = s.line_8 > *s.line_5 + kHalfCent;
  }
  s.line_12 = s.line_8;

  // Part V and the total of Part IV.
  s.line_28 = s.line_25.value_or(0);
  for (const CarRow& car : s.line_26) s.line_28 += car.deduction;
  s.line_21 = s.line_28;
  s.line_22 = s.line_12 + (s.line_14 ? s.line_14->amount : 0) + s.line_16.amount +
              (s.line_17 ? s.line_17->amount : 0) + s.line_19_total + s.line_20_total + s.line_21;
  return s;
}

}  // namespace veldar::deprun::form4562
