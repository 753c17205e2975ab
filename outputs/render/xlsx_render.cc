// The workbook side of the render module: a table written with libxlsxwriter,
// whole (write_xlsx) or row by row in constant memory (the XlsxRows
// functions). Both make the same sheet: bold headings in a frozen first row
// and column, column widths by kind, a number format per kind of column.
#include <xlsxwriter.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "outputs/render/render.h"

namespace veldar::outputs {

// What a row-by-row workbook holds between the calls of the program.
struct XlsxRows;

namespace render {

namespace {

// Carries a reason from write_workbook up to write_xlsx, which turns it into the `error` text; it
// must not leave the module.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& why) { throw Refused(why); }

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

// One sheet of a workbook: its formats, its heading row (written at once)
// and each row of cells after it.
class Sheet {
 public:
  Sheet(lxw_workbook* workbook, const std::string& name, std::vector<Column> columns)
      : columns_(std::move(columns)) {
    sheet_ = workbook_add_worksheet(workbook, sheet_name(name).c_str());
    if (sheet_ == nullptr) fail("cannot add the sheet");
    heading_ = workbook_add_format(workbook);
    format_set_bold(heading_);
    amount_ = number_format(workbook, "#,##0.00");
    count_ = number_format(workbook, "0");
    date_ = number_format(workbook, "mm/dd/yyyy");
    month_ = number_format(workbook, "mm/yyyy");
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      check(worksheet_write_string(sheet_, 0, col, columns_[c].heading.c_str(), heading_));
      const double width = columns_[c].kind == ColumnKind::kText ? 16 : 12;
      worksheet_set_column(sheet_, col, col, width, nullptr);
    }
    worksheet_freeze_panes(sheet_, 1, 1);
  }

  // `row` counts from 1, below the headings.
  void write(lxw_row_t row, const std::vector<Cell>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < columns_.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      lxw_format* format = format_of(columns_[c].kind);
      if (const auto* s = std::get_if<std::string>(&cells[c])) {
        check(worksheet_write_string(sheet_, row, col, s->c_str(), nullptr));
      } else if (const auto* n = std::get_if<double>(&cells[c])) {
        check(worksheet_write_number(sheet_, row, col, *n, format));
      } else if (const auto* d = std::get_if<Date>(&cells[c])) {
        lxw_datetime when{d->year, d->month, d->day, 0, 0, 0};
        check(worksheet_write_datetime(sheet_, row, col, &when, format));
      }
    }
  }

 private:
  static lxw_format* number_format(lxw_workbook* workbook, const char* text) {
    lxw_format* f = workbook_add_format(workbook);
    format_set_num_format(f, text);
    return f;
  }
  static void check(lxw_error error) {
    if (error != LXW_NO_ERROR) fail(lxw_strerror(error));
  }
  lxw_format* format_of(ColumnKind kind) const {
    switch (kind) {
      case ColumnKind::kAmount:
        return amount_;
      case ColumnKind::kCount:
        return count_;
      case ColumnKind::kDate:
        return date_;
      case ColumnKind::kMonth:
        return month_;
      case ColumnKind::kText:
        break;
    }
    return nullptr;
  }

  std::vector<Column> columns_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* heading_ = nullptr;
  lxw_format* amount_ = nullptr;
  lxw_format* count_ = nullptr;
  lxw_format* date_ = nullptr;
  lxw_format* month_ = nullptr;
};

void close_workbook(std::unique_ptr<lxw_workbook, WorkbookCloser>& owner) {
  const lxw_error closed = workbook_close(owner.release());
  if (closed != LXW_NO_ERROR) fail(lxw_strerror(closed));
}

void write_workbook(const Table& table, const std::string& file) {
  lxw_workbook* workbook = workbook_new(file.c_str());
  if (workbook == nullptr) fail("cannot create it");
  std::unique_ptr<lxw_workbook, WorkbookCloser> owner(workbook);
  Sheet sheet(workbook, table.name, table.columns);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    sheet.write(static_cast<lxw_row_t>(r + 1), table.rows[r]);
  }
  close_workbook(owner);
}

// Frees a workbook without writing it.
struct WorkbookDropper {
  void operator()(lxw_workbook* w) const {
    if (w != nullptr) lxw_workbook_free(w);
  }
};

template <typename F>
bool reported(std::string& error, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  return false;
}

}  // namespace

bool write_xlsx(const Table& table, const std::string& path, std::string& error) {
  return reported(error, [&] { write_workbook(table, path); });
}

}  // namespace render

struct XlsxRows {
  // The temporary files of constant-memory mode go beside the workbook, not
  // to a /tmp that may live in memory.
  std::string temporary_folder;
  std::unique_ptr<lxw_workbook, render::WorkbookDropper> workbook;
  std::unique_ptr<render::Sheet> sheet;
  lxw_row_t next_row = 1;
};

namespace render {

XlsxRows* open_xlsx_rows(const std::string& path, const std::string& sheet,
                         const std::vector<Column>& columns, std::string& error) {
  auto rows = std::make_unique<XlsxRows>();
  const bool opened = reported(error, [&] {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    rows->temporary_folder = folder.empty() ? "." : folder.string();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = rows->temporary_folder.data();
    rows->workbook.reset(workbook_new_opt(path.c_str(), &options));
    if (rows->workbook == nullptr) fail("cannot create it");
    rows->sheet = std::make_unique<Sheet>(rows->workbook.get(), sheet, columns);
  });
  return opened ? rows.release() : nullptr;
}

bool write_xlsx_row(XlsxRows* rows, const std::vector<Cell>& cells, std::string& error) {
  return reported(error, [&] { rows->sheet->write(rows->next_row++, cells); });
}

bool close_xlsx_rows(XlsxRows* rows, std::string& error) {
  const std::unique_ptr<XlsxRows> owner(rows);
  return reported(error, [&] {
    owner->sheet.reset();
    const lxw_error closed = workbook_close(owner->workbook.release());
    if (closed != LXW_NO_ERROR) fail(lxw_strerror(closed));
  });
}

void drop_xlsx_rows(XlsxRows* rows) { delete rows; }

}  // namespace render
}  // namespace veldar::outputs
