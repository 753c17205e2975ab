// `veldar data import`: the table that `data dump --csv/--xlsx` writes, read
// back into the register.
//
// The first row holds the dump's headings (RegisterHeadings), in any order;
// a column may be left out. Each further row is one asset, found by its
// `asset_number`: a cell whose value is the one the dump gives for the
// stored field leaves that field's bytes as they are, so an unchanged table
// gives the register byte for byte; a changed cell changes that field; a
// row whose number is not on the register adds the asset (fields it leaves
// out blank or zero); an empty row is passed over; assets the table does
// not name are left as they are.
//
// The table is read twice: first every row is checked (the cells, then the
// register's rules over each changed asset) and every refusal is reported,
// row, column and reason; only when none stands is it read again and the
// changed assets written, a batch at a time, through RegisterEdit. Neither
// pass holds more than a row and a batch of records.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <vector>

#include "common/records/years.h"
#include "outputs/table.h"
#include "tools/register_edit.h"

namespace veldar::tools {

// One row of the table: its number (1 for the headings) and its cells.
// Returns false to stop the reading.
using TableRow = std::function<bool(std::size_t row_number, std::vector<outputs::Cell>& cells)>;
// Reads the whole table once, from its first row, handing each row on.
using TableReader = std::function<void(const TableRow& row)>;

struct ImportSettings {
  records::CenturyWindow years;
  // Whether a workbook counts its date serials from 1904 (else from 1900).
  bool date_1904 = false;
  bool dry_run = false;
};

struct ImportSummary {
  std::size_t added = 0;
  std::size_t changed = 0;
  std::size_t unchanged = 0;
  std::size_t refused = 0;  // values refused; nothing is written when above 0
};

// Checks the table, then (unless refused or dry) writes it. The changes go
// to `out` one line a field; refusals and warnings to `err`.
ImportSummary import_table(RegisterEdit& edit, const TableReader& read,
                           const ImportSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace veldar::tools
