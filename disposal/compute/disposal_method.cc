#include "disposal/compute/disposal_method.h"

namespace veldar::disposal::compute {

bool is_disposal_method(char code) {
  const auto c = static_cast<unsigned char>(code);
  return c >= 32 && !(c >= 'a' && c <= 'z');
}

char as_method_field_leaves(char code) {
  return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : code;
}

}  // namespace veldar::disposal::compute
