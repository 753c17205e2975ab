#include "deprun/vldeprec/report_line.h"

#include "common/methods/catalogue.h"
#include "common/records/fields.h"
#include "common/ui/picture_mask.h"

namespace veldar::deprun::vldeprec {

namespace {

char first(const std::string& s) { return s.empty() ? ' ' : s[0]; }

bool one_char_marker(const std::string& name) {
  return name == "TxPrf" || name == "Luxry" || name == "mACRS";
}

}  // namespace

ReportLine make_report_line(const records::AssetRecords& asset, int book,
                            const compute::ComputationResult& r, bool current_year) {
  const auto b = asset.book(static_cast<records::BookNumber>(book));
  const auto block = b.block();
  ReportLine line;
  line.asset_number = asset.first.asset_number();
  line.class_code = asset.first.class_code();
  line.description = asset.first.description();
  line.acquisition_date = asset.first.acquisition_date();
  line.report_name = methods::report_name(first(block.method_code()), block.db_percent(),
                                          first(block.listed_or_bonus()));
  line.switch_marker = std::string(r.switch_marker, 2);
  line.life_years = block.life_years_text();
  line.life_months = b.life_months() == 0 ? std::string("00") : b.life_months_text();
  line.listed_or_bonus = block.listed_or_bonus();
  line.sec179_or_salvage = block.sec179_or_salvage();
  line.basis_marker = r.basis_marker;
  line.last_dep_date = block.last_dep_date();
  line.disposal_marker = r.disposal_marker;
  line.end_of_recovery_marker = r.end_of_recovery_marker;
  line.under_depreciation_marker = r.under_depreciation_marker;
  AssetAmounts& a = line.amounts;
  a.cost = b.book_cost();
  a.section179 = r.section179;
  a.basis = r.basis;
  a.prior = r.total - r.ytd;
  a.run = r.run;
  a.ytd = r.ytd;
  a.total = r.total;
  a.current_year = current_year;
  a.disposed = r.disposal_marker == '*';
  a.under_depreciated = r.under_depreciation_marker == '*';
  a.adjustment = r.adjustment_totals;
  return line;
}

std::string category_field(const records::AssetRecords& asset, int selection_method) {
  switch (selection_method) {
    case 1:
      return asset.first.class_code();
    case 2:
      return asset.first.location_code();
    case 3:
      return asset.first.custom_text_1();
    case 5:
      return asset.first.custom_text_2();
    default:
      return "";
  }
}

std::string printer_asset_line(const ReportLine& l, const AmountMasks& m) {
  using ui::format_number;
  const AssetAmounts& a = l.amounts;
  // The line is put together in place: blanks, each item at its column.
  std::string line(120, ' ');
  auto put = [&line](int column, std::string_view text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
  };
  put(1, std::string_view(l.asset_number).substr(0, 5));
  put(6, std::string_view(&l.disposal_marker, 1));
  put(7, std::string_view(l.description).substr(0, 9));
  put(17, slashed_date(l.acquisition_date));
  put(26, format_number(m.printer_amount, a.cost));
  put(39, l.report_name);
  if (l.switch_marker != "  ") {
    if (l.report_name.size() < 5) {
      put(43, l.switch_marker);
    } else {
      put(44, one_char_marker(l.report_name) ? std::string_view("*") : l.switch_marker);
    }
  }
  put(45, l.life_years);
  put(48, l.life_months);
  put(51, l.listed_or_bonus);
  put(53, format_number(m.salvage, l.sec179_or_salvage));
  put(63, format_number(m.printer_amount, a.basis));
  put(75, std::string_view(&l.basis_marker, 1));
  put(76, slashed_month(l.last_dep_date));
  put(82, format_number(m.printer_amount, a.prior));
  put(95, format_number(m.printer_amount, a.run));
  put(108, format_number(m.printer_amount, a.ytd));
  if (l.under_depreciation_marker == '*') put(120, "*");
  put(121, format_number(m.printer_total, a.total));
  return line;
}

std::string screen_asset_line(const ReportLine& l, const AmountMasks& m) {
  using ui::format_number;
  const AssetAmounts& a = l.amounts;
  std::string name = l.report_name;
  if (name.size() < 5) name += " ";
  std::string s;
  s += fitted(l.asset_number, 5) + " " + fitted(l.class_code, 1) + " " + fitted(l.description, 8) +
       " " + six_digit_date(l.acquisition_date) + " ";
  s += format_number(m.screen_basis, a.basis);
  s += " " + name + " ";
  s += l.life_years + " " + l.life_months + " ";
  s += format_number(m.screen_amount, a.run);
  s += "    ";
  s += format_number(m.screen_amount, a.ytd);
  s += std::string(1, l.end_of_recovery_marker) + "   ";
  s += format_number(m.screen_amount, a.total);
  return s;
}

}  // namespace veldar::deprun::vldeprec
