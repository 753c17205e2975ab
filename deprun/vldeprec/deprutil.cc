/*
 * Gives the run a pause that polls clock and keyboard, the column heading with its key line, and
 * the caption naming a set of books.
 */
#include "deprun/vldeprec/deprutil.h"

#include <cmath>

#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

int clock_seconds(platform::Clock& clock) {
  return static_cast<int>(std::floor(clock.seconds())) % 60;
}

void timed_pause(platform::Machine& machine) {
  // The target wraps with the minute: a call at second 57 waits for second 2. The loop tests for
  // equality, so a pass must stay well under a second or the target could slip by until the next
  // minute.
  const int target = (clock_seconds(machine.clock()) + 5) % 60;
  while (clock_seconds(machine.clock()) != target) {
    const auto key = machine.keyboard().poll();
    if (key && *key == platform::keys::kEnter) return;
  }
}

void screen_column_heading(platform::Screen& screen, const ui::ColourRoles& colours) {
  const auto h = colours.highlight_attribute();
  screen.print(8, 1, texts::kScreenColumnHeading, h);
  screen.print(25, 1, texts::kKeyLine, h);
  screen.print(25, 4, texts::kPauseKey, h);
  screen.print(25, 19, texts::kAbortKey, h);
}

std::string book_caption(int book, const records::CompanyRecord& company) {
  switch (book) {
    case 1:
      return std::string(texts::kUsingIrs);
    case 2:
      return std::string(texts::kUsingInternal);
    case 3:
      return std::string(texts::kUsingState);
    case 4:
      return std::string(texts::kUsing) + company.book_4_name() + std::string(texts::kFigures);
    // Any number outside 1 to 4 gets book 5's name.
    default:
      return std::string(texts::kUsing) + company.book_5_name() + std::string(texts::kFigures);
  }
}

}  // namespace veldar::deprun::vldeprec
