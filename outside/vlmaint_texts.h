// The texts of VLMAINT, the maintenance menu: disposal, the depreciation
// adjustment range, and the maintenance of the register (VLMAST).
#pragma once

#include <array>
#include <string_view>

#include "outside/menu_screen.h"

namespace veldar::outside::vlmaint_texts {

inline constexpr ui::PlacedText kTitle{3, 25, "M A I N T E N A N C E   M E N U"};

// The register's own choices go by their letters, so that the numbers of the
// menu's first choices stay what they always were.
inline constexpr std::array<MenuChoice, 8> kChoices{{
    {'1', 5, 20, " - Dispose an Asset"},
    {'2', 7, 20, " - Set the Depreciation Adjustment Range"},
    {'3', 9, 20, " - Clear the Depreciation Adjustment Range"},
    {'A', 11, 20, " - Add or Change an Asset"},
    {'R', 13, 20, " - Remove an Asset"},
    {'C', 15, 20, " - Company Set-Up"},
    {'U', 17, 20, " - Undo the Last Change"},
    {'4', 19, 20, " - Return to Main Menu"},
}};

inline constexpr ui::PlacedText kPrompt{21, 20, "Press the Number or Letter of Your Choice"};
inline constexpr ui::PlacedText kEscLabel{25, 31, "to Return to Main Menu"};
inline constexpr ui::PlacedText kRefusal{23, 13,
                                         "* * *   Please Press 1, 2, 3, 4, A, R, C or U   * * *"};

inline constexpr MenuPage kPage{kTitle, kChoices, kPrompt, kEscLabel, kRefusal};

inline constexpr std::string_view kDisposal = "VLDISP";
inline constexpr int kDisposalDiskette = 1;
// The maintenance of the register, and the function each letter asks of it
// in shared variable 2.
inline constexpr std::string_view kMaintenance = "VLMAST";
inline constexpr int kMaintenanceDiskette = 1;
struct MaintenanceChoice {
  char key;
  std::string_view function;
};
inline constexpr std::array<MaintenanceChoice, 3> kMaintenanceChoices{{
    {'A', "A"},
    {'R', "R"},
    {'C', "C"},
}};
inline constexpr std::string_view kMainMenu = "VLMENU";
inline constexpr int kMainMenuDiskette = 1;
// Where the error screen and the data-diskette prompt send the user.
inline constexpr std::string_view kReturnTo = "Maintenance Menu";

// The adjustment range screen.
inline constexpr ui::PlacedText kRangeTitle{
    3, 12, "D E P R E C I A T I O N   A D J U S T M E N T   R A N G E"};
// Has no column because the company name varies in length and is centred when drawn.
inline constexpr int kCompanyRow = 5;
inline constexpr ui::PlacedText kDiskRange{8, 10, "Asset Numbers On This Data Diskette :"};
inline constexpr ui::PlacedText kPendingRange{10, 10, "Pending Adjustment Range            :"};
// Both labels above start at column 10 and are padded to 37 characters, so their colons stand in
// column 46 and the values line up two blanks further on.
inline constexpr int kRangeValueColumn = 49;
// Used for both ranges on the screen, as in "00103  To  00107".
inline constexpr std::string_view kRangeJoin = "  To  ";
inline constexpr std::string_view kNoRange = "None";
inline constexpr ui::PlacedText kFirstLabel{13, 10, "First VELDAR Asset Number :"};
inline constexpr ui::PlacedText kLastLabel{15, 10, "Last VELDAR Asset Number  :"};
// The two labels are 27 characters long from column 10 and end at column 36, which leaves two
// blanks before the field.
inline constexpr int kFieldColumn = 39;
inline constexpr int kAssetNumberWidth = 5;
// The lock-key indicators the field editor draws on row 24, blanked after a field.
inline constexpr int kIndicatorRow = 24;
inline constexpr int kIndicatorColumn = 68;
// Covers columns 68 to 79.
inline constexpr int kIndicatorBlanks = 12;
inline constexpr ui::PlacedText kRangeEscLabel{25, 31, "to Return to Maintenance Menu"};

inline constexpr ui::Tone kRefusedTone{600, 5};
// Followed by the lowest and highest asset numbers and " * * *"; the
// refusals are centred on row 23.
inline constexpr ui::PlacedText kOutsideDiskette{23, 0, "* * *   Asset Number Must Be From "};
inline constexpr std::string_view kOutsideDisketteEnd = "   * * *";
// The program centres this text itself, but the test reads it at the column given here. At 52
// characters, centring gives column 15, so new wording needs a new column.
inline constexpr ui::PlacedText kLastBelowFirst{
    23, 15, "* * *   Last Asset Number Is Below The First   * * *"};
// Blanking starts at column 1 and reaches column 70. The longest refusal with five-digit numbers
// has 56 characters and ends at column 68.
inline constexpr int kMessageBlanks = 70;

// The columns of the questions are worked out by hand to centre them on 80 columns: 26 characters
// leave 54, half on each side, so the text starts at column 28.
inline constexpr ui::PlacedText kSetQuestion{18, 28, "Set This Adjustment Range?"};
inline constexpr ui::PlacedText kClearQuestion{18, 23, "Clear The Pending Adjustment Range?"};
// One position serves the key line of both questions.
inline constexpr int kKeyLineRow = 20;
inline constexpr int kKeyLineColumn = 27;

inline constexpr ui::PlacedText kRangeSet{10, 24, "The Adjustment Range Has Been Set"};
inline constexpr ui::PlacedText kRangeSetNote{
    12, 14, "The Next Depreciation Run Performs The Adjustment Pass"};
inline constexpr ui::PlacedText kRangeCleared{10, 22, "The Adjustment Range Has Been Cleared"};
inline constexpr ui::PlacedText kNoRangePending{10, 26, "No Adjustment Range Is Pending"};
// Repeats the menu name held in kReturnTo, so the two must be changed together.
inline constexpr ui::PlacedText kBackKeyLine{16, 19, "Press Any Key To Return To Maintenance Menu"};

// The undo of the register's last change (the journal).
inline constexpr ui::PlacedText kUndoTitle{3, 20, "U N D O   T H E   L A S T   C H A N G E"};
inline constexpr ui::PlacedText kUndoWhat{8, 10, "Last Change  :"};
inline constexpr ui::PlacedText kUndoWhen{10, 10, "Made On      :"};
inline constexpr ui::PlacedText kUndoWith{12, 10, "Details      :"};
inline constexpr int kUndoValueColumn = 25;
inline constexpr int kUndoValueWidth = 54;
inline constexpr ui::PlacedText kUndoQuestion{16, 25, "Take Back This Change?"};
inline constexpr ui::PlacedText kUndone{10, 26, "The Change Has Been Taken Back"};
inline constexpr ui::PlacedText kNothingToUndo{10, 10,
                                               "* * *  350 - NO CHANGE OF THE JOURNAL TO TAKE BACK  * * *"};
// Followed by the reason, on the next row.
inline constexpr ui::PlacedText kUndoRefused{10, 20, "* * *  351 - THE CHANGE CANNOT BE TAKEN BACK  * * *"};
inline constexpr int kUndoReasonRow = 12;

}  // namespace veldar::outside::vlmaint_texts
