// The depreciation method catalogue: what each one-character `method_code` of
// a book means to the programs that compute and report depreciation.
//
// A book names its method by one character. The upper-case letters listed
// below, the digits "0".."9" and the lower-case letters "a".."z" (the user
// rate tables) are method codes; anything else is outside the catalogue and
// the depreciation run skips the asset for that book.
//
// Names come in two flavours: the depreciation run's report name (five
// characters at most, "D200" is only four, the report pads it) and VLLIFE's
// own abbreviations, which spell several methods differently ("S-Sln" against
// "S-SLn", "ADS  " against " ADS ", "None " for no method).
#pragma once

#include <optional>
#include <string>

namespace veldar::methods {

// Number of user rate tables on the program diskette.
inline constexpr int kUserTableCount = 36;

// True for every code of the catalogue, the user-table codes included.
bool is_method_code(char method_code);

// The user rate table a code selects: "0".."9" are tables 1..10, "a".."z"
// tables 11..36; nullopt for every other code.
std::optional<int> user_table_number(char method_code);

// The depreciation run's report name of a book's method. `db_percent` is used
// by "C" and "D" (the code and the percentage without blanks, "D200");
// `listed_or_bonus` "A" or "C" (a passenger automobile) turns "Z" into
// "Luxry". A code outside the catalogue is "*****".
std::string report_name(char method_code, int db_percent, char listed_or_bonus);

// VLLIFE's abbreviation of a book's method, shown under METHOD on the
// projection report. "C" and "D" take the first three digits of `db_percent`.
// A blank or NUL code is "None "; a code outside VLLIFE's list is " Own ".
std::string projection_abbreviation(char method_code, int db_percent);

// True when `sec179_or_salvage` is a Section 179 expense for this method
// ("A", "L", "M", "T", "U", "V", "Z"), deducted from the basis before the
// rates apply; for every other method the field is a salvage value.
bool reads_section_179(char method_code);

// The depreciation run's reading for one book (1..5): as reads_section_179,
// except that a book-5 "U" asset takes no Section 179 amount.
bool run_reads_section_179(char method_code, int book_number);

// Methods whose book takes the 20 per cent first-year bonus in the
// depreciation run when `listed_or_bonus` is "Y": the salvage methods "C",
// "D", "H", "S", "X", "Y" and the user tables.
bool run_takes_bonus(char method_code);

// How the depreciation rules treat a `property_type` letter.
enum class PropertyClass {
  not_depreciated,     // "L", "T": left out of the run
  personal,            // "P", "X", "Y", "Z": half-year tables and conventions
  real,                // "R", "U", "V", "W": month-based tables, mid-month rules
  low_income_housing,  // "H": real property with full-month rules
  months_held,         // "A": first straight-line year counts the months held
  other,               // any other letter: real property to the recovery-table methods
};

PropertyClass property_class(char property_type);

// "P", "X", "Y", "Z".
bool is_personal_property(char property_type);
// "R", "U", "V", "W" (the letters the real-property rules name; "H" and
// unlisted letters are real property only to the recovery-table methods).
bool is_real_property(char property_type);
// "L", "T".
bool is_not_depreciated(char property_type);

}  // namespace veldar::methods
