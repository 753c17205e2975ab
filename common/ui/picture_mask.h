// Picture masks: numbers and texts printed through a mask, as PRINT USING
// printed them on the screens and reports of the suite.
//
// Mask notation:
// - "#" is a digit position. A "." inside a numeric field places the decimal
//   point; the "#" after it give the number of decimals, to which the value
//   is rounded (half away from zero).
// - A "," left of the point, followed by more of the field ("#", "," or "."),
//   makes the digits print in groups of three separated by commas; it counts
//   as one digit position. A "," that ends the field is printed unchanged.
// - A minus sign takes one digit position. The number is right-aligned.
// - "&" prints a text value unchanged.
// - Every other character (a leading "$" or blank, words around the field)
//   is printed unchanged.
// A value wider than its field is printed whole, preceded by "%", as the
// BASIC run-time system did.
//
// A mask holds one field; format_number() fills the first numeric field of
// the mask and format_text() its first "&". Several items printed through
// one mask use it once each.
#pragma once

#include <string>
#include <string_view>

namespace veldar::ui {

std::string format_number(std::string_view mask, double value);
std::string format_text(std::string_view mask, std::string_view text);

}  // namespace veldar::ui
