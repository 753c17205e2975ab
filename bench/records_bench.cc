// Reading and rewriting every record of a 99,999-asset register through the
// record layer, against `cat MASTER1.VLD MASTER2.VLD > /dev/null` on the same
// files. The register is generated once in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/records/master_files.h"

namespace {

namespace fs = std::filesystem;
using veldar::records::AssetRecords;
using veldar::records::BookNumber;
using veldar::records::DataFolder;

constexpr std::uint32_t kAssets = 99999;

// The static is initialized on the first call, which each benchmark makes before its timed loop,
// so generating the files is not measured. The process id in the name keeps simultaneous runs
// apart.
const fs::path& register_folder() {
  static const fs::path folder = [] {
    fs::path dir = fs::temp_directory_path() / ("veldar-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto files = DataFolder::open_masters(dir);
    for (std::uint32_t n = 1; n <= kAssets; ++n) {
      AssetRecords a = AssetRecords::blank();
      a.first.set_asset_number(std::to_string(n));
      a.first.set_status("A");
      a.first.set_acquisition_date(10189);
      // Costs run from 1001 for record 1 to 100999 for the last, so each record differs.
      a.book(BookNumber::kIrs).set_book_cost(1000.0 + n);
      a.first.book_block(BookNumber::kIrs).set_method_code("Z");
      files.write(n, a);
    }
    return dir;
  }();
  return folder;
}

void ReadAndRewriteEveryRecord(benchmark::State& state) {
  const fs::path& dir = register_folder();
  for (auto _ : state) {
    // Opening the files is inside the loop and counts towards the time.
    auto files = DataFolder::open_masters(dir);
    double total = 0;
    // Record numbers start at 1, and the first empty result ends the loop.
    for (std::uint32_t n = 1; auto a = files.read_if_present(n); ++n) {
      auto book = a->book(BookNumber::kIrs);
      total += book.book_cost();
      // Derived from the cost, which stays unchanged, so each pass stores the same figure: record
      // 1 gets 1001 * 0.2 = 200.2.
      a->first.book_block(BookNumber::kIrs).set_ytd_depreciation(book.book_cost() * 0.2);
      files.write(n, *a);
    }
    benchmark::DoNotOptimize(total);
  }
  // Counts kAssets records per pass, so the rate holds only while the register has exactly that
  // many.
  state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(ReadAndRewriteEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReadEveryRecord(benchmark::State& state) {
  const fs::path& dir = register_folder();
  for (auto _ : state) {
    auto files = DataFolder::open_masters(dir);
    double total = 0;
    for (std::uint32_t n = 1; auto a = files.read_if_present(n); ++n) {
      total += a->book(BookNumber::kIrs).book_cost();
    }
    // Keeps the sum observable, so the compiler cannot discard it as unused.
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(ReadEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

void CatBothMasterFiles(benchmark::State& state) {
  const fs::path& dir = register_folder();
  const std::string command = "cat '" + (dir / "MASTER1.VLD").string() + "' '" +
                              (dir / "MASTER2.VLD").string() + "' > /dev/null";
  for (auto _ : state) {
    // The time includes starting a shell and cat.
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  }
}
BENCHMARK(CatBothMasterFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Must follow the last benchmark, since they share the folder. If a filter selected none, this
  // call generates the register before removing it.
  fs::remove_all(register_folder());
  return 0;
}
