// The disposal method: one character, as VLDISP's method field leaves it.
//
// The field (width 1, kind 0) takes any character of code 32 or above, and
// on leaving makes a small letter a capital; the code is not interpreted by
// these programs. A disposal method is therefore one of those codes but the
// small letters a to z: printable ASCII, the code page's characters 128 to
// 255, and the blank of no method. Every writer of `disposal_method` holds
// it to this set; a recorded method goes through the field's rule first.
#pragma once

namespace veldar::disposal::compute {

// Whether `code` is a disposal method the disposal program accepts.
bool is_disposal_method(char code);

// `code` as the method field leaves it: a small letter a to z made a
// capital, every other code as it is.
char as_method_field_leaves(char code);

}  // namespace veldar::disposal::compute
