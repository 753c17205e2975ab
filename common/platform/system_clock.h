// The host's clock in local time, as DATE$, TIME$ and TIMER read the PC's.
#pragma once

#include "common/platform/machine.h"

namespace veldar::platform {

class SystemClock : public Clock {
 public:
  DateTime now() override;
  double seconds() override;
};

}  // namespace veldar::platform
