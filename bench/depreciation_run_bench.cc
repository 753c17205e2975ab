// A whole depreciation run over a full data diskette (the generated register
// of bench/generated_register.h), run by VLDEPREC on a scripted machine
// printing to a file (as `veldar depreciate` does), against simply reading
// the two master files. whole_command_bench times the command itself.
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

#include "bench/generated_register.h"
#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/master_records.h"
#include "common/records/shared_variables.h"
#include "deprun/vldeprec/vldeprec.h"
#include "tools/report_file_machine.h"

namespace {

namespace fs = std::filesystem;

fs::path register_folder() {
  static const fs::path folder = [] {
    const fs::path f =
        fs::temp_directory_path() / ("veldar-bench-run-" + std::to_string(::getpid()));
    veldar::bench::write_generated_register(f / "data");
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
