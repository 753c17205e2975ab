#include "common/platform/host_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "common/platform/dos_error.h"

extern char** environ;

namespace veldar::platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How often a wait for the device looks at it again.
constexpr std::chrono::milliseconds kLookAgain{20};

bool is_dos_device(const std::string& name) {
  static constexpr std::array<std::string_view, 7> kDevices = {"PRN", "LPT1", "LPT2", "LPT3",
                                                               "AUX", "COM1", "COM2"};
  for (auto d : kDevices) {
    if (name == d) return true;
  }
  return false;
}

// write(2) with SIGPIPE held back, so that a reader that has gone away gives
// EPIPE instead of ending the process; the signal the write raised is taken
// out of the pending set before the mask is put back.
ssize_t write_without_sigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigset_t old;
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old);
  const ssize_t n = ::write(fd, data, size);
  const int err = errno;
  if (n < 0 && err == EPIPE && sigismember(&old, SIGPIPE) == 0) {
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      const timespec zero{0, 0};
      while (sigtimedwait(&pipe_signal, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = err;
  return n;
}

// Bytes written into a pipe that its reader has not read.
std::size_t unread_in_pipe(int fd) {
  int n = 0;
  if (::ioctl(fd, FIONREAD, &n) != 0 || n < 0) return 0;
  return static_cast<std::size_t>(n);
}

bool is_named_pipe(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

std::string printer_device_key(std::string_view device) {
  std::string out;
  for (char c : device) {
    if (c == '\0') break;
    out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

HostPrinter::HostPrinter(std::map<std::string, PrinterRoute> routes, DosFiles& files,
                         std::chrono::milliseconds timeout)
    : files_(files), timeout_(timeout) {
  for (auto& [name, route] : routes) routes_[printer_device_key(name)] = std::move(route);
}

HostPrinter::~HostPrinter() { close(); }

bool HostPrinter::is_open() const { return route_ != nullptr || dos_file_ != nullptr; }

void HostPrinter::open(std::string_view device) {
  close();
  const std::string key = printer_device_key(device);
  const auto route = routes_.find(key);
  if (route == routes_.end()) {
    if (key.empty() || is_dos_device(key)) {
      throw DosError(dos_errors::kDeviceUnavailable,
                     "printer " + key + " is not set up in the installation");
    }
    dos_file_ = files_.open_sequential(device, OpenMode::kOutput);
    device_ = key;
    return;
  }
  device_ = key;
  route_ = &route->second;
  if (is_pdf()) {
    // Opened again by the same program: the printout goes on.
    if (printout_device_ != key) {
      printout_.clear();
      pdf_path_.clear();
      pdf_current_ = true;
      printout_device_ = key;
    }
    return;
  }
  try {
    connect(false);
  } catch (...) {
    route_ = nullptr;
    device_.clear();
    throw;
  }
}

void HostPrinter::connect(bool wait) {
  reap_commands();
  if (route_->kind == PrinterRoute::Kind::kFile) {
    connect_file(wait);
  } else {
    start_command();
  }
}

void HostPrinter::connect_file(bool wait) {
  const std::string& path = route_->target;
  // Written without blocking, so that a device that takes nothing is noticed.
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC;
  const auto deadline = SteadyClock::now() + timeout_;
  for (;;) {
    fd_ = ::open(path.c_str(), flags, 0644);
    if (fd_ >= 0) break;
    const int err = errno;
    if (err != ENXIO || !is_named_pipe(path)) {
      throw DosError(dos_errors::kDeviceUnavailable,
                     "printer " + device_ + ": cannot open " + path + ": " + std::strerror(err));
    }
    // A named pipe that nobody reads yet.
    if (!wait) return;
    if (SteadyClock::now() >= deadline) {
      throw DosError(dos_errors::kDeviceTimeout, "printer " + device_ + ": nobody reads " + path);
    }
    if (before_waiting_) before_waiting_();
    std::this_thread::sleep_for(kLookAgain);
  }
  struct stat st {};
  pipe_ = ::fstat(fd_, &st) == 0 && S_ISFIFO(st.st_mode);
  if (pipe_) {
    const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
    if (capacity > 0) pipe_capacity_ = static_cast<std::size_t>(capacity);
  }
}

void HostPrinter::start_command() {
  const std::string& command = route_->target;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw DosError(dos_errors::kDeviceUnavailable, "printer " + device_ + ": cannot start " +
                                                       command + ": " + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  std::string shell_name = "sh";
  std::string option = "-c";
  std::string line = command;
  char* argv[] = {shell_name.data(), option.data(), line.data(), nullptr};
  pid_t pid = -1;
  const int err = ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (err != 0) {
    ::close(fds[1]);
    throw DosError(dos_errors::kDeviceUnavailable,
                   "printer " + device_ + ": cannot start " + command + ": " + std::strerror(err));
  }
  commands_.push_back(pid);
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  fd_ = fds[1];
  pipe_ = true;
  const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
  if (capacity > 0) pipe_capacity_ = static_cast<std::size_t>(capacity);
}

void HostPrinter::disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pipe_ = false;
  sent_.clear();
  reap_commands();
}

void HostPrinter::close() {
  if (is_pdf() && !pdf_current_) {
    try {
      write_pdf();
    } catch (const std::exception&) {
      // Nobody to tell here; a program that wants to know calls finish().
    }
  }
  disconnect();
  route_ = nullptr;
  replay_.clear();
  failed_ = false;
  if (dos_file_) dos_file_->close();
  dos_file_.reset();
  device_.clear();
}

void HostPrinter::end_of_program() {
  close();
  printout_.clear();
  printout_device_.clear();
  pdf_path_.clear();
  pdf_current_ = true;
}

void HostPrinter::reap_commands() {
  std::erase_if(commands_, [](pid_t pid) {
    const pid_t r = ::waitpid(pid, nullptr, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

bool HostPrinter::reader_gone() const {
  if (!pipe_) return false;
  pollfd p{fd_, POLLOUT, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLERR) != 0;
}

void HostPrinter::write(std::string_view bytes) {
  if (dos_file_) {
    dos_file_->write(bytes);
    return;
  }
  if (route_ == nullptr) throw DosError(dos_errors::kBadFileNumber, "printer not open");
  if (is_pdf()) {
    printout_.append(bytes);
    if (!bytes.empty()) pdf_current_ = false;
    return;
  }
  if (fd_ >= 0 && failed_ && reader_gone()) {
    // Stalled before, and the command has ended (or the reader gone) since.
    keep_unread({}, 0, false);
    disconnect();
  }
  if (fd_ < 0) connect(true);
  if (!replay_.empty()) {
    const std::string replay = std::move(replay_);
    replay_.clear();
    send(replay, true);
  }
  send(bytes, false);
  failed_ = false;
}

void HostPrinter::write_pdf() {
  if (!pdf_writer_) {
    throw DosError(dos_errors::kDeviceUnavailable, "printer " + device_ + ": no PDF writer");
  }
  if (pdf_path_.empty()) {
    const std::string& name = route_->target;
    const std::size_t dot = name.rfind('.');
    const bool has_extension = dot != std::string::npos && name.find('/', dot) == std::string::npos;
    const std::string stem = has_extension ? name.substr(0, dot) : name;
    const std::string extension = has_extension ? name.substr(dot) : ".pdf";
    pdf_path_ = stem + extension;
    // A name that cannot be looked at is tried: the writer then tells why it fails.
    std::error_code unknown;
    for (int n = 2; std::filesystem::exists(pdf_path_, unknown); ++n) {
      pdf_path_ = stem + "-" + std::to_string(n) + extension;
    }
  }
  try {
    pdf_writer_(printout_, pdf_path_);
  } catch (const std::exception& e) {
    throw DosError(dos_errors::kDiskFull, "printer " + device_ + ": " + e.what());
  }
  pdf_current_ = true;
}

void HostPrinter::finish() {
  if (route_ == nullptr) return;
  if (is_pdf()) {
    if (!pdf_current_) write_pdf();
    return;
  }
  if (!replay_.empty()) write({});
  if (fd_ < 0 || !pipe_) return;
  // A pipe tells how much is still unread, not when that changes: look again every few ms.
  std::size_t unread = unread_in_pipe(fd_);
  auto last_progress = SteadyClock::now();
  while (unread > 0) {
    if (reader_gone()) {
      failed_ = true;
      keep_unread({}, 0, false);
      disconnect();
      throw DosError(dos_errors::kDeviceFault, "printer " + device_ + ": nobody reads");
    }
    if (SteadyClock::now() - last_progress >= timeout_) {
      failed_ = true;
      throw DosError(dos_errors::kDeviceTimeout, "printer " + device_ + ": takes nothing");
    }
    if (before_waiting_) before_waiting_();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::size_t now_unread = unread_in_pipe(fd_);
    if (now_unread < unread) last_progress = SteadyClock::now();
    unread = now_unread;
  }
}

void HostPrinter::send(std::string_view bytes, bool replaying) {
  std::size_t done = 0;
  auto last_progress = SteadyClock::now();
  // While a full pipe is waited for: how much of it was unread at the last look.
  constexpr std::size_t kNotLooked = SIZE_MAX;
  std::size_t unread = kNotLooked;
  while (done < bytes.size()) {
    const std::size_t chunk = std::min(bytes.size() - done, kWholeWrite);
    const ssize_t n = pipe_ ? write_without_sigpipe(fd_, bytes.data() + done, chunk)
                            : ::write(fd_, bytes.data() + done, chunk);
    const int err = errno;
    if (n > 0) {
      const auto taken = static_cast<std::size_t>(n);
      if (pipe_) keep_sent(bytes.substr(done, taken));
      done += taken;
      last_progress = SteadyClock::now();
      unread = kNotLooked;
      continue;
    }
    if (n < 0 && err == EINTR) continue;
    if (n == 0 || err == EAGAIN || err == EWOULDBLOCK) {
      if (pipe_) {
        // A pipe takes a write only once its reader has read a
        // whole page; what the reader takes before that is progress as well.
        const std::size_t now_unread = unread_in_pipe(fd_);
        if (unread != kNotLooked && now_unread < unread) last_progress = SteadyClock::now();
        unread = now_unread;
      }
      const auto waited = SteadyClock::now() - last_progress;
      if (waited >= timeout_) {
        fail(dos_errors::kDeviceTimeout, "takes nothing", bytes, done, replaying);
      }
      if (before_waiting_) before_waiting_();
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(timeout_ - waited);
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, static_cast<int>(std::clamp<long long>(left.count(), 1, kLookAgain.count())));
      continue;
    }
    if (err == EPIPE) fail(dos_errors::kDeviceFault, "nobody reads", bytes, done, replaying);
    fail(dos_error_from_errno(err), std::strerror(err), bytes, done, replaying);
  }
}

void HostPrinter::fail(int number, const std::string& why, std::string_view bytes, std::size_t done,
                       bool replaying) {
  failed_ = true;
  if (pipe_ && number == dos_errors::kDeviceFault) {
    keep_unread(bytes, done, replaying);
    disconnect();
  } else if (pipe_) {
    // Stalled: the device stays, and what it took stays with it.
    if (replaying) replay_ = std::string(bytes.substr(done));
  } else {
    // A file or a device file: the part of this write it took is taken
    // back where it can be, and the file is opened afresh for the next.
    struct stat st {};
    if (done > 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size >= static_cast<off_t>(done)) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd_, st.st_size - static_cast<off_t>(done));
    }
    disconnect();
  }
  throw DosError(number, "printer " + device_ + ": " + why);
}

void HostPrinter::keep_sent(std::string_view taken) {
  sent_.append(taken);
  if (sent_.size() <= 2 * pipe_capacity_) return;
  // The reader may have made its pipe larger since: what it holds is kept whole.
  const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
  if (capacity > 0) pipe_capacity_ = std::max(pipe_capacity_, static_cast<std::size_t>(capacity));
  if (sent_.size() > 2 * pipe_capacity_) sent_.erase(0, sent_.size() - pipe_capacity_);
}

void HostPrinter::keep_unread(std::string_view bytes, std::size_t done, bool replaying) {
  // What the reader never read are the newest bytes sent; those of `bytes`
  // come last. A program sends its own write again; a replay is kept whole.
  const std::size_t unread = std::min(unread_in_pipe(fd_), sent_.size());
  const std::size_t of_this = std::min(unread, done);
  std::string kept = sent_.substr(sent_.size() - unread, unread - (replaying ? 0 : of_this));
  if (replaying) kept.append(bytes.substr(done));
  kept.append(replay_);
  replay_ = std::move(kept);
}

}  // namespace veldar::platform
