// DOS and BASIC run-time error numbers, and the exception that carries one.
//
// Every failure of a file, a device or the printer reaches a program as a
// DosError with the number the original run-time system would have raised;
// the programs' error handlers decide by that number alone.
#pragma once

#include <stdexcept>
#include <string>

namespace veldar::platform {

namespace dos_errors {
inline constexpr int kOutOfMemory = 7;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kOutOfStringSpace = 14;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kInternalError = 51;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kWriteProtected = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMediaError = 72;
inline constexpr int kPathAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace dos_errors

class DosError : public std::runtime_error {
 public:
  DosError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Maps a POSIX errno from a file operation to the DOS error number a program sees.
int dos_error_from_errno(int err);

}  // namespace veldar::platform
