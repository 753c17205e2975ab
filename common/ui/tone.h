// A tone of the PC speaker: frequency in hertz, duration in clock ticks of
// 1/18.2 second. The suite's tones are data in each program's tables.
#pragma once

#include "common/platform/machine.h"

namespace veldar::ui {

struct Tone {
  int hertz = 0;
  int ticks = 0;
  friend constexpr bool operator==(const Tone&, const Tone&) = default;
};

inline void sound(platform::Speaker& speaker, Tone tone) {
  if (tone.hertz > 0 && tone.ticks > 0) speaker.tone(tone.hertz, tone.ticks);
}

}  // namespace veldar::ui
