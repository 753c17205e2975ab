// Every text of the maintenance program (VLMAST), quoted as its screens
// show it, blanks included, with its place and the tones of its refusals:
// the asset-number entry, the asset's screen and its books' screens, the
// removal, the company set-up, and the numbered messages 300-349. The
// texts shared with the other programs (frame, diskette prompts, the
// not-converted screen, the error display, the field editor's date
// messages) come from common/ui, common/diskette and common/errors; 101,
// 102, 112, 118 and 159 are the disposal's own texts for the same faults.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::maintenance::texts {

using ui::PlacedText;

inline constexpr std::string_view kMaintenanceMenu = "VLMAINT";
inline constexpr int kMaintenanceMenuDiskette = 1;
inline constexpr std::string_view kMaster1File = "MASTER1.VLD";
inline constexpr std::string_view kMaster2File = "MASTER2.VLD";

// Shared variable 2 as VLMAINT hands it over: the function to run.
inline constexpr char kFunctionAssets = 'A';
inline constexpr char kFunctionRemove = 'R';
inline constexpr char kFunctionCompany = 'C';

inline constexpr ui::Tone kRefusedTone{75, 15};
inline constexpr ui::Tone kRefusedKeyTone{400, 5};

// Rows 23-25 are blanked from column 1 for this many characters.
inline constexpr int kLineBlanks = 79;
// A field's message is centred on row 24 in columns 1-67, clear of the
// editor's lock-key indicators from column 68.
inline constexpr int kMessageRow = 24;
inline constexpr int kMessageWidth = 67;
inline constexpr int kHintRow = 23;
// The framing of the numbered messages: "* * *   300 - TEXT   * * *".
inline constexpr std::string_view kMessageOpen = "* * *   ";
inline constexpr std::string_view kMessageClose = "   * * *";

// ------------------------------------------------------- asset-number entry

inline constexpr PlacedText kEntryTitle{3, 19, "A S S E T   E N T R Y   A N D   C H A N G E"};
inline constexpr PlacedText kRemovalTitle{3, 26, "R E M O V E   A N   A S S E T"};
inline constexpr int kEntryCompanyRow = 5;
inline constexpr int kEntryCompanyColumn = 25;
inline constexpr PlacedText kEnterNumber{8, 13,
                                         "Enter the VELDAR Number of the Asset to Add or Change:"};
inline constexpr PlacedText kEnterNumberToRemove{
    8, 15, "Enter the VELDAR Number of the Asset to be Removed:"};
inline constexpr int kNumberRow = 11;
inline constexpr int kNumberColumn = 38;
inline constexpr int kNumberWidth = 5;
// Followed by the lowest and the highest number, joined by kRangeJoin.
inline constexpr PlacedText kNumbersLabel{14, 17, "Asset Numbers On This Data Diskette : "};
inline constexpr int kNumbersColumn = 55;
inline constexpr std::string_view kRangeJoin = " To ";
inline constexpr int kPreviousRow = 17;
inline constexpr int kNextRow = 18;
inline constexpr int kStepPressColumn = 21;
inline constexpr int kStepKeyColumn = 28;
inline constexpr int kStepTextColumn = 31;
inline constexpr std::string_view kPress = "Press ";
inline constexpr std::string_view kPreviousAsset = " to Retrieve the Previous Asset";
inline constexpr std::string_view kNextAsset = " to Retrieve the Next Asset";
inline constexpr PlacedText kPressThe{20, 15, "Press the "};
inline constexpr PlacedText kEscKey{20, 25, "ESC "};
inline constexpr PlacedText kReturnToMaintenance{20, 29, "Key to Return to the Maintenance Menu"};

// 101 is followed by the lowest asset number less one as PRINT shows a
// number (a blank in the sign position, the digits, one blank), then
// kTooLowEnd; 102 by the highest number's five characters, then kTooHighEnd.
inline constexpr PlacedText kTooLow{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN "};
inline constexpr std::string_view kTooLowEnd = "  * * *";
inline constexpr PlacedText kTooHigh{24, 5, "* * *   102 - ASSET NUMBER CANNOT EXCEED "};
inline constexpr std::string_view kTooHighEnd = "   * * *";
inline constexpr PlacedText kNotOnDiskette{
    24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *"};

// ------------------------------------------------------- the asset's screens

inline constexpr int kCompanyRow = 2;
inline constexpr int kCompanyColumn = 24;
inline constexpr PlacedText kAddTitle{3, 32, "A D D   A S S E T"};
inline constexpr PlacedText kChangeTitle{3, 29, "C H A N G E   A S S E T"};

inline constexpr PlacedText kNumberLabel{5, 3, "VELDAR No. :  "};
inline constexpr int kNumberValueColumn = 17;
inline constexpr PlacedText kStatusLabel{9, 50, "Status : "};
inline constexpr int kStatusColumn = 59;
inline constexpr PlacedText kDisposalDateLabel{21, 57, "Disposal Date : "};
inline constexpr int kDisposalDateColumn = 73;
inline constexpr PlacedText kBooksKeptLabel{10, 3, "Books Kept : "};
inline constexpr int kBooksKeptColumn = 16;
inline constexpr std::string_view kBooksKeptJoin = "  ";
inline constexpr PlacedText kLeased{12, 23, "A S S E T    I S    L E A S E D"};
// A caption of the company record is followed by this, or for the user date
// by kCaptionDateEnd; an optional field's caption by kColon at its place.
inline constexpr std::string_view kCaptionEnd = " : ";
inline constexpr std::string_view kCaptionDateEnd = " Date  : ";
inline constexpr std::string_view kColon = ": ";

// Where a field of the screens stands: its label (empty when a caption of
// the company record labels it) and the column of its value.
struct FieldPlace {
  int row;
  int label_column;
  std::string_view label;
  int column;
};

inline constexpr FieldPlace kClass{5, 28, "Class :  ", 37};
inline constexpr FieldPlace kDescription{5, 40, "Description : ", 54};
inline constexpr FieldPlace kLocation{7, 3, "Location : ", 14};
inline constexpr FieldPlace kCustom1{7, 23, "", 36};
inline constexpr FieldPlace kCustom2{7, 47, "", 59};
// The optional fields in use, each with its caption at `label_column` and
// ": " at kOptionalColons.
inline constexpr std::array<FieldPlace, 4> kOptional{{
    {8, 3, "", 11},
    {8, 18, "", 28},
    {8, 41, "", 53},
    {8, 61, "", 69},
}};
inline constexpr std::array<int, 4> kOptionalColons{9, 26, 51, 67};
inline constexpr FieldPlace kAcquisitionDate{9, 3, "Acquisition Date : ", 22};
inline constexpr FieldPlace kPropertyType{9, 30, "Property : ", 41};
// A leased asset (property type "L").
inline constexpr FieldPlace kLeaseFee{10, 46, "Monthly Lease Fee : $ ", 68};
inline constexpr FieldPlace kLeaseEndType{14, 3, "Open or Close Ended Lease : ", 31};
inline constexpr FieldPlace kLeasePrice{14, 38, "Lease End Purchase Price :  $  ", 69};
inline constexpr FieldPlace kLeaseExpiry{16, 3, "Date Lease Expires :  ", 25};
inline constexpr FieldPlace kLeaseTerm{16, 40, "Lease Term in Months :  ", 64};
// An owned asset, when the short-year features are offered.
inline constexpr FieldPlace kContributionYears{
    12, 3, "No. of Full & Short Years before Contribution : ", 51};
inline constexpr FieldPlace kContributionDate{14, 3, "Contribution Date : ", 23};
inline constexpr FieldPlace kTransferorFye{16, 3, "Transferor's Last Month of FYE : ", 36};
inline constexpr FieldPlace kPurchaserFye{16, 41, "Last Purchaser's Last Month of FYE : ", 78};
inline constexpr FieldPlace kItcOption{18, 3, "ITC Option : ", 16};
inline constexpr FieldPlace kItcPercent{18, 27, "ITC Percent : .", 42};
inline constexpr FieldPlace kItcAmount{18, 53, "ITC Amount : $ ", 68};
inline constexpr FieldPlace kCustom4{19, 3, "", 16};
inline constexpr FieldPlace kCustom3{19, 44, "", 57};
inline constexpr FieldPlace kCustom5{20, 3, "", 16};
inline constexpr FieldPlace kCustom6{20, 44, "", 59};
inline constexpr FieldPlace kAtRiskBasis{21, 3, "At Risk Basis : $ ", 21};
inline constexpr FieldPlace kCustomDate{21, 33, "", 50};

// A book's screen: the asset's number and description, the book's title
// centred on row 7 (each letter of the book's name followed by a blank,
// then kBooksWord), and its fields.
inline constexpr PlacedText kBookDescriptionLabel{5, 40, "Description : "};
inline constexpr int kBookDescriptionColumn = 54;
inline constexpr int kBookTitleRow = 7;
inline constexpr std::string_view kBooksWord = "  B O O K S";
inline constexpr std::string_view kIrsName = "IRS";
inline constexpr std::string_view kInternalName = "INTERNAL";
inline constexpr std::string_view kStateName = "STATE";
inline constexpr FieldPlace kIrsCost{9, 3, "Acquisition Value : $ ", 25};
inline constexpr FieldPlace kBookCost{9, 6, "Acquired Value : $ ", 25};
inline constexpr FieldPlace kMethod{9, 40, "Depreciation Method : ", 62};
inline constexpr FieldPlace kDbPercent{9, 67, "% Dep :  ", 76};
inline constexpr FieldPlace kLifeYears{11, 3, "Estimated Life : ", 20};
inline constexpr FieldPlace kLifeMonths{11, 23, "Yrs and ", 31};
inline constexpr PlacedText kMonthsWord{11, 34, "Mths"};
// The labels of the flag and of the deduction follow the method: a method
// of "AILMTUVZ" reads them as listed property and Section 179.
inline constexpr std::string_view kSection179Methods = "AILMTUVZ";
inline constexpr FieldPlace kListed{11, 42, "   Listed : ", 54};
inline constexpr FieldPlace kBonus{11, 42, "20% Bonus : ", 54};
inline constexpr FieldPlace kSection179{13, 3, "Sect 179 : $ ", 16};
inline constexpr FieldPlace kSalvage{13, 3, "Salv Val : $ ", 16};
inline constexpr FieldPlace kSwitchDigit{13, 42, "Switch Digit : ", 57};
inline constexpr FieldPlace kYtd{15, 3, "YTD Dep : $ ", 15};
inline constexpr FieldPlace kTotal{15, 33, "Total Dep : $ ", 47};
inline constexpr FieldPlace kLastDepDate{15, 60, "Last Dep Date : ", 76};
inline constexpr FieldPlace kAdjustment{17, 3, "Adjustment Pass : ", 21};
inline constexpr FieldPlace kAdjustmentDate{17, 33, "Adj Date : ", 44};

// Shown on row 23 while a field of its kind is edited.
inline constexpr PlacedText kDateHint{23, 24, "Date is to be entered as MMDDYY"};
inline constexpr PlacedText kMonthHint{23, 25, "Month is to be entered as MMYY"};
inline constexpr PlacedText kPropertyHint{
    23, 4, "P X Y Z - Personal    R U V W - Real    H - Low-Income Housing    L - Leased"};
inline constexpr PlacedText kMethodHint{
    23, 4, "Z MACRS  A ACRS  L Auto  C D Decl Bal  H S M SL  X Y SYD  T SL Tbl  O Own"};
inline constexpr PlacedText kFlagHint{
    23, 3, "A Auto Caps   Y 20% Bonus   B C F 2-8 Special Allowance   N or Blank - None"};
inline constexpr PlacedText kSwitchHint{
    23, 13, "1 = The Declining Balance Never Switches To Straight Line"};
inline constexpr PlacedText kAdjustmentHint{
    23, 10, "Y = The Next Depreciation Adjustment Pass Recomputes This Book"};
inline constexpr PlacedText kYesNoHint{23, 31, "Y = Yes      N = No"};

// Row 25 of the asset's screens: the keys in the highlight colour, what
// they do in the normal colours.
inline constexpr std::array<PlacedText, 5> kAssetKeyNames{{
    {25, 1, "ESC"},
    {25, 12, "SHIFT/TAB"},
    {25, 34, "ENTER"},
    {25, 52, "F9"},
    {25, 66, "F10"},
}};
inline constexpr std::array<PlacedText, 5> kAssetKeyWords{{
    {25, 4, "-Cancel"},
    {25, 21, "-Prev Field"},
    {25, 39, "-Next Field"},
    {25, 54, "-Prev Asset"},
    {25, 69, "-Next Asset"},
}};
// Row 25 of the company set-up, as the disposal screen has it.
inline constexpr PlacedText kKeyNames{25, 6,
                                      "ESC                   SHIFT/TAB                     ENTER"};
inline constexpr PlacedText kExitWords{25, 10, "- Exit"};
inline constexpr PlacedText kPrevFieldWords{25, 38, "- Prev Field"};
inline constexpr PlacedText kNextFieldWords{25, 64, "- Next Field"};

// The confirmation, as the disposal asks it.
inline constexpr PlacedText kConfirmQuestion{24, 17,
                                             "Was the information entered correctly (Y/N) ? "};
inline constexpr int kConfirmColumn = 63;
inline constexpr PlacedText kPleaseEnterYOrN{24, 18,
                                             "* * *   112 - PLEASE ENTER  Y  OR  N   * * *"};
inline constexpr std::string_view kTooLarge = "* * *  159 - NUMBER MUST BE < $100 MILLION   * * *";

// ------------------------------------------------------------- the removal

inline constexpr PlacedText kRemovalNumberLabel{13, 5, "VELDAR No. :  "};
inline constexpr int kRemovalNumberColumn = 19;
inline constexpr PlacedText kRemovalDescriptionLabel{13, 28, "Description : "};
inline constexpr int kRemovalDescriptionColumn = 42;
inline constexpr PlacedText kRemovalAcquiredLabel{15, 5, "Acquisition Date : "};
inline constexpr int kRemovalAcquiredColumn = 24;
inline constexpr PlacedText kRemovalPropertyLabel{15, 33, "Property : "};
inline constexpr int kRemovalPropertyColumn = 44;
// "Remove Asset 00104 PUNCH PRESS (Y/N) ? ": kRemoveQuestion, the number, a
// blank, the description without its trailing blanks, kRemoveQuestionEnd.
inline constexpr PlacedText kRemoveQuestion{18, 5, "Remove Asset "};
inline constexpr std::string_view kRemoveQuestionEnd = " (Y/N) ? ";
// Message 342, centred on this row.
inline constexpr int kDepreciationStoredRow = 20;
inline constexpr PlacedText kRemoveAnyway{21, 5, "Remove It With Its Depreciation (Y/N) ? "};
inline constexpr int kRemoveAnywayColumn = 45;
// After the removal, on row 24: "Asset 00104 Has Been Removed".
inline constexpr PlacedText kRemoved{24, 25, "Asset "};
inline constexpr std::string_view kRemovedEnd = " Has Been Removed";

// --------------------------------------------------------- the company set-up

inline constexpr PlacedText kCompanyTitle{3, 27, "C O M P A N Y   S E T - U P"};
inline constexpr PlacedText kNewDiskette{4, 24, "N E W   D A T A   D I S K E T T E"};
inline constexpr FieldPlace kCompanyName{6, 3, "Company Name : ", 18};
inline constexpr FieldPlace kLowNumber{8, 3, "Lowest Asset Number   : ", 27};
inline constexpr FieldPlace kHighNumber{8, 40, "Highest Asset Number : ", 63};
inline constexpr FieldPlace kFiscalYearEnd{9, 3, "Fiscal Year-End Month : ", 27};
inline constexpr PlacedText kBooksKeptTitle{11, 3, "Books Kept :"};
inline constexpr FieldPlace kKeepIrs{11, 17, "IRS ", 21};
inline constexpr FieldPlace kKeepInternal{11, 25, "INTERNAL ", 34};
inline constexpr FieldPlace kKeepState{11, 38, "STATE ", 44};
inline constexpr FieldPlace kBook4Name{12, 3, "Book 4 Name : ", 17};
inline constexpr FieldPlace kKeepBook4{12, 26, "Kept : ", 33};
inline constexpr FieldPlace kBook5Name{12, 40, "Book 5 Name : ", 54};
inline constexpr FieldPlace kKeepBook5{12, 63, "Kept : ", 70};
inline constexpr PlacedText kCaptionsTitle{14, 3, "Captions Of The User Fields"};
inline constexpr FieldPlace kCaption1{15, 3, "Field 1 : ", 13};
inline constexpr FieldPlace kCaption2{15, 27, "Field 2 : ", 37};
inline constexpr FieldPlace kCaption3{15, 50, "Field 3 : ", 60};
inline constexpr FieldPlace kCaption4{16, 3, "Field 4 : ", 13};
inline constexpr FieldPlace kCaption5{16, 27, "Field 5 : ", 37};
inline constexpr FieldPlace kCaption6{16, 50, "Field 6 : ", 60};
inline constexpr FieldPlace kCaptionDate{17, 3, "Date Field : ", 16};
inline constexpr std::array<FieldPlace, 4> kOptionalCaption{{
    {18, 3, "Optional 1 : ", 16},
    {18, 40, "Optional 2 : ", 53},
    {19, 3, "Optional 3 : ", 16},
    {19, 40, "Optional 4 : ", 53},
}};
inline constexpr std::array<FieldPlace, 4> kOptionalUsed{{
    {18, 26, "Used : ", 33},
    {18, 63, "Used : ", 70},
    {19, 26, "Used : ", 33},
    {19, 63, "Used : ", 70},
}};
inline constexpr FieldPlace kWholeDollars{21, 3, "Amounts In Whole Dollars (Y/N) : ", 36};
inline constexpr FieldPlace kEndOfLife{21, 42, "End-Of-Life Write-Off (Y/N) : ", 72};
inline constexpr PlacedText kKeptHint{23, 27, "Y = Book Kept      N = Not Kept"};
inline constexpr PlacedText kUsedHint{23, 23, "Y = Field Used On Screens And Forms   N = Not"};
inline constexpr PlacedText kWholeDollarsHint{
    23, 11, "Y = Reports In Whole Dollars      N = Reports With Cents"};
inline constexpr PlacedText kEndOfLifeHint{
    23, 6, "Y = A Declining Balance Book Is Written Off To Its Basis As Its Life Ends"};

// What a new company starts from.
inline constexpr std::string_view kNewLowNumber = "00001";
inline constexpr std::string_view kNewHighNumber = "00100";
inline constexpr std::string_view kNewFiscalYearEnd = "12";
inline constexpr std::string_view kNewBooksKept = "YNNNN";
// Characters 1-7 of the field switches are left as they are; 8-11 are the
// optional fields, "0" in use.
inline constexpr std::string_view kNewFieldSwitches = "00000001111";

// After the company record has been written: a framed message, any key.
inline constexpr PlacedText kDisketteSetUp{9, 0, "The Data Diskette Has Been Set Up For "};
inline constexpr PlacedText kCompanyWritten{9, 0, "The Company Record Has Been Written For "};
// "Asset Numbers 00001 To 00100"
inline constexpr PlacedText kSetUpRange{11, 0, "Asset Numbers "};
inline constexpr PlacedText kBackKeyLine{16, 19, "Press Any Key To Return To Maintenance Menu"};

// --------------------------------------------------------- numbered messages

// The messages of the register's rules and of the screens, without their
// framing (kMessageOpen, kMessageClose): one text a number.
struct Message {
  int number;
  std::string_view text;
};

namespace messages {

inline constexpr Message kAssetNumberDigits{300, "ASSET NUMBER MUST BE DIGITS"};
inline constexpr Message kAssetOutsideRange{301, "ASSET NUMBER OUTSIDE THE DISKETTE'S RANGE"};
inline constexpr Message kStatus{302, "STATUS MUST BE A OR I"};
inline constexpr Message kPropertyTypeRefused{303, "PROPERTY TYPE MUST BE A CAPITAL LETTER"};
inline constexpr Message kPropertyTypeUnknown{304, "PROPERTY TYPE NOT LISTED: TAKEN AS REAL"};
inline constexpr Message kItcOptionRefused{305, "ITC OPTION MUST BE A CAPITAL LETTER"};
inline constexpr Message kItcOptionUnknown{306, "ITC OPTION NOT LISTED: NO BASIS REDUCTION"};
inline constexpr Message kDisposalMethod{307, "INVALID DISPOSAL METHOD"};
inline constexpr Message kNotACalendarDate{308, "DATE IS NOT A DAY OF THE CALENDAR"};
inline constexpr Message kAcquiredAfterDisposal{309, "ACQUISITION DATE IS AFTER THE DISPOSAL DATE"};
inline constexpr Message kDeprecAfterDisposal{310, "LAST DEPREC DATE IS AFTER THE DISPOSAL DATE"};
inline constexpr Message kNegativeAmount{311, "AMOUNT IS BELOW ZERO"};
inline constexpr Message kNegativeLeaseTerm{312, "LEASE TERM MUST NOT BE NEGATIVE"};
inline constexpr Message kBookDigits{313, "INVALID BOOK DIGITS"};
inline constexpr Message kAdjustmentFlags{314, "INVALID ADJUSTMENT FLAGS"};
inline constexpr Message kMidQuarterFlag{315, "MID-QUARTER FLAG MUST BE M OR N"};
inline constexpr Message kDisposalFlag{316, "DISPOSAL FLAG IS NOT Y"};
inline constexpr Message kTwoDigitMonth{317, "MONTH MUST BE 01 TO 12"};
inline constexpr Message kNegativeCount{318, "COUNT MUST NOT BE NEGATIVE"};
inline constexpr Message kItcPercent{319, "INVALID ITC PERCENT"};
inline constexpr Message kMonth{320, "MONTH MUST BE ENTERED AS MMYY"};
inline constexpr Message kLifeYearsDigits{321, "LIFE IN YEARS MUST BE DIGITS"};
inline constexpr Message kLifeMonths{322, "MONTHS OF A LIFE MUST BE 00 TO 11"};
inline constexpr Message kBookFlag{323, "INVALID LISTED OR BONUS CODE"};
inline constexpr Message kMethodCode{324, "INVALID DEPRECIATION METHOD"};
inline constexpr Message kDecliningBalancePercent{325, "DECLINING BALANCE NEEDS ITS % DEP"};
inline constexpr Message kTaxPreferenceProperty{326, "METHOD U NEEDS PROPERTY TYPE P OR R"};
inline constexpr Message kCostRecoveryLife{327, "ACRS LIFE MUST BE 3, 5, 10 OR 15 YEARS"};
inline constexpr Message kAutomobileLife{328, "AUTOMOBILE LIFE MUST BE 3, 5, 10 OR 15 YEARS"};
inline constexpr Message kModifiedCostRecoveryLife{329,
                                                   "MACRS LIFE IS 3,5,7,10,15,20,27.5,31.5 OR 39"};
inline constexpr Message kLifeNeeded{330, "THE METHOD NEEDS AN ESTIMATED LIFE"};
inline constexpr Message kAutomobileCapsMethod{331, "AUTO CAPS APPLY TO METHODS Z AND L ONLY"};
inline constexpr Message kBonusMethod{332, "20% BONUS APPLIES TO SALVAGE METHODS ONLY"};
inline constexpr Message kDeductionAboveCost{333, "SECT 179 OR SALVAGE IS ABOVE THE COST"};
inline constexpr Message kFiscalYearEndMonth{334, "FISCAL YEAR-END MONTH MUST BE 01 TO 12"};
inline constexpr Message kLowAboveHigh{335, "LOWEST ASSET NUMBER IS ABOVE THE HIGHEST"};
inline constexpr Message kConvertedBlank{336, "DISKETTE WOULD READ AS NOT CONVERTED"};
inline constexpr Message kConvertedFlag{337, "CONVERTED FLAG MUST BE Y"};
inline constexpr Message kEndOfLifeWriteoff{338, "END-OF-LIFE WRITE-OFF MUST BE Y OR N"};
inline constexpr Message kNoBookKept{339, "NO BOOK IS KEPT: NO RUN CAN BE MADE"};
inline constexpr Message kAdjustmentRange{340, "INVALID ADJUSTMENT RANGE"};
inline constexpr Message kLowNumberFixed{341, "LOWEST NUMBER FIXED: DISKETTE HOLDS ASSETS"};
inline constexpr Message kDepreciationStored{342, "ASSET HAS DEPRECIATION STORED"};
inline constexpr Message kAssetsWithoutCompany{343, "DATA DISKETTE HOLDS ASSETS BUT NO COMPANY"};
inline constexpr Message kAssetAboveRange{344, "AN ASSET LIES ABOVE THE NEW HIGHEST NUMBER"};
inline constexpr Message kRefusedByRules{349, "VALUE REFUSED BY THE REGISTER'S RULES"};

}  // namespace messages

}  // namespace veldar::maintenance::texts
