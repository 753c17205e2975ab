/*
 * Translates one-character method codes and property types into names, table numbers and yes-or-no
 * rules. Each function depends on its arguments alone, so calls need no order. Codes are
 * case-sensitive: upper-case letters are looked up in lists or switches, while digits and
 * lower-case letters go through user_table_number, which the name, validity and bonus functions
 * share. The property tests rest on property_class, so a letter changes its class in one place.
 */
#include "common/methods/catalogue.h"

#include <cstdlib>
#include <string_view>

namespace veldar::methods {

namespace {

constexpr std::string_view kUpperCaseCodes = "ACDHILMNOSTUVXYZ";
constexpr std::string_view kSection179Codes = "ALMTUVZ";
constexpr std::string_view kRunBonusCodes = "CDHSXY";

bool contains(std::string_view letters, char c) {
  return c != '\0' && letters.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<int> user_table_number(char method_code) {
  // '0' gives 1, '9' gives 10, 'a' gives 11 and 'z' gives 25 + 11 = 36, the value of
  // kUserTableCount.
  if (method_code >= '0' && method_code <= '9') return method_code - '0' + 1;
  if (method_code >= 'a' && method_code <= 'z') return method_code - 'a' + 11;
  return std::nullopt;
}

bool is_method_code(char method_code) {
  return contains(kUpperCaseCodes, method_code) || user_table_number(method_code).has_value();
}

std::string report_name(char method_code, int db_percent, char listed_or_bonus) {
  switch (method_code) {
    case 'A':
      return "ACRS ";
    case 'C':
    case 'D':
      return std::string(1, method_code) + std::to_string(db_percent);
    case 'H':
    case 'S':
      return std::string(1, method_code) + "-SLn";
    case 'I':
      return "LowIn";
    case 'L':
      return "Luxry";
    case 'M':
      return "ModSL";
    case 'N':
      return "NoDep";
    case 'O':
      return " Own ";
    case 'T':
      return "SLtbl";
    case 'U':
      return "TxPrf";
    case 'V':
      return " ADS ";
    case 'X':
    case 'Y':
      return std::string(1, method_code) + "-SYD";
    case 'Z':
      return listed_or_bonus == 'A' || listed_or_bonus == 'C' ? "Luxry" : "mACRS";
    default:
      break;
  }
  // The code itself is appended, not its table number: 'a' gives "Custa", which keeps the name at
  // five characters.
  if (user_table_number(method_code)) return std::string("Cust") + method_code;
  return "*****";
}

std::string projection_abbreviation(char method_code, int db_percent) {
  switch (method_code) {
    case 'A':
      return "ACRS ";
    case 'L':
      return "Luxry";
    case 'T':
      return "SLtbl";
    case 'C':
    case 'D':
      // The sign goes first, then all but three digits: 'D' with -1500 gives "D150", where
      // report_name gives "D-1500".
      return std::string(1, method_code) + std::to_string(std::abs(db_percent)).substr(0, 3);
    case 'X':
    case 'Y':
      return std::string(1, method_code) + "-SYD";
    case 'M':
      return "ModSL";
    case 'O':
      return " Own ";
    case 'Z':
      // No automobile flag reaches this function, so 'Z' reads the same for every asset.
      return "mACRS";
    case 'I':
      return "LowIn";
    case 'N':
    case ' ':
    case '\0':
      return "None ";
    case 'U':
      return "TxPrf";
    case 'V':
      return "ADS  ";
    case 'S':
    case 'H':
      return std::string(1, method_code) + "-Sln";
    default:
      break;
  }
  if (user_table_number(method_code)) return std::string("Cust") + method_code;
  // An unlisted code reads the same as 'O' here; report_name tells the two apart.
  return " Own ";
}

bool reads_section_179(char method_code) { return contains(kSection179Codes, method_code); }

bool run_reads_section_179(char method_code, int book_number) {
  // This has to come before the list, which contains 'U'.
  if (method_code == 'U' && book_number == 5) return false;
  return reads_section_179(method_code);
}

bool run_takes_bonus(char method_code) {
  // Looks at the method alone; the "Y" flag is not tested here.
  return contains(kRunBonusCodes, method_code) || user_table_number(method_code).has_value();
}

PropertyClass property_class(char property_type) {
  switch (property_type) {
    case 'L':
    case 'T':
      return PropertyClass::not_depreciated;
    case 'P':
    case 'X':
    case 'Y':
    case 'Z':
      return PropertyClass::personal;
    case 'R':
    case 'U':
    case 'V':
    case 'W':
      return PropertyClass::real;
    case 'H':
      return PropertyClass::low_income_housing;
    case 'A':
      return PropertyClass::months_held;
    default:
      return PropertyClass::other;
  }
}

bool is_personal_property(char property_type) {
  return property_class(property_type) == PropertyClass::personal;
}

bool is_real_property(char property_type) {
  return property_class(property_type) == PropertyClass::real;
}

bool is_not_depreciated(char property_type) {
  return property_class(property_type) == PropertyClass::not_depreciated;
}

}  // namespace veldar::methods
