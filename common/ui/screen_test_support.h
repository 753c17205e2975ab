// For the programs' screen tests: texts expected at their places on a
// scripted machine's screen, in their colours, each reported by its
// position when it is not there.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/platform/scripted_machine.h"

namespace veldar::ui::testing {

// A text expected on the screen at (row, column), in its colours.
struct ScreenText {
  int row;
  int column;
  std::string text;
  platform::Attribute attribute;
};

inline void expect_texts(platform::ScriptedMachine& pc, std::initializer_list<ScreenText> texts) {
  for (const ScreenText& t : texts) {
    EXPECT_EQ(pc.text_at(t.row, t.column, static_cast<int>(t.text.size())), t.text)
        << t.row << "," << t.column;
    EXPECT_EQ(pc.attribute_at(t.row, t.column), t.attribute) << t.row << "," << t.column;
  }
}

}  // namespace veldar::ui::testing
