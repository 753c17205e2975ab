/*
 * Reduces POSIX errno values to the smaller set of BASIC error numbers, several to one, for the
 * programs' handlers to branch on.
 */
#include "common/platform/dos_error.h"

#include <cerrno>

namespace veldar::platform {

int dos_error_from_errno(int err) {
  using namespace dos_errors;
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    // A spent quota looks like a full disk: both give 61.
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return kWriteProtected;
    case ENAMETOOLONG:
    case EINVAL:
      return kBadFileName;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENOTDIR:
    case EISDIR:
      return kPathAccessError;
    case ENOMEM:
      return kOutOfMemory;
    case ENXIO:
    case ENODEV:
      return kDeviceUnavailable;
    case EIO:
      return kDiskMediaError;
    default:
      return kDeviceIoError;
  }
}

}  // namespace veldar::platform
