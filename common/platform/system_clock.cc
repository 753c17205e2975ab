/*
 * Both methods break a single gettimeofday reading down into local time, so a result never mixes
 * fields from two different moments.
 */
#include "common/platform/system_clock.h"

#include <sys/time.h>

#include <ctime>

namespace veldar::platform {

namespace {
std::tm local_now(long* microseconds) {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  std::tm tm{};
  const std::time_t t = tv.tv_sec;
  ::localtime_r(&t, &tm);
  if (microseconds != nullptr) *microseconds = tv.tv_usec;
  return tm;
}
}  // namespace

DateTime SystemClock::now() {
  const std::tm tm = local_now(nullptr);
  // tm counts years from 1900 and months from 0, so January 1990 arrives as 90 and 0.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double SystemClock::seconds() {
  long us = 0;
  const std::tm tm = local_now(&us);
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + us / 1e6;
}

}  // namespace veldar::platform
