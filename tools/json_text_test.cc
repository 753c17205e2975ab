#include "tools/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::tools {
namespace {

TEST(JsonText, EachByteIsTheCharacterThePcShowed) {
  struct Case {
    std::string cp437;
    std::string utf8;
  } const cases[] = {
      {"LATHE 12", "LATHE 12"},
      {"\x9C", "\u00a3"},                      // 156: the pound sign
      {"CAF\x90", "CAF\u00c9"},                // 144: É
      {"\xC9\xCD\xBB", "\u2554\u2550\u2557"},  // the double frame's top
      {"\xFF", "\u00a0"},                      // 255: a blank that is not 32
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json_text(c.cp437), c.utf8) << c.cp437;
    EXPECT_TRUE(survives_json(c.cp437)) << c.cp437;
    EXPECT_EQ(cp437_text(c.utf8), c.cp437) << c.cp437;
  }
}

TEST(JsonText, ControlCodesDoNotComeBack) {
  for (const std::string& text :
       {std::string(1, '\0'), std::string("A\x01"), std::string("\x7F")}) {
    EXPECT_FALSE(survives_json(text));
  }
  // Their glyphs are characters the code page has, but not as text.
  EXPECT_EQ(cp437_text("\u263a"), std::nullopt);  // the smiling face of code 1
  EXPECT_EQ(cp437_text("\u2302"), std::nullopt);  // the house of code 127
  EXPECT_EQ(cp437_text("A\tB"), std::nullopt);
}

TEST(JsonText, CharactersOutsideTheCodePageAndBrokenUtf8AreRefused) {
  const char* const refused[] = {
      "\u20ac",            // the euro sign: not in code page 437
      "\xC2",              // a sequence cut short
      "\x9C",              // a continuation byte alone
      "\xC0\xA3",          // an overlong form
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
  };
  for (const char* text : refused) EXPECT_EQ(cp437_text(text), std::nullopt) << text;
  EXPECT_EQ(cp437_text(""), "");
}

}  // namespace
}  // namespace veldar::tools
