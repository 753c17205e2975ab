/*
 * Forks and executes a command, taking wall time from a steady clock around the child's life and
 * CPU time and peak memory from the usage wait4 fills in; median condenses repeated figures.
 */
#include "bench/child_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace veldar::bench {

Timing run(const std::vector<std::string>& argv, const std::string& output, bool quiet) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // dup2 leaves close-on-exec off on descriptor 1, so the output stays open across execv.
    if (out < 0 || ::dup2(out, 1) < 0) ::_exit(126);
    if (quiet) {
      const int err = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (err < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    }
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    std::exit(1);
  }
  const auto end = std::chrono::steady_clock::now();
  // Failed redirection (126), failed execv (127) and death by signal all end here; status is the
  // raw wait word, so exit code 1 prints as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "failed (status %d):", status);
    for (const std::string& a : argv) std::fprintf(stderr, " %s", a.c_str());
    std::fprintf(stderr, "\n");
    std::exit(1);
  }
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  // Linux gives ru_maxrss in kilobytes, so 2048 becomes 2 MB.
  return {std::chrono::duration<double>(end - start).count(),
          seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // Needs at least one value; 1, 2, 3, 4 give (2 + 3) / 2 = 2.5.
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace veldar::bench
