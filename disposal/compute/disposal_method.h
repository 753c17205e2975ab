// The disposal method as VLDISP's method field leaves it (width 1, kind 0):
// a small letter made a capital. Which codes a method may be is the
// register's rule (register_rules::is_disposal_method); a recorded method
// goes through the field's rule first.
#pragma once

namespace veldar::disposal::compute {

// `code` as the method field leaves it: a small letter a to z made a
// capital, every other code as it is.
char as_method_field_leaves(char code);

}  // namespace veldar::disposal::compute
