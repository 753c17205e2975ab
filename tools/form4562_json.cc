/*
 * Turns a computed Form 4562 summary into one ordered JSON object. form4562_json fills the
 * top-level keys in print order and hands Part I, Part V and the recovery class rows to helpers,
 * which share no state and only read the summary. Money figures pass through cents on their way
 * out, while counts, flags and text are copied as they stand. Nothing is added up here: totals
 * come from the summary and are rounded on their own, so a printed total can differ by a cent from
 * the sum of its printed rows.
 */
#include "tools/form4562_json.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "deprun/form4562/year_run.h"
#include "deprun/vldeprec/report_format.h"

namespace veldar::tools {

namespace {

namespace f = deprun::form4562;
using Json = nlohmann::ordered_json;

// Rounds to the nearest cent, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
// An amount of -0.004 rounds to negative zero, which compares equal to 0 and so leaves as plain
// 0.0.
double cents(double amount) {
  const double c = std::round(amount * 100) / 100;
  return c == 0 ? 0.0 : c;  // no "-0"
}

// Keeps an absent line apart from a line of nothing: an empty optional gives null, a stored zero
// gives 0.0.
Json amount(const std::optional<double>& value) {
  return value ? Json(cents(*value)) : Json(nullptr);
}

// Starting from Json::array() makes an empty list print as []; a default-constructed Json would
// print as null.
Json names(const std::vector<std::string>& assets) {
  Json out = Json::array();
  for (const std::string& a : assets) out.push_back(a);
  return out;
}

// Writes two keys whether or not the line exists, so the shape of the object does not change with
// the year: "line_14" gives line_14 and line_14_assets, which are null and [] for an absent line.
void put_line(Json& part, const std::string& key, const std::optional<f::LineSum>& line) {
  part[key] = line ? Json(cents(line->amount)) : Json(nullptr);
  part[key + "_assets"] = line ? names(line->assets) : Json::array();
}

// Keeps the order of the rows given. A row that is not in law is still listed, with null for basis
// and deduction and its other fields filled, so r.line must point to a form line for that row too.
Json class_rows(std::span<const f::ClassRow> rows) {
  Json out = Json::array();
  for (const f::ClassRow& r : rows) {
    Json row = Json::object();
    row["line"] = std::string(r.line->line);
    row["class"] = std::string(r.line->label);
    row["in_law"] = r.in_law;
    row["basis"] = r.in_law ? Json(cents(r.basis)) : Json(nullptr);
    row["period"] = r.period;
    row["convention"] = r.convention;
    row["method"] = std::string(r.line->method);
    row["deduction"] = r.in_law ? Json(cents(r.deduction)) : Json(nullptr);
    row["assets"] = names(r.assets);
    out.push_back(row);
  }
  return out;
}

Json part_1(const f::Summary& s) {
  Json p = Json::object();
  p["line_1"] = amount(s.line_1);
  p["line_2"] = cents(s.line_2.amount);
  p["line_2_assets"] = names(s.line_2.assets);
  p["line_3"] = amount(s.line_3);
  p["line_4"] = amount(s.line_4);
  p["line_5"] = amount(s.line_5);
  Json items = Json::array();
  for (const f::Section179Item& i : s.line_6) {
    // Each inner pair begins with a string, which is what makes nlohmann::json build an object
    // from the braces and not an array of arrays.
    items.push_back(Json{{"asset_number", i.asset_number},
                         {"description", i.description},
                         {"cost", cents(i.cost)},
                         {"elected", cents(i.elected)}});
  }
  p["line_6"] = items;
  p["line_6_total"] = cents(s.line_6_total);
  p["line_7"] = cents(s.line_7);
  p["line_8"] = cents(s.line_8);
  p["line_9"] = amount(s.line_9);
  p["line_12"] = cents(s.line_12);
  p["above_limit"] = s.above_limit;
  return p;
}

Json part_5(const f::Summary& s) {
  Json p = Json::object();
  p["line_25"] = amount(s.line_25);
  Json cars = Json::array();
  for (const f::CarRow& c : s.line_26) {
    cars.push_back(Json{{"asset_number", c.asset_number},
                        {"description", c.description},
                        {"placed_in_service", deprun::vldeprec::slashed_date(c.acquisition_date)},
                        {"cost", cents(c.cost)},
                        {"basis", cents(c.basis)},
                        {"period", c.period},
                        {"method", c.method},
                        {"deduction", cents(c.deduction)},
                        {"special_allowance", cents(c.special_allowance)},
                        {"section179", cents(c.section179)}});
  }
  p["line_26"] = cars;
  p["line_28"] = cents(s.line_28);
  p["line_29"] = cents(s.line_29);
  return p;
}

}  // namespace

// The output type keeps keys in insertion order, so moving a statement here changes the printed
// text. as_of is passed through unread: the caller must already have put it in its printed form.
Json form4562_json(const f::Summary& s, const std::string& as_of) {
  Json out = Json::object();
  out["fiscal_year"] = s.law.fiscal_year;
  out["fiscal_year_end_month"] = s.law.year_end_month;
  out["tax_year"] = s.law.tax_year;
  out["as_of"] = as_of;
  out["book"] = f::kIrsBook;
  out["mid_quarter"] = s.mid_quarter_run;
  out["part_1"] = part_1(s);

  Json p2 = Json::object();
  put_line(p2, "line_14", s.line_14);
  put_line(p2, "line_16", s.line_16);
  out["part_2"] = p2;

  Json p3 = Json::object();
  put_line(p3, "line_17", s.line_17);
  p3["line_19"] = class_rows(s.line_19);
  p3["line_19_total"] = cents(s.line_19_total);
  p3["line_20"] = class_rows(s.line_20);
  p3["line_20_total"] = cents(s.line_20_total);
  out["part_3"] = p3;

  out["part_4"] = Json{{"line_21", cents(s.line_21)}, {"line_22", cents(s.line_22)}};
  out["part_5"] = part_5(s);

  Json unplaced = Json::array();
  for (const f::UnplacedRow& u : s.unplaced) {
    unplaced.push_back(Json{{"asset_number", u.asset_number},
                            {"description", u.description},
                            {"method", u.report_name},
                            {"life", u.life},
                            {"reason", u.reason},
                            {"ytd", cents(u.ytd)},
                            {"section179", cents(u.section179)}});
  }
  out["unplaced"] = unplaced;
  out["unplaced_ytd"] = cents(s.unplaced_ytd);
  Json not_computed = Json::array();
  for (const f::NotComputed& n : s.not_computed) {
    not_computed.push_back(Json{
        {"asset_number", n.asset_number}, {"description", n.description}, {"reason", n.reason}});
  }
  out["not_computed"] = not_computed;
  Json assets = Json::array();
  for (const f::AssetPlacement& a : s.assets) {
    assets.push_back(Json{{"asset_number", a.asset_number},
                          {"line", a.line},
                          {"in_year", a.in_year},
                          {"section_179_property", a.section_179_property},
                          {"ytd", cents(a.ytd)},
                          {"special_allowance", cents(a.allowance_in_ytd)},
                          {"section179", cents(a.section179)}});
  }
  out["assets"] = assets;
  // These totals are taken from s.report and not summed from the rows above, so a reader of the
  // JSON can hold the two against each other.
  out["expense_report"] = Json{{"current_ytd", cents(s.report.current_ytd)},
                               {"current_section179", cents(s.report.current_section179)},
                               {"special_allowance", cents(s.report.special_allowance)}};
  return out;
}

}  // namespace veldar::tools
