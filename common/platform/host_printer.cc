#include "common/platform/host_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/platform/dos_error.h"

namespace veldar::platform {

namespace {
bool is_dos_device(const std::string& name) {
  static constexpr std::array<std::string_view, 7> kDevices = {"PRN",  "LPT1", "LPT2", "LPT3",
                                                               "AUX",  "COM1", "COM2"};
  for (auto d : kDevices) {
    if (name == d) return true;
  }
  return false;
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

HostPrinter::HostPrinter(std::map<std::string, PrinterRoute> routes, DosFiles& files)
    : files_(files) {
  for (auto& [name, route] : routes) routes_[printer_device_key(name)] = std::move(route);
}

HostPrinter::~HostPrinter() { close(); }

bool HostPrinter::is_open() const { return fd_ >= 0 || pipe_ != nullptr || dos_file_ != nullptr; }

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
  const PrinterRoute& r = route->second;
  if (r.kind == PrinterRoute::Kind::kFile) {
    fd_ = ::open(r.target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      throw DosError(dos_errors::kDeviceUnavailable,
                     "printer " + key + ": cannot open " + r.target + ": " + std::strerror(errno));
    }
  } else {
    // A command that goes away must not kill the program; its write then fails.
    std::signal(SIGPIPE, SIG_IGN);
    pipe_ = ::popen(r.target.c_str(), "w");
    if (pipe_ == nullptr) {
      throw DosError(dos_errors::kDeviceUnavailable,
                     "printer " + key + ": cannot start " + r.target + ": " + std::strerror(errno));
    }
  }
  device_ = key;
}

void HostPrinter::write(std::string_view bytes) {
  if (dos_file_) {
    dos_file_->write(bytes);
    return;
  }
  if (pipe_ != nullptr) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size() ||
        std::fflush(pipe_) != 0) {
      throw DosError(dos_errors::kDeviceFault, "printer " + device_ + ": the command stopped");
    }
    return;
  }
  if (fd_ < 0) throw DosError(dos_errors::kBadFileNumber, "printer not open");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw DosError(dos_error_from_errno(errno),
                     "printer " + device_ + ": " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
}

void HostPrinter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (pipe_ != nullptr) ::pclose(pipe_);
  pipe_ = nullptr;
  if (dos_file_) dos_file_->close();
  dos_file_.reset();
}

}  // namespace veldar::platform
