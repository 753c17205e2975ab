// The sub-commands of the `veldar` executable. Each lives in its own file and
// registers itself on the application; main.cc only calls these.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace veldar::tools {

// `veldar data create|dump`: the register as JSON.
void add_data_command(CLI::App& app);

// `veldar project DIR [--mid-quarter]`: VLLIFE's projection as JSON lines.
void add_project_command(CLI::App& app);

// `veldar compute DIR --book B --as-of MM/YY ...`: the depreciation run's
// amounts per asset as JSON lines.
void add_compute_command(CLI::App& app);

// `veldar run NAME [--install DIR] [--shared FILE]`: one program in the terminal.
void add_run_command(CLI::App& app);

// `veldar demo [--install DIR] [--reset] [--today]`: the demo installation
// and its main menu, on the company of the late 1980s or (--today) today's.
void add_demo_command(CLI::App& app);
// `veldar` without arguments: the main menu of the default installation;
// reports its own failures and returns the exit status.
int start_suite();

// `veldar depreciate DIR --book B --as-of MM/YY [--final] ... --report FILE`:
// a whole VLDEPREC run for scripts and year-end jobs.
void add_depreciate_command(CLI::App& app);
// A final run of `book` as of `as_of` (MM/YY) over the data diskette in
// `folder`, printed to `report`, as `veldar depreciate --final` makes it;
// std::runtime_error when the run fails.
void run_final_depreciation(const std::string& folder, int book, const std::string& as_of,
                            const std::string& report);

// `veldar quarterly DIR... --year YY [--report FILE]`: VLPRQTR's quarter
// sums and percentages as JSON, and its printout.
void add_quarterly_command(CLI::App& app);

// `veldar dispose DIR --asset N (--date MMDDYY | --clear) ...`: VLDISP's
// checks and ITC recapture proposal for one asset, as JSON; writes the
// disposal unless --dry-run.
void add_dispose_command(CLI::App& app);

// `veldar asset add|set|remove|show DIR ...` and `veldar company set DIR
// ...`: the register changed one asset or the company record at a time,
// through the register's rules.
void add_asset_commands(CLI::App& app);

// `veldar history DIR ...` and `veldar undo DIR ...`: the register's
// journal read back, and its last operation taken back.
void add_journal_commands(CLI::App& app);

// `veldar form4562 DIR --year YYYY [--report FILE]`: the Form 4562 summary
// of the IRS book for a fiscal year, as JSON, and its printed page.
void add_form4562_command(CLI::App& app);

// `veldar print FILE --pdf OUT [--install DIR]`: a printout as a PDF.
void add_print_command(CLI::App& app);

}  // namespace veldar::tools
