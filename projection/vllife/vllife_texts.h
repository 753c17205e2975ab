// Every text of VLLIFE, the depreciation projection: its questions and
// notices, the screen heading and listing, and the printed report, with
// their positions, masks and tones. The diskette prompts it shares with the
// other programs are in common/diskette/diskette_prompts.h, its error
// display in common/errors/error_profiles.h.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/picture_mask.h"
#include "common/ui/prompts.h"
#include "common/ui/tone.h"

namespace veldar::projection::vllife::texts {

using ui::PlacedText;

inline constexpr char kProgramName[] = "VLLIFE";
inline constexpr char kReportingMenu[] = "VLPR1";
inline constexpr int kReportingMenuDiskette = 3;
inline constexpr char kMainMenu[] = "VLMENU";
// Goes back to the menu as the third shared variable, in place of the value the menu passed in.
inline constexpr char kMenuReturnCode[] = " ";

// Opened under this bare name, without the data drive in front, since it belongs to a program
// diskette.
inline constexpr char kVldrive1File[] = "VLDRIVE1.VLD";
inline constexpr char kVllifeFile[] = "VLLIFE.EXE";
// The data drive is put in front, so with data on B: the name opened is "B:MASTER1.VLD". The same
// goes for the second master file, and the two are opened as a pair.
inline constexpr char kMaster1File[] = "MASTER1.VLD";
inline constexpr char kMaster2File[] = "MASTER2.VLD";

// ------------------------------------------------------------ start-up

inline constexpr ui::Tone kBeep{75, 6};
// SEQUENCE.VLD missing: program diskette 3, the digit in place of the "#".
inline constexpr PlacedText kLoadDiskette3{12, 19, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #"};
// Formatted into the single "#" at the end of the prompt, which has room for one digit.
inline constexpr int kSequenceDiskette = 3;
inline constexpr PlacedText kLoadDiskette3Key{15, 29, "Press Any Key to Continue"};

// ------------------------------------------------------- mid-quarter question

inline constexpr PlacedText kMidQuarterQuestion{
    12, 11, "Do You Wish To Use The Modified ACRS Mid-Quarter Convention?"};
inline constexpr PlacedText kMidQuarterKeys{13, 30, "Y - YES            N - NO"};
// Seven characters with the trailing blank. The text after it has no position of its own: it is
// placed at 7 + 7 = column 14, so a change of this label moves it.
inline constexpr PlacedText kNote{23, 7, "NOTE : "};
inline constexpr std::string_view kNoteText =
    "Answer (Y)es if 40% of Your Total Asset Value Was Purchased";
inline constexpr PlacedText kNoteSecondLine{24, 17,
                                            "In The Last Quarter of the Current Fiscal Year"};
// Stands in the row of the note and starts further right, so the note has to be cleared first or
// "NOTE : Answer" would remain in front of it.
inline constexpr PlacedText kMustEnterYOrN{23, 20, "* * * 112 - You Must Enter Y or N * * *"};
// Differs from kBeep only in the second number, 15 against 6, which is how the tests tell a
// refused key from a diskette prompt.
inline constexpr ui::Tone kRefused{75, 15};

// ------------------------------------------------------- tables and walk

inline constexpr PlacedText kLoadingBlanksAt{23, 20};
// Clears columns 20 to 59 of row 23 before the loading message is printed in the row below.
inline constexpr int kLoadingBlanks = 40;
inline constexpr PlacedText kLoadingTables{24, 27, "Loading Depreciation Tables"};
inline constexpr int kCalculatingRowBlanks = 60;  // row 24 from column 1
// Row 25 from column 1, in the warning colour: 29 blanks, then the word.
inline constexpr int kCalculatingBlanks = 29;
// The column is where the blanks begin. After 29 of them the word itself starts at column 30.
inline constexpr PlacedText kCalculating{25, 1, "C A L C U L A T I N G   "};

// ---------------------------------------------------- further diskettes

inline constexpr PlacedText kAnotherDiskette{10, 15,
                                             "Do you wish to enter another VELDAR Data Diskette?"};
inline constexpr PlacedText kAnswerYOrN{14, 29, "Answer  Y  or  N  ==> "};

// ------------------------------------------------------------ selection

inline constexpr std::string_view kTitleAll = " FOR ALL VELDAR ASSET NUMBERS ";
inline constexpr std::string_view kTitleFor = "   FOR ";  // + caption + " " + field + "  "
inline constexpr std::string_view kTitleLocation = "      FOR LOCATION ";  // + location + 5 blanks
// 25 characters with both trailing blanks, so in a printed title that starts at column 51 the
// number stands at column 76.
inline constexpr std::string_view kTitleAsset = "FOR VELDAR ASSET NUMBER  ";    // + asset number
inline constexpr std::string_view kTitleClass = "   FOR CLASSIFICATION CODE ";  // + class + "  "
inline constexpr std::string_view kMidQuarterSuffix = " - USING MID QUARTER CONVENTION";

// ---------------------------------------------------------------- masks

inline constexpr ui::NumberMask kCumulativeCents{"##########,.##"};
// The comma at the end of the digits asks for thousands separators. This picture is 13 characters
// wide, the one with cents 14.
inline constexpr ui::NumberMask kCumulativeWhole{"  ##########,"};
inline constexpr ui::NumberMask kYearMask{"####"};
// Without a comma there are no thousands separators: 10000 fills five of the eight places.
inline constexpr ui::NumberMask kWholeAmount{"########"};
inline constexpr ui::NumberMask kItcMask{"##########,.##"};
inline constexpr std::string_view kNoDisposal = "00/00/00";

// ------------------------------------------------------- book titles

struct BookTitle {
  // Title and underline have the same width in each entry below, blanks included, so both can be
  // printed at one column and stay aligned.
  std::string_view title;
  std::string_view underline;
};
// Books 1-3; books 4 and 5 show " " and the company's book name over "--------".
inline constexpr std::array<BookTitle, 3> kScreenBookTitles{{
    {"     IRS     ", "     ---     "},
    {"  INTERNAL  ", "  --------  "},
    {"   STATE   ", "   -----   "},
}};
// These titles are all 8 characters wide, while those of the screen are 13, 12 and 11. In both
// tables the index is the book number less one.
inline constexpr std::array<BookTitle, 3> kPrinterBookTitles{{
    {"    IRS ", "    --- "},
    {"INTERNAL", "--------"},
    {"  STATE ", "  ----- "},
}};
inline constexpr std::string_view kNamedBookUnderline = "--------";

// Labels of a slot's lines.
inline constexpr std::string_view kCost = "ACQ ";
inline constexpr std::string_view kBasis = "C/B ";
// The trailing blank separates label and value, as in "METHOD Cust0" for method code "0".
inline constexpr std::string_view kMethod = "METHOD ";
inline constexpr std::string_view kLife = "EL ";
inline constexpr std::string_view kLifeYears = " YR ";
inline constexpr std::string_view kLifeMonths = " MO";
inline constexpr std::string_view kAdjustmentDate = "ADJ DT ";
inline constexpr std::string_view kAdjustment = "ADJ ";

// -------------------------------------------------------- screen heading

inline constexpr int kHeadingColumn = 26;
inline constexpr std::string_view kReportTitle = "DEPRECIATION PROJECTION REPORT";
// The report title has 30 characters and kMidQuarterSuffix 31. From column 26 the two together
// would run to column 86, past an 80-column screen; from column 13 they end at 73.
inline constexpr int kMidQuarterTitleColumn = 13;
inline constexpr PlacedText kScreenCaptions{5, 1, "Vld #  Cls  Locatn    Desc.      "};
// Leaves 12 columns for this caption, 35 to 46, and as many for the next, 47 to 58, before the
// dates begin at 59.
inline constexpr int kScreenCaption1Column = 35;
inline constexpr int kScreenCaption3Column = 47;
inline constexpr PlacedText kScreenDates{5, 59, "Acq Date   Disp. Date"};
inline constexpr int kScreenAssetRow = 6;
// Matches the heading in kScreenDates: "Disp. Date" starts 11 characters after column 59. Move one
// and the other must follow.
inline constexpr int kScreenDisposalColumn = 70;
inline constexpr int kScreenBookRow = 8;  // title; the seven lines follow to row 14
inline constexpr PlacedText kScreenYear{16, 1, "YEAR"};
inline constexpr std::string_view kScreenTotal = "TOTAL DEP.";
// Row 25: each key name's blanks are overwritten by its word.
inline constexpr PlacedText kPauseKey{25, 1, "F1           "};
// Has to be printed after kPauseKey, whose blanks reach to column 13 and would wipe it out. The
// same order holds for the F10 pair.
inline constexpr PlacedText kPauseWord{25, 4, "-Pause"};
inline constexpr PlacedText kAbortKey{25, 15, "F10          "};
inline constexpr PlacedText kAbortWord{25, 18, "-Abort"};

// Slot n's columns on the screen.
constexpr int screen_slot_column(int slot) { return 15 * slot - 9; }
// Ten characters from column 9 end at 18 for slot 1, the same column in which a 14-character
// amount from column 5 ends.
constexpr int screen_total_column(int slot) { return 15 * slot - 6; }
// Amounts start at 5, 20, 35, 50 and 65. With 14 characters each they leave one blank between
// slots, and the fifth ends at column 78.
constexpr int screen_cell_column(int slot) { return 15 * slot - 10; }

// -------------------------------------------------------- screen listing

inline constexpr int kFirstListRow = 17;
// Seven lines fit on a screen, rows 17 to 23. Rows 24 and 25 stay free for the prompts.
inline constexpr int kLastListRow = 23;
inline constexpr PlacedText kAnotherScreen{24, 30, "Another Screen..."};
inline constexpr PlacedText kPressAnyKey{25, 27, "Press Any Key to Continue"};
// The words end at column 51, so the blanks clear row 25 up to column 73.
inline constexpr int kPressAnyKeyBlanks = 22;  // after the words
// Row 7 is the free row between the asset line in row 6 and the book titles in row 8.
inline constexpr PlacedText kContinued{7, 30, "(Continued)"};

// ------------------------------------------------------- printed report

inline constexpr int kPrinterWidth = 132;
inline constexpr int kPrinterCompanyColumn = 51;
inline constexpr std::string_view kPrinterDate = "DATE ";
inline constexpr int kPrinterDateColumn = 7;
inline constexpr int kPrinterTitleColumn = 51;
inline constexpr std::string_view kPrinterPage = "PAGE ";
inline constexpr int kPrinterPageColumn = 117;
// Moved 13 columns left of the plain title, the same shift as on the screen, to make room for the
// longer text.
inline constexpr int kPrinterMidQuarterTitleColumn = 38;

// The column headings take two lines: this word stands over "NUMBER", "ITC" over "AMOUNT" and
// "DISPOSAL" over "DATE".
inline constexpr std::string_view kColumnsVeldar = "VELDAR";
inline constexpr int kColumnsItcColumn = 113;
inline constexpr std::string_view kColumnsItc = "ITC";
inline constexpr int kColumnsDisposalColumn = 123;
inline constexpr std::string_view kColumnsDisposal = "DISPOSAL";
// Counted from column 1, "CLASS" covers columns 12 to 16, which puts the class code at column 14
// under its middle. Changing the blanks here means moving the block columns below.
inline constexpr std::string_view kColumnsNames =
    "NUMBER     CLASS     LOCATION           ASSET DESCRIPTION";
inline constexpr int kColumnsCaption1Column = 67;
inline constexpr int kColumnsCaption3Column = 81;
inline constexpr int kColumnsAcquiredColumn = 97;
inline constexpr std::string_view kColumnsAcquired = "ACQ DATE";
inline constexpr int kColumnsAmountColumn = 112;
inline constexpr std::string_view kColumnsAmount = "AMOUNT";
// "DISPOSAL" spans columns 123 to 130, so the four letters from 125 stand centred under it.
inline constexpr int kColumnsDateColumn = 125;
inline constexpr std::string_view kColumnsDate = "DATE";

// The asset block's first line.
inline constexpr int kBlockClassColumn = 14;
inline constexpr int kBlockLocationColumn = 23;
inline constexpr int kBlockDescriptionColumn = 37;
inline constexpr int kBlockText1Column = 66;
inline constexpr int kBlockText3Column = 82;
inline constexpr int kBlockAcquiredColumn = 97;
// An amount in kItcMask is 14 characters wide and ends at column 120, clear of the disposal date
// at 124.
inline constexpr int kBlockItcColumn = 107;
// A date of the form 00/00/00 ends at column 131, just inside the line width of 132.
inline constexpr int kBlockDisposalColumn = 124;

inline constexpr std::string_view kPrinterYear = "Year";
// The years of the rows start in this column too, and "Year" is as wide as their four digits.
inline constexpr int kPrinterYearColumn = 2;
inline constexpr std::string_view kPrinterTotal = "Total Dep.";
inline constexpr char kSeparator = '*';

// Slot n's column on the printer: 15, 39, 63, 87, 111.
constexpr int printer_slot_column(int slot) { return 24 * slot - 9; }

}  // namespace veldar::projection::vllife::texts
