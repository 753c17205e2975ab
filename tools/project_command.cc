// `veldar project DIR [--mid-quarter] [--install DIR]`: VLLIFE's projection
// of every asset of a data diskette, as JSON lines, writing nothing.
//
// The walk reads the register in record order and leaves out what VLLIFE's
// walk leaves out (status "I", property types "L" and "T"). Each asset it
// reaches gives one line: `asset_number`, `first_year` (the fiscal year of
// acquisition, a full year: the two-digit year read through the century
// window of --install's INSTALL.CFG, or the default window) and `books`, one
// entry per kept book in book order with `book`, `abbreviation`, `basis` and
// `totals`, the cumulative totals of the years the report lists (year
// first_year + i - 1 at index i - 1); an asset
// the projection leaves out gives `"left_out": true` instead of books. User
// rate tables are read when --user-tables names a VLDRIVE1.VLD and
// --rate-table-slots gives their lengths (the hand-off block's 72 digits).
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/posix_record_file.h"
#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "projection/compute/listed_years.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"
#include "tools/command_support.h"
#include "tools/commands.h"

namespace veldar::tools {
namespace {

using Json = nlohmann::ordered_json;

struct ProjectOptions {
  std::string folder;
  bool mid_quarter = false;
  std::string user_tables;
  std::string rate_table_slots;
  std::string install;
};

Json asset_line(const records::AssetRecords& asset,
                const projection::compute::AssetProjection& result) {
  Json line = Json::object();
  line["asset_number"] = trimmed(asset.first.asset_number());
  if (result.left_out) {
    line["left_out"] = true;
    return line;
  }
  line["first_year"] = result.first_year;
  const projection::compute::ListedYears listed = projection::compute::listed_years(result.books);
  Json books = Json::array();
  for (std::size_t slot = 0; slot < result.books.size(); ++slot) {
    const projection::compute::BookProjection& book = result.books[slot];
    Json totals = Json::array();
    for (int year = 1; year <= listed.last_shown[slot]; ++year) totals.push_back(book.total(year));
    Json entry = Json::object();
    entry["book"] = book.book;
    entry["abbreviation"] = book.abbreviation;
    entry["basis"] = book.basis;
    entry["totals"] = totals;
    books.push_back(entry);
  }
  line["books"] = books;
  return line;
}

void project(const ProjectOptions& o) {
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  records::MasterFiles masters = records::DataFolder::open_masters(o.folder);
  const methods::RateTables built_in = methods::RateTables::for_projection();
  const methods::UserRateTables user = load_user_tables(o.user_tables, o.rate_table_slots);
  const projection::compute::ProjectionTables tables{built_in, user};
  const projection::compute::ProjectionSettings settings =
      projection::compute::projection_settings(company, o.mid_quarter, century_window(o.install));
  for (std::uint32_t n = 1;; ++n) {
    const auto asset = masters.read_if_present(n);
    if (!asset) break;
    if (projection::compute::walk_skips(asset->first)) continue;
    const projection::compute::AssetProjection result = projection::compute::project_asset(
        projection::compute::asset_input(*asset, company), settings, tables);
    std::cout << asset_line(*asset, result).dump() << "\n";
  }
}

}  // namespace

void add_project_command(CLI::App& app) {
  auto options = std::make_shared<ProjectOptions>();
  CLI::App* p =
      app.add_subcommand("project", "VLLIFE's projection of every kept book, as JSON lines");
  p->add_option("DIR", options->folder, "Folder of the data diskette")->required();
  p->add_flag("--mid-quarter", options->mid_quarter, "Answer Y to the mid-quarter question");
  p->add_option("--user-tables", options->user_tables, "VLDRIVE1.VLD holding the user rate tables");
  p->add_option("--rate-table-slots", options->rate_table_slots,
                "Lengths of user tables 1-36, two digits each (the hand-off block's slots)");
  p->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the century pivot");
  p->callback([options] { project(*options); });
}

}  // namespace veldar::tools
