// A command run as a child process and timed, for the benchmarks that time
// the built `veldar` as a user runs it, against a yardstick command.
#pragma once

#include <string>
#include <vector>

namespace veldar::bench {

struct Timing {
  double wall = 0;     // seconds
  double cpu = 0;      // user + system seconds
  double peak_mb = 0;  // the child's largest resident set
};

// Runs `argv` with its standard output going to `output` (and its standard
// error to /dev/null when `quiet`) and waits for it; exits the benchmark,
// naming the command, when it fails.
Timing run(const std::vector<std::string>& argv, const std::string& output = "/dev/null",
           bool quiet = false);

double median(std::vector<double> v);

}  // namespace veldar::bench
