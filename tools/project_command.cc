// `veldar project DIR [--mid-quarter] [--select all|ten|location|asset|class|
// text3=VALUE] [--report FILE] [--install DIR] [--user-tables F]`: VLLIFE's
// projection of the assets of a data diskette, writing nothing to it.
//
// Both forms walk the register as VLLIFE walks it (projection/vllife's
// AssetWalk): the selection, the kind-4 single asset, and the assets passed
// over (status "I", property types "L" and "T").
//
// Without --report: JSON lines, one per asset the walk reaches, with
// `asset_number`, `first_year` (the fiscal year of acquisition, a full year:
// the two-digit year read through the century window of --install's
// INSTALL.CFG, or the default window) and `books`, one entry per kept book
// in book order with `book`, `abbreviation`, `basis` and `totals`, the
// cumulative totals of the years the report lists (year first_year + i - 1
// at index i - 1); an asset the projection leaves out gives
// `"left_out": true` instead of books. Amounts are rounded to the
// cents the report shows (6262.9, never 6262.900000000001).
//
// With --report FILE: the printed report (output code "P") of VLLIFE itself,
// run on a scripted machine: DIR is the data diskette in drive B, a scratch
// program diskette in drive A holds the SEQUENCE.VLD the reporting menu
// would write (and VLDRIVE1.VLD when --user-tables names one), the
// mid-quarter question is answered by --mid-quarter, no further data
// diskette is added. Any failure that would show the program's error
// display ends the command with a message and a non-zero exit status. A
// FILE ending in .pdf receives the printout as a PDF. The assets are
// projected and their printed lines made ahead of the walk on worker
// threads; the printout is what a run at the terminal prints.
//
// User rate tables: their lengths come from --rate-table-slots (the
// hand-off block's 72 digits) or else from the installation's INSTALL.CFG.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/batch/look_ahead.h"
#include "common/batch/thread.h"
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/scripted_machine.h"
#include "common/platform/system_clock.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "common/records/sequence_file.h"
#include "common/records/shared_variables.h"
#include "common/records/worked_ahead.h"
#include "outside/installation.h"
#include "projection/compute/listed_years.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"
#include "projection/vllife/asset_walk.h"
#include "projection/vllife/report_layout.h"
#include "projection/vllife/vllife.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_session.h"
#include "tools/projection_json.h"
#include "tools/report_file_machine.h"
#include "tools/scratch_folder.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using projection::vllife::Selection;

struct ProjectOptions {
  std::string folder;
  bool mid_quarter = false;
  std::string select;
  std::string report;
  std::string install;
  std::string user_tables;
  std::string rate_table_slots;
};

// The selection of SEQUENCE.VLD from "all" or "KIND=VALUE", the value
// padded to its field's width as the reporting menu pads it.
Selection selection_of(const std::string& select) {
  if (select.empty() || select == "all") return {1, ""};
  const std::size_t eq = select.find('=');
  if (eq == std::string::npos) {
    throw std::runtime_error("--select " + select + ": expected all or KIND=VALUE");
  }
  const std::string kind = select.substr(0, eq);
  std::string value = select.substr(eq + 1);
  int number = 0;
  if (kind == "ten") number = 2;
  if (kind == "location") number = 3;
  if (kind == "asset") number = 4;
  if (kind == "class") number = 5;
  if (kind == "text3") number = 6;
  if (number == 0) {
    throw std::runtime_error("--select " + select +
                             ": KIND is ten, location, asset, class or text3 (or all)");
  }
  if (value.find('"') != std::string::npos) {
    throw std::runtime_error("--select " + select + ": a value cannot hold a double quote");
  }
  const auto width = static_cast<std::size_t>(records::selection_width(number));
  if (number == 4) {
    if (value.empty() || value.size() > width ||
        value.find_first_not_of("0123456789") != std::string::npos) {
      throw std::runtime_error("--select " + select + ": an asset number of up to 5 digits");
    }
    return {number, std::string(width - value.size(), '0') + value};
  }
  if (value.size() > width) {
    throw std::runtime_error("--select " + select + ": longer than " + std::to_string(width) +
                             " characters");
  }
  value.resize(width, ' ');
  return {number, value};
}

outside::Installation installation_of(const ProjectOptions& o) {
  return o.install.empty() ? outside::Installation{} : outside::Installation::load(o.install);
}

// The 72 digits of the user tables' lengths: --rate-table-slots, else the
// installation's; none without a tables file or an installation.
std::string rate_table_slots(const ProjectOptions& o, const outside::Installation& settings) {
  if (o.user_tables.empty() && o.install.empty()) return std::string();
  if (!o.rate_table_slots.empty()) return o.rate_table_slots;
  return settings.hand_off_block().item(59, 72);
}

// The VLDRIVE1.VLD whose rates the run reads: --user-tables, else the one
// VLLIFE loads on the installation, on the drive the programs are loaded
// from. "" when there is none to read (no installation, or a program
// diskette without the file or with an empty one): the defined tables then
// have rates of 0, and their assets are listed all the same.
std::string user_tables_file(const ProjectOptions& o, const outside::Installation& settings) {
  if (!o.user_tables.empty()) return o.user_tables;
  if (o.install.empty()) return std::string();
  const auto programs = settings.drives.find(settings.current_drive);
  if (programs == settings.drives.end()) return std::string();
  const std::string path = records::DataFolder::path_of(programs->second.string(), "VLDRIVE1.VLD");
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0) return std::string();
  return path;
}

// ------------------------------------------------------------ JSON lines

// One record of the register, with its line made ahead on any thread when
// the walk will reach it.
struct ProjectedAsset {
  records::AssetRecords asset;
  std::exception_ptr failure;
  bool made = false;  // `line` holds the asset's line
  std::string line;
};

void project_lines(const ProjectOptions& o) {
  const Selection selection = selection_of(o.select);
  const outside::Installation settings = installation_of(o);
  const auto held = hold_for_reading(o.folder);
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  records::MasterFiles masters = records::DataFolder::open_masters(o.folder);
  if (selection.kind == 4) {
    require_asset_on_register(o.folder, company, selection.value, "--select " + o.select);
  }
  const methods::RateTables built_in = methods::RateTables::for_projection();
  const methods::UserRateTables user =
      load_user_tables(user_tables_file(o, settings), rate_table_slots(o, settings));
  const projection::compute::ProjectionTables tables{built_in, user};
  const projection::compute::ProjectionSettings projection_settings =
      projection::compute::projection_settings(company, o.mid_quarter, century_window(o.install));
  projection::vllife::AssetWalk walk(selection, company);
  walk.start_diskette(company, masters.pair_count());

  auto make_line = [&](const records::AssetRecords& asset, std::string& line) {
    line.clear();
    append_projection_line(
        asset,
        projection::compute::project_asset(projection::compute::asset_input(asset, company),
                                           projection_settings, tables),
        line);
    line += '\n';
  };
  StdoutLines out;
  // A failed read or projection ends the output after the lines before it.
  auto fail = [&](std::exception_ptr failure) {
    out.finish();
    std::rethrow_exception(failure);
  };

  if (!walk.in_record_order()) {
    // One asset, read directly.
    std::string line;
    try {
      for (;;) {
        const projection::vllife::AssetWalk::Next next = walk.step(masters);
        if (next == projection::vllife::AssetWalk::Next::kEnd) break;
        if (next != projection::vllife::AssetWalk::Next::kAsset) continue;
        make_line(walk.asset(), line);
        out.write(line);
      }
    } catch (...) {
      fail(std::current_exception());
    }
    out.finish();
    return;
  }

  // The records are read and the lines of the assets the walk will reach
  // made ahead of it on the other threads (its own tests, then the
  // projection); the walk takes them in record order.
  std::unique_ptr<batch::LookAhead<ProjectedAsset>> ahead;
  if (const std::uint32_t first = walk.next_in_order(); first != 0) {
    ahead = std::make_unique<batch::LookAhead<ProjectedAsset>>(
        records::WorkAheadOrder<ProjectedAsset>{
            records::DataFolder::open_masters(o.folder), first, masters.pair_count(),
            [&](ProjectedAsset& p) {
              p.made = false;
              if (!projection::vllife::matches(selection, p.asset.first) ||
                  projection::compute::walk_skips(p.asset.first)) {
                return;
              }
              make_line(p.asset, p.line);
              p.made = true;
            },
            nullptr},
        batch::worker_threads());
  }
  for (std::uint32_t number = walk.next_in_order(); number != 0; number = walk.next_in_order()) {
    ProjectedAsset* p = nullptr;
    try {
      p = &ahead->take(number);
    } catch (...) {
      fail(std::current_exception());
    }
    const projection::vllife::AssetWalk::Next next = walk.step(p->asset);
    if (next == projection::vllife::AssetWalk::Next::kEnd) break;
    if (next != projection::vllife::AssetWalk::Next::kAsset) continue;
    if (!p->made) {
      // The walk reached an asset the work passed over: made here.
      try {
        make_line(p->asset, p->line);
      } catch (...) {
        fail(std::current_exception());
      }
    }
    out.write(p->line);
  }
  out.finish();
}

// ---------------------------------------------------------- the report

// The program diskette of the run: a folder of its own, removed at the end.
class ScratchDiskette {
 public:
  ScratchDiskette() : scratch_("veldar-project") {}
  const fs::path& folder() const { return scratch_.path(); }

 private:
  ScratchFolder scratch_;
};

void project_report(const ProjectOptions& o) {
  const Selection selection = selection_of(o.select);
  const std::string company_path =
      records::DataFolder::path_of(o.folder, records::DataFolder::kCompanyFile);
  const auto held = hold_for_reading(o.folder);
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  if (!company.converted()) {
    throw std::runtime_error(company_path + ": converted_flag \"" + company.converted_flag() +
                             "\": the data diskette is not converted");
  }
  // The program would ask for the data diskette, which no batch run answers.
  records::DataFolder::require_masters(o.folder);
  if (selection.kind == 4) {
    require_asset_on_register(o.folder, company, selection.value, "--select " + o.select);
  }
  outside::Installation settings = installation_of(o);
  const std::string slots = rate_table_slots(o, settings);
  const std::string tables_file = user_tables_file(o, settings);
  // Checks the tables file before the run, which would ask for it forever.
  const bool tables_defined = load_user_tables(tables_file, slots).any_defined();
  settings.data_drive = "B:";
  settings.data_directory.clear();
  settings.fixed_disk_flag = "Y";
  if (settings.page_eject_sequence.empty()) settings.page_eject_sequence = "\f";
  for (int k = 1; k <= records::HandOffBlock::kRateTableSlots; ++k) {
    const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
    settings.rate_table_lengths[k - 1] =
        at >= slots.size() ? 0 : static_cast<int>(records::basic_val(slots.substr(at, 2)));
  }

  const ScratchDiskette programs;
  {
    std::ofstream sequence(programs.folder() / records::kSequenceFileName, std::ios::binary);
    sequence << records::sequence_line({1, selection.kind, selection.value, "P"});
    if (!sequence) throw std::runtime_error("the run's SEQUENCE.VLD cannot be written");
  }
  if (!tables_file.empty()) {
    fs::copy_file(tables_file, programs.folder() / "VLDRIVE1.VLD",
                  fs::copy_options::overwrite_existing);
  } else if (tables_defined) {
    // Tables defined without rates to read: a VLDRIVE1.VLD of one record of
    // zeros, whose rates are 0 as the JSON lines' are, rather than the
    // program asking for program diskette 1 for ever.
    std::ofstream zeros(programs.folder() / "VLDRIVE1.VLD", std::ios::binary);
    zeros << std::string(methods::kVldrive1RecordLength, '\0');
    if (!zeros) throw std::runtime_error("the run's VLDRIVE1.VLD cannot be written");
  }

  // The report is dated as a run at the terminal would date it: today.
  platform::ScriptedMachine::Options machine_options;
  machine_options.start = platform::SystemClock().now();
  machine_options.century_pivot = settings.century_pivot;
  platform::ScriptedMachine pc(machine_options);
  pc.map_drive('A', programs.folder());
  pc.map_drive('B', o.folder);
  pc.keys(o.mid_quarter ? "Y" : "N").keys("N");

  const records::HandOffBlock block = settings.hand_off_block();
  ReportFileMachine machine(pc, o.report, printer_controls(block));
  projection::vllife::Vllife program(
      machine, records::SharedVariables(records::SharedVariables::kShortCount, block),
      projection::vllife::VllifeOptions{
          .stop_on_error = true,
          .work_ahead =
              batch::look_ahead<projection::vllife::AssetAhead>(batch::worker_threads())});
  platform::HandOver next;
  try {
    next = program.run();
  } catch (const platform::ScriptExhausted&) {
    throw std::runtime_error("the run asked for more answers than a batch run gives");
  }
  machine.finish();
  if (program.failure()) {
    throw std::runtime_error("VLLIFE stopped with error " +
                             std::to_string(program.failure()->error_number) + " at step " +
                             std::to_string(program.failure()->current_step) + " (data in " +
                             o.folder + ")");
  }
  if (next.target != "VLPR1") {
    throw std::runtime_error("VLLIFE ended at " + next.target + " instead of the report");
  }
}

}  // namespace

void add_project_command(CLI::App& app) {
  auto options = std::make_shared<ProjectOptions>();
  CLI::App* p = app.add_subcommand(
      "project", "VLLIFE's projection of every kept book: JSON lines, or its printed report");
  p->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  p->add_flag("--mid-quarter", options->mid_quarter, "Answer Y to the mid-quarter question");
  p->add_option("--select", options->select,
                "all, ten=T, location=L, asset=N, class=C or text3=T (default: all)");
  p->add_option("--report", options->report,
                "File the printed report goes to, instead of JSON lines (a PDF when its name "
                "ends in .pdf)");
  p->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the printer settings and the "
                "user tables' lengths");
  p->add_option("--user-tables", options->user_tables, "VLDRIVE1.VLD holding the user rate tables");
  p->add_option("--rate-table-slots", options->rate_table_slots,
                "Lengths of user tables 1-36, two digits each (the hand-off block's slots)");
  p->callback([options] {
    if (options->report.empty()) {
      project_lines(*options);
    } else {
      project_report(*options);
    }
  });
}

}  // namespace veldar::tools
