/*
 * Turns a table into register changes in two readings, with a fresh RowReader for each. The reader
 * hands rows to a callback; row 1 maps columns to fields, and each later row becomes a pair of
 * asset records, as stored and as the row would leave them. Cell faults gather in one shared list,
 * which decides whether the second reading happens and whether it may go on. Only the second
 * reading puts records into the RegisterEdit, and the commit comes last, so a throw on the way
 * leaves the operation uncommitted.
 */
#include "tools/register_import.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "common/register/rules.h"
#include "outputs/table_reader.h"
#include "tools/json_text.h"
#include "tools/register_json.h"
#include "tools/register_table.h"

namespace veldar::tools {

namespace {

using records::AssetRecords;
using records::FieldKind;

// A fault of one cell: the row, the column's heading and why.
struct CellFault {
  std::size_t row;
  // Not always a real heading: a row that is too long gives "cell N", and a table without rows
  // gives an empty name.
  std::string column;
  std::string reason;
};

// Where one column of the table leads. The entry's index is the index of the column's cells in
// every row.
struct ColumnField {
  // 0 for fields of the asset itself, such as asset_number; 1 is the book whose book_cost a leased
  // asset shows as lease_fee.
  int book = 0;
  // Empty for a column without a heading, whose cells are then never applied.
  std::string name;
  std::string heading;
  FieldKind kind = FieldKind::kText;
};

// How many changed assets a write holds before it goes out.
constexpr std::size_t kBatch = 4096;

// Strips spaces only, not tabs. The tail is erased first, so the index of the first character
// still holds for substr; text of spaces alone gives "".
std::string trimmed_text(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  s.erase(s.find_last_not_of(' ') + 1);
  return s.substr(first);
}

// A zero is a value and not empty; text made of spaces is empty.
bool is_empty(const outputs::Cell& c) {
  if (std::holds_alternative<std::monostate>(c)) return true;
  if (const auto* s = std::get_if<std::string>(&c)) return trimmed_text(*s).empty();
  return false;
}

// A whole or decimal number as a cell gives it: a number, or text that is
// one in full.
std::optional<double> number_of(const outputs::Cell& c) {
  if (const auto* d = std::get_if<double>(&c)) return *d;
  if (const auto* s = std::get_if<std::string>(&c)) {
    const std::string t = trimmed_text(*s);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The parse must end at the terminator, so "12,000" stops at the comma and is no number. The
    // finite test drops "inf", "nan" and values too large for a double, such as 1e999.
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

// A date as a cell gives it: a date, a serial day, or text as YYYY-MM-DD
// (the dump's), MM/DD/YYYY or, for a month, YYYY-MM and MM/YYYY.
std::optional<outputs::Date> date_of(const outputs::Cell& c, bool date_1904) {
  if (const auto* d = std::get_if<outputs::Date>(&c)) return *d;
  if (const auto* v = std::get_if<double>(&c)) {
    // A serial outside what the conversion takes becomes "no date", so the caller can name the row
    // and column instead of the exception ending the import.
    try {
      return outputs::date_of_serial(*v, date_1904);
    } catch (const outputs::TableError&) {
      return std::nullopt;
    }
  }
  const auto* s = std::get_if<std::string>(&c);
  if (!s) return std::nullopt;
  const std::string t = trimmed_text(*s);
  int a = 0, b = 0, y = 0;
  // Catches anything left after the last number: a count of exactly 3 (or 2 for a month) means the
  // text ended there. "1989-07-15x" fills it, gives 4, and matches no form.
  char rest = 0;
  // Only the shape is checked: "1987-02-30" comes back as a Date with day 30. Years are not
  // expanded either, so "7/3/89" gives the year 89, which the century window in apply then
  // refuses.
  if (std::sscanf(t.c_str(), "%4d-%2d-%2d%c", &y, &a, &b, &rest) == 3)
    return outputs::Date{y, a, b};
  if (std::sscanf(t.c_str(), "%2d/%2d/%4d%c", &a, &b, &y, &rest) == 3)
    return outputs::Date{y, a, b};
  if (std::sscanf(t.c_str(), "%4d-%2d%c", &y, &a, &rest) == 2) return outputs::Date{y, a, 1};
  if (std::sscanf(t.c_str(), "%2d/%4d%c", &a, &y, &rest) == 2) return outputs::Date{y, a, 1};
  return std::nullopt;
}

// Serves one reading of the table. read_headings must have returned true before read_row is
// called, since read_row uses the asset number column without asking whether it was found. Changes
// are made on copies only; putting them into the edit is left to import_table.
class RowReader {
 public:
  RowReader(RegisterEdit& edit, const ImportSettings& settings)
      : edit_(edit), settings_(settings), headings_(edit.company()) {}

  // Maps the headings to fields; false when a heading is refused.
  bool read_headings(std::vector<outputs::Cell>& cells, std::vector<CellFault>& faults) {
    // Holds refused headings too.
    std::map<std::string, std::size_t> seen;
    bool ok = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string heading =
          std::holds_alternative<std::string>(cells[i]) ? std::get<std::string>(cells[i]) : "";
      ColumnField column;
      column.heading = heading;
      // An unnamed column still takes a place in columns_, to keep the later columns in step with
      // their cells.
      if (heading.empty()) {
        columns_.push_back(column);
        continue;
      }
      const auto field = headings_.field(heading);
      if (!field) {
        faults.push_back({1, heading, "not a heading of the register's table"});
        ok = false;
      } else if (seen.contains(heading)) {
        faults.push_back({1, heading, "a second column with the same heading"});
        ok = false;
      } else {
        column.book = field->first;
        column.name = field->second;
        // No asset is known yet, so the lease fields are looked up as for a leased asset; for
        // other fields the lookup is as for an unleased one. Whether the asset at hand really has
        // the field is asked again in apply.
        const bool lease = column.name == "lease_fee" || column.name == "lease_term_months";
        column.kind = asset_field_place(column.name, column.book, lease)->def.kind;
        if (column.name == "asset_number") number_column_ = i;
        if (column.name == "property_type" && column.book == 0) type_column_ = i;
      }
      seen[heading] = i;
      columns_.push_back(column);
    }
    // Asked only when no heading was refused, because a misspelt asset_number would otherwise be
    // reported twice: as unknown and as missing.
    if (ok && !number_column_) {
      faults.push_back(
          {1, headings_.heading(0, "asset_number"), "the column of asset numbers is missing"});
      ok = false;
    }
    return ok;
  }

  // The two states of one asset. They compare equal when the row changes nothing; for a new asset
  // they differ at least in the asset number.
  struct Row {
    std::uint32_t record = 0;
    AssetRecords before;
    AssetRecords after;
  };

  // The asset a row gives, or nothing for an empty row or a refused one
  // (its faults added).
  std::optional<Row> read_row(std::size_t row_number, std::vector<outputs::Cell>& cells,
                              std::vector<CellFault>& faults) {
    // More cells than headings: the row's cells would stand under the wrong
    // headings (a comma in a text the CSV did not quote, most often).
    if (cells.size() > columns_.size()) {
      faults.push_back({row_number, "cell " + std::to_string(columns_.size() + 1),
                        "the row has " + std::to_string(cells.size()) +
                            " cells, more than the heading row's " +
                            std::to_string(columns_.size()) +
                            " (a comma inside a text that is not in quotes?)"});
      return std::nullopt;
    }
    // A short row is filled up with default cells, which go through apply like the rest. An empty
    // cell is not skipped there: it can clear a stored field. Only a column left out of the table
    // leaves its field alone.
    cells.resize(columns_.size());
    bool any = false;
    for (const outputs::Cell& c : cells) any = any || !is_empty(c);
    if (!any) return std::nullopt;
    // The list may already hold faults of earlier rows, so this row is judged by whether the list
    // grew.
    const std::size_t faults_before = faults.size();
    const auto fault = [&](const ColumnField& column, std::string reason) {
      faults.push_back({row_number, column.heading, std::move(reason)});
    };

    const ColumnField& number_column = columns_[*number_column_];
    const std::optional<double> number = number_of(cells[*number_column_]);
    // The range is tested before the casts to long below. "00105", "105" and 105.0 all name asset
    // 105, while 105.5 and 100000 are refused.
    if (!number || *number != std::floor(*number) || *number < 0 || *number > 99999) {
      fault(number_column, "an asset number of up to five digits is needed");
      return std::nullopt;
    }
    Row row;
    try {
      row.record = edit_.record_of(static_cast<long>(*number));
    } catch (const RegisterError& e) {
      fault(number_column, e.what());
      return std::nullopt;
    }
    if (seen_.size() < row.record + 1) seen_.resize(row.record + 1, false);
    // Besides catching a repeated row, this ensures that no row is compared with a record an
    // earlier row of the same reading has put.
    if (seen_[row.record]) {
      fault(number_column,
            "a second row for asset " + five_digit_number(static_cast<long>(*number)));
      return std::nullopt;
    }
    // Marked before the other cells are checked, so a second row is refused even when the first
    // had faults.
    seen_[row.record] = true;

    row.before = edit_.asset(row.record);
    row.after = row.before;
    // A blank stored number means the asset is not on the register. The new record then starts
    // from blank() and not from the stored bytes, while `before` keeps what was read.
    if (row.before.first.asset_number().find_first_not_of(' ') == std::string::npos) {
      row.after = AssetRecords::blank();
      row.after.first.set_asset_number(five_digit_number(static_cast<long>(*number)));
    }
    // The property type first: it says whether the asset is leased, and so
    // which fields it has.
    if (type_column_) apply(row.after, columns_[*type_column_], cells[*type_column_], fault);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i == number_column_ || i == type_column_ || columns_[i].name.empty()) continue;
      apply(row.after, columns_[i], cells[i], fault);
    }
    // Tested after all cells, so one bad row reports each of its bad cells at once.
    if (faults.size() > faults_before) return std::nullopt;
    return row;
  }

  // The heading under which a rule's finding appears in the table. A leased asset's cost in book 1
  // is found under lease_fee, so a finding on it must name that column.
  const std::string& heading_of(int book, const std::string& field, bool leased) const {
    if (leased && book == 1 && field == "book_cost") return headings_.heading(0, "lease_fee");
    return headings_.heading(book, field);
  }

 private:
  // Brings one cell into the asset. The cell is compared with what the dump would show for the
  // field, and an equal one returns before anything is written, so the stored bytes are not
  // encoded anew. A differing one is checked against the field's kind and then put; each failure
  // becomes a fault of this column.
  template <typename Fault>
  void apply(AssetRecords& asset, const ColumnField& column, const outputs::Cell& cell,
             const Fault& fault) {
    const auto place = asset_field_place(column.name, column.book, asset.first.leased());
    if (!place) {
      // The table has columns for both leased and other assets, so an empty cell under a field
      // this asset lacks is normal and only a filled one is refused.
      if (!is_empty(cell)) {
        fault(column, asset.first.leased()
                          ? "a leased asset has its lease_fee and lease_term_months instead"
                          : "only a leased asset (property_type \"L\") has it");
      }
      return;
    }
    // The value the dump gives for the field as it stands.
    const outputs::Cell current =
        table_cell(asset_field_value(asset, *place, column.book), settings_.years);
    const auto put = [&](const Json& value) {
      try {
        put_asset_field(asset, *place, value, "");
      } catch (const RegisterError& e) {
        std::string why = e.what();
        // Cuts the message down to the reason after "field ...: ", as the fault already names the
        // column. Without "field " the second search starts at npos, finds nothing, and the whole
        // message is kept.
        const auto colon = why.find(": ", why.find("field "));
        fault(column, colon == std::string::npos ? why : why.substr(colon + 2));
      }
    };
    switch (column.kind) {
      case FieldKind::kText:
      case FieldKind::kNumber: {
        std::string text;
        if (const auto* s = std::get_if<std::string>(&cell)) text = *s;
        if (const auto* d = std::get_if<double>(&cell)) text = outputs::number_text(*d);
        if (std::holds_alternative<outputs::Date>(cell)) {
          fault(column, "a date where a text is asked for");
          return;
        }
        const std::string* was = std::get_if<std::string>(&current);
        std::string stripped = text;
        // Trailing spaces are no change: "LAND  " equals a dumped "LAND". Leading ones are. For
        // text of spaces alone, npos + 1 is 0 and everything is erased.
        stripped.erase(stripped.find_last_not_of(' ') + 1);
        if (stripped == (was ? *was : std::string())) return;
        const std::optional<std::string> bytes = cp437_text(text);
        if (!bytes) {
          fault(column, "'" + text + "' holds a character the PC's character set lacks");
          return;
        }
        // Measured after conversion, because the width counts bytes of the record and one accented
        // letter takes two bytes in UTF-8 but one in the PC's set.
        if (bytes->size() > place->def.width) {
          fault(column, "'" + text + "' is longer than the field's " +
                            std::to_string(place->def.width) + " characters");
          return;
        }
        const records::Bytes rec = place->in_second ? records::Bytes(asset.second.bytes())
                                                    : records::Bytes(asset.first.bytes());
        records::set_text(rec, place->def.offset, place->def.width, *bytes);
        return;
      }
      case FieldKind::kSingle:
      case FieldKind::kDouble:
      case FieldKind::kInteger: {
        if (is_empty(cell)) {
          // The dump shows the field as empty already, so its bytes stay; any other value is
          // cleared to zero below.
          if (std::holds_alternative<std::monostate>(current)) return;
          put(0);
          return;
        }
        const std::optional<double> v = number_of(cell);
        if (!v) {
          fault(column, "not a number");
          return;
        }
        // Exact comparison is meant: only the very number the dump gives counts as unchanged.
        if (const auto* was = std::get_if<double>(&current); was && *was == *v) return;
        if (column.kind == FieldKind::kInteger) {
          if (*v != std::floor(*v)) {
            fault(column, outputs::number_text(*v) + " is not a whole number");
            return;
          }
          put(static_cast<long>(*v));
        } else {
          put(*v);
        }
        return;
      }
      case FieldKind::kDate:
      case FieldKind::kMonth: {
        if (is_empty(cell)) {
          if (std::holds_alternative<std::monostate>(current)) return;
          put(0);
          return;
        }
        std::optional<outputs::Date> d = date_of(cell, settings_.date_1904);
        if (!d) {
          fault(column,
                std::string("not a ") + (column.kind == FieldKind::kDate ? "date" : "month"));
          return;
        }
        // Done before the comparison, so any day within the stored month counts as unchanged.
        if (column.kind == FieldKind::kMonth) d->day = 1;
        if (const auto* was = std::get_if<outputs::Date>(&current); was && *was == *d) return;
        // Must precede the cut to two digits: under a window of 1950-2049, 2077 would be stored as
        // 77 and read back as 1977.
        if (!settings_.years.covers(d->year)) {
          fault(column, "the year " + std::to_string(d->year) +
                            " lies outside the century window " +
                            std::to_string(settings_.years.first_year()) + "-" +
                            std::to_string(settings_.years.last_year()));
          return;
        }
        const long yy = records::CenturyWindow::two_digit_year(d->year);
        if (column.kind == FieldKind::kMonth) {
          // Month then year: July 1989 is 7 * 100 + 89 = 789.
          put(d->month * 100L + yy);
        } else {
          // Month, day, year: 3 July 1989 is (7 * 100 + 3) * 100 + 89 = 70389.
          put((d->month * 100L + d->day) * 100L + yy);
        }
        return;
      }
    }
  }

  RegisterEdit& edit_;
  // Held by reference, like the edit, so both must outlive the reader.
  const ImportSettings& settings_;
  RegisterHeadings headings_;
  std::vector<ColumnField> columns_;
  std::optional<std::size_t> number_column_;
  std::optional<std::size_t> type_column_;
  // One flag per record number, grown as higher records turn up. It belongs to this reader, so the
  // second reading starts with none seen.
  std::vector<bool> seen_;
};

}  // namespace

ImportSummary import_table(RegisterEdit& edit, const TableReader& read,
                           const ImportSettings& settings, std::ostream& out, std::ostream& err) {
  ImportSummary summary;
  std::vector<CellFault> faults;
  // Prints the gathered faults, adds them to the count and empties the list. `refused` therefore
  // counts faults, not rows, and the second reading starts with a clean list.
  const auto report = [&] {
    for (const CellFault& f : faults) {
      err << "veldar: refused: row " << f.row << ", column \"" << f.column << "\": " << f.reason
          << "\n";
    }
    summary.refused += faults.size();
    faults.clear();
  };

  // First reading: every row checked, nothing kept but the faults.
  {
    RowReader rows(edit, settings);
    bool headings_ok = false;
    read([&](std::size_t row_number, std::vector<outputs::Cell>& cells) {
      if (row_number == 1) {
        headings_ok = rows.read_headings(cells, faults);
        // Refused headings stop the reading, since no cell could be matched to a field.
        return headings_ok;
      }
      const auto row = rows.read_row(row_number, cells, faults);
      // Empty and refused rows both come back as nothing, and the reading goes on, so that later
      // refusals are listed too.
      if (!row) return true;
      if (row->after == row->before) {
        ++summary.unchanged;
        return true;
      }
      const bool added =
          row->before.first.asset_number().find_first_not_of(' ') == std::string::npos;
      // Counted before the rules are asked, so a row they refuse is in this count as well as in
      // `refused`.
      ++(added ? summary.added : summary.changed);
      const register_rules::Findings found = findings_of_change(
          register_rules::check_asset(row->before, edit.company(), settings.years),
          register_rules::check_asset(row->after, edit.company(), settings.years));
      for (const register_rules::Finding& f : found) {
        const std::string& column = rows.heading_of(f.book, f.field, row->after.first.leased());
        if (f.severity == register_rules::Severity::kRefused) {
          faults.push_back({row_number, column, "\"" + f.value + "\": " + f.rule});
        } else {
          // Warnings go out at once and only in this reading; refusals wait for report(), so they
          // follow the warnings in `err`.
          err << "veldar: warning: row " << row_number << ", column \"" << column << "\": \""
              << f.value << "\": " << f.rule << "\n";
        }
      }
      if (settings.dry_run) {
        if (added) out << "added asset " << row->after.first.asset_number() << "\n";
        write_changes(out, "asset " + row->after.first.asset_number(), row->before, row->after);
      }
      return true;
    });
    // read_headings adds a fault whenever it returns false, so an empty list here means the reader
    // handed over no row at all.
    if (!headings_ok && faults.empty()) {
      faults.push_back({1, "", "the table has no heading row"});
    }
    report();
  }
  if (summary.refused > 0 || settings.dry_run) return summary;

  // Second reading: the changed assets written, a batch at a time.
  RowReader rows(edit, settings);
  std::size_t pending = 0;
  read([&](std::size_t row_number, std::vector<outputs::Cell>& cells) {
    if (row_number == 1) return rows.read_headings(cells, faults);
    const auto row = rows.read_row(row_number, cells, faults);
    // Tested before the row itself, because nothing returned may also mean an empty row. Unlike
    // the first reading, this one stops at the first fault.
    if (!faults.empty()) return false;
    if (!row || row->after == row->before) return true;
    // Asked again: a table changed since the first reading is not written
    // past the first row the rules refuse.
    for (const register_rules::Finding& f : findings_of_change(
             register_rules::check_asset(row->before, edit.company(), settings.years),
             register_rules::check_asset(row->after, edit.company(), settings.years))) {
      if (f.severity != register_rules::Severity::kRefused) continue;
      faults.push_back({row_number, rows.heading_of(f.book, f.field, row->after.first.leased()),
                        "\"" + f.value + "\": " + f.rule});
    }
    if (!faults.empty()) return false;
    if (row->before.first.asset_number().find_first_not_of(' ') == std::string::npos) {
      out << "added asset " << row->after.first.asset_number() << "\n";
    }
    write_changes(out, "asset " + row->after.first.asset_number(), row->before, row->after);
    edit.put_asset(row->record, row->after);
    // Counts changed assets only. A last batch short of kBatch is not flushed here and is left to
    // the commit.
    if (++pending == kBatch) {
      edit.flush();
      pending = 0;
    }
    return true;
  });
  if (!faults.empty()) {
    // The table changed between the readings: the operation stays open in
    // the journal, and the next opening takes back what went out.
    report();
    throw RegisterError(
        "the table read differently the second time (changed since it was checked?); what was "
        "written of it is taken back when the register is next opened");
  }
  // Reached also when no asset changed; the summary returned is the first reading's.
  edit.commit();
  return summary;
}

}  // namespace veldar::tools
