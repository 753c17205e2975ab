// For tests of what the files do when the host refuses a write (a
// write-protected diskette is a read-only file): root is refused nothing, so
// run by root such a test can only skip, and says so. Their test suites are
// named *PermissionTest; .ci/run runs those, and only those, once more as an
// unprivileged user, so that they run at all on a CI that works as root.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

// The first statement of such a test (written so that no "else" after it can
// take it for its own "if").
#define VELDAR_SKIP_WHERE_PERMISSIONS_DO_NOT_HOLD()                                        \
  if (::geteuid() != 0) {                                                                  \
  } else                                                                                   \
    GTEST_SKIP() << "root is refused nothing: a file permission cannot be tested as root " \
                    "(.ci/run runs the *PermissionTest suites as an unprivileged user)"
