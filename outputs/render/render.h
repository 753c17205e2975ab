// The functions of the render module (libveldar_render.so): PDF pages with
// cairo, workbooks written with libxlsxwriter and read with libzip and expat. Only the module
// includes this; the program reaches them through outputs/render_api.h.
#pragma once

#include <string>
#include <vector>

#include "outputs/render_api.h"
#include "outputs/table.h"

namespace veldar::outputs::render {

bool write_pdf(const std::vector<PdfPageText>& pages, const std::string& path, std::string& error);
bool write_xlsx(const Table& table, const std::string& path, std::string& error);
bool read_xlsx(const std::string& path, const RowSink& row, bool& date_1904, std::string& error);
XlsxRows* open_xlsx_rows(const std::string& path, const std::string& sheet,
                         const std::vector<Column>& columns, std::string& error);
bool write_xlsx_row(XlsxRows* rows, const std::vector<Cell>& cells, std::string& error);
bool close_xlsx_rows(XlsxRows* rows, std::string& error);
void drop_xlsx_rows(XlsxRows* rows);

}  // namespace veldar::outputs::render
