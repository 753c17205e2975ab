// Every text of the depreciation run VLDEPREC in one table: its screens,
// prompts, report headings, column titles, totals labels and notes, quoted
// exactly as the program shows and prints them, spacing included. The
// diskette prompts and error messages it shares with the other programs
// live with those components (common/diskette, common/errors).
#pragma once

#include <string_view>

#include "common/ui/tone.h"

namespace veldar::deprun::vldeprec::texts {

// ------------------------------------------------------------ start-up
inline constexpr std::string_view kLoadProgramDiskette =
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #";
// This differs from the next text only in the small "t" of "to". Screens are compared character by
// character, so the two cannot be merged.
inline constexpr std::string_view kPressAnyKeyToContinueLower = "Press Any Key to Continue";
// Shown on row 25 from column 27 while F1 holds the run, and blanked out again over its full 25
// characters.
inline constexpr std::string_view kPressAnyKeyToContinue = "Press Any Key To Continue";
inline constexpr std::string_view kLoadingTables = "Loading Depreciation Tables";
inline constexpr std::string_view kComputing = "      C O M P U T I N G";
inline constexpr std::string_view kVllifeFile = "vllife.exe";
inline constexpr std::string_view kVldrive1File = "VLDRIVE1.VLD";
// An asset is one record in each of the two master files, under the same record number, so both
// must be on the diskette. When this one is missing beside the company record, the run asks for
// the data diskette.
inline constexpr std::string_view kMaster1File = "MASTER1.VLD";
inline constexpr std::string_view kMaster2File = "MASTER2.VLD";

// ---------------------------------------------------------- adjustment pass
inline constexpr std::string_view kAdjustmentTitle = "DEPRECIATION ADJUSTMENT CALCULATIONS";
inline constexpr std::string_view kAdjustmentAssetLabel = "VELDAR # :";
inline constexpr std::string_view kAdjustmentBooksLabel = "Books :";
inline constexpr std::string_view kAdjustmentAmountLabel = "Adjustment :";
// Each name is padded to eight characters, so writing one over another leaves nothing of the old
// one. There are three entries in book order, while the adjustment pass can also name books 4 and
// 5; an index has to be checked before it is used here.
inline constexpr std::string_view kAdjustmentBookNames[3] = {" I R S  ", "Internal", " STATE  "};

// ------------------------------------------------------ end of a diskette
inline constexpr std::string_view kEndOfDataDiskette = "END OF DATA DISKETTE";
inline constexpr std::string_view kAnotherDisketteLine1 =
    "Do you wish to include another VELDAR Data Diskette for";
inline constexpr std::string_view kAnotherDisketteLine3 = "in this Depreciation Expense Report ?";
inline constexpr std::string_view kYesNoKeys = "   Y - Yes             N - No";
// This tone and the next share their second value and differ tenfold in the first, 600 against 60,
// so a diskette's end and a refused key stay distinct.
inline constexpr ui::Tone kEndOfDisketteTone{600, 5};
inline constexpr ui::Tone kRefusedKeyTone{60, 5};
// Stays on the screen for five seconds, during which typed keys are lost, before the question
// about a further diskette.
inline constexpr std::string_view kNoAssetsSelected = "NO ASSETS SELECTED FOR THIS RUN";

// ---------------------------------------------------------------- DEPRUTIL
inline constexpr std::string_view kScreenColumnHeading =
    "Ast # Cls Desc   Acq Dte     Basis  Meth  Life   Run Dep   YTD  Depr   Total Dep";
// The blanks between the two key names leave room for the word that explains F1.
inline constexpr std::string_view kKeyLine = "F1            F10";
inline constexpr std::string_view kPauseKey = "- Pause";
inline constexpr std::string_view kAbortKey = "- Abort";
// Appended to the selection title, so the leading blank is the word gap: "FOR ALL CLASSIFICATIONS"
// becomes "FOR ALL CLASSIFICATIONS USING  I R S  FIGURES". The doubled blanks are part of the
// printed text.
inline constexpr std::string_view kUsingIrs = " USING  I R S  FIGURES";
inline constexpr std::string_view kUsingInternal = " USING INTERNAL FIGURES";
inline constexpr std::string_view kUsingState = " USING STATE FIGURES";
// With kFigures this frames a book name that is not fixed here; the inner blanks of both supply
// the gaps around it.
inline constexpr std::string_view kUsing = " USING ";
inline constexpr std::string_view kFigures = " FIGURES";

// ------------------------------------------------------- report headings
inline constexpr std::string_view kDate = "DATE ";
// Has the same five letters' width as kFinal, so the title after it starts in the same column for
// either run type.
inline constexpr std::string_view kTrial = "TRIAL";
inline constexpr std::string_view kFinal = "FINAL";
// The leading blank joins this to the run type, as in "TRIAL DEPRECIATION EXPENSE REPORT". The
// screen variant below goes without it.
inline constexpr std::string_view kReportTitle = " DEPRECIATION EXPENSE REPORT";
inline constexpr std::string_view kScreenReportTitle = "DEPRECIATION EXPENSE REPORT";
// The page number brings a blank of its own, so page 1 reads "PAGE  1" with two.
inline constexpr std::string_view kPage = "PAGE ";
// Followed by the ending date, kFiscalYear and the year-end month: "AS OF 12/89  FY=12".
inline constexpr std::string_view kAsOf = "AS OF ";
inline constexpr std::string_view kFiscalYear = "  FY=";
// After the fiscal year-end in a short-year run: "  SHORT YEAR 07/89 TO 12/89".
inline constexpr std::string_view kShortYear = "  SHORT YEAR ";
inline constexpr std::string_view kShortYearTo = " TO ";
inline constexpr std::string_view kMidQuarter = "UNDER THE MID-QUARTER CONVENTION";
// Blinks at row 25, column 58 when a screen page is full and the run pauses before clearing it.
inline constexpr std::string_view kWait = "WAIT";

// One piece of a heading line and the column, counted from 1, where it starts. Within a table the
// columns rise and each text ends before the next one begins, so a line can be built from left to
// right; a longer text or a moved column has to keep that gap.
struct Title {
  int column;
  std::string_view text;
};

// The two title lines over the printer's asset lines.
inline constexpr Title kAssetTitles1[] = {
    {1, "ASSET"},  {9, "ASSET"}, {19, "DATE"},     {27, "ACQUISITION"}, {39, "DEPR"},
    {45, "LIFE"},  {51, "B/"},   {54, "SALVAGE/"}, {67, "COST/"},       {77, "LAST"},
    {86, "PRIOR"}, {99, "DEPR"}, {110, "CURRENT"}, {123, "TOTAL"}};
// Has 11 entries against 14 in the line above, because the one at column 39 spans five columns of
// the report: method, years, months, the "L" that completes "B/" above it at column 51, and
// section 179. Its inner blanks therefore matter as much as the column numbers.
inline constexpr Title kAssetTitles2[] = {{2, "NO."},
                                          {7, "DESCRIPTN"},
                                          {17, "ACQUIRED"},
                                          {30, "VALUE"},
                                          {39, "METHD YR MO L  SECT 179"},
                                          {67, "BASIS"},
                                          {77, "DEPR"},
                                          {83, "TOTAL ACCUM"},
                                          {97, "THIS RUN"},
                                          {110, "YTD DEPR"},
                                          {121, "ACCUM DEPR"}};

// -------------------------------------------------------------- subtotals
inline constexpr std::string_view kSortingSubtotals = "SORTING SUBTOTALS ";
// Contains kTotals as its ending, so a search for the shorter word finds this one too.
inline constexpr std::string_view kSubtotals = "SUBTOTALS";
// Heads the totals page of a run without subtotals, such as one for a single asset number.
inline constexpr std::string_view kTotals = "TOTALS";
inline constexpr std::string_view kTooManyCategories =
    "WARNING: TOO MANY CATEGORIES.  SOME CATEGORIES WERE NOT SUBTOTALED.";
// The quantity has a title here but none in the second line, so the tables have 9 and 8 entries
// and each must be walked by its own size.
inline constexpr Title kSubtotalTitles1[] = {
    {20, "QTY"},   {24, "ACQUISITION"}, {38, "CURRENT YTD"}, {52, "TOTAL ACCUM"}, {69, "COST/"},
    {83, "PRIOR"}, {97, "DEPR"},        {109, "CURRENT"},    {124, "TOTAL"}};
inline constexpr Title kSubtotalTitles2[] = {
    {27, "VALUE"},       {38, "179 EXPENSE"}, {52, "179 EXPENSE"}, {69, "BASIS"},
    {80, "TOTAL ACCUM"}, {95, "THIS RUN"},    {109, "YTD DEPR"},   {122, "ACCUM DEPR"}};
inline constexpr std::string_view kPrinterCaptionClass = "CLASS";
inline constexpr std::string_view kPrinterCaptionLocation = "LOCATION";
inline constexpr std::string_view kPrinterCaptionTenField = "G/L CODE";
inline constexpr std::string_view kScreenCaptionClass = "Class";
// Padded to ten characters with blanks that belong to the text.
inline constexpr std::string_view kScreenCaptionLocation = "Location  ";
inline constexpr std::string_view kTitleWordClass = "CLASSIFICATION CODE";
inline constexpr std::string_view kTitleWordLocation = "LOCATION CODE";
// Ends in a blank so that one of the title words above can follow directly: "EXPENSE REPORT
// SUBTOTALED BY LOCATION CODE".
inline constexpr std::string_view kSubtotaledBy = "EXPENSE REPORT SUBTOTALED BY ";
// Has two blanks after "OF" where kAsOf has one, so the two cannot stand in for each other.
inline constexpr std::string_view kSubtotalAsOf = "AS OF  ";
inline constexpr std::string_view kScreenCostBasis = " Cost Basis";
inline constexpr std::string_view kScreenRunDep = "Run Dep";
inline constexpr std::string_view kScreenTotalDep = "Total Dep ";
inline constexpr std::string_view kScreenCurr179 = "Curr 179";

// ------------------------------------------------------------ totals block
inline constexpr std::string_view kGrandTotals = "GRAND TOTALS:";
// The labels form a chain: grand totals less disposals give the net totals, and those less
// adjustments give the final totals.
inline constexpr std::string_view kLessDisp = "LESS DISP:";
inline constexpr std::string_view kNetTotals = "NET TOTALS:";
inline constexpr std::string_view kLessAdj = "LESS ADJ:";
inline constexpr std::string_view kFinalTotals = "FINAL TOTALS:";
// The special allowance of the year, under the year-to-date column.
inline constexpr std::string_view kSpecialAllowance = "SPECIAL ALLOW:";
inline constexpr std::string_view kDashes = "---------";
inline constexpr std::string_view kCountDashes = "   ---";
inline constexpr std::string_view kDisposalNote =
    "* BY ASSET NUMBER INDICATES ASSETS DISPOSED DURING THE CURRENT REPORTING PERIOD.";
inline constexpr std::string_view kSection179Note =
    "NOTE - CURRENT YEAR SECTION 179 MAY BE ABOVE LIMIT.  CONSULT TAX SPECIALIST.";
inline constexpr std::string_view kUnderDepreciationNote1 =
    "* BY CURRENT YTD DEPR INDICATES ASSETS HAVE BEEN UNDER-DEPRECIATED DUE TO MANUAL "
    "ADJUSTMENTS.";
// Starts with two blanks so that it lines up under the words after "* " in the first note line.
// The literals are joined by the compiler, so the blank closing the first piece is the gap between
// the words.
inline constexpr std::string_view kUnderDepreciationNote2 =
    "  CORRECTION AMOUNTS (ADJ) HAVE BEEN INCLUDED IN CURRENT YTD DEPRECIATION AND TOTAL "
    "DEPRECIATION AMOUNTS.";

// ---------------------------------------------------------- totals screens
inline constexpr std::string_view kTotalsTitle = "DEPRECIATION EXPENSE TOTALS";
inline constexpr std::string_view kTotalsColumns = "GRAND TOTALS       LESS DISP        NET TOTALS";
// The full stop makes "LESS ADJ." as long as "LESS DISP" in the text above, which keeps "NET
// TOTALS" in the same column on both screens.
inline constexpr std::string_view kAdjustedColumns =
    "GRAND TOTALS       LESS ADJ.        NET TOTALS";
inline constexpr std::string_view kUnderDepreciatedTotals =
    "TOTALS REFLECT UNDER-DEPRECIATED ASSETS";
inline constexpr std::string_view kSection179ScreenNote =
    "NOTE - CURRENT YEAR SECTION 179 AMOUNT MAY BE ABOVE LIMIT.";
// The order is that of the amount columns on the subtotal page, from acquisition value to total
// accumulated depreciation. Amounts are matched to labels by position, so entries cannot be moved
// on their own.
inline constexpr std::string_view kTotalsLabels[8] = {
    "AQUISITION VALUE",         "CURRENT 179 EXPENSE",
    "TOTAL ACCUM 179 EXPENSE",  "COST/BASIS",
    "PRIOR TOTAL ACCUM DEPREC", "DEPRECIATION THIS RUN",
    "CURRENT YTD DEPRECIATION", "TOTAL ACCUM DEPRECIATION"};

// ------------------------------------------------------------- hand-overs
inline constexpr std::string_view kNextProgram = "VLPREC";
// Taken when the run is aborted, left with ESC, refused for an unconverted diskette or spent on
// the adjustment pass; a completed report goes back to kNextProgram.
inline constexpr std::string_view kMenuProgram = "VLMENU";

}  // namespace veldar::deprun::vldeprec::texts
