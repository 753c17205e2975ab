// Reading back the tables `veldar data dump --csv / --xlsx` writes of the
// generated 99,999-asset register (bench/generated_register.h), the way an
// import reads them: every row to a sink that looks at each cell. The CSV and
// the workbook are written once, in a temporary folder, before the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generated_register.h"
#include "outputs/table_reader.h"
#include "tools/register_files.h"
#include "tools/register_table.h"

namespace {

namespace fs = std::filesystem;
namespace outputs = veldar::outputs;

struct Tables {
  fs::path csv, xlsx;
};

fs::path folder() {
  return fs::temp_directory_path() / ("veldar-bench-tables-" + std::to_string(::getpid()));
}

const Tables& tables() {
  static const Tables t = [] {
    Tables out;
    const fs::path registers = folder() / "register";
    veldar::bench::write_generated_register(registers);
    const outputs::Table table = veldar::tools::register_table(
        veldar::tools::read_register(registers.string()), veldar::records::CenturyWindow());
    out.csv = folder() / "register.csv";
    out.xlsx = folder() / "register.xlsx";
    std::ofstream csv(out.csv, std::ios::binary);
    outputs::write_csv(table, csv);
    outputs::write_xlsx(table, out.xlsx);
    return out;
  }();
  return t;
}

// Counts the cells and the bytes of text, so that nothing is left unread.
outputs::RowSink counting(std::size_t& cells, std::size_t& bytes) {
  return [&](std::size_t, std::vector<outputs::Cell>& row) {
    for (const outputs::Cell& c : row) {
      ++cells;
      if (const auto* s = std::get_if<std::string>(&c)) bytes += s->size();
    }
    return true;
  };
}

void ReadRegisterCsv(benchmark::State& state) {
  const Tables& t = tables();
  for (auto _ : state) {
    std::size_t cells = 0, bytes = 0;
    std::ifstream in(t.csv, std::ios::binary);
    outputs::read_csv(in, counting(cells, bytes));
    benchmark::DoNotOptimize(cells + bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(t.csv)));
}
BENCHMARK(ReadRegisterCsv)->Unit(benchmark::kMillisecond);

void ReadRegisterXlsx(benchmark::State& state) {
  const Tables& t = tables();
  for (auto _ : state) {
    std::size_t cells = 0, bytes = 0;
    outputs::read_xlsx(t.xlsx, counting(cells, bytes));
    benchmark::DoNotOptimize(cells + bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(t.xlsx)));
}
BENCHMARK(ReadRegisterXlsx)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ec;
  fs::remove_all(folder(), ec);
  return 0;
}
