/*
 * Turns asset records into a typed table, one row an asset. RegisterHeadings pairs each book and
 * field name with a heading and can look the pair up again from the heading. RegisterColumns uses
 * those headings to lay out columns for owned and leased assets, then fills rows by field position
 * instead of by name. A kind's columns must be added before a row of that kind is made, so
 * register_table goes through the assets twice: first for the columns, then for the rows.
 */
#include "tools/register_table.h"

#include <map>
#include <set>
#include <stdexcept>

#include "common/platform/cp437.h"
#include "tools/command_support.h"
#include "tools/register_fields.h"

namespace veldar::tools {

namespace {

using records::FieldKind;

// The switch has no default, so a compiler can warn when a new kind is not listed. A kNumber field
// gets a text column, although value_cell gives a double when its value is numeric.
outputs::ColumnKind column_kind(FieldKind kind) {
  switch (kind) {
    case FieldKind::kSingle:
    case FieldKind::kDouble:
      return outputs::ColumnKind::kAmount;
    case FieldKind::kInteger:
      return outputs::ColumnKind::kCount;
    case FieldKind::kDate:
      return outputs::ColumnKind::kDate;
    case FieldKind::kMonth:
      return outputs::ColumnKind::kMonth;
    case FieldKind::kText:
    case FieldKind::kNumber:
      break;
  }
  return outputs::ColumnKind::kText;
}

// The captions the company gives its own fields, by field name.
std::map<std::string, std::string> captions(const records::CompanyRecord& c) {
  std::map<std::string, std::string> out = {
      {"custom_text_1", c.caption_custom_text_1()},
      {"custom_text_2", c.caption_custom_text_2()},
      {"custom_text_3", c.caption_custom_text_3()},
      {"custom_text_4", c.caption_custom_text_4()},
      {"custom_text_5", c.caption_custom_text_5()},
      {"custom_text_6", c.caption_custom_text_6()},
      {"custom_date", c.caption_custom_date()},
      {"optional_field_1", c.caption_optional_field_1()},
      {"optional_field_2", c.caption_optional_field_2()},
      {"optional_field_3", c.caption_optional_field_3()},
      {"optional_field_4", c.caption_optional_field_4()},
  };
  // A caption of blanks only ends up empty here, which RegisterHeadings takes as no caption and
  // falls back to the field's name.
  for (auto& [field, caption] : out) caption = platform::cp437_to_utf8(trimmed(caption));
  return out;
}

// The cell of a field that is not a text, from its value as the dump shows it.
outputs::Cell value_cell(FieldKind kind, const Json& value, const records::CenturyWindow& years) {
  switch (kind) {
    case FieldKind::kDate: {
      if (!value.is_number()) return std::monostate{};
      // The date is packed in decimal as month, day, two-digit year: 10525 splits into month 1,
      // day 5 and year 25, and the century window supplies the full year. Zero, a negative or a
      // value that is no number gives an empty cell.
      const long mmddyy = value.get<long>();
      if (mmddyy <= 0) return std::monostate{};
      return outputs::Date{years.full_year(static_cast<int>(mmddyy % 100)),
                           static_cast<int>(mmddyy / 10000), static_cast<int>(mmddyy / 100 % 100)};
    }
    case FieldKind::kMonth: {
      if (!value.is_number()) return std::monostate{};
      // Month and two-digit year: 705 is month 7 of year 05, shown as the first of that month.
      // 1399 (month 13) and 45 (month 0) give an empty cell.
      const long mmyy = value.get<long>();
      const int month = static_cast<int>(mmyy / 100);
      if (mmyy <= 0 || month < 1 || month > 12) return std::monostate{};
      return outputs::Date{years.full_year(static_cast<int>(mmyy % 100)), month, 1};
    }
    default:
      if (value.is_number()) return value.get<double>();
      if (value.is_string()) return value.get<std::string>();
      return std::monostate{};
  }
}

// A text's cell: its bytes without the trailing blanks, from code page 437.
outputs::Cell text_cell(std::string_view text) {
  // For a text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the cell
  // is an empty string.
  return platform::cp437_to_utf8(text.substr(0, text.find_last_not_of(' ') + 1));
}

outputs::Cell cell_of(const AssetFieldValue& f, const records::CenturyWindow& years) {
  if (f.kind == FieldKind::kText) return text_cell(f.text);
  return value_cell(f.kind, f.value, years);
}

}  // namespace

// Expects a book from 1 to 5: any number but 1 to 4 reads the name of book 5. A blank name falls
// back to the number, as in "BOOK 4".
std::string book_title(const records::CompanyRecord& company, int book) {
  switch (book) {
    case 1:
      return "IRS";
    case 2:
      return "INTERNAL";
    case 3:
      return "STATE";
    default: {
      const std::string name = trimmed(book == 4 ? company.book_4_name() : company.book_5_name());
      return name.empty() ? "BOOK " + std::to_string(book) : platform::cp437_to_utf8(name);
    }
  }
}

RegisterHeadings::RegisterHeadings(const records::CompanyRecord& company) {
  const auto caption = captions(company);
  std::set<std::string> used;
  // Company captions apply only to book 0; the fields of other books carry the book's title in
  // front. When a heading is taken already, the later field gets its name added: with
  // custom_text_1 and custom_text_2 both captioned "Color", the second becomes "Color
  // (custom_text_2)". Without this, field_of_ would lose the first of the two.
  const auto add = [&](int book, const std::string& name) {
    std::string heading = name;
    if (book != 0) {
      heading = book_title(company, book) + " " + name;
    } else if (const auto c = caption.find(name); c != caption.end() && !c->second.empty()) {
      heading = c->second;
    }
    if (used.contains(heading)) heading += " (" + name + ")";
    used.insert(heading);
    heading_of_[{book, name}] = heading;
    field_of_[heading] = {book, name};
  };
  // Every field an asset may have, in the dump's order: an owned asset's,
  // then the lease fee and term that a leased one has instead.
  for (const AssetFieldValue& f : asset_field_values(records::AssetRecords::blank())) {
    add(f.book, f.name);
  }
  // Coming last, these two take the suffix in a clash: a custom field captioned "lease_fee" turns
  // the real one into "lease_fee (lease_fee)".
  add(0, "lease_term_months");
  add(0, "lease_fee");
}

// A pair that the constructor did not add raises std::out_of_range.
const std::string& RegisterHeadings::heading(int book, const std::string& name) const {
  return heading_of_.at({book, name});
}

// The heading must match exactly, including case and any suffix added for a clash; otherwise the
// result is empty.
std::optional<std::pair<int, std::string>> RegisterHeadings::field(
    const std::string& heading) const {
  const auto it = field_of_.find(heading);
  if (it == field_of_.end()) return std::nullopt;
  return it->second;
}

outputs::ColumnKind table_column_kind(records::FieldKind kind) { return column_kind(kind); }

outputs::Cell table_cell(const AssetFieldValue& field, const records::CenturyWindow& years) {
  return cell_of(field, years);
}

RegisterColumns::RegisterColumns(const records::CompanyRecord& company) : company_(company) {}

// Builds the list that leads from a field's position, in asset_field_values' order, to its table
// column. A second call for the same kind does nothing. Fields that both kinds have share one
// column, and those only the later kind has go to the right of the columns already there.
void RegisterColumns::add_kind(bool leased) {
  std::vector<std::size_t>& columns = column_of_field_[leased ? 1 : 0];
  if (!columns.empty()) return;
  records::AssetRecords of_kind = records::AssetRecords::blank();
  if (leased) of_kind.first.set_property_type("L");
  const RegisterHeadings headings(company_);
  for (const AssetFieldValue& f : asset_field_values(of_kind)) {
    if (f.book != 0 && !company_.book_kept(static_cast<records::BookNumber>(f.book))) {
      // A book the company does not keep still takes an entry, because row() matches this list to
      // the asset's fields by index; leaving it out would shift every later field into a wrong
      // column.
      columns.push_back(kNoColumn);
      continue;
    }
    const auto key = std::make_pair(f.book, f.name);
    auto it = column_of_.find(key);
    if (it == column_of_.end()) {
      columns_.push_back(outputs::Column{headings.heading(f.book, f.name), column_kind(f.kind)});
      it = column_of_.emplace(key, columns_.size() - 1).first;
    }
    columns.push_back(it->second);
  }
}

std::vector<outputs::Cell> RegisterColumns::row(const records::AssetRecords& asset,
                                                const records::CenturyWindow& years) const {
  std::vector<outputs::Cell> cells;
  row(asset, years, cells);
  return cells;
}

// The cells straight from the records (asset_field_values' fields, in its
// order): a table of the whole register needs no field's name.
void RegisterColumns::row(const records::AssetRecords& asset, const records::CenturyWindow& years,
                          std::vector<outputs::Cell>& cells) const {
  const bool leased = asset.first.leased();
  const std::vector<std::size_t>& columns = column_of_field_[leased ? 1 : 0];
  const std::vector<detail::AssetField>& fields = detail::asset_fields(leased);
  // The list is empty until add_kind has run for this kind, so the sizes differ and the call fails
  // instead of reading past its end.
  if (columns.size() != fields.size()) {
    throw std::logic_error("RegisterColumns::row: the asset's kind has no columns yet");
  }
  // Clears what a reused vector held and leaves empty the columns that only the other kind fills.
  // The width is the column count at this moment, so a row made before a later add_kind could be
  // shorter than the table.
  cells.assign(columns_.size(), std::monostate{});
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (columns[i] == kNoColumn) continue;
    // An asset spans two records; in_second tells which one holds the field, and def.offset counts
    // from the start of that record.
    const std::span<const std::uint8_t> rec = detail::part(asset, fields[i].place.in_second);
    const records::FieldDef& def = fields[i].place.def;
    if (def.kind == FieldKind::kText) {
      cells[columns[i]] = text_cell(
          std::string_view(reinterpret_cast<const char*>(rec.data()) + def.offset, def.width));
    } else {
      cells[columns[i]] = value_cell(def.kind, detail::get_field(rec, def), years);
    }
  }
}

outputs::Table register_table(const Register& reg, const records::CenturyWindow& years) {
  outputs::Table table;
  table.name = "Register";
  RegisterColumns columns(reg.company);
  // All kinds are added before any row, so every row has the full width. The first asset's kind
  // decides which columns come first.
  for (const auto& [record_number, asset] : reg.assets) columns.add_kind(asset.first.leased());
  table.columns = columns.columns();
  for (const auto& [record_number, asset] : reg.assets) {
    table.rows.push_back(columns.row(asset, years));
  }
  return table;
}

}  // namespace veldar::tools
