// Every text of the disposal (VLDISP), quoted as its screens show it,
// blanks included, with its place and the tones of its refusals. The texts
// shared with other programs (frame, diskette prompts, the not-converted
// screen, the error display, the field editor's date messages) come from
// common/ui, common/diskette and common/errors.
#pragma once

#include <string_view>

#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::disposal::texts {

using ui::PlacedText;

inline constexpr std::string_view kMaintenanceMenu = "VLMAINT";
inline constexpr int kMaintenanceMenuDiskette = 1;
// `menu_return_code` after ESC in a field.
inline constexpr std::string_view kEscapeReturnCode = "4";

inline constexpr std::string_view kMaster1File = "MASTER1.VLD";
inline constexpr std::string_view kMaster2File = "MASTER2.VLD";

inline constexpr ui::Tone kRefusedTone{75, 15};
inline constexpr ui::Tone kInactiveTone{75, 25};

inline constexpr std::string_view kTitle = "D I S P O S E   A S S E T";
inline constexpr int kCompanyColumn = 25;

// ------------------------------------------------------ asset selection

inline constexpr int kSelectionCompanyRow = 4;
inline constexpr PlacedText kSelectionTitle{6, 28, kTitle};
inline constexpr PlacedText kEnterAssetNumber{
    8, 15, "Enter the VELDAR Number of the Asset to be Disposed:"};
inline constexpr PlacedText kPressThe{17, 15, "Press the "};
inline constexpr PlacedText kEscKey{17, 25, "ESC "};
inline constexpr PlacedText kReturnToMaintenance{17, 29, "Key to Return to the Maintenance Menu"};

inline constexpr int kAssetNumberRow = 11;
inline constexpr int kAssetNumberColumn = 39;
inline constexpr int kAssetNumberWidth = 5;

// 101 is followed by the lowest asset number less one as PRINT shows a
// number (a blank in the sign position, the digits, one blank after them),
// then kTooLowEnd; 102 by the highest number's five
// characters as the company record holds them, then kTooHighEnd.
inline constexpr PlacedText kTooLow{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN "};
inline constexpr std::string_view kTooLowEnd = "  * * *";
inline constexpr PlacedText kTooHigh{24, 5, "* * *   102 - ASSET NUMBER CANNOT EXCEED "};
inline constexpr std::string_view kTooHighEnd = "   * * *";
// A number of the range that MASTER1.VLD does not hold yet (the range is
// what the diskette may hold, not what it holds): row 24 is blanked first.
inline constexpr PlacedText kNotOnDiskette{
    24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *"};
inline constexpr PlacedText kInactive{16, 16, "* * *   103 - ASSET HAS BEEN INACTIVATED   * * *"};
inline constexpr PlacedText kAlreadyDisposed{
    20, 14, "* * *   182 - ASSET HAS ALREADY BEEN DISPOSED   * * *"};
// Blanked after a number in range (row 16) and before the disposed test (row 20).
inline constexpr int kSelectionBlanks = 65;
inline constexpr int kInactiveBlankColumn = 5;
inline constexpr int kDisposedBlankColumn = 10;

// ------------------------------------------------------ disposal screen

inline constexpr int kScreenCompanyRow = 2;
inline constexpr PlacedText kScreenTitle{3, 28, kTitle};

inline constexpr PlacedText kNumberLabel{5, 3, "VELDAR Number : "};
inline constexpr int kNumberColumn = 19;
inline constexpr PlacedText kClassLabel{5, 27, "Class : "};
inline constexpr int kClassColumn = 35;
inline constexpr PlacedText kDescriptionLabel{5, 39, "Description : "};
inline constexpr int kDescriptionColumn = 53;

inline constexpr PlacedText kLocationLabel{7, 3, "Location : "};
inline constexpr int kLocationColumn = 14;
// The captions of the two user fields, each followed by kCaptionEnd.
inline constexpr std::string_view kCaptionEnd = " : ";
inline constexpr int kCustom1LabelColumn = 22;
inline constexpr int kCustom1Column = 35;
inline constexpr int kCustom2LabelColumn = 46;
inline constexpr int kCustom2Column = 58;

// The optional fields in use: caption, ":" and value columns on row 9.
struct OptionalFieldColumns {
  int label;
  int colon;
  int value;
};
inline constexpr int kOptionalRow = 9;
inline constexpr std::string_view kColon = ":";
inline constexpr OptionalFieldColumns kOptionalColumns[4] = {
    {3, 9, 10}, {18, 26, 28}, {41, 51, 53}, {61, 67, 69}};
// No optional field in use: characters 8-11 of the field switches.
inline constexpr std::string_view kNoOptionalFields = "1111";

inline constexpr std::string_view kAcquisitionLabel = "Acquisition Date : ";
inline constexpr int kAcquisitionLabelColumn = 3;
inline constexpr std::string_view kPropertyLabel = "Property : ";
inline constexpr int kPropertyLabelColumn = 34;
inline constexpr int kAcquisitionRowWithoutOptional = 9;
inline constexpr int kAcquisitionRowWithOptional = 11;

inline constexpr PlacedText kDateLabel{14, 26, "Disposal Date : "};
inline constexpr int kDateColumn = 51;
inline constexpr PlacedText kMethodLabel{16, 26, "Disposal Method :"};
inline constexpr int kMethodColumn = 56;
inline constexpr PlacedText kPriceLabel{18, 26, "Sales Price :     "};
inline constexpr PlacedText kRecaptureLabel{20, 26, "ITC Recapture :   "};
inline constexpr std::string_view kDollar = "$";
inline constexpr int kDollarColumn = 44;
inline constexpr int kAmountColumn = 46;
inline constexpr std::string_view kAmountMask = "########.##";

inline constexpr PlacedText kKeyNames{25, 6,
                                      "ESC                   SHIFT/TAB                     ENTER"};
inline constexpr PlacedText kExitWords{25, 10, "- Exit"};
inline constexpr PlacedText kPrevFieldWords{25, 38, "- Prev Field"};
inline constexpr PlacedText kNextFieldWords{25, 64, "- Next Field"};

// ------------------------------------------------------ field sequence

inline constexpr PlacedText kDateHint{23, 24, "Date is to be entered as MMDDYY"};
inline constexpr PlacedText kBeforeAcquisition{
    24, 2, "* * *   115 - DISPOSAL DATE IS PRIOR TO ACQUISITION DATE   * * *"};
inline constexpr PlacedText kBeforeFinalDeprecDate{
    24, 2, "* * *   176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE   * * *"};
inline constexpr PlacedText kTooLarge{25, 5, "* * *  159 - NUMBER MUST BE < $100 MILLION   * * *"};
inline constexpr PlacedText kConfirmQuestion{24, 17,
                                             "Was the information entered correctly (Y/N) ? "};
inline constexpr int kConfirmColumn = 63;
inline constexpr PlacedText kPleaseEnterYOrN{24, 18,
                                             "* * *   112 - PLEASE ENTER  Y  OR  N   * * *"};
// Rows 23, 24 and 25 are blanked from column 1 for this many characters.
inline constexpr int kLineBlanks = 79;

}  // namespace veldar::disposal::texts
