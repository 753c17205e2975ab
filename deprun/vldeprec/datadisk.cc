/*
 * Paints the question screen: the frame first, then the company name on row 9 between two fixed
 * texts, all three in the normal colour, without waiting for a key.
 */
#include "deprun/vldeprec/datadisk.h"

#include "common/ui/frame.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

void draw_another_diskette_question(platform::Screen& screen, const ui::ColourRoles& colours,
                                    std::string_view company_name) {
  ui::draw_frame(screen, colours, ui::kStandardFrame);
  const auto n = colours.normal_attribute();
  screen.print(7, 12, texts::kAnotherDisketteLine1, n);
  screen.print(9, 25, company_name, n);
  screen.print(11, 21, texts::kAnotherDisketteLine3, n);
}

}  // namespace veldar::deprun::vldeprec
