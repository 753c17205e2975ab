// Single-key answers and the hint lines below the frame: the ESC hint, the
// Yes/No question, waiting for any key, and the F1 pause / F10 abort keys of
// the depreciation run and the projection.
//
// Yes/No: "Y"/"y" answer yes, "N"/"n" no; ESC leaves when the question allows
// it (the program then takes its ESC path); any other key sounds the
// program's refusal tone, shows its message where the question asks for it,
// and the question waits again. The cursor is hidden while it waits.
//
// Run keys: while the run computes or prints, F1 and F10 are armed as key
// traps. check_run_keys() is called between two steps of the work: F1 pauses
// (both traps disarmed, the pause line in the highlight colour, any key, the
// line blanked, the cursor restored, traps armed again); F10 asks the program
// to leave the run. The depreciation run's F10 disarms both traps (it leaves
// by its ESC path); the projection's keeps them, because it goes on to its
// further-diskette question and arms them on the first diskette only.
#pragma once

#include <string_view>

#include "common/platform/machine.h"
#include "common/ui/colours.h"
#include "common/ui/program_id.h"
#include "common/ui/tone.h"

namespace veldar::ui {

struct PlacedText {
  int row = 1;
  int column = 1;
  std::string_view text = {};
};

// Row 25 after the message lines are cleared.
void show_esc_hint(platform::Screen& screen, const ColourRoles& colours, ProgramId program);
// Clears rows 23-25 (columns 1-79) and shows the ESC hint.
void clear_messages(platform::Screen& screen, const ColourRoles& colours, ProgramId program);

// Waits for a key; nothing is echoed.
platform::Key wait_for_key(platform::Machine& machine);

enum class Answer { kYes, kNo, kEscape };

struct YesNoStyle {
  std::string_view key_line;
  Tone refused;
  PlacedText refusal_message;
};

inline constexpr YesNoStyle kVlprecYesNo{
    "  Y - Yes             N - No", {600, 5}, {23, 20, "* * * 112 - You Must Enter Y or N * * *"}};
inline constexpr YesNoStyle kVlprqtrYesNo{
    "Y = YES      N = NO", {75, 15}, {24, 25, "112 - Please Enter Y or N"}};

struct YesNoQuestion {
  PlacedText question;
  int key_row = 25;
  int key_column = 25;
  bool shows_refusal_message = true;
  bool escape_leaves = true;
};

// Shows the question and its key line in the highlight colour, then waits.
Answer ask_yes_no(platform::Machine& machine, const ColourRoles& colours, const YesNoStyle& style,
                  const YesNoQuestion& question);
// Only the key loop, for questions the program draws itself.
Answer wait_yes_no(platform::Machine& machine, const ColourRoles& colours, const YesNoStyle& style,
                   bool shows_refusal_message, bool escape_leaves);

// The pause line of a run and what follows the key: the depreciation run
// blanks 45 characters from the line's column, the projection 40 from
// column 25 (its 26 leading blanks stay).
struct PauseLine {
  PlacedText line;
  int blanks_after = 0;       // 0: row 25 put back cell by cell
  int blank_column = 0;       // where those blanks start; 0: the line's column
  bool abort_disarms = true;  // F10 disarms both traps
};
inline constexpr PauseLine kVldeprecPause{{25, 27, "Press Any Key To Continue"}, 45};
inline constexpr PauseLine kVllifePause{
    {25, 1, "                          Press Any Key to Continue"}, 40, 25, false};

enum class RunKey { kNone, kPaused, kAbort };

void arm_run_keys(platform::Keyboard& keyboard);
void disarm_run_keys(platform::Keyboard& keyboard);
RunKey check_run_keys(platform::Machine& machine, const ColourRoles& colours,
                      const PauseLine& pause);

}  // namespace veldar::ui
