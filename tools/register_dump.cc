/*
 * Turns a RegisterWalk into JSON text or table rows as it advances, without gathering the register
 * first. The full JSON is assembled by hand around each asset's own document, while a single asset
 * is looked up by record number and built as one ordinary document. The table takes two passes
 * over the same walk, since the columns have to be fixed before the first row is written, so the
 * walk is rewound in between. A failed lookup or an unwritable CSV file is raised as an exception.
 */
#include "tools/register_dump.h"

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "outputs/table.h"
#include "tools/register_json_text.h"
#include "tools/register_table.h"

namespace veldar::tools {

namespace {

// Pieces of about this size go to the output.
constexpr std::size_t kPiece = std::size_t{1} << 16;

}  // namespace

void dump_register_json(RegisterWalk& walk, const TextOut& out) {
  std::string text = "{\n  \"company\": ";
  put_json(company_to_json(walk.company()), 2, text);
  text += ",\n  \"assets\": [";
  std::uint32_t n = 0;
  std::uint32_t last = 0;
  records::AssetRecords asset;
  while (walk.next(n, asset)) {
    // Record numbers start at 1, so last == 0 means no asset has been written yet. The comma goes
    // before each later asset because it is not yet known whether another one follows.
    text += last == 0 ? "\n    " : ",\n    ";
    put_asset_json(asset, n, walk.company(), 4, text);
    last = n;
    if (text.size() >= kPiece) {
      out(text);
      text.clear();
    }
  }
  text += last == 0 ? "]" : "\n  ]";
  // Trailing blank records leave last behind the file lengths: with assets in records 2 and 5, and
  // 8 and 7 records stored, last is 5 and both counts are written.
  if (walk.master1_count() != last || walk.master2_count() != last) {
    text += ",\n  \"record_counts\": ";
    put_json(Json{{"master1", walk.master1_count()}, {"master2", walk.master2_count()}}, 2, text);
  }
  text += "\n}\n";
  out(text);
}

void dump_register_asset(RegisterWalk& walk, long asset_number, const TextOut& out) {
  const records::CompanyRecord& company = walk.company();
  const auto place = records::record_number_for(static_cast<double>(asset_number), company);
  const std::string asset = "asset " + std::to_string(asset_number);
  if (place.check == records::AssetNumberCheck::kBelowLowest) {
    throw RegisterError(asset + " is below this diskette's lowest " +
                        std::to_string(company.low_asset_number()));
  }
  if (place.check == records::AssetNumberCheck::kAboveHighest) {
    throw RegisterError(asset + " is above this diskette's highest " +
                        std::to_string(company.high_asset_number()));
  }
  const std::optional<records::AssetRecords> records = walk.at(place.record_number);
  if (!records) {
    throw RegisterError(asset + ": record " + std::to_string(place.record_number) +
                        " is blank or past the end");
  }
  Json doc = Json::object();
  doc["company"] = company_to_json(company);
  doc["assets"] = Json::array({asset_to_json(*records, place.record_number, company)});
  out(doc.dump(2) + "\n");
}

void dump_register_table(RegisterWalk& walk, const records::CenturyWindow& years, long only,
                         const TableFiles& files, std::ostream& out) {
  const auto kept = [only](const records::MasterRecord1& first) {
    return only < 0 || records::basic_val(first.asset_number()) == static_cast<double>(only);
  };
  RegisterColumns columns(walk.company());
  bool seen[2] = {false, false};
  std::uint32_t n = 0;
  records::MasterRecord1 first;
  while (!(seen[0] && seen[1]) && walk.next_first(n, first)) {
    if (!kept(first)) continue;
    const bool leased = first.leased();
    // A kind's columns are added at its first kept asset, so column order follows record order,
    // and the pass can stop once both kinds are seen.
    if (!seen[leased]) columns.add_kind(leased);
    seen[leased] = true;
  }
  walk.rewind();

  std::ofstream csv_file;
  std::optional<outputs::CsvWriter> csv;
  if (files.csv == "-") {
    csv.emplace(out, columns.columns());
  } else if (!files.csv.empty()) {
    csv_file.open(files.csv, std::ios::binary);
    if (!csv_file) throw std::runtime_error(files.csv + ": cannot be written");
    csv.emplace(csv_file, columns.columns());
  }
  std::unique_ptr<outputs::XlsxWriter> xlsx;
  if (!files.xlsx.empty()) {
    xlsx = std::make_unique<outputs::XlsxWriter>(files.xlsx, "Register", columns.columns());
  }
  records::AssetRecords asset;
  std::vector<outputs::Cell> row;
  while (walk.next(n, asset)) {
    if (!kept(asset.first)) continue;
    columns.row(asset, years, row);
    if (csv) csv->row(row);
    if (xlsx) xlsx->row(row);
  }
  if (csv_file.is_open()) {
    // A full disk may show only when buffered rows are flushed, so the stream is tested after
    // that. Rows sent to out are left to its owner.
    csv_file.flush();
    if (!csv_file) throw std::runtime_error(files.csv + ": not written completely");
  }
  if (xlsx) xlsx->finish();
}

}  // namespace veldar::tools
