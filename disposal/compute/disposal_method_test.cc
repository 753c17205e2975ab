/*
 * Runs one table of codes through two separate rules: whether the register takes the code as a
 * method, and what the method field leaves of it.
 */
#include "disposal/compute/disposal_method.h"

#include <gtest/gtest.h>

#include "common/register/rules.h"

namespace veldar::disposal::compute {
namespace {

TEST(DisposalMethod, WhatTheFieldLeavesAndNothingElse) {
  struct Case {
    char code;
    bool method;
    char left;  // as the field leaves it
  } const cases[] = {
      {'S', true, 'S'},        {'s', false, 'S'},
      {'a', false, 'A'},       {'z', false, 'Z'},
      {' ', true, ' '},  // no method
      {'7', true, '7'},        {'*', true, '*'},
      {'~', true, '~'},        {'\x9C', true, '\x9C'},  // "£", code 156
      {'\xFF', true, '\xFF'},  {'\0', false, '\0'},
      {'\x1F', false, '\x1F'},  // below 32: no key types them
  };
  for (const Case& c : cases) {
    // The register is asked about the raw code, so 's' fails although the field would leave 'S',
    // which passes.
    EXPECT_EQ(register_rules::is_disposal_method(c.code), c.method) << int(static_cast<unsigned char>(c.code));
    EXPECT_EQ(as_method_field_leaves(c.code), c.left) << int(static_cast<unsigned char>(c.code));
  }
}

}  // namespace
}  // namespace veldar::disposal::compute
