// The texts of VLPR1, the reporting menu: the depreciation projection, the
// quarterly acquisitions report and the Form 4562 summary.
#pragma once

#include <array>
#include <string_view>

#include "outside/menu_screen.h"

namespace veldar::outside::vlpr1_texts {

inline constexpr ui::PlacedText kTitle{3, 27, "R E P O R T I N G   M E N U"};

// The summary came after the menu's first three choices: "3" stays the way back.
inline constexpr std::array<MenuChoice, 4> kChoices{{
    {'1', 7, 22, " - Depreciation Projection"},
    {'2', 9, 22, " - Quarterly Acquisitions Report"},
    {'3', 11, 22, " - Return to Main Menu"},
    {'4', 13, 22, " - Form 4562 Summary"},
}};

inline constexpr ui::PlacedText kPrompt{19, 25, "Press the Number of Your Choice"};
inline constexpr ui::PlacedText kEscLabel{25, 31, "to Return to Main Menu"};
inline constexpr ui::PlacedText kRefusal{23, 20, "* * *   Please Press 1, 2, 3 or 4   * * *"};

inline constexpr MenuPage kPage{kTitle, kChoices, kPrompt, kEscLabel, kRefusal};

inline constexpr std::string_view kProjection = "VLLIFE";
inline constexpr int kProjectionDiskette = 2;
inline constexpr std::string_view kQuarterly = "VLPRQTR";
inline constexpr int kQuarterlyDiskette = 3;
inline constexpr std::string_view kMainMenu = "VLMENU";
inline constexpr int kMainMenuDiskette = 1;
inline constexpr std::string_view kReturnTo = "Reporting Menu";

// The projection's questions.
inline constexpr ui::PlacedText kProjectionTitle{3, 18,
                                                 "D E P R E C I A T I O N   P R O J E C T I O N"};
inline constexpr ui::PlacedText kSelectPrompt{5, 27, "Select The Assets To Project"};
// Kinds 2 and 6 name the user field by its caption in the company record,
// or by these words when the data diskette is not there.
inline constexpr std::array<MenuChoice, 6> kKinds{{
    {'1', 7, 22, " - All VELDAR Asset Numbers"},
    {'2', 8, 22, " - One "},
    {'3', 9, 22, " - One Location Code"},
    {'4', 10, 22, " - One VELDAR Asset Number"},
    {'5', 11, 22, " - One Classification Code"},
    {'6', 12, 22, " - One "},
}};
inline constexpr int kCaptionColumn = 30;  // after " - One " of kinds 2 and 6
inline constexpr std::string_view kUserField1 = "User Field (10)";
inline constexpr std::string_view kUserField3 = "User Field (10)";
inline constexpr ui::PlacedText kKindPrompt{19, 25, "Press the Number of Your Choice"};
inline constexpr ui::PlacedText kKindRefusal{23, 17,
                                             "* * *   Please Press 1, 2, 3, 4, 5 or 6   * * *"};
inline constexpr ui::PlacedText kProjectionEscLabel{25, 31, "to Return to Reporting Menu"};

inline constexpr MenuPage kKindPage{kProjectionTitle, kKinds, kKindPrompt, kProjectionEscLabel,
                                    kKindRefusal};

// The value of the selection, row 15: "Enter The Location Code :" and the field.
inline constexpr int kValueRow = 15;
inline constexpr int kValueColumn = 14;
inline constexpr std::string_view kEnterThe = "Enter The ";
inline constexpr std::string_view kLocationCode = "Location Code";
inline constexpr std::string_view kAssetNumber = "VELDAR Asset Number";
inline constexpr std::string_view kClassCode = "Classification Code";
inline constexpr std::string_view kValueEnd = " :";
inline constexpr ui::PlacedText kQuoteRefused{
    23, 10, "* * *   A Selection Value Cannot Hold A Quotation Mark   * * *"};
inline constexpr ui::Tone kRefusedTone{600, 5};
// The lock-key indicators the field editor draws on row 24, blanked after the field.
inline constexpr int kIndicatorRow = 24;
inline constexpr int kIndicatorColumn = 68;
inline constexpr int kIndicatorBlanks = 12;

// The output code, row 17.
inline constexpr ui::PlacedText kOutputPrompt{17, 35, "Output To :"};
inline constexpr std::array<MenuChoice, 3> kOutputs{{
    {'D', 19, 21, " - Display"},
    {'P', 19, 37, " - Printer"},
    {'B', 19, 53, " - Both"},
}};
inline constexpr ui::PlacedText kOutputRefusal{23, 22, "* * *   Please Press D, P or B   * * *"};
inline constexpr MenuPage kOutputPage{{}, kOutputs, {}, {}, kOutputRefusal};

// The Form 4562 summary: the year, the paper, the printing.
inline constexpr ui::PlacedText kForm4562Title{3, 24, "F O R M   4 5 6 2   S U M M A R Y"};
inline constexpr ui::PlacedText kForm4562Book{5, 31, "Of The I R S Figures"};
// Followed by the fiscal year-end month, "/" and the two digits of the year.
inline constexpr ui::PlacedText kFiscalYearEnding{10, 25, "For The Fiscal Year Ending "};
inline constexpr ui::PlacedText kInvalidYear{23, 24, "* * *   201 - Invalid Year   * * *"};
inline constexpr ui::PlacedText kSetPaperAlignment{
    12, 12, "SET PAPER ALIGNMENT AND PRESS ANY KEY TO START PRINTING"};
inline constexpr ui::PlacedText kComputing{25, 25, "      C O M P U T I N G"};
inline constexpr std::string_view kVldrive1File = "VLDRIVE1.VLD";
inline constexpr std::string_view kMaster1File = "MASTER1.VLD";
inline constexpr std::string_view kMaster2File = "MASTER2.VLD";

}  // namespace veldar::outside::vlpr1_texts
