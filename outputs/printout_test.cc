#include "outputs/printout.h"

#include <gtest/gtest.h>

namespace veldar::outputs {
namespace {

// The demo's sequences, blank-padded as the hand-off block holds them.
PrinterControls demo_controls() { return PrinterControls{"\f  ", "\x0f  ", "\x1b\x0f", "\x12"}; }

std::vector<std::string> texts(const PrintedPage& page) {
  std::vector<std::string> out;
  for (const PrintedLine& l : page.lines) out.push_back(l.text);
  return out;
}

TEST(PrintoutTest, PageEjectLinesSplitPagesAndAreNotPrinted) {
  // VLDEPREC's shape: condensed on, the first page without an eject, later
  // pages after an eject line of their own.
  const std::string bytes =
      "\x0f  \r\n"
      "PAGE 1 HEADING\r\n"
      "\r\n"
      "00101 TRUCK  1,000.00   \r\n"
      "\f  \r\n"
      "PAGE 2 HEADING\r\n"
      "00102 DESK\r\n"
      "\f  \r\n";
  const auto pages = read_printout(bytes, demo_controls());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(texts(pages[0]),
            (std::vector<std::string>{"PAGE 1 HEADING", "", "00101 TRUCK  1,000.00"}));
  EXPECT_EQ(texts(pages[1]), (std::vector<std::string>{"PAGE 2 HEADING", "00102 DESK"}));
  EXPECT_TRUE(pages[0].lines[0].condensed);
  EXPECT_TRUE(pages[0].wide());
}

TEST(PrintoutTest, CondensedSwitchesFollowTheSequences) {
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<bool> condensed;
    std::string condensed_on_long = "\x1b\x0f";
  };
  const Case cases[] = {
      {"long_on_then_long_off", "\x1b\x0f\r\nA\r\n\x12\r\nB\r\n", {true, false}},
      {"short_on", "\x0f\r\nA\r\n", {true}},
      {"nothing", "A\r\nB\r\n", {false, false}},
      // An installation's own sequence, not one of the usual bytes.
      {"own_sequence", "\x1b(s16H\r\nA\r\n", {true}, "\x1b(s16H"},
  };
  for (const Case& c : cases) {
    PrinterControls controls = demo_controls();
    controls.condensed_on_long = c.condensed_on_long;
    const auto pages = read_printout(c.bytes, controls);
    ASSERT_EQ(pages.size(), 1u) << c.name;
    std::vector<bool> got;
    for (const auto& l : pages[0].lines) got.push_back(l.condensed);
    EXPECT_EQ(got, c.condensed) << c.name;
  }
}

TEST(PrintoutTest, ControlBytesNeverReachTheText) {
  // A form feed inside a line, a stray bell, an unknown ESC command and a
  // line ended by LF alone.
  const std::string bytes =
      "TOTAL\x07 1.00\fNEXT\x1b"
      "E PAGE\nLAST\r";
  const auto pages = read_printout(bytes, PrinterControls{});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(texts(pages[0]), (std::vector<std::string>{"TOTAL 1.00"}));
  EXPECT_EQ(texts(pages[1]), (std::vector<std::string>{"NEXT PAGE", "LAST"}));
}

TEST(PrintoutTest, EmptyPagesAndTrailingBlankLinesAreDropped) {
  const auto pages = read_printout("\f\r\n\r\n\f\r\nONLY\r\n\r\n\r\n\f\r\n\f\r\n", demo_controls());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(texts(pages[0]), (std::vector<std::string>{"ONLY"}));
  EXPECT_TRUE(read_printout("", demo_controls()).empty());
}

TEST(PrintoutTest, CodePage437TextIsKept) {
  // 205 is the double horizontal line of the frames.
  const auto pages = read_printout("\xcd\xcd\xcd\r\n", demo_controls());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines[0].text, "\xcd\xcd\xcd");
  EXPECT_FALSE(pages[0].wide());
}

}  // namespace
}  // namespace veldar::outputs
