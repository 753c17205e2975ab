/*
 * Checks the timed pause, the book captions and the fixed screen texts against a scripted machine,
 * which supplies the keys and the clock and keeps what was drawn. A pause is measured as the
 * difference between two clock readings, and screen texts are read back by row, column and length,
 * so a text moved by one column fails.
 */
#include "deprun/vldeprec/deprutil.h"

#include <gtest/gtest.h>

#include "common/platform/scripted_machine.h"
#include "deprun/vldeprec/datadisk.h"

namespace veldar::deprun::vldeprec {
namespace {

TEST(DeprutilTest, TimedPauseLastsFiveSecondsOfTheClock) {
  platform::ScriptedMachine pc;
  const double start = pc.clock().seconds();
  timed_pause(pc);
  const double waited = pc.clock().seconds() - start;
  // From somewhere inside one second to the same place five seconds on.
  EXPECT_GT(waited, 4.0);
  EXPECT_LE(waited, 5.1);
}

TEST(DeprutilTest, EnterEndsThePauseOtherKeysDoNot) {
  platform::ScriptedMachine pc;
  // The keys before Enter are taken and dropped without ending the pause.
  pc.keys("ab{Enter}c");
  const double start = pc.clock().seconds();
  timed_pause(pc);
  EXPECT_LT(pc.clock().seconds() - start, 1.0);
  EXPECT_EQ(pc.keys_left(), 1U);  // "c" stays for later
}

TEST(DeprutilTest, BookCaptions) {
  records::CompanyRecord company = records::CompanyRecord::blank();
  // Names of three and seven letters show the padding: both fill seven columns, so FIGURES starts
  // at the same place.
  company.set_text(records::company_fields::book_4_name, "AMT");
  company.set_text(records::company_fields::book_5_name, "FOREIGN");
  EXPECT_EQ(book_caption(1, company), " USING  I R S  FIGURES");
  EXPECT_EQ(book_caption(2, company), " USING INTERNAL FIGURES");
  EXPECT_EQ(book_caption(3, company), " USING STATE FIGURES");
  EXPECT_EQ(book_caption(4, company), " USING AMT     FIGURES");
  EXPECT_EQ(book_caption(5, company), " USING FOREIGN FIGURES");
}

TEST(DeprutilTest, ScreenHeadingAndKeyLine) {
  platform::ScriptedMachine pc;
  // The third and second values, 15 and 1, are the foreground and background expected of the key
  // line below.
  const ui::ColourRoles colours{7, 1, 15, 12, 14};
  screen_column_heading(pc.screen(), colours);
  EXPECT_EQ(pc.text_at(8, 1, 5), "Ast #");
  EXPECT_EQ(pc.text_at(8, 72, 9), "Total Dep");
  // "F1" and "F10" at 1 and 15, "- Pause" at 4, "- Abort" at 19.
  EXPECT_EQ(pc.text_at(25, 1, 25), "F1 - Pause    F10 - Abort");
  EXPECT_EQ(pc.attribute_at(25, 4), platform::make_attribute(15, 1));
}

TEST(DatadiskTest, QuestionScreen) {
  platform::ScriptedMachine pc;
  draw_another_diskette_question(pc.screen(), ui::ColourRoles{7, 1, 15, 12, 14}, "ACME CORP.");
  // Codes 201 and 188 are double-line corners in the PC character set, here the upper left and
  // lower right of a frame over rows 1 to 22.
  EXPECT_EQ(pc.text_at(1, 1, 1), std::string(1, static_cast<char>(201)));
  EXPECT_EQ(pc.text_at(22, 80, 1), std::string(1, static_cast<char>(188)));
  EXPECT_EQ(pc.text_at(7, 12, 55), "Do you wish to include another VELDAR Data Diskette for");
  EXPECT_EQ(pc.text_at(9, 25, 10), "ACME CORP.");
  EXPECT_EQ(pc.text_at(11, 21, 37), "in this Depreciation Expense Report ?");
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
