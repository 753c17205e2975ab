#include "common/ui/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/platform/case_names.h"
#include "common/platform/scripted_machine.h"

namespace veldar::ui {
namespace {

using platform::ScriptedMachine;
using platform::ToneRecord;

// The five roles have different values, so an attribute check cannot pass on another role's
// colour: normal 7 on background 1 packs to 0x17, highlight 15 to 0x1F.
constexpr ColourRoles kColours{
    .normal = 7, .background = 1, .highlight = 15, .warning = 12, .second_warning = 14};
constexpr CursorShape kCursor{6, 7};

class FieldEditorTest : public testing::Test {
 protected:
  // The keys go behind those already queued. A test can thus queue "{Enter}" and a then() callback
  // first and let this call supply the keys that follow.
  EditResult edit(const EditorStyle& style, Field field, std::string_view keys) {
    m.keys(keys);
    FieldEditor editor(m, kColours, style, kCursor);
    return editor.edit(field);
  }
  std::vector<ToneRecord> tones() const { return m.tones(); }
  ScriptedMachine m;
};

// Expected when a key has nothing to act on at the edge of the field, and in the utilities also
// for an extended key without a function. kRefused is for a character the kind does not accept.
const ToneRecord kEdge{600, 5};
const ToneRecord kRefused{400, 5};

TEST_F(FieldEditorTest, TypedCharactersReplaceAndEnterLeaves) {
  // Two digits replace the first two nines; Enter keeps the untouched "999" behind the cursor.
  const auto r = edit(kVlutilyEditor, {10, 20, 5, 1, "99999"}, "12{Enter}");
  EXPECT_EQ(r.value, "12999");
  EXPECT_EQ(r.exit, FieldExit::kLeft);
  EXPECT_FALSE(r.back());
  // Left in the highlight colour from the field's first column (utilities).
  EXPECT_EQ(m.text_at(10, 20, 5), "12999");
  // Column 24 is the last of columns 20 to 24 and was not typed over, so the whole field must have
  // been redrawn on leaving.
  EXPECT_EQ(m.attribute_at(10, 24), kColours.highlight_attribute());
}

TEST_F(FieldEditorTest, TypingPastTheWidthLeavesTheField) {
  // There is no Enter in the keys: the second character fills the width of 2 and that alone ends
  // the edit.
  const auto r = edit(kVlprqtrEditor, {13, 41, 2, 0, "86"}, "87");
  EXPECT_EQ(r.value, "87");
  EXPECT_EQ(r.exit, FieldExit::kLeft);
  EXPECT_EQ(m.keys_left(), 0u);
  // This style leaves the field in the normal colours, where the utilities leave it highlighted.
  EXPECT_EQ(m.attribute_at(13, 41), kColours.normal_attribute());
}

TEST_F(FieldEditorTest, FieldIsShownInReverseAndTypedCharactersInNormalColours) {
  // Queued in two parts so that the callback runs after "1" and before Tab, while the field is
  // still being edited; once it is left the reverse video is gone.
  m.keys("1");
  m.then([&] {
    EXPECT_EQ(m.attribute_at(5, 10), kColours.normal_attribute());
    EXPECT_EQ(m.attribute_at(5, 11), kColours.reverse_attribute());
    EXPECT_EQ(m.text_at(5, 10, 3), "1  ");
  });
  m.keys("{Tab}");
  FieldEditor editor(m, kColours, kVlprqtrEditor, kCursor);
  EXPECT_EQ(editor.edit({5, 10, 3, 1, ""}).value, "1  ");
}

TEST_F(FieldEditorTest, BackspaceAtFirstPositionOnlySounds) {
  const auto r = edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "{Bksp}{Enter}");
  EXPECT_EQ(r.value, "ABCD");
  EXPECT_EQ(tones(), std::vector<ToneRecord>{kEdge});
}

TEST_F(FieldEditorTest, BackspaceRemovesTheCharacterBeforeTheCursor) {
  // Cursor after "AB": Backspace removes B, the rest moves left, a blank fills the end.
  const auto r = edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "{Right}{Right}{Bksp}{Enter}");
  EXPECT_EQ(r.value, "ACD ");
  EXPECT_TRUE(tones().empty());
}

TEST_F(FieldEditorTest, DeleteAtLastPositionOnlySoundsAndTheLastCanBeTypedOver) {
  // Two Rights put the cursor on the 3. Delete has nothing to pull in there and changes nothing,
  // then 9 replaces the 3 and runs past the end, which leaves the field.
  const auto r = edit(kVlutilyEditor, {1, 1, 3, 1, "123"}, "{Right}{Right}{Del}9");
  EXPECT_EQ(r.value, "129");
  EXPECT_EQ(tones(), std::vector<ToneRecord>{kEdge});
}

TEST_F(FieldEditorTest, DeleteRemovesTheCharacterUnderTheCursor) {
  // One Right puts the cursor on B, so Delete gives the same "ACD " that Backspace gives after
  // two.
  const auto r = edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "{Right}{Del}{Enter}");
  EXPECT_EQ(r.value, "ACD ");
}

TEST_F(FieldEditorTest, LeftArrowAtFirstPositionSoundsElseMovesBack) {
  // The first Left sounds at position 1. "12" makes "120" with the cursor on position 3, Left goes
  // back to position 2, and 5 makes "150".
  const auto r = edit(kVlutilyEditor, {1, 1, 3, 1, "000"}, "{Left}12{Left}5{Enter}");
  EXPECT_EQ(r.value, "150");
  EXPECT_EQ(tones(), std::vector<ToneRecord>{kEdge});
}

TEST_F(FieldEditorTest, ShiftTabReturnsTheStartValueWithTheBackFlag) {
  // The field holds "990187" when Shift+Tab comes. That is no valid date, yet no date message or
  // tone follows: the typed text is dropped and the start value is drawn again.
  const auto r = edit(kVldispEditor, {14, 51, 6, 2, "010187"}, "99{ShiftTab}");
  EXPECT_EQ(r.value, "010187");
  EXPECT_TRUE(r.back());
  EXPECT_EQ(tones(), (std::vector<ToneRecord>{{200, 1}}));
  EXPECT_EQ(m.text_at(14, 51, 6), "010187");
}

TEST_F(FieldEditorTest, EscapeReturnsAtOnce) {
  const auto r = edit(kVlprqtrEditor, {1, 1, 2, 0, "86"}, "{Esc}");
  EXPECT_EQ(r.exit, FieldExit::kEscape);
}

TEST_F(FieldEditorTest, RefusedCharacterAndUnknownExtendedKeySound) {
  // Kind 1 refuses both the letter and the point, and Home has no function. None of the three
  // stores a character or moves the cursor, so the field stays blank.
  const auto r = edit(kVlutilyEditor, {1, 1, 2, 1, ""}, "A{Home}.{Enter}");
  EXPECT_EQ(r.value, "  ");
  EXPECT_EQ(tones(), (std::vector<ToneRecord>{kRefused, kEdge, kRefused}));
}

TEST_F(FieldEditorTest, KindThreeTakesSignFirstOnlyInQuarterlyReport) {
  // The four characters fill the width, so the field is left without Enter.
  EXPECT_EQ(edit(kVlprqtrEditor, {1, 1, 4, 3, ""}, "-1.5").value, "-1.5");
  EXPECT_TRUE(tones().empty());
  // The tone list grows over the whole test; without clearing, the next comparison would also see
  // earlier tones.
  m.clear_tones();
  // Even in this style the sign is refused once the cursor is past the first position.
  EXPECT_EQ(edit(kVlprqtrEditor, {1, 1, 3, 3, ""}, "1-{Enter}").value, "1  ");
  EXPECT_EQ(tones(), std::vector<ToneRecord>{kRefused});
  m.clear_tones();
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 3, 3, ""}, "-{Enter}").value, "   ");
  EXPECT_EQ(tones(), std::vector<ToneRecord>{kRefused});
}

TEST_F(FieldEditorTest, InsertModeFollowsTheInsertFlagAsLastDrawn) {
  // Insert pressed and a key typed at once: the indicators were not drawn
  // since, so the character still replaces.
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "{Ins}X{Enter}").value, "XBCD");
  // With a pause after Insert the indicators are drawn and typing inserts.
  m.keys("{Ins}").idle(1.0);
  // X pushes the rest to the right and D falls off the end, as the width stays 4.
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "X{Enter}").value, "XABC");
  EXPECT_EQ(m.text_at(24, 77, 3), "Ins");
}

TEST_F(FieldEditorTest, EveryFieldStartsWithInsertOff) {
  m.keyboard().set_insert(true);
  // The pause gives the editor time to draw the indicators. Without it X would replace even with
  // Insert still on, and the test would prove nothing.
  m.idle(1.0);
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 4, 0, "ABCD"}, "X{Enter}").value, "XBCD");
  EXPECT_FALSE(m.keyboard().insert());
}

TEST_F(FieldEditorTest, StatusIndicatorsOnRow24AfterEmptyPolls) {
  m.keyboard().set_caps_lock(true);
  // The indicators are drawn on polls that find no key, so the pause has to come before the
  // digits. "Num" starts at column 68, "Caps" at 72 and "Ins" at 77.
  m.idle(1.0);
  edit(kVlutilyEditor, {1, 1, 2, 1, ""}, "12");
  // Num Lock was switched on for the digits field, Caps Lock is on, Insert off.
  EXPECT_EQ(m.text_at(24, 68, 12), "Num Caps    ");
  EXPECT_EQ(m.attribute_at(24, 68), kColours.normal_attribute());
}

// The indicators are printed while the editor waits; the visible cursor must
// still stand where the next character goes, not after them on row 24.
TEST_F(FieldEditorTest, TheCursorStaysAtTheFieldWhileTheIndicatorsAreDrawn) {
  const struct Case {
    const char* program;
    const EditorStyle& style;
  } cases[] = {{"VLUTILY", kVlutilyEditor}, {"VLDISP", kVldispEditor}, {"VLPRQTR", kVlprqtrEditor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const auto cursor_at = [&](int row, int column) {
      EXPECT_EQ(m.text_at(24, 68, 3), "Num");  // drawn during the pause just before
      EXPECT_TRUE(m.screen().cursor_visible());
      EXPECT_EQ(m.screen().cursor_row(), row);
      EXPECT_EQ(m.screen().cursor_column(), column);
    };
    // A field of 6 at row 10, column 37: the first position, then the third.
    m.idle(1.0).then([&] { cursor_at(10, 37); });
    m.keys("12").idle(1.0).then([&] { cursor_at(10, 39); });
    EXPECT_EQ(edit(c.style, {10, 37, 6, 1, ""}, "{Enter}").value, "12    ");
    m.screen().clear(0x07);
  }
}

TEST_F(FieldEditorTest, NoIndicatorsWhileKeysAreWaiting) {
  // The same edit without a pause: a key is waiting at each poll, so row 24 stays blank.
  edit(kVlutilyEditor, {1, 1, 2, 1, ""}, "12");
  EXPECT_EQ(m.text_at(24, 68, 3), "   ");
}

TEST_F(FieldEditorTest, NumLockPerKindAndProgram) {
  edit(kVlutilyEditor, {1, 1, 1, 1, ""}, "1");
  EXPECT_TRUE(m.keyboard().num_lock());
  edit(kVlutilyEditor, {1, 1, 1, 0, ""}, "a");
  EXPECT_FALSE(m.keyboard().num_lock());
  // Num Lock is preset to the opposite of what the utilities would set for the same kind, here and
  // before the last edit, so an unchanged state shows that these two styles leave it alone.
  m.keyboard().set_num_lock(true);
  edit(kVlprqtrEditor, {1, 1, 1, 0, ""}, "a");
  EXPECT_TRUE(m.keyboard().num_lock());
  m.keyboard().set_num_lock(false);
  edit(kVlprecEditor, {1, 1, 1, 1, ""}, "1");
  EXPECT_FALSE(m.keyboard().num_lock());
}

// The start value may be shorter than the width, but the expected value must have exactly that
// width, since it is compared with the result and with the screen.
struct Kind5Case {
  const char* start;
  int width;
  const char* keys;
  const char* value;
};

// "Start_45_Width_2_Keys_7_Enter"; an empty start is "Empty".
std::string case_name(const Kind5Case& c) {
  const std::string start =
      std::string_view(c.start).empty() ? "Empty" : case_names::piece(c.start);
  return "Start_" + start + "_Width_" + std::to_string(c.width) + "_Keys_" +
         case_names::piece(c.keys);
}

void PrintTo(const Kind5Case& c, std::ostream* os) { *os << case_name(c); }

class Kind5Test : public FieldEditorTest, public testing::WithParamInterface<Kind5Case> {};

TEST_P(Kind5Test, RightJustifiedWithLeadingZeros) {
  const Kind5Case& c = GetParam();
  const auto r = edit(kVlutilyEditor, {3, 40, c.width, 5, c.start}, c.keys);
  EXPECT_EQ(r.value, c.value);
  // The screen must show the justified value, not the text as it was typed.
  EXPECT_EQ(m.text_at(3, 40, c.width), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Kind5Test,
    testing::Values(
        // Enter at the first position keeps the start value and justifies it.
        Kind5Case{"3", 3, "{Enter}", "003"}, Kind5Case{"12 ", 3, "{Enter}", "012"},
        // "7" typed into a 2-wide field: the rest is blanked, then justified.
        Kind5Case{"", 2, "7{Enter}", "07"}, Kind5Case{"45", 2, "7{Enter}", "07"},
        // Typed to the end: nothing blanked.
        Kind5Case{"", 2, "42", "42"},
        // All blank becomes all zeros.
        Kind5Case{"", 3, "{Enter}", "000"}),
    [](const testing::TestParamInfo<Kind5Case>& i) { return case_name(i.param); });

TEST_F(FieldEditorTest, DateFailureShowsMessageAndEditsAgainFromTheStart) {
  // Enter submits "000000", which kind 2 refuses for month 00. The callback then runs while the
  // editor waits for the next key, the one moment the message can be seen.
  m.keys("{Enter}");
  m.then([&] {
    // 21 blanks, then the message in the warning colour.
    EXPECT_EQ(m.text_at(24, 22, 35), "* * *   122 - INVALID MONTH   * * *");
    EXPECT_EQ(m.attribute_at(24, 22), kColours.warning_attribute());
  });
  const auto r = edit(kVlutilyEditor, {14, 51, 6, 2, "000000"}, "010187");
  EXPECT_EQ(r.value, "010187");
  EXPECT_EQ(tones(), (std::vector<ToneRecord>{{75, 15}}));
  // A date that passes wipes the message of the failed one.
  EXPECT_EQ(m.text_at(24, 22, 35), std::string(35, ' '));
}

TEST_F(FieldEditorTest, DateKindsOnLeaving) {
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 6, 4, "000000"}, "{Enter}").value, "000000");
  // February 31 passes: the day is not held against the length of the month.
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 6, 2, "023187"}, "{Enter}").value, "023187");
  EXPECT_TRUE(tones().empty());
  // Quarterly report: message at row 24, column 25, no year check.
  m.keys("{Enter}");
  m.then([&] { EXPECT_EQ(m.text_at(24, 25, 34), " * * *   123 - INVALID DAY   * * *"); });
  // Day 32 fails on the first Enter. Editing restarts at position 1 with "013287" kept, so "0131"
  // needs no year behind it to give "013187".
  EXPECT_EQ(edit(kVlprqtrEditor, {1, 1, 6, 2, "013287"}, "0131{Enter}").value, "013187");
}

// The maintenance editor: a character typed first starts a new value; an
// editing key first keeps the start value for correction, and so does a
// refused key or Insert, after which the first character still replaces.
TEST_F(FieldEditorTest, InTheMaintenanceEditorTheFirstCharacterTypedReplacesTheValue) {
  struct Case {
    const char* start;
    int kind;
    const char* keys;
    const char* value;
  };
  const Case cases[] = {
      {"1500.50    ", 3, "900{Enter}", "900        "},
      {"WAREHOUSE", 0, "SHOP{Enter}", "SHOP     "},
      {"1500.50    ", 3, "{Right}{Right}9{Enter}", "1590.50    "},  // typed over at 3
      {"1500.50    ", 3, "{Del}2{Enter}", "200.50     "},
      {"WAREHOUSE", 0, "{Ins}S{Enter}", "S        "},
      {"1500.50    ", 3, "A9{Enter}", "9          "},
      {"1500.50    ", 3, "{Enter}", "1500.50    "},
  };
  for (const Case& c : cases) {
    const auto r =
        edit(kVlmastEditor,
             {5, 10, static_cast<int>(std::string_view(c.start).size()), c.kind, c.start}, c.keys);
    EXPECT_EQ(r.value, c.value) << c.start << " " << c.keys;
  }
  // The blanked rest is shown at once, in reverse video.
  m.keys("9").then([&] {
    EXPECT_EQ(m.text_at(5, 10, 4), "9   ");
    EXPECT_EQ(m.attribute_at(5, 11), kColours.reverse_attribute());
  });
  edit(kVlmastEditor, {5, 10, 4, 1, "1234"}, "{Enter}");
  // The utilities keep the start value's rest, as the suite always did.
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 7, 3, "1500.50"}, "900{Enter}").value, "9000.50");
}

TEST_F(FieldEditorTest, SingleSmallLetterBecomesCapitalInUtilitiesAndDisposal) {
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 1, 0, ""}, "s").value, "S");
  EXPECT_EQ(edit(kVldispEditor, {1, 1, 1, 0, ""}, "x").value, "X");
  EXPECT_EQ(edit(kVlprqtrEditor, {1, 1, 1, 0, ""}, "s").value, "s");
  // With a width of 2 the letters stay small, even in the utilities.
  EXPECT_EQ(edit(kVlutilyEditor, {1, 1, 2, 0, ""}, "ab").value, "ab");
}

TEST_F(FieldEditorTest, KindSixShowsTheStartValueThroughItsMask) {
  m.keys("{Enter}");
  FieldEditor editor(m, kColours, kVlutilyEditor, kCursor);
  // Enter alone makes the masked text the value, so the width has to match the mask: 9 for kind 6
  // and 10 for kind 7.
  EXPECT_EQ(editor.edit({18, 46, 9, 6, "1234.5"}).value, "  1234.50");
  EXPECT_EQ(edit(kVlutilyEditor, {18, 46, 10, 7, "0"}, "{Enter}").value, "      0.00");
  // Shift+Tab shows the start value as it was first shown and returns it unchanged.
  const auto r = edit(kVlutilyEditor, {20, 46, 9, 6, "25"}, "9{ShiftTab}");
  EXPECT_EQ(r.value, "25       ");
  EXPECT_EQ(m.text_at(20, 46, 9), "    25.00");
}

TEST_F(FieldEditorTest, TrapAbandonsTheEdit) {
  // The trap must be armed before the edit, or F1 would be handled as an ordinary key.
  m.keyboard().arm_trap(platform::keys::kF1);
  const auto r = edit(kVlprecEditor, {11, 38, 4, 1, "0000"}, "12{F1}34");
  EXPECT_EQ(r.exit, FieldExit::kTrap);
  ASSERT_TRUE(r.trap.has_value());
  EXPECT_EQ(*r.trap, platform::keys::kF1);
  // Both typed digits are kept in the abandoned value, and "34" stays in the queue for whoever
  // reads keys next.
  EXPECT_EQ(r.value, "1200");
  EXPECT_EQ(m.keys_left(), 2u);
}

TEST_F(FieldEditorTest, SelectionEditorDifferences) {
  // Own insert mode with a block cursor; typed characters in the highlight colour.
  m.keys("{Ins}");
  m.then([&] { EXPECT_EQ(m.screen().cursor_start_line(), 0); });
  m.keys("X");
  m.then([&] {
    EXPECT_EQ(m.attribute_at(20, 37), kColours.highlight_attribute());
    EXPECT_EQ(m.attribute_at(20, 38), kColours.reverse_attribute());
  });
  // The second Insert switches the mode off and brings back the cursor shape given to the
  // constructor.
  m.keys("{Ins}");
  m.then([&] { EXPECT_EQ(m.screen().cursor_start_line(), 6); });
  m.keys("{Enter}");
  FieldEditor editor(m, kColours, kVlprecEditor, kCursor);
  EXPECT_EQ(editor.edit({20, 37, 6, 0, "ABCDEF"}).value, "XABCDE");
  // Extended keys without a function sound 400 Hz; Shift+Tab blanks row 23.
  m.screen().print(23, 1, "* * * 207 - Invalid Entry * * *", kColours.warning_attribute());
  const auto r = edit(kVlprecEditor, {21, 40, 1, 1, " "}, "{Home}{ShiftTab}");
  EXPECT_TRUE(r.back());
  EXPECT_EQ(m.text_at(23, 1, 66), std::string(66, ' '));
  // The list covers both edits, so it also shows that the first one made no sound.
  EXPECT_EQ(tones(), (std::vector<ToneRecord>{{400, 5}, {200, 1}}));
}

TEST_F(FieldEditorTest, SelectionEditorTakesDigitsAndPointBeyondKindTwo) {
  // In this style kind 5 takes a point and gets no zeros in front.
  EXPECT_EQ(edit(kVlprecEditor, {1, 1, 3, 5, ""}, "1.2").value, "1.2");
  m.keys("{Enter}");
  m.then([&] { EXPECT_EQ(m.text_at(23, 22, 29), "* * *   INVALID MONTH   * * *"); });
  // After month 00 is refused, "0101" replaces the first four zeros; the year 00 is accepted.
  EXPECT_EQ(edit(kVlprecEditor, {1, 1, 6, 2, "000000"}, "0101{Enter}").value, "010100");
  EXPECT_EQ(m.text_at(23, 22, 29), std::string(29, ' '));
}

TEST_F(FieldEditorTest, DisplayOnlyShowsInHighlightAndChecksDates) {
  FieldEditor editor(m, kColours, kVldispEditor, kCursor);
  EXPECT_TRUE(editor.display({14, 51, 6, 4, "000000"}));
  EXPECT_EQ(m.attribute_at(14, 51), kColours.highlight_attribute());
  // Month 13 shows the message and returns false at once; display() reads no keys, so there is no
  // second try.
  EXPECT_FALSE(editor.display({14, 51, 6, 2, "133100"}));
  EXPECT_EQ(m.text_at(24, 22, 35), "* * *   122 - INVALID MONTH   * * *");
  EXPECT_EQ(m.keys_left(), 0u);
}

}  // namespace
}  // namespace veldar::ui
