// `veldar data create` and `veldar data dump` (JSON, CSV, XLSX) timed as a
// user runs them, whole processes, on the generated 99,999-asset register
// (bench/generated_register.h), each against the cost of simply reading
// what it reads and writing bytes as many as it writes, in the same run:
//
//   dump    veldar data dump DIR > FILE (JSON, some 360 MB)
//           against sh -c 'cat MASTER1.VLD MASTER2.VLD > /dev/null &&
//                          cat SAME.json > FILE'
//   csv     veldar data dump DIR --csv FILE, against the same with SAME.csv
//   xlsx    veldar data dump DIR --xlsx FILE, against the same with SAME.xlsx
//   create  veldar data create DIR2 --from DUMP.json --force --as-stored
//           against sh -c 'cat DUMP.json > /dev/null &&
//                          cat COMPANY1.VLD MASTER1.VLD MASTER2.VLD > FILE &&
//                          sync FILE'
//           (create puts its files on the disk before it renames them, so
//           its yardstick does too)
//
// SAME.* are the outputs of one run made before the timing. Each command
// runs in turn with its yardstick (A B A B ...) after one run of each that
// is not counted; the figures are medians of the counted runs (five unless
// --runs says otherwise): wall and CPU time, and the peak resident memory of
// the command's process (getrusage's ru_maxrss of the child). The ratio is
// the command's median wall time over its yardstick's. The goals: each
// within the factor below of its yardstick, in at most 32 MB whatever the
// register's length (the register read or written whole took from 330 MB
// for the CSV to 2 GB for the JSON).
//
// Two of the commands are bound by a library rather than by the bytes: the
// workbook by libxlsxwriter (its XML and deflate), create by nlohmann's
// parser, which reads some 250 MB a second whatever is done with what it
// reads. So the stages follow, each timed over the whole register in this
// process (medians too): the walk reading the record pairs alone; the walk
// making every row's cells (what the CSV and the workbook write); the walk
// making every asset's JSON text; and nlohmann's SAX parse of the dump's
// text, held in memory, with a handler that does nothing: the floor of
// create.
//
//   register_commands_bench [--veldar PATH] [--runs N] [--only dump|csv|xlsx|create|stages]
//
// Measured figures: bench/README.md.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/generated_register.h"
#include "common/records/years.h"
#include "tools/register_files.h"
#include "tools/register_json_text.h"
#include "tools/register_table.h"

namespace {

namespace fs = std::filesystem;

using veldar::bench::median;
using veldar::bench::Timing;

// The commands' messages are not what is timed.
Timing run(const std::vector<std::string>& argv, const std::string& output = "/dev/null") {
  return veldar::bench::run(argv, output, true);
}

struct Command {
  const char* name;
  double goal;  // at most this many times the yardstick
  std::vector<std::string> argv;
  std::string output;  // where its standard output goes
  std::vector<std::string> yardstick;
};

constexpr double kPeakGoalMb = 32;

void measure(const Command& c, int runs) {
  std::vector<double> wall, cpu, peak, yard_wall, yard_cpu;
  for (int i = 0; i <= runs; ++i) {
    const Timing a = run(c.argv, c.output);
    const Timing b = run(c.yardstick);
    if (i == 0) continue;  // the warm-up
    wall.push_back(a.wall);
    cpu.push_back(a.cpu);
    peak.push_back(a.peak_mb);
    yard_wall.push_back(b.wall);
    yard_cpu.push_back(b.cpu);
  }
  const double ratio = median(wall) / median(yard_wall);
  const double peak_mb = *std::max_element(peak.begin(), peak.end());
  std::printf(
      "%-7s wall %7.1f ms  cpu %7.1f ms  peak %6.1f MB | same bytes wall %6.1f ms  "
      "cpu %6.1f ms | %5.1f x (goal %g x: %s; peak goal %g MB: %s)\n",
      c.name, median(wall) * 1e3, median(cpu) * 1e3, peak_mb, median(yard_wall) * 1e3,
      median(yard_cpu) * 1e3, ratio, c.goal, ratio <= c.goal ? "met" : "NOT met", kPeakGoalMb,
      peak_mb <= kPeakGoalMb ? "met" : "NOT met");
  std::fflush(stdout);
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

double seconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A SAX handler that takes every event and keeps nothing.
struct NothingKept {
  using Json = veldar::tools::Json;
  std::size_t events = 0;
  bool counted() {
    ++events;
    return true;
  }
  bool null() { return counted(); }
  bool boolean(bool) { return counted(); }
  bool number_integer(Json::number_integer_t) { return counted(); }
  bool number_unsigned(Json::number_unsigned_t) { return counted(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return counted(); }
  bool string(Json::string_t&) { return counted(); }
  bool binary(Json::binary_t&) { return counted(); }
  bool start_object(std::size_t) { return counted(); }
  bool key(Json::string_t&) { return counted(); }
  bool end_object() { return counted(); }
  bool start_array(std::size_t) { return counted(); }
  bool end_array() { return counted(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;
  }
};

void stages(const fs::path& data, const fs::path& dump, int runs) {
  namespace tools = veldar::tools;
  const veldar::records::CenturyWindow years;
  std::size_t kept = 0;  // what each stage made, so that none is left out
  const auto walk =
      [&](const std::function<void(std::uint32_t, const veldar::records::AssetRecords&)>& each) {
        tools::RegisterWalk w(data.string());
        std::uint32_t n = 0;
        for (veldar::records::AssetRecords a; w.next(n, a);) each(n, a);
      };
  tools::RegisterWalk first(data.string());
  tools::RegisterColumns columns(first.company());
  columns.add_kind(false);
  std::string text;
  {
    std::ifstream in(dump, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Stage {
    const char* name;
    std::function<void()> work;
  };
  const Stage all[] = {
      {"walk", [&] { walk([&](std::uint32_t n, const auto&) { kept += n; }); }},
      {"rows",
       [&] {
         std::vector<veldar::outputs::Cell> row;
         walk([&](std::uint32_t, const auto& a) {
           columns.row(a, years, row);
           kept += row.size();
         });
       }},
      {"json",
       [&] {
         std::string out;
         walk([&](std::uint32_t n, const auto& a) {
           out.clear();
           tools::put_asset_json(a, n, first.company(), 4, out);
           kept += out.size();
         });
       }},
      {"parse",
       [&] {
         NothingKept nothing;
         tools::Json::sax_parse(text.begin(), text.end(), &nothing);
         kept += nothing.events;
       }},
  };
  for (const Stage& s : all) {
    std::vector<double> t;
    for (int i = 0; i <= runs; ++i) {
      const double seconds = seconds_of(s.work);
      if (i > 0) t.push_back(seconds);
    }
    std::printf("stage %-6s %7.1f ms\n", s.name, median(t) * 1e3);
  }
  // What the stages made, where the compiler must keep it.
  const volatile std::size_t made = kept;
  static_cast<void>(made);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string veldar = VELDAR_COMMAND;
  std::string only;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--veldar" && has_value) {
      veldar = argv[++i];
    } else if (arg == "--runs" && has_value) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--only" && has_value) {
      only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: register_commands_bench [--veldar PATH] [--runs N] "
                   "[--only dump|csv|xlsx|create]\n");
      return 2;
    }
  }
  veldar = fs::absolute(veldar).string();
  const fs::path work =
      fs::temp_directory_path() / ("veldar-register-commands-" + std::to_string(::getpid()));
  const fs::path data = work / "data";
  const fs::path made = work / "made";
  veldar::bench::write_generated_register(data);
  fs::create_directories(made);
  // What each command writes, made once: the yardsticks write as many bytes.
  const fs::path same_json = work / "same.json";
  const fs::path same_csv = work / "same.csv";
  const fs::path same_xlsx = work / "same.xlsx";
  run({veldar, "data", "dump", data.string()}, same_json.string());
  run({veldar, "data", "dump", data.string(), "--csv", same_csv.string()});
  run({veldar, "data", "dump", data.string(), "--xlsx", same_xlsx.string()});
  ::sync();

  const std::string masters =
      "cat " + quoted(data / "MASTER1.VLD") + " " + quoted(data / "MASTER2.VLD") + " > /dev/null";
  const auto same_bytes = [&](const fs::path& same, const fs::path& out) {
    return std::vector<std::string>{"/bin/sh", "-c",
                                    masters + " && cat " + quoted(same) + " > " + quoted(out)};
  };
  const fs::path out_json = work / "out.json";
  const fs::path out_csv = work / "out.csv";
  const fs::path out_xlsx = work / "out.xlsx";
  const fs::path copy = made / "same-bytes";
  const std::vector<Command> commands = {
      {"dump",
       5,
       {veldar, "data", "dump", data.string()},
       out_json.string(),
       same_bytes(same_json, work / "yard.json")},
      {"csv",
       10,
       {veldar, "data", "dump", data.string(), "--csv", out_csv.string()},
       "/dev/null",
       same_bytes(same_csv, work / "yard.csv")},
      {"xlsx",
       150,
       {veldar, "data", "dump", data.string(), "--xlsx", out_xlsx.string()},
       "/dev/null",
       same_bytes(same_xlsx, work / "yard.xlsx")},
      {"create",
       40,
       {veldar, "data", "create", made.string(), "--from", same_json.string(), "--force",
        "--as-stored"},
       "/dev/null",
       {"/bin/sh", "-c",
        "cat " + quoted(same_json) + " > /dev/null && cat " + quoted(data / "COMPANY1.VLD") + " " +
            quoted(data / "MASTER1.VLD") + " " + quoted(data / "MASTER2.VLD") + " > " +
            quoted(copy) + " && sync " + quoted(copy)}},
  };
  std::printf("%s, %d assets, medians of %d runs\n", veldar.c_str(), veldar::bench::kRegisterAssets,
              runs);
  for (const Command& c : commands) {
    if (only.empty() || only == c.name) measure(c, runs);
  }
  if (only.empty() || only == "stages") stages(data, same_json, runs);
  fs::remove_all(work);
  return 0;
}
