// DEPRUTIL, the depreciation run's utility module, shared with the disposal:
// function 1, the timed pause (five seconds of the time of day, or Enter);
// function 2, the screen column heading with the F1/F10 key line; function 3,
// the caption of the run's set of books (" USING  I R S  FIGURES" ...).
#pragma once

#include <string>

#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/ui/colours.h"

namespace veldar::deprun::vldeprec {

// Function 1: waits until the seconds of the time of day reach their value at
// the call plus 5 (modulo 60), or until Enter is pressed; other keys are
// ignored.
void timed_pause(platform::Machine& machine);

// Function 2: row 8 the column heading, row 25 the key line.
void screen_column_heading(platform::Screen& screen, const ui::ColourRoles& colours);

// Function 3: the caption of book 1..5; books 4 and 5 by the names the
// company gave them.
std::string book_caption(int book, const records::CompanyRecord& company);

// The seconds value (0..59) of the time of day.
int clock_seconds(platform::Clock& clock);

}  // namespace veldar::deprun::vldeprec
