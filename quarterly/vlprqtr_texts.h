// Every text of the quarterly acquisitions report (VLPRQTR), quoted as its
// screens and its printout show them, blanks included, with its tones. The
// texts it shares with the other programs (frame, diskette prompts, the
// Yes/No key line and message 112, the error display) come from common/ui,
// common/diskette and common/errors.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/tone.h"

namespace veldar::quarterly::texts {

// The program name and the diskette it is loaded from are handed over as a pair; changing one
// without the other would ask for the wrong diskette.
inline constexpr std::string_view kMenuProgram = "VLPR1";
inline constexpr int kMenuDiskette = 3;
inline constexpr std::string_view kSelectionProgram = "VLPREC";
inline constexpr int kSelectionDiskette = 2;
inline constexpr std::string_view kMaster1File = "MASTER1.VLD";

// ------------------------------------------------------------ titles and year

inline constexpr std::string_view kReporting = "R E P O R T I N G";
inline constexpr std::string_view kQuarterlyAcquisitions = "QUARTERLY ACQUISITIONS";
inline constexpr std::string_view kEnterTheYear =
    "Enter the Year for Calculating Quarterly Acquisitions ";
// Two digits only: the century stands on the screen in front of the field and is not part of it.
inline constexpr std::string_view kPresetYear = "86";
inline constexpr std::string_view kMessage201 = "* * * 201 - Invalid Year * * *";
inline constexpr std::string_view kIsThisTheYear = "Is This the Fiscal Year That You Want?";
inline constexpr std::string_view kCalculating = "C A L C U L A T I N G";

// ------------------------------------------------------------ another diskette

inline constexpr std::string_view kEndOfDataDiskette = "* * * END OF DATA DISKETTE * * *";
inline constexpr std::string_view kIncludeAnother =
    "Do You Wish to Include Another VELDAR Data Diskette For";
inline constexpr std::string_view kInThisReport = "In This Quarterly Acquisition Report?";

// ------------------------------------------------------------ result screen

inline constexpr std::string_view kWarning =
    "* * * WARNING - 4th QUARTER ACQUISITIONS GREATER THAN 40% * * *";
inline constexpr std::string_view kQuarterlyAcquisitionReport = "Quarterly Acquisition Report";
// Ends in a blank because the month and year follow directly, as in 12-87.
inline constexpr std::string_view kForFiscalYearEnd = "For Fiscal Year End ";
inline constexpr std::string_view kCostBasis = "COST BASIS";
inline constexpr std::string_view kPercentage = "PERCENTAGE";
// Fiscal quarters, not calendar ones: with a June year-end the first quarter starts in July. The
// order is that of the sums.
inline constexpr std::array<std::string_view, 4> kQuarterLabels = {
    "FIRST QUARTER", "SECOND QUARTER", "THIRD QUARTER", "FOURTH QUARTER"};
// The three leading blanks set the total in from the quarter labels. report_line() fills each
// label up to 15 characters, so a longer text would not fit the columns.
inline constexpr std::string_view kTotalYear = "   TOTAL YEAR";
inline constexpr std::string_view kRule = "---------------------         ----------       ";
// The gaps hold the highlighted names: D goes to column 12, P to 41 and ESC to 57, each two
// columns before its hyphen or, for ESC, ending there. A change in width here means changing those
// columns in result_screen() too.
inline constexpr std::string_view kResultKeys =
    "    Enter    - Depreciation Menu          - Print           - Reporting Menu";
// For display only; the keys that are accepted are tested separately in result_screen().
inline constexpr std::string_view kKeyD = "D";
inline constexpr std::string_view kKeyP = "P";
inline constexpr std::string_view kKeyEsc = "ESC";

// ------------------------------------------------------------ printout

inline constexpr std::string_view kSetPaperAlignment =
    "SET PAPER ALIGNMENT AND PRESS ANY KEY TO START PRINTING";
// The printed texts carry their indent as leading blanks, since a printed line has no column to
// start from as a screen text has.
inline constexpr std::string_view kPrintedTitle =
    "                          Quarterly Acquisition Report";
inline constexpr std::string_view kPrintedYearLead =
    "                           For Fiscal Year End ";
inline constexpr std::string_view kPrintedHeadings =
    "                                COST BASIS          PERCENTAGE";
inline constexpr std::string_view kPrintedRule =
    "                             ---------------------         ----------       ";
// Printed with ACQUISITION in the singular, while the screen says ACQUISITIONS, so the two texts
// cannot be merged without changing one of them.
inline constexpr std::string_view kPrintedWarning =
    "      * * * WARNING - 4th QUARTER ACQUISITION GREATER THAN 40% * * *";
// The company name comes from the record and brings no indent, so its blanks are given as a
// number.
inline constexpr int kPrintedNameIndent = 25;

// ------------------------------------------------------------ tones

inline constexpr ui::Tone kRefused{75, 15};     // a refused key or year
// Same pitch as a refusal but shorter, 6 ticks against 15, so the length alone tells them apart.
inline constexpr ui::Tone kWarningTone{75, 6};  // the 40 % warning

}  // namespace veldar::quarterly::texts
