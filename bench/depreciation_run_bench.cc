// A whole depreciation run over a full data diskette: a generated register of
// 99,999 assets with a mix of methods, lives, dates and two kept books, run
// by VLDEPREC on a scripted machine printing to a file (as `veldar
// depreciate` does), against simply reading the two master files.
//
//   BM_ReadMasterFiles   the two files read whole (what `cat` does)
//   BM_ReadRecords       the record pairs read one by one through the machine
//   BM_CatMasterFiles    `cat MASTER1.VLD MASTER2.VLD > /dev/null`, process included
//   BM_TrialRun          a trial run, printer output "P"
//   BM_FinalRun          a final run (the register copied back before each run)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "common/records/shared_variables.h"
#include "deprun/vldeprec/vldeprec.h"
#include "tools/report_file_machine.h"

namespace {

namespace fs = std::filesystem;
using veldar::records::AssetRecords;
using veldar::records::BookNumber;
using veldar::records::CompanyRecord;

constexpr int kAssets = 99999;

struct Method {
  const char* code;
  const char* life;
  int db_percent;
};

// A year-end job's register: mostly modified cost recovery and straight
// line, some cost recovery, declining balance, sum of the years' digits and
// own amounts.
constexpr Method kMix[] = {{"Z", " 5", 0}, {"Z", " 7", 0}, {"Z", " 3", 0}, {"S", " 5", 0},
                           {"S", "10", 0}, {"A", " 5", 0}, {"A", " 3", 0}, {"D", " 5", 200},
                           {"H", " 7", 0}, {"Y", " 5", 0}, {"X", " 7", 0}, {"O", " 5", 0}};

fs::path register_folder() {
  static const fs::path folder = [] {
    const fs::path f =
        fs::temp_directory_path() / ("veldar-bench-run-" + std::to_string(::getpid()));
    fs::create_directories(f / "data");
    CompanyRecord c = CompanyRecord::blank();
    namespace cf = veldar::records::company_fields;
    c.set_text(cf::company_name, "BENCHMARK CORP.");
    c.set_text(cf::high_asset_number, "99999");
    c.set_text(cf::low_asset_number, "00001");
    c.set_text(cf::fiscal_year_end_month, "12");
    c.set_text(cf::converted_flag, "Y");
    c.set_text(cf::cents_flag, "N");
    c.set_text(cf::end_of_life_writeoff, "N");
    c.set_text(cf::book_kept, "YYNNN");
    std::ofstream(f / "data" / "COMPANY1.VLD", std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes().data()), 256);
    std::ofstream m1(f / "data" / "MASTER1.VLD", std::ios::binary);
    std::ofstream m2(f / "data" / "MASTER2.VLD", std::ios::binary);
    std::uint32_t lcg = 12345;
    auto next = [&lcg](std::uint32_t n) {
      lcg = lcg * 1103515245U + 12345U;
      return (lcg >> 8) % n;
    };
    const char* classes = "ABCDEFGH";
    for (int n = 1; n <= kAssets; ++n) {
      AssetRecords a = AssetRecords::blank();
      char number[8];
      std::snprintf(number, sizeof number, "%05d", n);
      a.first.set_asset_number(number);
      a.first.set_class_code(std::string(1, classes[next(8)]));
      a.first.set_text(veldar::records::master1_fields::description, "GENERATED ASSET");
      a.first.set_location_code("LOC" + std::to_string(next(20)));
      const int year = 81 + static_cast<int>(next(9));
      const int month = 1 + static_cast<int>(next(12));
      const int day = 1 + static_cast<int>(next(28));
      a.first.set_acquisition_date(month * 10000 + day * 100 + year);
      a.first.set_status("A");
      a.first.set_property_type("P");
      a.first.set_adjustment_flags_123("0");
      a.second.set_adjustment_flags_45("0");
      a.second.set_mid_quarter_flag(" ");
      if (next(50) == 0) a.first.set_disposal_date(61589);
      for (BookNumber b : {BookNumber::kIrs, BookNumber::kInternal}) {
        const Method& m = kMix[next(sizeof kMix / sizeof kMix[0])];
        auto book = a.book(b);
        book.set_book_cost(1000.0 + next(50000) + next(100) / 100.0);
        book.set_life_months_text("00");
        auto block = book.block();
        block.set_method_code(m.code);
        block.set_db_percent(m.db_percent);
        block.set_listed_or_bonus(" ");
        block.set_life_years_text(m.life);
        block.set_last_dep_date(year < 88 ? 1288 : 0);
        block.set_total_depreciation(year < 88 ? 500 : 0);
      }
      m1.write(reinterpret_cast<const char*>(a.first.bytes().data()), 320);
      m2.write(reinterpret_cast<const char*>(a.second.bytes().data()), 400);
    }
    fs::copy(f / "data", f / "original");
    return f;
  }();
  return folder;
}

veldar::records::SharedVariables run_variables(bool final_run) {
  std::string b(200, ' ');
  b.replace(1, 2, "B:");
  b.replace(6, 1, "\f");
  b.replace(9, 1, "N");
  b.replace(13, 16, "0701151200140607");
  b.replace(29, 1, "Y");
  b.replace(58, 72, std::string(72, '0'));
  b.replace(182, 5, "LPT1:");
  using S = veldar::records::SharedVariables;
  S s(S::kRunCount, veldar::records::HandOffBlock(b));
  s.set(S::kMidQuarterCode, "N");
  s.set(S::kOutputCode, "P");
  s.set(S::kRunType, final_run ? "F" : "T");
  s.set(S::kBookCode, "1");
  s.set(S::kSelectionMethod, "1");
  s.set(S::kSelectionTitle, "FOR ALL CLASSIFICATIONS");
  s.set(S::kSelectClass, " ");
  s.set(S::kEndingDateText, "12/89");
  s.set(S::kShortYearFlag, "N");
  s.set(S::kShortYearBeginMmyy, "0000");
  return s;
}

// The run as `veldar depreciate` makes it: the report goes to a file.
void depreciation_run(bool final_run) {
  const fs::path data = register_folder() / "data";
  veldar::platform::ScriptedMachine pc;
  pc.map_drive('A', data);
  pc.map_drive('B', data);
  pc.keys("N");
  for (int i = 0; i < 8; ++i) pc.idle(6).keys("x");
  veldar::tools::ReportFileMachine machine(pc, (register_folder() / "report.txt").string());
  veldar::deprun::vldeprec::Vldeprec program(machine, run_variables(final_run));
  if (program.run().target != "VLPREC") std::abort();
  machine.finish();
}

void BM_ReadMasterFiles(benchmark::State& state) {
  const fs::path data = register_folder() / "data";
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const char* name : {"MASTER1.VLD", "MASTER2.VLD"}) {
      std::ifstream in(data / name, std::ios::binary);
      while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount()) {
        bytes += static_cast<std::size_t>(in.gcount());
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadMasterFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The register read record pair by record pair through the machine's DOS
// files, as the run reads it: the floor under the run's own work.
void BM_ReadRecords(benchmark::State& state) {
  const fs::path data = register_folder() / "data";
  for (auto _ : state) {
    veldar::platform::ScriptedMachine pc;
    pc.map_drive('B', data);
    veldar::records::MasterFiles masters(pc.files().open_records("B:MASTER1.VLD", 320),
                                         pc.files().open_records("B:MASTER2.VLD", 400));
    double sum = 0;
    for (std::uint32_t n = 1; n <= masters.record_count(); ++n) {
      sum += masters.read(n).first.acquisition_date();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CatMasterFiles(benchmark::State& state) {
  const fs::path data = register_folder() / "data";
  const std::string command = "cat " + (data / "MASTER1.VLD").string() + " " +
                              (data / "MASTER2.VLD").string() + " > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  }
}
BENCHMARK(BM_CatMasterFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TrialRun(benchmark::State& state) {
  for (auto _ : state) depreciation_run(false);
}
BENCHMARK(BM_TrialRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FinalRun(benchmark::State& state) {
  const fs::path folder = register_folder();
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy(folder / "original", folder / "data",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    state.ResumeTiming();
    depreciation_run(true);
  }
}
BENCHMARK(BM_FinalRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // VELDAR_BENCH_KEEP=1 keeps the register for timing the command itself.
  if (std::getenv("VELDAR_BENCH_KEEP") != nullptr) {
    std::printf("register kept in %s\n", (register_folder() / "original").c_str());
  } else {
    fs::remove_all(register_folder());
  }
  return 0;
}
