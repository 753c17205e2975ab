// The tables write_csv and write_xlsx write, read back row by row: how a
// register edited in a spreadsheet comes back in (`veldar data import`).
//
// A reader hands each row to a sink as soon as the row is read and keeps
// nothing of it afterwards, so a register of 99,999 assets is read in the
// memory of one row (a workbook's shared strings besides). Row numbers are the
// spreadsheet's own: row 1 is the heading row, and a row the sheet skips keeps
// the next row at its number. A row with no value in any cell is not handed
// on (an empty line of a CSV file, a workbook's formatted but empty row), so
// the sink sees only rows that hold something.
//
// Cells: index i is column i (A is 0). An empty cell is std::monostate; a row
// is as long as its last cell that a CSV line gives or a workbook fills, so
// the caller pads a short row. A CSV file has no types: every value comes as
// its text (a date as the writer wrote it, 2005-01-15). A workbook's values
// keep their type: text as std::string, numbers (dates among them: the day
// number, see date_of_serial) and booleans (0 or 1) as double. No reader
// gives a Date.
//
// Every fault raises TableError: a CSV fault names the line, a workbook fault
// the file and, for a value, the cell ("C7"). A sink that throws stops the
// reading and its exception comes out of the reader as it was thrown.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <vector>

#include "outputs/table.h"

namespace veldar::outputs {

// One row: its number and its cells, which the sink may move from. Returns
// false to stop the reading there.
using RowSink = std::function<bool(std::size_t row_number, std::vector<Cell>& cells)>;

// RFC 4180 as write_csv writes it and spreadsheets save it: lines ending in
// CR LF or LF (a lone CR ends a line too), fields split by commas, a field in
// double quotes may hold commas, line ends and doubled quotes; a quote in a
// field that does not begin with one is only a character (5" DISK). A UTF-8
// byte order mark at the very start is skipped; the bytes are otherwise
// passed on as they are. An empty field, quoted or not, is an empty cell.
// Reads `in` a block at a time. Refused: a quoted field that is not closed,
// text after a closing quote, a row of more than 16,384 fields (a
// spreadsheet's columns) or of more than kMaxCsvRowBytes.
void read_csv(std::istream& in, const RowSink& row);

// The fields of a CSV row hold at most this many bytes of text in all: a
// register's row is a few kilobytes, so a longer one is a quote that was
// never closed.
inline constexpr std::size_t kMaxCsvRowBytes = std::size_t{16} << 20;

// The first worksheet of an XLSX workbook, read as it is unpacked (through
// the render module, which is loaded on the first call). `date_1904`, when
// given, is set to whether the workbook counts its days from 1904 (as
// workbooks saved on a Macintosh may), before the first row reaches the
// sink, so that the sink can read its dates. An error value in a cell (#N/A,
// #DIV/0!) raises TableError naming the cell; a file that is not a workbook,
// a workbook without a worksheet, or a part that unpacks to more than 4 GiB
// raises it naming the file.
void read_xlsx(const std::filesystem::path& file, const RowSink& row, bool* date_1904 = nullptr);

// The calendar date of a spreadsheet's day number (any time of day in its
// fraction is dropped). In the 1900 system day 1 is 1 January 1900 and day 60
// is the 29 February 1900 that spreadsheets count though it never was, so
// day 61 is 1 March 1900; in the 1904 system day 0 is 1 January 1904. Raises
// TableError for day 60 of the 1900 system and for a number outside 1900
// (1904) to 9999.
Date date_of_serial(double serial, bool date_1904);

}  // namespace veldar::outputs
