// The batch commands timed as a user runs them, whole processes, against
// reading the register with `cat` in the same run:
//
//   trial    veldar depreciate DIR --book 1 --as-of 12/89 --report FILE
//   final    the same with --final (the register put back before each run,
//            outside the timing)
//   project  veldar project DIR, its JSON lines into a file
//   read     sh -c 'cat MASTER1.VLD MASTER2.VLD > /dev/null'
//
// on the generated 99,999-asset register (bench/generated_register.h). Each
// command runs in turn with the read (A B A B ...), after one run of each
// that is not counted; the figures are medians of the counted runs (five
// unless --runs says otherwise), and the ratio is the command's median wall
// time over the read's. The goals: trial within 6 times the read, final
// within 10, project within 15.
//
//   whole_command_bench [--veldar PATH] [--runs N] [--only trial|final|project]
//   whole_command_bench --make-register DIR    (only writes the register)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/generated_register.h"

namespace {

namespace fs = std::filesystem;

using veldar::bench::median;
using veldar::bench::run;
using veldar::bench::Timing;

struct Command {
  const char* name;
  double goal;  // at most this many times the read
  std::vector<std::string> argv;
  std::string output;  // where its standard output goes
  bool restore = false;  // the register put back before each run
};

void restore_register(const fs::path& original, const fs::path& data) {
  for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
    fs::copy_file(original / name, data / name, fs::copy_options::overwrite_existing);
  }
}

// A B A B ...: the command and the read in turn, so that a drift in the
// machine's speed reaches both.
void measure(const Command& c, const std::vector<std::string>& read, int runs,
             const fs::path& original, const fs::path& data) {
  std::vector<double> wall, cpu, read_wall, read_cpu;
  for (int i = 0; i <= runs; ++i) {
    if (c.restore) {
      restore_register(original, data);
      ::sync();
    }
    const Timing a = run(c.argv, c.output);
    const Timing b = run(read);
    if (i == 0) continue;  // the warm-up
    wall.push_back(a.wall);
    cpu.push_back(a.cpu);
    read_wall.push_back(b.wall);
    read_cpu.push_back(b.cpu);
  }
  const double ratio = median(wall) / median(read_wall);
  std::printf("%-8s wall %7.1f ms  cpu %7.1f ms | read wall %5.1f ms  cpu %5.1f ms | "
              "%5.1f x the read (goal %g x: %s)\n",
              c.name, median(wall) * 1e3, median(cpu) * 1e3, median(read_wall) * 1e3,
              median(read_cpu) * 1e3, ratio, c.goal, ratio <= c.goal ? "met" : "NOT met");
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
    if (arg == "--make-register" && has_value) {
      veldar::bench::write_generated_register(argv[i + 1]);
      return 0;
    } else if (arg == "--veldar" && has_value) {
      veldar = argv[++i];
    } else if (arg == "--runs" && has_value) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--only" && has_value) {
      only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: whole_command_bench [--veldar PATH] [--runs N] "
                   "[--only trial|final|project]\n"
                   "       whole_command_bench --make-register DIR\n");
      return 2;
    }
  }
  veldar = fs::absolute(veldar).string();
  const fs::path work =
      fs::temp_directory_path() / ("veldar-whole-command-" + std::to_string(::getpid()));
  const fs::path original = work / "original";
  const fs::path data = work / "data";
  veldar::bench::write_generated_register(original);
  fs::create_directories(data);
  restore_register(original, data);
  // The files just written go to the disk before anything is timed.
  ::sync();

  const std::string d = data.string();
  const std::vector<std::string> read = {
      "/bin/sh", "-c", "cat '" + d + "/MASTER1.VLD' '" + d + "/MASTER2.VLD' > /dev/null"};
  const std::vector<Command> commands = {
      {"trial", 6,
       {veldar, "depreciate", d, "--book", "1", "--as-of", "12/89", "--report",
        (work / "trial.txt").string()},
       "/dev/null"},
      {"final", 10,
       {veldar, "depreciate", d, "--book", "1", "--as-of", "12/89", "--final", "--report",
        (work / "final.txt").string()},
       "/dev/null",
       true},
      {"project", 15, {veldar, "project", d}, (work / "project.jsonl").string()},
  };
  std::printf("%s, %d assets, medians of %d runs\n", veldar.c_str(),
              veldar::bench::kRegisterAssets, runs);
  for (const Command& c : commands) {
    if (only.empty() || only == c.name) measure(c, read, runs, original, data);
  }
  fs::remove_all(work);
  return 0;
}
