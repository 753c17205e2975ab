// The workbook side of the render module: a table written with libxlsxwriter.
#include <xlsxwriter.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "outputs/render/render.h"

namespace veldar::outputs::render {

namespace {

// workbook_close both writes out the file and frees the workbook, so this deleter is what releases
// it when an exception leaves write_workbook early. The result is dropped here because the first
// failure is already on its way up.
struct WorkbookCloser {
  void operator()(lxw_workbook* w) const {
    if (w != nullptr) workbook_close(w);
  }
};

// Sheet names may not hold []:*?/\ and are at most 31 characters.
std::string sheet_name(std::string name) {
  // One underscore stands in for one character, so the length stays the same: "A/B" becomes "A_B".
  for (char& c : name) {
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
  }
  // The cut comes last: a name of 40 characters keeps its first 31, a shorter one passes whole.
  if (name.empty()) name = "Sheet1";
  return name.substr(0, 31);
}

}  // namespace

namespace {

// Carries a reason from write_workbook up to write_xlsx, which turns it into the `error` text; it
// must not leave the module.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void write_workbook(const Table& table, const std::string& file) {
  const auto fail = [](const std::string& why) { throw Refused(why); };
  lxw_workbook* workbook = workbook_new(file.c_str());
  if (workbook == nullptr) fail("cannot create it");
  // Ownership starts here, so a later fail() still closes the workbook while unwinding.
  std::unique_ptr<lxw_workbook, WorkbookCloser> owner(workbook);

  lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheet_name(table.name).c_str());
  if (sheet == nullptr) fail("cannot add the sheet");
  lxw_format* heading = workbook_add_format(workbook);
  format_set_bold(heading);
  lxw_format* amount = workbook_add_format(workbook);
  format_set_num_format(amount, "#,##0.00");
  lxw_format* count = workbook_add_format(workbook);
  format_set_num_format(count, "0");
  lxw_format* date = workbook_add_format(workbook);
  format_set_num_format(date, "mm/dd/yyyy");
  lxw_format* month = workbook_add_format(workbook);
  format_set_num_format(month, "mm/yyyy");

  // Text columns get nullptr, the library's default format. The switch has no default label, so a
  // compiler can warn when a new kind is not handled.
  const auto format_of = [&](ColumnKind kind) -> lxw_format* {
    switch (kind) {
      case ColumnKind::kAmount:
        return amount;
      case ColumnKind::kCount:
        return count;
      case ColumnKind::kDate:
        return date;
      case ColumnKind::kMonth:
        return month;
      case ColumnKind::kText:
        break;
    }
    return nullptr;
  };

  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.columns[c].heading.c_str(),
                           heading);
    const double width = table.columns[c].kind == ColumnKind::kText ? 16 : 12;
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                         nullptr);
  }
  worksheet_freeze_panes(sheet, 1, 1);

  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // Sheet row 0 holds the headings, so table row 0 goes to sheet row 1.
    const auto row = static_cast<lxw_row_t>(r + 1);
    const auto& cells = table.rows[r];
    // Bounded by both lengths: a short row leaves its last cells blank, and cells beyond the last
    // column are ignored.
    for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      lxw_format* format = format_of(table.columns[c].kind);
      // An empty cell matches none of the branches, so nothing is written and this value stands.
      lxw_error error = LXW_NO_ERROR;
      if (const auto* s = std::get_if<std::string>(&cells[c])) {
        error = worksheet_write_string(sheet, row, col, s->c_str(), nullptr);
      } else if (const auto* n = std::get_if<double>(&cells[c])) {
        error = worksheet_write_number(sheet, row, col, *n, format);
      } else if (const auto* d = std::get_if<Date>(&cells[c])) {
        lxw_datetime when{d->year, d->month, d->day, 0, 0, 0};
        error = worksheet_write_datetime(sheet, row, col, &when, format);
      }
      if (error != LXW_NO_ERROR) fail(lxw_strerror(error));
    }
  }
  // Closing frees the workbook even when it fails, so the owner must let go first or it would be
  // closed twice. The file is put together during the close, which is why its result decides
  // success.
  lxw_workbook* closing = owner.release();
  const lxw_error closed = workbook_close(closing);
  if (closed != LXW_NO_ERROR) fail(lxw_strerror(closed));
}

}  // namespace

bool write_xlsx(const Table& table, const std::string& path, std::string& error) {
  try {
    write_workbook(table, path);
    return true;
  } catch (const Refused& e) {
    error = e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  return false;
}

}  // namespace veldar::outputs::render
