/*
 * Runs the main menu against a scripted machine: keys are queued first, run() then consumes them,
 * and the tests check the screen, the tones and the hand-over it returns. A callback queued with
 * then() looks at the screen in the middle of a run, between the keys before it and those after.
 */
#include "outside/vlmenu.h"

#include <gtest/gtest.h>

#include "outside/menu_test_support.h"

namespace veldar::outside {
namespace {

using VlmenuTest = MenuTest;

// The default settings' colours: normal 7, background 1, highlight 15, warning 12.
constexpr platform::Attribute kNormal = 0x17;
// The background is the high hex digit and the text colour the low one, so 1 and 15 give 0x1F.
constexpr platform::Attribute kHighlight = 0x1F;
constexpr platform::Attribute kWarning = 0x1C;

TEST_F(VlmenuTest, TheMenuInTheSuitesFrameAndColours) {
  // 7 is no choice, so the menu stays up with its refusal showing while the callback looks; the 5
  // queued below ends the run.
  pc.keys("7").then([this] {
    EXPECT_EQ(pc.text_at(1, 1, 1), "\xc9");
    EXPECT_EQ(pc.text_at(1, 80, 1), "\xbb");
    EXPECT_EQ(pc.text_at(12, 1, 1), "\xba");
    EXPECT_EQ(pc.text_at(22, 1, 1), "\xc8");
    EXPECT_EQ(pc.text_at(22, 80, 1), "\xbc");
    EXPECT_EQ(pc.attribute_at(1, 1), kNormal);
    EXPECT_EQ(pc.text_at(3, 25, 31), "V E L D A R   M A I N   M E N U");
    EXPECT_EQ(pc.attribute_at(3, 25), kHighlight);
    EXPECT_EQ(pc.text_at(7, 24, 20), "1 - Depreciation Run");
    EXPECT_EQ(pc.attribute_at(7, 24), kHighlight);
    // Column 24 holds the key digit and column 28 the first letter of the caption after " - ", so
    // the pair checks where the highlight stops.
    EXPECT_EQ(pc.attribute_at(7, 28), kNormal);
    EXPECT_EQ(pc.text_at(15, 24, 16), "5 - Leave VELDAR");
    EXPECT_EQ(pc.text_at(25, 27, 19), "ESC to Leave VELDAR");
    EXPECT_EQ(pc.attribute_at(25, 27), kHighlight);
    EXPECT_EQ(pc.attribute_at(25, 31), kNormal);
    EXPECT_FALSE(pc.screen().cursor_visible());
    // The refused key.
    EXPECT_EQ(pc.text_at(23, 19, 44), "* * *   Please Press 1, 2, 3, 4 or 5   * * *");
    EXPECT_EQ(pc.attribute_at(23, 19), kWarning);
  });
  pc.keys("5");
  const platform::HandOver h = Vlmenu(pc, shared()).run();
  EXPECT_TRUE(h.ends());
  // One tone in all: the refused 7 sounds, the accepted 5 does not.
  EXPECT_EQ(pc.tones(), (std::vector<platform::ToneRecord>{{600, 5}}));
}

TEST_F(VlmenuTest, EachChoiceNamesItsProgramAndDiskette) {
  struct Case {
    std::string key;
    std::string target;
    int diskette;
    std::size_t shared_count;
  };
  // The depreciation run takes 19 shared values and the other programs 3; leaving by 5 or ESC
  // names no program and passes none.
  const Case cases[] = {{"1", "VLPREC", 2, 19}, {"2", "VLUTILY", 1, 3}, {"3", "VLMAINT", 1, 3},
                        {"4", "VLPR1", 3, 3},   {"5", "", 0, 0},        {"{Esc}", "", 0, 0}};
  for (const Case& c : cases) {
    platform::ScriptedMachine m;
    m.keys(c.key);
    const platform::HandOver h = Vlmenu(m, shared()).run();
    EXPECT_EQ(h.target, c.target) << c.key;
    EXPECT_EQ(h.diskette, c.diskette) << c.key;
    // A fatal check, because the next step reads element 0.
    ASSERT_EQ(h.shared_variables.size(), c.shared_count) << c.key;
    if (c.shared_count > 0) {
      EXPECT_EQ(h.shared_variables[0], shared().get(1));
    }
  }
}

TEST_F(VlmenuTest, AMenuStartedWithoutABlockUsesTheDefaultSettings) {
  pc.keys("1");
  const platform::HandOver h = Vlmenu(pc, records::SharedVariables()).run();
  ASSERT_EQ(h.shared_variables.size(), 19u);
  EXPECT_EQ(h.shared_variables[0], Installation{}.hand_off_block().raw());
}

}  // namespace
}  // namespace veldar::outside
