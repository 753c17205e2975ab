// The writers that need cairo and libxlsxwriter, and the workbook reader
// (libzip and expat), live in a module of their own, libveldar_render.so,
// loaded the first time a PDF or a workbook is written or a workbook read. Those libraries (with
// X11, fontconfig and libcrypto behind them) cost about eight milliseconds at the start of every
// process; this way only the runs that write a PDF or a workbook pay for them.
//
// The module and the program are built together by the same compiler, so
// the interface passes the suite's own types. A function reports a failure
// by returning false with the reason in `error`, never by throwing across
// the module's edge; what the program passes in (the reader's row sink) does
// not throw either.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "outputs/table.h"
#include "outputs/table_reader.h"

namespace veldar::outputs {

// A printed page ready for the PDF: its lines in UTF-8, whether it is a wide
// (132-column) page, and the columns it must fit.
struct PdfPageText {
  std::vector<std::string> lines;
  bool wide = false;
  std::size_t columns = 80;
};

// A workbook that the module writes row by row in constant memory; only the
// module knows what it holds.
struct XlsxRows;

struct RenderFunctions {
  int version;
  bool (*write_pdf)(const std::vector<PdfPageText>& pages, const std::string& path,
                    std::string& error);
  bool (*write_xlsx)(const Table& table, const std::string& path, std::string& error);
  // The first worksheet's rows to `row` (which never throws), `date_1904`
  // set before the first row; a sink that returns false ends the reading
  // early, which is no failure. The reason names the cell or the part of the
  // workbook, not the file.
  bool (*read_xlsx)(const std::string& path, const RowSink& row, bool& date_1904,
                    std::string& error);
  // The same sheet as write_xlsx makes, its rows handed over one at a time
  // and in order (each goes to a temporary file of `path`'s folder when the
  // next begins), so that a table of any length costs the memory of one
  // row. Nothing is at `path` until close_xlsx_rows writes the workbook;
  // both close and drop free the workbook, whatever happens.
  XlsxRows* (*open_xlsx_rows)(const std::string& path, const std::string& sheet,
                              const std::vector<Column>& columns, std::string& error);
  bool (*write_xlsx_row)(XlsxRows* rows, const std::vector<Cell>& cells, std::string& error);
  bool (*close_xlsx_rows)(XlsxRows* rows, std::string& error);
  void (*drop_xlsx_rows)(XlsxRows* rows);
};

inline constexpr int kRenderVersion = 3;
inline constexpr char kRenderEntry[] = "veldar_render_functions";

// The module's functions, loaded once; raises std::runtime_error naming the
// module and the reason when it cannot be loaded.
const RenderFunctions& render_functions();

}  // namespace veldar::outputs

// Defined by the module.
extern "C" const veldar::outputs::RenderFunctions* veldar_render_functions();
