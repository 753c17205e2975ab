// DATADISK: the question screen at the end of each data diskette, asking
// whether another data diskette of the same company belongs to the report.
// It draws the screen only; the driver reads the answer.
#pragma once

#include <string_view>

#include "common/platform/machine.h"
#include "common/ui/colours.h"

namespace veldar::deprun::vldeprec {

// The double-line frame over rows 1-22 and the three lines of the question.
void draw_another_diskette_question(platform::Screen& screen, const ui::ColourRoles& colours,
                                    std::string_view company_name);

}  // namespace veldar::deprun::vldeprec
