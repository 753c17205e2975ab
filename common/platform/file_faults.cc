/*
 * Counts operations against a list of armed faults and throws the DosError of the one whose turn
 * has come. The list and its counts are shared between threads and change only under the mutex,
 * while the atomic flag lets a check return without the lock when nothing is armed.
 */
#include "common/platform/file_faults.h"

#include <algorithm>
#include <cctype>

#include "common/platform/dos_error.h"
#include "common/platform/dos_path.h"

namespace veldar::platform {

namespace {
// Trailing blanks and colons are dropped, so "lpt1: " and "LPT1" compare equal.
std::string upper(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
  return out;
}

[[noreturn]] void strike(const Fault& fault, std::string_view file) {
  throw DosError(fault.error, "injected fault on " + std::string(file));
}
}  // namespace

void FileFaults::add(Fault fault) {
  MutexLock lock(mutex_);
  fault.file = upper(fault.file);
  faults_.push_back(Armed{std::move(fault)});
  armed_.store(true, std::memory_order_release);
}

bool FileFaults::matches(const Fault& fault, std::string_view file) {
  return fault.file.empty() || fault.file == upper(dos_file_name(file));
}

void FileFaults::check(std::string_view file, FileOperation operation) {
  if (empty()) return;
  MutexLock lock(mutex_);
  for (Armed& armed : faults_) {
    if (armed.fault.operation != operation || !matches(armed.fault, file)) continue;
    if (armed.struck && armed.fault.lasting) strike(armed.fault, file);
    if (armed.struck) continue;
    // With occurrence 3, two calls pass and the third throws. The throw leaves the loop, so faults
    // later in the list do not count that operation.
    if (++armed.seen == armed.fault.occurrence) {
      armed.struck = true;
      strike(armed.fault, file);
    }
  }
}

void FileFaults::check_print(std::string_view device, std::string_view bytes) {
  if (empty()) return;
  MutexLock lock(mutex_);
  const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  for (Armed& armed : faults_) {
    if (armed.fault.operation != FileOperation::kPrintLine || !matches(armed.fault, device)) {
      continue;
    }
    if (armed.struck && armed.fault.lasting) strike(armed.fault, device);
    if (armed.struck) continue;
    // With occurrence 41 and 39 lines seen, a write holding two line feeds reaches 41 and is
    // refused whole.
    if (armed.seen + lines >= armed.fault.occurrence) {
      armed.struck = true;
      strike(armed.fault, device);
    }
    armed.seen += lines;
  }
}

}  // namespace veldar::platform
