// Every text of the Form 4562 summary of the IRS book in one table: the
// lines of the form it fills, the recovery classes of Part III, the
// headings and notes of its printed page and the reasons an asset is left
// off the form's lines. The summary's JSON (`veldar form4562`) and its
// printout (the reporting menu's choice and --report) take them from here,
// in the suite's capitals.
#pragma once

#include <array>
#include <string_view>

namespace veldar::deprun::form4562::texts {

// ------------------------------------------------------------ page heading
inline constexpr std::string_view kDate = "DATE ";
inline constexpr std::string_view kTitle = "FORM 4562 SUMMARY";
inline constexpr std::string_view kPage = "PAGE ";
inline constexpr std::string_view kAsOf = "AS OF ";
inline constexpr std::string_view kFiscalYear = "  FY=";
inline constexpr std::string_view kTaxYear = "TAX YEAR BEGINNING IN ";
inline constexpr std::string_view kMidQuarter = "UNDER THE MID-QUARTER CONVENTION";

// ------------------------------------------------------------ the form's five headings
inline constexpr std::string_view kPart1 =
    "PART I    ELECTION TO EXPENSE CERTAIN PROPERTY UNDER SECTION 179";
inline constexpr std::string_view kPart2 =
    "PART II   SPECIAL DEPRECIATION ALLOWANCE AND OTHER DEPRECIATION";
inline constexpr std::string_view kPart3 = "PART III  MACRS DEPRECIATION";
inline constexpr std::string_view kPart4 = "PART IV   SUMMARY";
inline constexpr std::string_view kPart5 = "PART V    LISTED PROPERTY (PASSENGER AUTOMOBILES)";
inline constexpr std::string_view kNotPlaced = "NOT PLACED ON A LINE OF THE FORM";
inline constexpr std::string_view kNotComputed = "NOT COMPUTED BY THE RUN";

// ------------------------------------------------------------ lines with one amount
inline constexpr std::string_view kLine1 = "MAXIMUM AMOUNT";
inline constexpr std::string_view kLine2 = "TOTAL COST OF SECTION 179 PROPERTY PLACED IN SERVICE";
inline constexpr std::string_view kLine3 = "THRESHOLD COST BEFORE REDUCTION IN LIMITATION";
inline constexpr std::string_view kLine4 = "REDUCTION IN LIMITATION";
inline constexpr std::string_view kLine5 = "DOLLAR LIMITATION FOR TAX YEAR";
inline constexpr std::string_view kLine6 = "ELECTED COST OF SECTION 179 PROPERTY";
inline constexpr std::string_view kLine7 = "LISTED PROPERTY (LINE 29)";
inline constexpr std::string_view kLine8 = "TOTAL ELECTED COST OF SECTION 179 PROPERTY";
inline constexpr std::string_view kLine9 = "TENTATIVE DEDUCTION";
inline constexpr std::string_view kLine12 = "SECTION 179 EXPENSE DEDUCTION";
inline constexpr std::string_view kLine14 = "SPECIAL DEPRECIATION ALLOWANCE";
inline constexpr std::string_view kLine16 = "OTHER DEPRECIATION (INCLUDING ACRS)";
inline constexpr std::string_view kLine17 = "MACRS, ASSETS PLACED IN SERVICE IN EARLIER TAX YEARS";
inline constexpr std::string_view kSectionB = "ASSETS PLACED IN SERVICE DURING THE TAX YEAR";
inline constexpr std::string_view kLine21 = "LISTED PROPERTY (LINE 28)";
inline constexpr std::string_view kLine22 = "TOTAL";
inline constexpr std::string_view kLine25 = "SPECIAL DEPRECIATION ALLOWANCE, LISTED PROPERTY";
inline constexpr std::string_view kLine26 = "LISTED PROPERTY";
inline constexpr std::string_view kLine28 = "TOTAL OF LINES 25 AND 26";
inline constexpr std::string_view kLine29 = "SECTION 179 OF LISTED PROPERTY";
// A line the law of the fiscal year did not have.
inline constexpr std::string_view kNotInLaw = "NOT IN THE LAW OF THE YEAR";
// Lines 1, 3, 4, 5 and 9 before the first tax year of the limits' table.
inline constexpr std::string_view kNoLimitKnown = "NO LIMIT KNOWN";
inline constexpr std::string_view kAboveLimit =
    "NOTE - SECTION 179 ELECTED IS ABOVE THE LIMIT OF LINE 5.  CONSULT TAX SPECIALIST.";

// ------------------------------------------------------------ column titles
struct Title {
  int column;
  std::string_view text;
};
// Each title ends where the amounts under it end (an amount column of 12 at
// 49, 63, 93, 107 and 121).
inline constexpr Title kClassTitles[] = {
    {69, "BASIS"}, {77, "PERIOD"}, {86, "CONV"}, {92, "METHOD"}, {110, "DEDUCTION"}};
inline constexpr Title kItemTitles[] = {
    {7, "ASSET"}, {13, "DESCRIPTN"}, {24, "PLACED"}, {57, "COST"}, {98, "ELECTED"}};
inline constexpr Title kCarTitles[] = {{7, "ASSET"},   {13, "DESCRIPTN"},     {24, "PLACED"},
                                       {57, "COST"},   {70, "BASIS"},         {77, "PERIOD"},
                                       {86, "METHOD"}, {107, "DEPRECIATION"}, {125, "SECT 179"}};
inline constexpr Title kUnplacedTitles[] = {{7, "ASSET"},      {13, "DESCRIPTN"}, {24, "PLACED"},
                                            {33, "METHD"},     {39, "LIFE"},      {45, "REASON"},
                                            {111, "YTD DEPR"}, {125, "SECT 179"}};

// ------------------------------------------------------------ Part III's classes
inline constexpr std::string_view kDb200 = "200DB";
inline constexpr std::string_view kDb150 = "150DB";
inline constexpr std::string_view kStraightLine = "S/L";
// The conventions of the personal-property classes, and of a class whose
// assets of the year do not share one.
inline constexpr std::string_view kHalfYear = "HY";
inline constexpr std::string_view kMidQuarterConvention = "MQ";
inline constexpr std::string_view kMidMonth = "MM";
inline constexpr std::string_view kMixedConventions = "HY/MQ";

struct ClassLine {
  std::string_view line;        // "19a"
  std::string_view label;       // "3-YEAR PROPERTY"
  std::string_view period;      // "3 YRS"; "" where the assets give it (class life)
  std::string_view method;      // "200DB"
  std::string_view convention;  // the class's own ("MM"); "" where the assets give it
};

inline constexpr std::array<ClassLine, 9> kLine19 = {{
    {"19a", "3-YEAR PROPERTY", "3 YRS", kDb200, ""},
    {"19b", "5-YEAR PROPERTY", "5 YRS", kDb200, ""},
    {"19c", "7-YEAR PROPERTY", "7 YRS", kDb200, ""},
    {"19d", "10-YEAR PROPERTY", "10 YRS", kDb200, ""},
    {"19e", "15-YEAR PROPERTY", "15 YRS", kDb150, ""},
    {"19f", "20-YEAR PROPERTY", "20 YRS", kDb150, ""},
    {"19g", "25-YEAR PROPERTY", "25 YRS", kStraightLine, ""},
    {"19h", "RESIDENTIAL RENTAL PROPERTY", "27.5 YRS", kStraightLine, kMidMonth},
    {"19i", "NONRESIDENTIAL REAL PROPERTY", "39 YRS", kStraightLine, kMidMonth},
}};

inline constexpr std::array<ClassLine, 4> kLine20 = {{
    {"20a", "ADS CLASS LIFE", "", kStraightLine, ""},
    {"20b", "ADS 12-YEAR", "12 YRS", kStraightLine, ""},
    {"20c", "ADS 30-YEAR", "30 YRS", kStraightLine, kMidMonth},
    {"20d", "ADS 40-YEAR", "40 YRS", kStraightLine, kMidMonth},
}};

// A car under the cost-recovery tables of 1984-1986.
inline constexpr std::string_view kAcrsMethod = "ACRS";
inline constexpr std::string_view kYears = " YRS";

// ------------------------------------------------------------ why an asset has no line
inline constexpr std::string_view kOwnAmounts = "OWN AMOUNTS: THE METHOD NAMES NO LINE OF THE FORM";
inline constexpr std::string_view kThirtyOneAndAHalf =
    "31.5-YEAR NONRESIDENTIAL REAL PROPERTY HAS NO LINE OF ITS OWN";
inline constexpr std::string_view kClassNotInLaw =
    "ITS RECOVERY CLASS IS NOT IN THE LAW OF THE YEAR";
inline constexpr std::string_view kMacrsNotInLaw = "MACRS IS NOT IN THE LAW OF THE YEAR";
inline constexpr std::string_view kNoClassForLife = "NO RECOVERY CLASS OF THE FORM FOR ITS LIFE";

// ------------------------------------------------------------ line names in the JSON
inline constexpr std::string_view kLine16Name = "16";
inline constexpr std::string_view kLine17Name = "17";
inline constexpr std::string_view kLine26Name = "26";
inline constexpr std::string_view kUnplacedName = "none";

}  // namespace veldar::deprun::form4562::texts
