// The projection's printed report over a full data diskette against reading
// the register with `cat`, in the same run:
//
//   report  veldar project DIR --report FILE, the command's own code run in
//           this process (its argument parsing, the scripted machine, VLLIFE)
//   read    sh -c 'cat MASTER1.VLD MASTER2.VLD > /dev/null'
//
// on the generated 99,999-asset register (bench/generated_register.h) made
// a three-book register: the company keeps IRS, internal and state books;
// the internal book is straight line over the IRS life, the state book
// follows the IRS book. The two run in turn (A B A B ...) after one run of
// each that is not counted; the figures are medians, the ratio the report's
// median wall time over the read's. The goal: within 15 times the read.
//
// Then where the report's time goes, each stage timed over the whole
// register in this process (medians too): the walk reading the record pairs
// alone; walking and projecting every kept book; and also building the
// printed lines of every asset, sent to a printer that keeps nothing.
//
//   projection_report_bench [--runs N]
//   projection_report_bench --make-register DIR   (only writes the register)
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/generated_register.h"
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/master_files.h"
#include "common/records/years.h"
#include "projection/compute/project_asset.h"
#include "projection/compute/record_adapter.h"
#include "projection/vllife/asset_walk.h"
#include "projection/vllife/printed_report.h"
#include "projection/vllife/report_layout.h"
#include "tools/commands.h"

namespace {

namespace fs = std::filesystem;
using veldar::records::AssetRecords;
using veldar::records::BookNumber;

double seconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Books 2 and 3 of every asset from its IRS book: the internal book by
// straight line over the same life, the state book as the IRS book.
void keep_three_books(const fs::path& folder) {
  auto company = veldar::records::DataFolder::read_company(folder.string());
  company.set_text(veldar::records::company_fields::book_kept, "YYYNN");
  {
    std::FILE* f = std::fopen((folder / "COMPANY1.VLD").c_str(), "r+b");
    std::fwrite(company.bytes().data(), 1, company.bytes().size(), f);
    std::fclose(f);
  }
  veldar::records::MasterFiles masters = veldar::records::DataFolder::open_masters(folder.string());
  for (std::uint32_t n = 1; n <= masters.record_count(); ++n) {
    AssetRecords a = masters.read(n);
    const auto irs = a.book(BookNumber::kIrs);
    const auto irs_block = irs.block();
    for (BookNumber b : {BookNumber::kInternal, BookNumber::kState}) {
      auto book = a.book(b);
      book.set_book_cost(irs.book_cost());
      book.set_life_months_text(irs.life_months_text());
      auto block = book.block();
      block.set_method_code(b == BookNumber::kInternal ? "S" : irs_block.method_code());
      block.set_db_percent(irs_block.db_percent());
      block.set_listed_or_bonus(irs_block.listed_or_bonus());
      block.set_life_years_text(irs_block.life_years_text());
    }
    masters.write(n, a);
  }
}

// A printer that takes everything and keeps nothing, sent many lines at a
// time as a batch run sends them.
class NullPrinter : public veldar::platform::Printer {
 public:
  void open(std::string_view) override { open_ = true; }
  void write(std::string_view bytes) override { bytes_ += bytes.size(); }
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }
  std::size_t bytes_ = 0;

 private:
  bool open_ = false;
};

enum class Stage { kRead, kProject, kPrint };

// The program's own pieces over the whole register, up to `stage`.
void stages(const fs::path& data, Stage stage) {
  namespace compute = veldar::projection::compute;
  namespace vllife = veldar::projection::vllife;
  const auto company = veldar::records::DataFolder::read_company(data.string());
  veldar::records::MasterFiles masters = veldar::records::DataFolder::open_masters(data.string());
  const auto built_in = veldar::methods::RateTables::for_projection();
  const veldar::methods::UserRateTables user;
  const compute::ProjectionTables tables{built_in, user};
  const compute::ProjectionSettings settings =
      compute::projection_settings(company, false, veldar::records::CenturyWindow());
  vllife::AssetWalk walk({1, ""}, company);
  walk.start_diskette(company, masters.pair_count());
  vllife::PrintedReport report{veldar::records::HandOffBlock()};
  vllife::Headings headings = vllife::make_headings(company, " FOR ALL VELDAR ASSET NUMBERS ",
                                                    false, veldar::platform::DateTime{});
  NullPrinter printer;
  double sum = 0;
  for (;;) {
    const vllife::AssetWalk::Next next = walk.step(masters);
    if (next == vllife::AssetWalk::Next::kEnd) break;
    if (next == vllife::AssetWalk::Next::kPassed || stage == Stage::kRead) continue;
    const compute::AssetProjection p =
        compute::project_asset(compute::asset_input(walk.asset(), company), settings, tables);
    if (p.left_out) continue;
    if (stage == Stage::kProject) {
      sum += p.books.front().total(1);
      continue;
    }
    report.queue_asset(vllife::make_listing(walk.asset(), p, company), headings);
    report.send(printer, true);
  }
  if (sum < 0 || printer.bytes_ == 1) std::printf("-");
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--make-register" && i + 1 < argc) {
      veldar::bench::write_generated_register(argv[i + 1]);
      keep_three_books(argv[i + 1]);
      return 0;
    } else {
      std::fprintf(stderr,
                   "usage: projection_report_bench [--runs N]\n"
                   "       projection_report_bench --make-register DIR   (only writes it)\n");
      return 2;
    }
  }
  const fs::path work =
      fs::temp_directory_path() / ("veldar-projection-report-" + std::to_string(::getpid()));
  const fs::path data = work / "data";
  veldar::bench::write_generated_register(data);
  keep_three_books(data);
  const std::string report = (work / "report.txt").string();
  const std::string cat = "cat '" + (data / "MASTER1.VLD").string() + "' '" +
                          (data / "MASTER2.VLD").string() + "' > /dev/null";

  const auto project = [&] {
    CLI::App app;
    veldar::tools::add_project_command(app);
    std::vector<std::string> args = {report, "--report", data.string(), "project"};
    app.parse(args);  // CLI11 takes the arguments last first
  };
  std::vector<double> report_wall, read_wall;
  for (int i = 0; i <= runs; ++i) {
    const double a = seconds_of(project);
    const double b = seconds_of([&] {
      if (std::system(cat.c_str()) != 0) std::exit(1);
    });
    if (i == 0) continue;
    report_wall.push_back(a);
    read_wall.push_back(b);
  }
  const double ratio = median(report_wall) / median(read_wall);
  std::printf("%d assets, three kept books, medians of %d runs\n", veldar::bench::kRegisterAssets,
              runs);
  std::printf("report  wall %7.1f ms | read wall %5.1f ms | %5.1f x the read (goal 15 x: %s)\n",
              median(report_wall) * 1e3, median(read_wall) * 1e3, ratio,
              ratio <= 15 ? "met" : "NOT met");
  std::printf("report file %.1f MB\n", static_cast<double>(fs::file_size(report)) / 1e6);

  const struct {
    const char* name;
    Stage stage;
  } parts[] = {{"read the record pairs", Stage::kRead},
               {"+ project every kept book", Stage::kProject},
               {"+ build and send the printed lines", Stage::kPrint}};
  for (const auto& part : parts) {
    std::vector<double> wall;
    for (int i = 0; i <= runs; ++i) {
      const double t = seconds_of([&] { stages(data, part.stage); });
      if (i > 0) wall.push_back(t);
    }
    std::printf("  %-36s %7.1f ms\n", part.name, median(wall) * 1e3);
  }
  fs::remove_all(work);
  return 0;
}
