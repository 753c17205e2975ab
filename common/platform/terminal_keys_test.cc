/*
 * Feeds byte strings to the decoder and compares the keys, and where it matters the count of
 * consumed bytes, with what is expected. A table checks sequences one at a time; later tests cover
 * runs of keys, cut-off input, ignored sequences, UTF-8 and control characters. The last test
 * checks the code page 437 conversions without the decoder.
 */
#include "common/platform/terminal_keys.h"

#include <gtest/gtest.h>

#include "common/platform/cp437.h"

namespace veldar::platform {
namespace {

// Treats the input as final, so an unfinished tail is broken into single bytes instead of being
// held back, and nothing is left over.
std::vector<Key> decode_all(std::string_view bytes) {
  return decode_terminal_keys(bytes, false).keys;
}

struct Sequence {
  const char* terminal;
  // The Alt entries are written as two adjacent literals because a hex escape takes in every hex
  // digit after it, so a 1 directly after \x1b would become part of the escape.
  std::string bytes;
  Key key;
};

// What xterm (normal and application cursor mode), tmux (TERM=screen or
// tmux-256color), rxvt and the Linux console send for the keys the programs use.
const Sequence kSequences[] = {
    {"any", "\r", keys::kEnter},
    {"any", "\n", keys::kEnter},
    {"any", "\t", keys::kTab},
    {"any", "\x7f", keys::kBackspace},
    {"any", "\b", keys::kBackspace},
    {"any", "\x1b", keys::kEscape},
    {"xterm/tmux", "\x1b[Z", keys::kShiftTab},
    {"xterm", "\x1b[A", keys::kUp},
    {"xterm", "\x1b[B", keys::kDown},
    {"xterm", "\x1b[C", keys::kRight},
    {"xterm", "\x1b[D", keys::kLeft},
    {"xterm app", "\x1bOA", keys::kUp},
    {"xterm app", "\x1bOB", keys::kDown},
    {"xterm app", "\x1bOC", keys::kRight},
    {"xterm app", "\x1bOD", keys::kLeft},
    {"xterm ctrl", "\x1b[1;5D", keys::kLeft},
    {"xterm", "\x1b[H", keys::kHome},
    {"xterm", "\x1b[F", keys::kEnd},
    {"xterm app", "\x1bOH", keys::kHome},
    {"xterm app", "\x1bOF", keys::kEnd},
    {"tmux", "\x1b[1~", keys::kHome},
    {"tmux", "\x1b[4~", keys::kEnd},
    {"rxvt", "\x1b[7~", keys::kHome},
    {"rxvt", "\x1b[8~", keys::kEnd},
    {"xterm/tmux", "\x1b[2~", keys::kInsert},
    {"xterm/tmux", "\x1b[3~", keys::kDelete},
    {"xterm/tmux", "\x1b[5~", keys::kPageUp},
    {"xterm/tmux", "\x1b[6~", keys::kPageDown},
    {"xterm/tmux", "\x1bOP", keys::kF1},
    {"xterm/tmux", "\x1bOQ", keys::kF2},
    {"xterm/tmux", "\x1bOR", keys::kF3},
    {"xterm/tmux", "\x1bOS", keys::kF4},
    {"rxvt", "\x1b[11~", keys::kF1},
    {"rxvt", "\x1b[12~", keys::kF2},
    {"rxvt", "\x1b[13~", keys::kF3},
    {"rxvt", "\x1b[14~", keys::kF4},
    {"xterm/tmux", "\x1b[15~", keys::kF5},
    {"xterm/tmux", "\x1b[17~", keys::kF6},
    {"xterm/tmux", "\x1b[18~", keys::kF7},
    {"xterm/tmux", "\x1b[19~", keys::kF8},
    {"xterm/tmux", "\x1b[20~", keys::kF9},
    {"xterm/tmux", "\x1b[21~", keys::kF10},
    {"xterm shift", "\x1b[1;2P", keys::kF1},
    {"xterm shift", "\x1b[21;2~", keys::kF10},
    {"linux", "\x1b[[A", keys::kF1},
    {"linux", "\x1b[[E", keys::kF5},
    {"xterm/tmux meta", "\x1b" "1", keys::kAlt1},
    {"xterm/tmux meta", "\x1b" "2", keys::kAlt2},
    {"xterm/tmux meta", "\x1b" "3", keys::kAlt3},
    {"xterm/tmux meta", "\x1b" "4", keys::kAlt4},
    {"xterm/tmux meta", "\x1b" "5", keys::kAlt5},
};

TEST(TerminalKeysTest, EverySequenceDecodesToItsPcKey) {
  for (const Sequence& s : kSequences) {
    const DecodedKeys d = decode_terminal_keys(s.bytes, true);
    // Stops the test on a wrong count, since keys[0] below needs an element. The messages skip the
    // first byte to keep ESC out of the output.
    ASSERT_EQ(d.keys.size(), 1u) << s.terminal << " " << s.bytes.substr(1);
    EXPECT_EQ(d.keys[0], s.key) << s.terminal << " " << s.bytes.substr(1);
    EXPECT_EQ(d.consumed, s.bytes.size()) << s.terminal << " " << s.bytes.substr(1);
  }
}

TEST(TerminalKeysTest, SequencesRunTogetherInOneRead) {
  // The third ESC is followed by another ESC, so it is a key by itself and the fourth begins
  // Delete.
  const std::vector<Key> want = {Key::character('1'), keys::kF1, keys::kLeft, keys::kEscape,
                                 keys::kDelete,       Key::character('x'), keys::kEnter};
  EXPECT_EQ(decode_all("1\x1bOP\x1b[D\x1b\x1b[3~x\r"), want);
}

TEST(TerminalKeysTest, LoneEscapeIsAnsweredAtOnce) {
  const DecodedKeys d = decode_terminal_keys("\x1b", true);
  EXPECT_EQ(d.keys, std::vector<Key>{keys::kEscape});
  EXPECT_EQ(d.consumed, 1u);
  // ESC then ESC: two ESC keys.
  EXPECT_EQ(decode_all("\x1b\x1b"), (std::vector<Key>{keys::kEscape, keys::kEscape}));
  // ESC then a letter typed quickly: ESC and the letter.
  EXPECT_EQ(decode_all("\x1by"), (std::vector<Key>{keys::kEscape, Key::character('y')}));
}

TEST(TerminalKeysTest, CutSequenceWaitsForItsRestOnlyWhenMoreMayFollow) {
  // Each string stops at a different point of the decoder: after the bracket, inside a number,
  // after a separator, after O, and inside the Linux console form.
  for (std::string cut : {"\x1b[", "\x1b[2", "\x1b[21;", "\x1bO", "\x1b[["}) {
    const DecodedKeys held = decode_terminal_keys("a" + cut, true);
    EXPECT_EQ(held.keys, std::vector<Key>{Key::character('a')}) << cut.substr(1);
    // Only the "a" is used up, so a caller must keep the bytes from index 1 and pass them again
    // with what arrives next.
    EXPECT_EQ(held.consumed, 1u) << cut.substr(1);
  }
  // Nothing more comes: the ESC is the ESC key and the rest characters.
  EXPECT_EQ(decode_all("\x1b[2"),
            (std::vector<Key>{keys::kEscape, Key::character('['), Key::character('2')}));
  // The rest arriving completes the key.
  EXPECT_EQ(decode_terminal_keys("\x1b[21~", true).keys, std::vector<Key>{keys::kF10});
}

// The trailing z shows where decoding resumes: had a sequence been cut short, its leftover bytes
// would appear as characters before it. An overlong number settles at 10000, which matches no key.
TEST(TerminalKeysTest, UnknownSequencesAreSwallowedWhole) {
  // Focus in/out, F12, a mouse-less CSI with parameters.
  EXPECT_EQ(decode_all("\x1b[I\x1b[O\x1b[24~\x1b[?1;2cz"),
            (std::vector<Key>{Key::character('z')}));
  // A number far too long for any key (found by fuzzing: it overflowed).
  EXPECT_EQ(decode_all("\x1b[5555555555555~\x1b[99999999999;2~z"),
            (std::vector<Key>{Key::character('z')}));
}

// é arrives as C3 A9: the payload bits 3 and 0x29 join to 0xE9, which the code page holds at 130.
// The euro sign takes three bytes, and the "!" shows that exactly those three were skipped.
TEST(TerminalKeysTest, Utf8CharactersBecomeCp437Codes) {
  // é is 130, ü 129, ½ 171 in code page 437; a character it lacks is dropped.
  EXPECT_EQ(decode_all("\xc3\xa9\xc3\xbc\xc2\xbd\xe2\x82\xac!"),
            (std::vector<Key>{Key::character(130), Key::character(129), Key::character(171),
                              Key::character('!')}));
  const DecodedKeys cut = decode_terminal_keys("\xc3", true);
  EXPECT_TRUE(cut.keys.empty());
  EXPECT_EQ(cut.consumed, 0u);
}

// Of the control codes, plain_character changes only CR, LF and DEL; 1, 3 and 26 keep their
// values.
TEST(TerminalKeysTest, ControlCharactersPassThrough) {
  EXPECT_EQ(decode_all(std::string("\x01\x03\x1a", 3)),
            (std::vector<Key>{Key::character(1), Key::character(3), Key::character(26)}));
}

TEST(Cp437Test, FrameCharactersAndRoundTrip) {
  struct Case {
    std::uint8_t code;
    char32_t unicode;
  };
  for (const Case& c : {Case{201, 0x2554}, Case{187, 0x2557}, Case{200, 0x255A},
                        Case{188, 0x255D}, Case{205, 0x2550}, Case{186, 0x2551},
                        Case{204, 0x2560}, Case{185, 0x2563}, Case{'A', 'A'}, Case{0, ' '},
                        Case{1, 0x263A}, Case{127, 0x2302}, Case{219, 0x2588}}) {
    EXPECT_EQ(cp437_to_unicode(c.code), c.unicode) << int{c.code};
  }
  // Passes only if each code from 128 to 254 has a character of its own, since two codes sharing
  // one could not both come back.
  for (int code = 128; code < 255; ++code) {
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code))), code);
  }
  EXPECT_EQ(cp437_to_utf8("\xC9\xCD\xBB"), "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97");
}

}  // namespace
}  // namespace veldar::platform
