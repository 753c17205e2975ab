// Every text of the depreciation run selection (VLPREC), quoted as its
// screens show it, blanks included, with the tones of its refusals. The
// positions of the texts live beside the screens that draw them; the texts
// shared with other programs (frame, Yes/No key line, diskette prompts,
// error display) come from common/ui, common/diskette and common/errors.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/tone.h"

namespace veldar::deprun::vlprec::texts {

// ---------------------------------------------------------------- both screens

// The ESC hint as each screen first draws it; after the message lines are
// cleared the hint comes back with six trailing blanks (ui::show_esc_hint).
inline constexpr std::string_view kEsc = "ESC";
inline constexpr std::string_view kReturnToMainMenu = "to Return to Main Menu ";
inline constexpr std::string_view kWasInformationCorrect = "Was The Information Entered Correctly?";
inline constexpr std::string_view kYesNoLine = "  Y - Yes             N - No";

// ------------------------------------------------------------ screen 1

inline constexpr std::string_view kTitle =
    "V E L D A R    -    D e p r e c i a t i o n    E x p e n s e";
inline constexpr std::string_view kTrialLetter = "T";
inline constexpr std::string_view kFinalLetter = "F";
inline constexpr std::string_view kTrialText = "-  Trial Depreciation Run";
inline constexpr std::string_view kFinalText = "-  Final Depreciation Run";
inline constexpr std::string_view kEnterYourSelection = "ENTER YOUR SELECTION";
inline constexpr std::string_view kCalculationSelection =
    "C a l c u l a t i o n      S e l e c t i o n";

// Book texts of screen 1; books 4 and 5 put their seven-character name
// between the prefix and the suffix. The trailing blanks wipe a longer text
// shown before on the same line.
inline constexpr std::string_view kIrsBookText = "Calculate Using IRS Figures                 ";
inline constexpr std::string_view kInternalBookText = "Calculate Using Internal Company Figures";
inline constexpr std::string_view kStateBookText = "Calculate Using State Figures";
inline constexpr std::string_view kNamedBookPrefix = "Calculate Using ";
inline constexpr std::string_view kNamedBookSuffix = " Figures        ";

inline constexpr std::string_view kMidQuarterQuestion =
    "Do You Wish to Use the Modified ACRS Mid-Quarter Convention?";
inline constexpr std::string_view kMidQuarterYes = "Y - Yes";
inline constexpr std::string_view kMidQuarterNo = "N - No";
inline constexpr std::string_view kWarningLabel = "WRN:";
inline constexpr std::string_view kMidQuarterWarning1 =
    " Answer 'Yes' if 40% of Your Total Asset Value Was Purchased";
inline constexpr std::string_view kMidQuarterWarning2 =
    "In The Last Quarter of the Current Fiscal Year.";

// ------------------------------------------------------------ screen 2

inline constexpr std::string_view kTrialWord = "Trial";
inline constexpr std::string_view kFinalWord = "Final";
inline constexpr std::string_view kDepreciationRunUsing = "Depreciation Run Using";
inline constexpr std::string_view kIrsFigures = "IRS Figures";
inline constexpr std::string_view kInternalFigures = "Internal Figures";
inline constexpr std::string_view kStateFigures = "State Figures";
inline constexpr std::string_view kFiguresSuffix = " Figures";

inline constexpr std::string_view kEnterEndingDate =
    "Enter the ENDING Date for Calculating Depreciation";
inline constexpr std::string_view kDateFormat = "As   MMYY   (MM is Month    YY is Year)";
inline constexpr std::string_view kPressF1ForShortYear = "Press F1 for Short Year Depreciation Run";
inline constexpr std::string_view kEnterBeginningShortYear =
    "Enter the BEGINNING Short Year Date for Calculating Depreciation";
inline constexpr std::string_view kEnterEndingShortYear =
    "  Enter the ENDING Short Year Date for Calculating Depreciation";

inline constexpr std::string_view kChooseSelectionMethod = "Choose Depreciation Selection Method :";
inline constexpr std::string_view kByWord = "  -  By ";
inline constexpr std::string_view kClassificationCode = "Classification Code";
inline constexpr std::string_view kLocationCode = "Location Code";
inline constexpr std::string_view kVeldarAssetNumber = "VELDAR Asset Number";

// The second line of every selection-value prompt, from row 17, column 18.
inline constexpr std::string_view kOrPress = "or Press ";
inline constexpr std::string_view kEnterWord = "ENTER ";
inline constexpr std::string_view kToCalculate = "to Calculate ";
inline constexpr std::string_view kAllWord = "ALL";

// Selection values, by method: the first words of the prompt (the caption
// follows in the highlight colour), the plural of the "ALL" line, the text
// shown for a blank value and the selection titles.
inline constexpr std::string_view kOnePosition = "Enter a One Position ";
inline constexpr std::string_view kSixPosition = "Enter a Six Position ";
inline constexpr std::string_view kTenPosition = "Enter a Ten Position ";
inline constexpr std::string_view kFivePosition = "Enter a Five Position ";
inline constexpr std::string_view kTwentyPosition = "Enter A Twenty Position ";
inline constexpr std::string_view kClassificationsPlural = " Classifications";
inline constexpr std::string_view kLocationsPlural = " Locations";
inline constexpr std::string_view kAssetNumbersPlural = " VELDAR Asset Numbers";
inline constexpr std::string_view kAllClassifications = "ALL CLASSIFICATIONS";
inline constexpr std::string_view kAllLocations = "ALL LOCATIONS";
inline constexpr std::string_view kAllAssetNumbers = "ALL VELDAR ASSET NUMBERS";
inline constexpr std::string_view kAllPrefix = "ALL ";
inline constexpr std::string_view kForAllClassifications = "FOR ALL CLASSIFICATIONS";
inline constexpr std::string_view kForClassification = "FOR CLASSIFICATION ";
inline constexpr std::string_view kForAllLocations = "FOR ALL LOCATIONS";
inline constexpr std::string_view kForLocation = "FOR LOCATION ";
inline constexpr std::string_view kForAllAssetNumbers = "FOR ALL VELDAR ASSET NUMBERS";
inline constexpr std::string_view kForAssetNumber = "FOR VELDAR ASSET NUMBER ";
inline constexpr std::string_view kFor = "FOR ";
inline constexpr std::string_view kForAll = "FOR ALL ";

inline constexpr std::string_view kOutputQuestion =
    "Select the Desired Output for the Depreciation Expense Report :";
inline constexpr std::string_view kOutputKeys =
    "D - Display on Screen      P - Print      B - Both";
inline constexpr std::string_view kOutputPrinted = "OUTPUT TO BE PRINTED";
inline constexpr std::string_view kOutputDisplayed = "OUTPUT TO BE DISPLAYED";
inline constexpr std::string_view kOutputBoth = "OUTPUT TO BE DISPLAYED AND PRINTED";

// ------------------------------------------------------------ messages

inline constexpr std::string_view kMessage208 = "* * * 208 - You Must Enter T or F * * *";
inline constexpr std::string_view kMessage207 = "* * * 207 - Invalid Entry * * *";
inline constexpr std::string_view kMessage112 = "* * * 112 - You Must Enter Y or N * * *";
inline constexpr std::string_view kMessage122EndingDate =
    "   * * *   122 - INVALID MONTH   * * *   ";
inline constexpr std::string_view kMessage122ShortYear = "* * *   122 - INVALID MONTH   * * *";
inline constexpr std::string_view kMessage211 =
    "* * * 211 - Ending Short Year Date is Prior to Beginning Short Year Date * * *";
inline constexpr std::string_view kMessage212 =
    "* * * 212 - Short Year Must Be Less Then 12 Months * * *";
inline constexpr std::string_view kMessage206 = "* * * 206 - You Must Enter 1,2,3,4, or 5 * * *";
inline constexpr std::string_view kMessage118 =
    "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *";
inline constexpr std::string_view kMessage209 = "* * * 209 - You Must Enter D,P,or B * * *";

// ------------------------------------------------------------ tones

inline constexpr ui::Tone kRefusedKey{600, 5};    // single-key prompts
inline constexpr ui::Tone kRefusedEntry{75, 15};  // dates, selection method and value
inline constexpr ui::Tone kBack{200, 1};          // Shift+Tab at the book prompt

}  // namespace veldar::deprun::vlprec::texts
