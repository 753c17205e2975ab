// How the tests run a whole program, the built `veldar` above all: its
// arguments handed to exec as they are (no shell, so blanks, quotes and
// dollar signs in paths mean nothing), in a working folder, with a standard
// input and further environment variables of the test's choosing, and its
// exit code or the signal that ended it, standard output and standard error
// read back whole. Used by tests only.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace veldar::tools {

struct RunOptions {
  // Empty: the test's own working folder.
  std::filesystem::path working_directory = {};
  // Standard input; without it the program reads an empty /dev/null.
  std::optional<std::string> input = std::nullopt;
  // Variables added to (or replacing those of) the test's own environment.
  std::vector<std::pair<std::string, std::string>> environment = {};
  // A file that standard output goes to instead of the test, such as
  // /dev/full, which refuses every write.
  std::filesystem::path stdout_to = {};
  // >= 0: the program is killed (SIGKILL) as soon as that many bytes of its
  // standard output have been read. Its output passes through a pipe of one
  // page, so that it cannot run far ahead of the reading.
  long kill_after_output = -1;
  // > 0: no file the program writes may grow past that many bytes. A write
  // beyond ends it (SIGXFSZ), or, with `refuse_beyond_limit`, fails (EFBIG)
  // as on a full disk.
  rlim_t file_size_limit = 0;
  bool refuse_beyond_limit = false;
};

// How a program ended and what it wrote.
struct Ran {
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;      // the signal that ended it; 0 when it exited
  std::string out;
  std::string err;

  bool killed() const { return signal != 0; }
  bool succeeded() const { return signal == 0 && exit_code == 0; }

  // For the messages of failed expectations: how it ended and its errors.
  friend std::ostream& operator<<(std::ostream& os, const Ran& r) {
    if (r.killed()) {
      os << "killed by signal " << r.signal;
    } else {
      os << "exit code " << r.exit_code;
    }
    return os << ", standard error: \"" << r.err << "\"";
  }
};

// The words of a short command line split at its blanks, for tables of
// arguments none of which holds a blank; then `then` as they are (paths,
// which may).
inline std::vector<std::string> words(std::string_view line, std::vector<std::string> then = {}) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) out.emplace_back(line.substr(at, end - at));
    at = end + 1;
  }
  out.insert(out.end(), then.begin(), then.end());
  return out;
}

namespace cli_runner_detail {

[[noreturn]] inline void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A program named without a folder is looked for on PATH here, before the
// fork: the child may do nothing but what is safe between fork and exec.
inline std::string program_path(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  const std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t at = 0;
  while (at <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    const std::filesystem::path candidate =
        std::filesystem::path(std::string(dirs.substr(at, end - at))) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = end + 1;
  }
  return program;
}

inline std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::string>>& added) {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : added) {
      replaced = replaced || (entry.size() > name.size() && entry.substr(0, name.size()) == name &&
                              entry[name.size()] == '=');
    }
    if (!replaced) out.emplace_back(entry);
  }
  for (const auto& [name, value] : added) out.push_back(name + "=" + value);
  return out;
}

inline std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Both ends close on exec: a program started meanwhile by another thread of
// the test keeps none of them open.
inline std::pair<Fd, Fd> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) fail("pipe2");
  return {Fd(fds[0]), Fd(fds[1])};
}

}  // namespace cli_runner_detail

// Runs `program` (a path, or a name looked for on PATH) with `args`; returns
// once it has ended and both its output streams are closed. Raises
// std::system_error when the program cannot be started.
inline Ran run_program(const std::string& program, const std::vector<std::string>& args,
                       const RunOptions& options = {}) {
  namespace d = cli_runner_detail;
  std::vector<std::string> argv_texts = {d::program_path(program)};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<std::string> env_texts = d::environment_with(options.environment);
  const std::vector<char*> argv = d::pointers(argv_texts);
  const std::vector<char*> envp = d::pointers(env_texts);
  const std::string working = options.working_directory.string();

  // Standard input from a file in memory: nothing to feed while reading.
  d::Fd input;
  if (options.input) {
    input = d::Fd(::memfd_create("veldar-test-input", MFD_CLOEXEC));
    if (input.get() < 0) d::fail("memfd_create");
    for (std::size_t done = 0; done < options.input->size();) {
      const ssize_t n =
          ::write(input.get(), options.input->data() + done, options.input->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) d::fail("writing standard input");
      done += static_cast<std::size_t>(n);
    }
    ::lseek(input.get(), 0, SEEK_SET);
  } else {
    input = d::Fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) d::fail("/dev/null");
  }
  d::Fd out_read, out_write;
  if (options.stdout_to.empty()) {
    std::tie(out_read, out_write) = d::make_pipe();
    if (options.kill_after_output >= 0) ::fcntl(out_write.get(), F_SETPIPE_SZ, 4096);
  } else {
    out_write =
        d::Fd(::open(options.stdout_to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out_write.get() < 0) d::fail(options.stdout_to.string());
  }
  auto [err_read, err_write] = d::make_pipe();
  // Written by the child only when exec fails: its errno.
  auto [exec_read, exec_write] = d::make_pipe();

  const pid_t child = ::fork();
  if (child < 0) d::fail("fork");
  if (child == 0) {
    ::dup2(input.get(), 0);
    ::dup2(out_write.get(), 1);
    ::dup2(err_write.get(), 2);
    // An ignored signal stays ignored in the program the child becomes.
    if (options.refuse_beyond_limit) ::signal(SIGXFSZ, SIG_IGN);
    if (options.file_size_limit > 0) {
      const rlimit size{options.file_size_limit, options.file_size_limit};
      ::setrlimit(RLIMIT_FSIZE, &size);
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
    }
    if (working.empty() || ::chdir(working.c_str()) == 0)
      ::execve(argv[0], argv.data(), envp.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t n = ::write(exec_write.get(), &error, sizeof error);
    ::_exit(127);
  }
  out_write.reset();
  err_write.reset();
  exec_write.reset();

  Ran ran;
  // Both streams at once: a program that fills the pipe of one while the
  // test waits on the other would wait for ever.
  long kill_after = options.kill_after_output;
  if (kill_after == 0) {
    ::kill(child, SIGKILL);
    kill_after = -1;
  }
  char buffer[4096];
  while (out_read.get() >= 0 || err_read.get() >= 0) {
    pollfd fds[2] = {{out_read.get(), POLLIN, 0}, {err_read.get(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      d::fail("poll");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      std::string& text = i == 0 ? ran.out : ran.err;
      std::size_t want = sizeof buffer;
      if (i == 0 && kill_after >= 0) {
        want = std::min(want, static_cast<std::size_t>(kill_after) - text.size());
      }
      const ssize_t n = ::read(fds[i].fd, buffer, want);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        (i == 0 ? out_read : err_read).reset();
        continue;
      }
      text.append(buffer, static_cast<std::size_t>(n));
      if (i == 0 && kill_after >= 0 && text.size() >= static_cast<std::size_t>(kill_after)) {
        ::kill(child, SIGKILL);
        // What it wrote before it died is its output too.
        kill_after = -1;
      }
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) d::fail("waitpid");
  }
  int exec_error = 0;
  if (::read(exec_read.get(), &exec_error, sizeof exec_error) == sizeof exec_error) {
    errno = exec_error;
    d::fail("cannot start " + argv_texts[0] + (working.empty() ? std::string() : " in " + working));
  }
  if (WIFSIGNALED(status)) {
    ran.signal = WTERMSIG(status);
  } else {
    ran.exit_code = WEXITSTATUS(status);
  }
  return ran;
}

// Runs the built `veldar` with `args`.
inline Ran run_veldar(const std::vector<std::string>& args, const RunOptions& options = {}) {
  return run_program(VELDAR_BINARY, args, options);
}

}  // namespace veldar::tools
