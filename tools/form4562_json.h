// The Form 4562 summary as the one JSON object `veldar form4562` prints.
//
// The object: `fiscal_year`, `fiscal_year_end_month`, `tax_year`, `as_of`
// (MM/YY), `book` (1) and `mid_quarter`; `part_1` to `part_5` with the
// form's lines as `line_N` (an amount, or null for a line the law of the
// year did not have and for a limit the tax year has none of), each list
// of assets beside its line (`line_N_assets`, the asset numbers), line 6 and
// line 26 as rows per asset, lines 19 and 20 as rows per recovery class
// (`line`, `class`, `in_law`, `basis`, `period`, `convention`, `method`,
// `deduction`, `assets`); `unplaced` (the assets the form has no line for,
// with `reason`, `ytd` and `section179`) and `unplaced_ytd`;
// `not_computed` (the assets the run left out, with `reason`); `assets`
// (every computed asset, the line it went to, `in_year`,
// `section_179_property` and its amounts); and `expense_report`, the grand
// totals the expense report of the same run prints (`current_ytd`,
// `current_section179`, `special_allowance`). Amounts are to the cent.
#pragma once

#include <nlohmann/json.hpp>

#include "deprun/form4562/summary.h"

namespace veldar::tools {

nlohmann::ordered_json form4562_json(const deprun::form4562::Summary& summary,
                                     const std::string& as_of);

}  // namespace veldar::tools
