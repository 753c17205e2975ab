/*
 * Shifts a to z by their ASCII offset, whatever the locale: 's' gives 'S'.
 */
#include "disposal/compute/disposal_method.h"

namespace veldar::disposal::compute {

char as_method_field_leaves(char code) {
  return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : code;
}

}  // namespace veldar::disposal::compute
