/*
 * Computes date and time from a fixed start plus the seconds elapsed; only advance() and seconds()
 * add to that sum, so now() can be read repeatedly without moving the clock.
 */
#include "common/platform/virtual_clock.h"

#include <chrono>
#include <cmath>

namespace veldar::platform {

namespace {
double start_of_day(const DateTime& t) { return t.hour * 3600.0 + t.minute * 60.0 + t.second; }
}  // namespace

VirtualClock::VirtualClock(DateTime start) : start_(start) {}

void VirtualClock::advance(double seconds) {
  // Negative amounts are ignored: the clock never runs backwards.
  if (seconds > 0) elapsed_ += seconds;
}

DateTime VirtualClock::now() {
  using namespace std::chrono;
  const double total = start_of_day(start_) + elapsed_;
  // From 9:00, 54000 seconds on make 86400 in all: one day on, 0 seconds into it.
  const auto days_on = static_cast<int>(std::floor(total / 86400.0));
  const auto in_day = static_cast<long>(std::floor(total - days_on * 86400.0));
  const year_month_day start_date{year{start_.year}, month{static_cast<unsigned>(start_.month)},
                                  day{static_cast<unsigned>(start_.day)}};
  const year_month_day date{sys_days{start_date} + days{days_on}};
  DateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.hour = static_cast<int>(in_day / 3600);
  out.minute = static_cast<int>(in_day / 60 % 60);
  out.second = static_cast<int>(in_day % 60);
  return out;
}

double VirtualClock::seconds() {
  elapsed_ += 0.001;
  // Wraps to 0 at midnight, as TIMER does.
  return std::fmod(start_of_day(start_) + elapsed_, 86400.0);
}

}  // namespace veldar::platform
