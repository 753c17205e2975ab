/*
 * Runs the Yes/No loop and the run-key check against a scripted machine. Each test queues its keys
 * first, makes the call that reads them, then compares the answer with what is left on the screen,
 * in the tone record and in the key traps. The Yes/No tests count refused keys by their tones; the
 * run-key tests arm the traps before the key is read. Where the screen matters during a pause, a
 * callback queued between two keys looks at it.
 */
#include "common/ui/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/case_names.h"
#include "common/platform/scripted_machine.h"

namespace veldar::ui {
namespace {

using platform::ScriptedMachine;
using platform::ToneRecord;

// The five numbers differ, so that text drawn in one role is not taken for another when attributes
// are compared.
constexpr ColourRoles kColours{
    .normal = 7, .background = 1, .highlight = 15, .warning = 12, .second_warning = 14};

// The test name is built from `keys` alone, and gtest needs unique names, so no two rows may use
// the same keys.
struct AnswerCase {
  const char* keys;
  Answer answer;
  // Keys turned away before the answer, one tone for each. For "x{Enter}N" both "x" and Enter are
  // refused and N answers, which gives 2.
  int refusals;
};

// "Keys_x_Enter_N".
std::string case_name(const AnswerCase& c) { return "Keys_" + case_names::piece(c.keys); }

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << case_name(c); }

class YesNoTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(YesNoTest, SelectionConfirmation) {
  const AnswerCase& c = GetParam();
  ScriptedMachine m;
  m.keys(c.keys);
  const Answer a =
      ask_yes_no(m, kColours, kVlprecYesNo,
                 {{24, 20, "Was The Information Entered Correctly?"}, 25, 25, true, true});
  EXPECT_EQ(a, c.answer);
  EXPECT_EQ(m.tones().size(), static_cast<std::size_t>(c.refusals));
  for (const ToneRecord& t : m.tones()) EXPECT_EQ(t, (ToneRecord{600, 5}));
  EXPECT_EQ(m.text_at(25, 25, 28), "  Y - Yes             N - No");
  EXPECT_EQ(m.attribute_at(24, 20), kColours.highlight_attribute());
  // The refusal message stays up after the valid answer. Rows without a refusal check nothing at
  // its place.
  if (c.refusals > 0) {
    EXPECT_EQ(m.text_at(23, 20, 39), "* * * 112 - You Must Enter Y or N * * *");
    EXPECT_EQ(m.attribute_at(23, 20), kColours.warning_attribute());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoTest,
    testing::Values(AnswerCase{"Y", Answer::kYes, 0}, AnswerCase{"y", Answer::kYes, 0},
                    AnswerCase{"n", Answer::kNo, 0}, AnswerCase{"{Esc}", Answer::kEscape, 0},
                    AnswerCase{"x{Enter}N", Answer::kNo, 2}),
    [](const testing::TestParamInfo<AnswerCase>& i) { return case_name(i.param); });

TEST(YesNoQuarterlyTest, RefusalToneAndOptionalMessage) {
  ScriptedMachine m;
  // With `escape_leaves` false, Esc, "q" and the blank are all refused before Y answers: three
  // tones.
  m.keys("{Esc}q Y");
  // ESC is not an answer here; no message at this question.
  EXPECT_EQ(wait_yes_no(m, kColours, kVlprqtrYesNo, false, false), Answer::kYes);
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>(3, ToneRecord{75, 15})));
  EXPECT_EQ(m.text_at(24, 25, 25), std::string(25, ' '));
  m.keys("1n");
  EXPECT_EQ(wait_yes_no(m, kColours, kVlprqtrYesNo, true, true), Answer::kNo);
  EXPECT_EQ(m.text_at(24, 25, 25), "112 - Please Enter Y or N");
}

TEST(RunKeysTest, F1PausesTheRunAndBlanksThePauseLine) {
  ScriptedMachine m;
  // Columns 1-6 lie left of the pause line, so this text must outlast the blanking of columns
  // 27-71.
  m.screen().print(25, 1, "ROW 25", kColours.warning_attribute());
  m.screen().set_cursor(10, 5);
  m.screen().show_cursor(true);
  arm_run_keys(m.keyboard());
  m.keys("{F1}");
  // Runs after F1 is taken and before "x" ends the pause, the only moment when the pause line and
  // the disarmed traps can be seen.
  m.then([&] {
    EXPECT_EQ(m.text_at(25, 27, 25), "Press Any Key To Continue");
    EXPECT_EQ(m.attribute_at(25, 27), kColours.highlight_attribute());
    EXPECT_FALSE(m.keyboard().trap_armed(platform::keys::kF10));
  });
  m.keys("x");
  EXPECT_EQ(check_run_keys(m, kColours, kVldeprecPause), RunKey::kPaused);
  EXPECT_EQ(m.text_at(25, 1, 6), "ROW 25");
  EXPECT_EQ(m.text_at(25, 27, 45), std::string(45, ' '));
  EXPECT_EQ(m.screen().cursor_row(), 10);
  EXPECT_EQ(m.screen().cursor_column(), 5);
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF1));
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF10));
  // The one F1 was used up by the pause, so the next check finds nothing to do.
  EXPECT_EQ(check_run_keys(m, kColours, kVldeprecPause), RunKey::kNone);
}

TEST(RunKeysTest, ProjectionPauseBlanksFortyCharactersFromColumn25) {
  ScriptedMachine m;
  arm_run_keys(m.keyboard());
  // Row 25 while the projection walks the register: 29 blanks and the working line.
  m.screen().print(25, 1, std::string(29, ' ') + "C A L C U L A T I N G   ",
                   kColours.warning_attribute());
  // Column 70 is past the last blanked column, 25 + 40 - 1 = 64.
  m.screen().print(25, 70, "KEEP", kColours.normal_attribute());
  m.keys("{F1}");
  m.then(
      [&] { EXPECT_EQ(m.text_at(25, 1, 51), std::string(26, ' ') + "Press Any Key to Continue"); });
  m.keys("{Enter}");
  EXPECT_EQ(check_run_keys(m, kColours, kVllifePause), RunKey::kPaused);
  // After the key: 40 blanks at row 25, column 25; the working line comes back with the next step.
  EXPECT_EQ(m.text_at(25, 1, 64), std::string(64, ' '));
  // The blanks are printed in the normal colour, replacing the warning colour of the working line.
  EXPECT_EQ(m.attribute_at(25, 40), kColours.normal_attribute());
  EXPECT_EQ(m.text_at(25, 70, 4), "KEEP");
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF1));
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF10));
}

TEST(RunKeysTest, F10DisarmsTheRunKeysOfTheDepreciationRunOnly) {
  // The depreciation run leaves by its ESC path with both traps off.
  ScriptedMachine m;
  arm_run_keys(m.keyboard());
  m.keys("{F10}");
  EXPECT_EQ(check_run_keys(m, kColours, kVldeprecPause), RunKey::kAbort);
  EXPECT_FALSE(m.keyboard().trap_armed(platform::keys::kF1));
  EXPECT_FALSE(m.keyboard().trap_armed(platform::keys::kF10));
  // The projection goes on to its further-diskette question; the keys stay trapped for
  // the data diskettes that follow (it arms them on the first diskette only).
  arm_run_keys(m.keyboard());
  // Both traps had to be armed again first, since the depreciation run's F10 switched them off on
  // this same machine.
  m.keys("{F10}");
  EXPECT_EQ(check_run_keys(m, kColours, kVllifePause), RunKey::kAbort);
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF1));
  EXPECT_TRUE(m.keyboard().trap_armed(platform::keys::kF10));
}

}  // namespace
}  // namespace veldar::ui
