// A clock whose time passes only when told to: the scripted machine's.
//
// It starts at a given date and time and moves forward by advance(); reading
// TIMER moves it on by a millisecond, so that a loop that only watches the
// clock still ends.
#pragma once

#include "common/platform/machine.h"

namespace veldar::platform {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start = DateTime{1990, 1, 2, 9, 0, 0});

  DateTime now() override;
  double seconds() override;

  void advance(double seconds);
  // Seconds passed since the start.
  double elapsed() const { return elapsed_; }

 private:
  DateTime start_;
  double elapsed_ = 0;
};

}  // namespace veldar::platform
