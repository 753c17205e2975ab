// Every text of the utilities program VLUTILY in one table: its menu, the
// asset inquiry and its asset display, the inactivation, the global field
// change, the zeroing of depreciation amounts and the blank input forms,
// quoted exactly as the program shows and prints them, spacing included,
// with the places and tones that go with them. The diskette prompts and
// error messages it shares with the other programs live with those
// components (common/diskette, common/errors).
#pragma once

#include <array>
#include <string_view>

#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::utilities::texts {

using ui::PlacedText;
using ui::Tone;

// The program handed over to on leaving, together with the number of the diskette that holds it.
// The tests compare both with the hand-over's `target` and `diskette`.
inline constexpr std::string_view kMenuProgram = "VLMENU";
inline constexpr int kMenuDiskette = 1;
// The two master files are opened one after the other under separate steps, `kOpenMaster1` and
// `kOpenMaster2`, so an error message tells which of them failed.
inline constexpr std::string_view kMaster1File = "MASTER1.VLD";
inline constexpr std::string_view kMaster2File = "MASTER2.VLD";

// Every screen shows the company name here once the data diskette is open.
inline constexpr int kCompanyRow = 2;
// The name takes 30 positions, columns 24 to 53 of row 2. Other texts on that row must keep clear
// of them.
inline constexpr int kCompanyColumn = 24;

// A tone is its frequency in hertz, then its length in ticks. This one answers a key that the menu
// does not know.
inline constexpr Tone kRefusedKey{400, 5};

// ------------------------------------------------------------------- menu
inline constexpr PlacedText kMenuTitle{4, 26, "U T I L I T I E S   M E N U"};
inline constexpr int kMenuKeyColumn = 29;
// A two-character key at column 29 ends in column 30, which leaves three blanks before the words.
inline constexpr int kMenuTextColumn = 34;
// One line of the menu: the key is shown in highlight at `kMenuKeyColumn` and the words in the
// normal colour at `kMenuTextColumn`.
struct MenuChoice {
  int row;
  std::string_view key;
  std::string_view text;
};
// The choices stand in key order, F1 to F5, on every second row from 8 to 16. A sixth would need a
// larger array and would fall on row 18, still above the prompt on row 21.
inline constexpr std::array<MenuChoice, 5> kMenuChoices{{
    {8, "F1", "Asset Inquiry"},
    {10, "F2", "Inactivate Asset"},
    {12, "F3", "Global Field Change"},
    {14, "F4", "Print Blank Input Form"},
    {16, "F5", "Zero (Clear) Depreciation Amounts"},
}};
// Row 21 is the last row inside the frame, whose bottom line is row 22. The ESC line on row 24
// lies below the frame.
inline constexpr PlacedText kMenuPrompt{21, 20, "Press the Function Key for Your Selection"};
// The line is cut in three because the key has its own colour. The columns follow from the
// lengths: 25 + 6 = 31 for the key and 31 + 3 = 34 for the words, so changing one piece moves
// those after it.
inline constexpr PlacedText kMenuEscPress{24, 25, "Press "};
inline constexpr PlacedText kMenuEscKey{24, 31, "ESC"};
inline constexpr PlacedText kMenuEscText{24, 34, " to Return to Main Menu"};

// ----------------------------------------------- titles of the utilities
inline constexpr std::string_view kUtilities = "U T I L I T I E S";
inline constexpr std::string_view kEsc = "ESC";
inline constexpr std::string_view kPress = "Press ";
// The blank in front separates the words from the key, since they begin in the column right after
// "ESC".
inline constexpr std::string_view kToUtilitiesMenu = " to Return to Utilities Menu";

// An "ESC to Return to Utilities Menu" line: "Press " at `column`, the key
// 6 columns further (highlight), the words 3 columns after the key.
struct EscLine {
  // With {24, 24}, "Press " starts at column 24, the key at 30 and the words at 33. They end in
  // column 60.
  int row;
  int column;
};

// ------------------------------------------------------- asset inquiry
inline constexpr PlacedText kInquiryUtilities{3, 31, kUtilities};
// This title heads the screen that asks for a number. Once an asset is shown, the same words stand
// higher up, on row 3, as `kDisplayInquiryTitle`.
inline constexpr PlacedText kInquiryTitle{6, 29, "ASSET INQUIRY SCREEN"};
inline constexpr PlacedText kInquiryPrompt{9, 21, "Enter the Number of the Asset to Query"};
inline constexpr std::string_view kPreviousAsset = " to Retrieve the Previous Asset";
inline constexpr std::string_view kNextAsset = " to Retrieve the Next Asset";
// The F9 / F10 lines of the inquiry and inactivation prompts.
inline constexpr int kStepLinesPressColumn = 21;
// The key column leaves room for the longer key: F10 fills columns 28 to 30 and the words follow
// at 31. After F9, column 30 stays blank, so both lines of words begin in the same column.
inline constexpr int kStepLinesKeyColumn = 28;
inline constexpr int kStepLinesTextColumn = 31;
inline constexpr int kPreviousRow = 18;
inline constexpr int kNextRow = 19;
inline constexpr EscLine kInquiryEsc{24, 24};

inline constexpr int kEntryRow = 13;
inline constexpr int kEntryColumn = 37;
// Asset numbers are five characters long, as in "00100", so the entry fills columns 37 to 41.
inline constexpr int kEntryWidth = 5;
inline constexpr int kMessageRow = 15;
inline constexpr int kMessageColumn = 12;

// The message is built from this lead, the limiting asset number and `kTooLowEnd`. The blank at
// the end of the lead keeps the number apart from the words.
inline constexpr std::string_view kTooLowLead = "* * *   101 - ASSET NUMBER MUST BE GREATER THAN ";
inline constexpr std::string_view kTooLowEnd = "  * * *";
inline constexpr Tone kTooLowTone{75, 15};
// This lead has two more blanks in front than `kInactivateTooHighLead`, which has a starting
// column of its own. The two are not interchangeable, though both take `kTooHighEnd` after the
// number.
inline constexpr std::string_view kInquiryTooHighLead =
    "  * * *   102 - ASSET NUMBER CANNOT EXCEED ";
inline constexpr std::string_view kTooHighEnd = "   * * *";
inline constexpr Tone kTooHighTone{75, 12};
inline constexpr std::string_view kAlreadyInactive =
    "* * *   103 - ASSET HAS ALREADY BEEN INACTIVATED   * * *";
inline constexpr Tone kAlreadyInactiveTone{75, 25};

// Row 25 under an asset on the inquiry screen.
inline constexpr std::string_view kInquiryLegend =
    "   - Inquiry Scrn      - Prev Asset       - Next Asset         - Next Dep Books";
// The four keys fill the gaps left in `kInquiryLegend`. F9 at column 21, for example, stands
// before the dash at 24, and RETURN at 57 before the dash at 64. A change to the legend's spacing
// must be matched here.
inline constexpr PlacedText kLegendF8{25, 1, "F8"};
inline constexpr PlacedText kLegendF9{25, 21, "F9"};
inline constexpr PlacedText kLegendF10{25, 39, "F10"};
inline constexpr PlacedText kLegendReturn{25, 57, "RETURN"};
// These words repeat the end of the legend at the same place, column 64, so that the RETURN hint
// can be written again without the rest of the row.
inline constexpr PlacedText kLegendNextBooks{25, 64, "- Next Dep Books"};
// The RETURN hint reaches from column 57 to column 79, which makes 23 positions to blank.
inline constexpr int kLegendHintBlanks = 23;

// ------------------------------------------------------- asset display
inline constexpr PlacedText kDisplayInquiryTitle{3, 29, "ASSET INQUIRY SCREEN"};
// Both titles of the asset display start at the same place, but this one is four characters
// shorter. Written over the inquiry title without clearing, it would leave the end of that title
// standing.
inline constexpr PlacedText kDisplayInactivateTitle{3, 29, "INACTIVATE ASSET"};

// The labels carry their own blanks at the end, so the value starts right where the label stops:
// 14 characters from column 3 put the asset number at column 17.
inline constexpr PlacedText kAssetNumberLabel{5, 3, "VELDAR No. :  "};
inline constexpr PlacedText kClassLabel{5, 28, "Class :  "};
inline constexpr PlacedText kDescriptionLabel{5, 40, "Description : "};
inline constexpr PlacedText kLocationLabel{7, 3, "Location : "};
inline constexpr int kCustomText1Column = 23;
inline constexpr int kCustomText2Column = 47;
// Stands between a caption from the company record and its value, as in "DEPARTMENT : ".
inline constexpr std::string_view kCaptionSeparator = " : ";
// The optional fields of row 8: label column, ": " column.
struct OptionalPlace {
  // The colon has a fixed column of its own, so the values line up whatever the length of the
  // label. The difference is the room for the label: 6 positions in the first place (3 to 9), 10
  // in the third (41 to 51).
  int label_column;
  int colon_column;
};
inline constexpr int kOptionalRow = 8;
inline constexpr std::array<OptionalPlace, 4> kOptionalPlaces{
    {{3, 9}, {18, 26}, {41, 51}, {61, 67}}};
inline constexpr std::string_view kOptionalColon = ": ";
inline constexpr PlacedText kAcquisitionDateLabel{9, 3, "Acquisition Date : "};
inline constexpr PlacedText kPropertyLabel{9, 30, "Property : "};
inline constexpr PlacedText kItcOptionLabel{18, 3, "ITC Option : "};
// The label ends in the decimal point, so the digits written after it, from column 42, read as a
// fraction.
inline constexpr PlacedText kItcPercentLabel{18, 27, "ITC Percent : ."};
inline constexpr PlacedText kItcAmountLabel{18, 53, "ITC Amount : $ "};
// The numbers are those of the captions, not the order on the screen: on row 19 text 4 stands to
// the left of text 3.
inline constexpr int kCustomText4Column = 3;   // row 19
inline constexpr int kCustomText3Column = 44;  // row 19
inline constexpr int kCustomText5Column = 3;   // row 20
inline constexpr int kCustomText6Column = 44;  // row 20
inline constexpr PlacedText kAtRiskLabel{21, 3, "At Risk Basis : $ "};
inline constexpr int kCustomDateColumn = 33;  // row 21
// Follows the caption of the company's own date. "WARRANTY" from column 33 gives "WARRANTY Date  :
// " and puts the value at column 50, clear of the disposal date label at 57.
inline constexpr std::string_view kCustomDateWords = " Date  : ";
inline constexpr PlacedText kDisposalDateLabel{21, 57, "Disposal Date : "};
// Eleven positions: eight for whole dollars, the point and two for cents. The largest amount that
// fits is 99999999.99.
inline constexpr std::string_view kAmountMask = "########.##";

inline constexpr int kShortYearBlankColumn = 2;
// 78 blanks from column 2 reach column 79 and leave the first and last columns of the row alone.
inline constexpr int kShortYearBlanks = 78;
// The label is 48 characters long, so its value starts at column 50. That leaves four positions
// before the contribution date label at 54.
inline constexpr PlacedText kContributionYearsLabel{
    23, 2, "No. of Full & Short Years before Contribution : "};
inline constexpr PlacedText kContributionDateLabel{23, 54, "Contribution Date : "};
inline constexpr PlacedText kTransferorLabel{24, 2, "Transferor's Last Month of FYE : "};
inline constexpr PlacedText kPurchaserLabel{24, 41, "Last Purchaser's Last Month of FYE : "};

// The box lines (code page 437): the row, its first column and its characters.
inline constexpr char kBoxTee = static_cast<char>(199);       // double-single T from the left
// These codes are above 127 and turn negative where `char` is signed. Compare them with other
// `char` values, not with the plain numbers.
inline constexpr char kBoxTeeRight = static_cast<char>(182);  // from the right
inline constexpr char kBoxLine = static_cast<char>(196);
inline constexpr char kBoxUpperLeft = static_cast<char>(218);
inline constexpr char kBoxLowerRight = static_cast<char>(217);

// Lease area.
inline constexpr PlacedText kLeaseFeeLabel{10, 46, "Monthly Lease Fee : $ "};
inline constexpr PlacedText kAssetIsLeased{12, 23, "A S S E T    I S    L E A S E D"};
inline constexpr PlacedText kLeaseEndTypeLabel{14, 3, "Open or Close Ended Lease : "};
inline constexpr PlacedText kLeasePriceLabel{14, 38, "Lease End Purchase Price :  $  "};
inline constexpr PlacedText kLeaseExpiryLabel{16, 3, "Date Lease Expires :  "};
inline constexpr PlacedText kLeaseTermLabel{16, 40, "Lease Term in Months :  "};
// Three digits, so a term of up to 999 months fits.
inline constexpr std::string_view kLeaseTermMask = "###";

// Book area.
inline constexpr int kBookTitleRow = 10;
inline constexpr int kBookTitleColumn = 47;
// Each title fills 32 positions, columns 47 to 78, so that a shorter one covers all of the title
// before it. `kIrsBookTitle` is padded to that width already.
inline constexpr int kBookTitleWidth = 32;
inline constexpr std::string_view kIrsBookTitle = "       I R S    B O O K S       ";
// With its 13 characters this leaves 19 of the title's 32 positions for the name in front:
// "INTERNAL" and this word together take 21.
inline constexpr std::string_view kBooksWord = "   B O O K S ";
inline constexpr std::string_view kInternalName = "INTERNAL";
inline constexpr std::string_view kStateName = "STATE";
inline constexpr PlacedText kIrsCostLabel{12, 3, "Acquisition Value : $ "};
// Three characters shorter than `kIrsCostLabel`, but the amount stays at `kCostColumn` for both.
// Column 25 is where the longer label ends (3 + 22).
inline constexpr PlacedText kCostLabel{12, 3, "Acquired Value : $ "};
inline constexpr int kCostColumn = 25;
inline constexpr PlacedText kMethodLabel{12, 40, "Depreciation Method : "};
// The first column after the label: 40 + 22 = 62. The percentage, the life, the year-to-date and
// the total columns follow from their labels in the same way, so rewording a label means working
// out its column again.
inline constexpr int kMethodColumn = 62;
inline constexpr PlacedText kDbPercentLabel{12, 67, "% Dep :  "};
inline constexpr int kDbPercentColumn = 76;
inline constexpr std::string_view kDbPercentMask = "###";
inline constexpr PlacedText kLifeLabel{14, 3, "Estimated Life : "};
inline constexpr int kLifeYearsColumn = 20;
inline constexpr PlacedText kYearsAndLabel{14, 23, "Yrs and "};
inline constexpr int kLifeMonthsColumn = 31;
inline constexpr std::string_view kMonthsWord = "Mths";
// The IRS books show "Mths" one column further left than the others, at 34 instead of 35.
inline constexpr int kIrsMonthsColumn = 34;
inline constexpr int kMonthsColumn = 35;
// Methods whose books keep Section 179 expense and a listed-property code
// in the fields that otherwise hold the salvage value and the bonus code.
inline constexpr std::string_view kSection179Methods = "AILMTUVZ";
// This label, `kBonusLabel` and `kAllowanceLabel` are all 12 characters long. Each covers another
// completely, and the code after it stays at column 54.
inline constexpr PlacedText kListedLabel{14, 42, "   Listed : "};
inline constexpr PlacedText kBonusLabel{14, 42, "20% Bonus : "};
// A book whose flag asks for the special depreciation allowance ("B", "C",
// "F" and the rate digits).
inline constexpr PlacedText kAllowanceLabel{14, 42, "Spec Allow: "};
inline constexpr int kListedColumn = 54;
inline constexpr PlacedText kSection179Label{14, 58, "Sect 179 : $ "};
inline constexpr PlacedText kSalvageLabel{14, 58, "Salv Val : $ "};
inline constexpr int kSection179Column = 71;
// Both masks are eight positions wide and fill columns 71 to 78. The two blanks in front of
// `kSalvageMask` keep that width for an amount shown in whole dollars.
inline constexpr std::string_view kSection179Mask = "#####.##";
inline constexpr std::string_view kSalvageMask = "  ######";
inline constexpr PlacedText kYtdLabel{16, 3, "YTD Dep : $ "};
inline constexpr int kYtdColumn = 15;
inline constexpr PlacedText kTotalLabel{16, 33, "Total Dep : $ "};
inline constexpr int kTotalColumn = 47;
inline constexpr PlacedText kLastDepLabel{16, 60, "Last Dep Date : "};
// The label runs from column 60 to 75, so the value begins on the label's last blank and not after
// it.
inline constexpr int kLastDepColumn = 75;

inline constexpr Tone kLeasedBooksTone{75, 10};
inline constexpr Tone kNoFurtherBookTone{600, 5};

// ------------------------------------------------------ inactivate asset
inline constexpr PlacedText kInactivateUtilities{3, 31, kUtilities};
inline constexpr PlacedText kInactivateTitle{6, 32, "INACTIVATE ASSET"};
inline constexpr PlacedText kInactivatePrompt{9, 19, "Enter the Number of the Asset to Inactivate"};
// The result shares row 15 with the refusals of an asset number, so that row has to be cleared
// before either is written.
inline constexpr int kResultRow = 15;
inline constexpr int kResultColumn = 23;
inline constexpr int kResultBlanks = 55;
inline constexpr std::string_view kResultLead = "ASSET ";
// The line is "ASSET ", the number and this text, 32 characters with a five-digit number. The
// reactivation text is equally long, so either one covers the other.
inline constexpr std::string_view kInactivated = " HAS BEEN INACTIVATED";
inline constexpr std::string_view kReactivated = " HAS BEEN REACTIVATED";
inline constexpr EscLine kInactivateEsc{24, 21};
inline constexpr std::string_view kInactivateTooHighLead =
    "* * *   102 - ASSET NUMBER CANNOT EXCEED ";
inline constexpr int kInactivateTooHighColumn = 16;
// Exactly the length of `kAlreadyInactive`.
inline constexpr int kCheckBlanks = 56;
inline constexpr int kReadBlanks = 65;
// Stands on row 16, right under the message row 15, so the offer can be read together with the
// message that the asset is already inactive.
inline constexpr PlacedText kReactivateOffer{16, 20, "Press the  F7  Key to Reactivate Asset"};
inline constexpr PlacedText kInactivateQuestion{25, 16,
                                                "Is this the Asset you wish to Inactivate (Y/N)? "};
// The question is 48 characters long, and 16 + 48 = 64 puts the cursor just after its closing
// blank.
inline constexpr int kQuestionCursorColumn = 64;

// ---------------------------------------------------- global field change
inline constexpr PlacedText kGlobalUtilities{3, 31, kUtilities};
inline constexpr PlacedText kGlobalTitle{6, 30, "GLOBAL FIELD CHANGE"};
inline constexpr PlacedText kGlobalSelect{8, 25, "Select Which Data Field To Change"};
inline constexpr int kChoiceFirstRow = 11;
inline constexpr int kChoiceDigitColumn = 30;
// The choice texts begin with two blanks of their own, so the words start at column 34.
// `kChoiceCaptionLead` gives a caption the same two blanks and keeps it in line.
inline constexpr int kChoiceTextColumn = 32;
inline constexpr std::string_view kChoiceClassification = "  Classification";
inline constexpr std::string_view kChoiceLocation = "  Location Code";
inline constexpr std::string_view kChoiceCaptionLead = "  ";
inline constexpr EscLine kGlobalEsc{24, 24};
// The message fills columns 21 to 60 of row 24 and so covers the whole ESC line there. Once the
// message is blanked, the ESC line has to be written again.
inline constexpr PlacedText kWrongChoice{24, 21, "* * *   170 - ENTER 1,2,3,4 OR 5   * * *"};
inline constexpr Tone kWrongChoiceTone{75, 15};
inline constexpr int kWrongChoiceBlanks = 56;
inline constexpr PlacedText kFrom{10, 36, "F R O M"};
inline constexpr PlacedText kTo{14, 38, "T O"};
inline constexpr PlacedText kChangeClassification{8, 27, "CHANGE Classification Code"};
inline constexpr PlacedText kChangeLocation{8, 32, "CHANGE Location"};
inline constexpr std::string_view kChangeLead = "CHANGE ";
// "CHANGE " and a caption start at the column of `kChangeLocation`, so "CHANGE DEPARTMENT" would
// stand where "CHANGE Location" does.
inline constexpr int kChangeCaptionColumn = 32;
inline constexpr int kFromRow = 12;
inline constexpr int kToRow = 16;
inline constexpr int kChangingRow = 18;
inline constexpr int kChangingBlankColumn = 27;
// 40 blanks from column 27 reach column 66. They cover both the progress text at 32 and the count
// of records at 30, which share row 18.
inline constexpr int kChangingBlanks = 40;
inline constexpr PlacedText kChanging{18, 32, " C H A N G I N G"};
inline constexpr int kChangedColumn = 30;
inline constexpr std::string_view kRecordsChanged = " RECORDS CHANGED";
inline constexpr int kPauseSeconds = 5;

// ------------------------------------------------ zero depreciation amounts
inline constexpr PlacedText kZeroTitle{3, 27, "ZERO DEPRECIATION AMOUNTS"};
inline constexpr PlacedText kZeroSelectBooks{8, 18, "Select the Depreciation Books to Set to Zero"};
inline constexpr int kZeroBookRow = 12;  // IRS; the others on the rows below
inline constexpr int kZeroBookColumn = 32;
inline constexpr int kZeroAnswerColumn = 43;
// The order is that of the book numbers 1 to 3, and a book's position here also gives its row
// below `kZeroBookRow`. Books 4 and 5 are not offered.
inline constexpr std::array<std::string_view, 3> kZeroBookNames{"IRS", "INTERNAL", "STATE"};
// One row higher than the other ESC lines, because row 24 is needed here for the message that asks
// for Y or N.
inline constexpr EscLine kZeroEsc{23, 24};
inline constexpr int kAnswerBlankRow = 24;
inline constexpr int kAnswerBlankColumn = 20;
// 45 blanks from column 20 reach column 64, wide enough for `kEnterYOrN`, which fills columns 26
// to 58.
inline constexpr int kAnswerBlanks = 45;
inline constexpr PlacedText kEnterYOrN{24, 26, "*** 112 - PLEASE ENTER Y OR N ***"};
inline constexpr Tone kEnterYOrNTone{75, 15};
inline constexpr PlacedText kBooksCorrect{20, 23, "ARE THE BOOKS SELECTED CORRECT (Y/N) ?"};
inline constexpr int kBooksCorrectBlankColumn = 20;
inline constexpr int kBooksCorrectBlanks = 45;
inline constexpr PlacedText kNoBooks{20, 19, "NO BOOKS SELECTED -- PRESS A KEY TO CONTINUE"};
// The message starts at column 19, one before `kBooksCorrectBlankColumn`, and is 44 characters
// long. The blanks meant for the question would leave its first letter standing, so it has a count
// of its own.
inline constexpr int kNoBooksBlanks = 48;
inline constexpr PlacedText kWillBeZeroed{
    7, 9, "Depreciation Amounts for the Following Books Will Be Set To Zero"};
inline constexpr int kChosenBooksRow = 9;
// The same books in the same order as `kZeroBookNames`, in small letters for the confirmation
// line. One index must serve both tables.
inline constexpr std::array<std::string_view, 3> kChosenBookNames{"IRS", "Internal", "State"};
inline constexpr PlacedText kSelectBy{11, 17, "Select By :"};
inline constexpr int kCriterionFirstRow = 13;
inline constexpr int kCriterionDigitColumn = 28;
inline constexpr int kCriterionTextColumn = 30;
inline constexpr std::string_view kByClassification = "- Classification";
inline constexpr std::string_view kByLocation = "- Location";
// The third criterion has no fixed name: this lead is completed with a caption from the company
// record.
inline constexpr std::string_view kByCaptionLead = "- ";
inline constexpr std::string_view kByAssetNumber = "- VELDAR Asset No.";

// The selection value of each criterion: the prompt on row 12 (the field
// name in highlight after its lead), the prompt on row 14 ("ALL" in
// highlight between its lead and its end), the entry on row 17 and the text
// that confirms a blank entry there. Criterion 3 takes the caption of the
// ten-position field for its field name and the end of row 14.
struct CriterionTexts {
  // Start of row 12, whose highlighted part follows the lead directly. For the location, 22 + 21
  // characters put "Location Code" at column 43.
  int row_12_column;
  std::string_view row_12_lead;
  std::string_view field_name;
  int row_14_column;
  // Criterion 3 has the blank after "ALL" in this field, because a caption follows it. The others
  // have that blank at the start of `row_14_end`.
  std::string_view all_word;
  std::string_view row_14_end;
  int entry_column;
  // Length of the entry, which must agree with the number spelled out in `row_12_lead`: 1, 6, 10
  // and 5 positions.
  int width;
  // 1 for the asset number and 0 for the three criteria that select by a text field.
  int kind;
  int all_column;
  // For criterion 3 this is just "ALL " and needs the caption after it. The other three are
  // complete.
  std::string_view all_text;
};
// Common to all four criteria and 25 characters long, so "ALL" starts 25 columns after
// `row_14_column`: at 46 for the classification, at 43 for the asset number.
inline constexpr std::string_view kRow14Lead = "or Press ENTER to Select ";
// The order is that of the digits typed in the "Select By" list, so criterion n is element n - 1.
// The entry columns keep fields of different widths near the middle of the screen: 1 position at
// 40, 10 positions at 35.
inline constexpr std::array<CriterionTexts, 4> kCriteria{{
    {22, "Enter a One Position ", "Classification Code", 21, "ALL", " Classifications", 40, 1, 0,
     30, "ALL CLASSIFICATIONS"},
    {22, "Enter a Six Position ", "Location Code", 21, "ALL", " Locations", 37, 6, 0, 33,
     "ALL LOCATIONS"},
    {24, "Enter a Ten Position ", "", 19, "ALL ", "", 35, 10, 0, 33, "ALL "},
    {22, "Enter a Five Position ", "VELDAR Asset Number", 18, "ALL", " VELDAR Asset Numbers", 37, 5,
     1, 28, "ALL VELDAR ASSET NUMBERS"},
}};
inline constexpr int kSelectionEntryRow = 17;
inline constexpr PlacedText kNotOnDiskette{
    24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *  "};
inline constexpr Tone kNotOnDisketteTone{75, 15};
// The message has 58 characters, counting the two blanks at its end, so 65 blanks clear it
// completely.
inline constexpr int kNotOnDisketteBlanks = 65;
inline constexpr PlacedText kEnteredCorrectly{24, 20, "Was the information entered correctly ?"};
// The question and its keys take rows 24 and 25, so both rows must be cleared once it is answered.
inline constexpr PlacedText kYesNoKeys{25, 20, "  Y  -  Yes       N  -  No"};
inline constexpr Tone kYesNoRefused{75, 15};
inline constexpr int kYesNoBlanks = 70;
// The same words and column as `kZeroTitle`, but on row 6 instead of 3, for the closing screen
// with the count.
inline constexpr PlacedText kZeroEndTitle{6, 27, "ZERO DEPRECIATION AMOUNTS"};
// Ends in a blank, so the count can follow at column 54.
inline constexpr PlacedText kProcessed{10, 24, "Number of Assets Processed is "};
inline constexpr PlacedText kPressAnyKey{15, 27, "Press Any Key to Continue"};
// The record counter's mark once the one chosen asset has been processed.
inline constexpr long kSingleDone = 999999;

// ---------------------------------------------------------- blank forms
inline constexpr PlacedText kFormsUtilities{3, 31, kUtilities};
inline constexpr PlacedText kFormsTitle{5, 29, "PRINT BLANK INPUT FORM"};
inline constexpr PlacedText kFormsCountPrompt{8, 17,
                                              "Enter the Number of Blank Input Forms to Print"};
// The count shown before anything is typed. Its four positions set the limit of 9999 forms.
inline constexpr PlacedText kFormsCountStart{12, 38, "0001"};
inline constexpr PlacedText kFormsKindPrompt{
    15, 10, "Enter  L  for Lease Asset Form  or  O  for Owned Asset Form"};
// The kind offered at first is "O", the form for owned assets.
inline constexpr PlacedText kFormsKindStart{17, 40, "O"};
inline constexpr EscLine kFormsEsc{24, 24};
inline constexpr Tone kFormsKindRefused{600, 5};

inline constexpr PlacedText kHaltKey{10, 24, "F1"};
// The words start at column 29 for both keys. F10 fills columns 24 to 26 and F1 one column less,
// so the two lines stay aligned.
inline constexpr PlacedText kHaltText{10, 29, "To Temporarily Halt Printing"};
inline constexpr PlacedText kSuspendKey{13, 24, "F10"};
inline constexpr PlacedText kSuspendText{13, 29, "To Suspend Printing"};
inline constexpr int kPrintingRow = 5;
inline constexpr int kPrintingColumn = 21;
// The line reads "PRINTING ", the number of forms and `kPrintingEnd`, which brings its own blank
// in front.
inline constexpr std::string_view kPrintingLead = "PRINTING ";
inline constexpr std::string_view kPrintingEnd = " BLANK VELDAR INPUT FORMS";
inline constexpr PlacedText kHalted{19, 26, "PRINTING TEMPORARILY HALTED"};
inline constexpr PlacedText kHaltedKey{21, 27, "Press Any Key To Continue"};
inline constexpr int kHaltBlankColumn = 2;
// 77 blanks from column 2 end in column 78, wide enough to clear either of the two halt lines.
inline constexpr int kHaltBlanks = 77;

// The printed forms. Texts start at the print column given with them.
namespace form {
inline constexpr int kCompanyColumn = 50;
inline constexpr int kTitleColumn = 48;
// These are columns on paper, not on the screen. A rule of `kRuleWidth` 89 starting here ends at
// column 108, so the form needs more than 80 print columns.
inline constexpr int kLeftColumn = 20;
inline constexpr std::string_view kOwnedTitle = "VELDAR Input Form for Owned Assets";
inline constexpr std::string_view kLeasedTitle = "VELDAR Input Form for Leased Assets";

inline constexpr std::string_view kOwnedNumber = "VELDAR No. : _____";
// The owned and the leased form have their own versions of the number and the description, which
// differ in blanks and underscores. Changing one does not change the other.
inline constexpr std::string_view kLeasedNumber = "VELDAR No. : ";
inline constexpr std::string_view kClass = "Class :  _";
inline constexpr std::string_view kOwnedDescription = "Description  __________________________";
inline constexpr std::string_view kLeasedDescription = "Description _________________________";
inline constexpr std::string_view kLocation = "Location :  ______";
// Starts with the separator because a caption is printed in front of it: "DEPARTMENT :
// __________".
inline constexpr std::string_view kCustomText1Blank = " : __________";
inline constexpr std::string_view kCustomText2Blank = " :  ____________________";
inline constexpr std::array<int, 4> kOptionalColumns{20, 35, 58, 78};
// Goes with `kOptionalColumns` by index. The underscores show how many characters each field
// takes: 2, 8, 3 and 10.
inline constexpr std::array<std::string_view, 4> kOptionalBlanks{" : __", " : ________", " : ___",
                                                                 " : __________"};
inline constexpr std::string_view kAcquisitionDate = "Acquisition Date :  ______";
inline constexpr std::string_view kProperty = "Property :  _";
inline constexpr std::string_view kLeaseFee = "Monthly Lease Fee :  __________";

inline constexpr std::string_view kIrsHeading =
    "---------------------------------  I R S   B O O K S  ------------------------------------";
inline constexpr std::string_view kInternalHeading =
    "----------------------------  I N T E R N A L   B O O K S  -------------------------------";
inline constexpr std::string_view kStateHeading =
    "-------------------------------  S T A T E   B O O K S -----------------------------------";
inline constexpr std::string_view kFourthHeading =
    "------------------------------  F O U R T H   B O O K S  ---------------------------------";
inline constexpr std::string_view kFifthHeading =
    "-------------------------------  F I F T H   B O O K S  ----------------------------------";
inline constexpr std::string_view kBook4Default = "BOOK 4 ";
inline constexpr std::string_view kBook5Default = "BOOK 5 ";
inline constexpr std::string_view kHeadingDashes = "------------------------------";
// The dashes on the right start at this fixed column, so a book name of another length does not
// move them. Fixed headings need no such care, as they are spelled out in full.
inline constexpr int kHeadingRightColumn = 80;
inline constexpr std::string_view kHeadingBooks = "   B O O K S";
// The same three lines serve every book. The method is not known on a blank form, so
// "Bonus/Listed" and "Salv Val/Sec 179" name both meanings that the screen tells apart by
// `kSection179Methods`.
inline constexpr std::array<std::string_view, 3> kBookLines{
    "Acquired Value:__________   Depreciation Method:__   % Dep:___     Adjustment Date:________",
    "Estimated Life:___Yrs and ___Mths    Bonus/Listed:__    Salv Val/Sec 179:__________",
    "Year-To-Date Depreciation:__________       Total Depreciation ___________",
};
inline constexpr int kRuleWidth = 89;

inline constexpr std::string_view kItcOption = "ITC Option :  _";
inline constexpr std::string_view kItcAmount = "ITC Amount :  __________";
// This blank and the others for custom texts also begin with the separator and follow their
// captions. The number of underscores differs from text to text, so they cannot be exchanged.
inline constexpr std::string_view kCustomText4Blank = " :  ____________";
inline constexpr std::string_view kCustomText5Blank = " :  _________________________";
inline constexpr std::string_view kCustomText6Blank = " :  ____________________";
inline constexpr std::string_view kCustomText3Blank = " : __________";
inline constexpr std::string_view kCustomDateBlank = " Date : ______";
inline constexpr std::string_view kDisposalDate = "Disposal Date :  _______";

inline constexpr std::string_view kShortYearsHeading =
    "--------------------------------- S H O R T  Y E A R S ----------------------------------";
// This and the next three texts ask for the same four values that the asset display shows on rows
// 23 and 24.
inline constexpr std::string_view kContributionYears =
    "NO. OF FULL & SHORT YEARS BEFORE CONTRIBUTION: __";
inline constexpr std::string_view kContributionDate = "CONTRIBUTION DATE: ______";
inline constexpr std::string_view kTransferorMonth = "TRANSFEROR'S LAST MONTH OF FYE: __";
inline constexpr std::string_view kPurchaserMonth = "LAST PURCHASER'S LAST MONTH OF FYE: __";

inline constexpr int kAssetIsLeasedColumn = 46;
inline constexpr std::string_view kAssetIsLeased = "A S S E T   I S   L E A S E D";
inline constexpr std::string_view kLeaseEndType = "Open or Close Ended Lease :  _";
inline constexpr std::string_view kLeasePrice = "Lease End Purchase Price :  __________";
inline constexpr std::string_view kLeaseExpiry = "Date Lease Expires :  ______";
// Three underscores, the same three digits that `kLeaseTermMask` can show.
inline constexpr std::string_view kLeaseTerm = "Lease Term in Months :  ___";
}  // namespace form

}  // namespace veldar::utilities::texts
