/*
 * Runs the hand-over functions against a scripted machine and checks what they leave on the
 * screen, the tones sounded and the keys left over. A test queues its keys and callbacks first and
 * makes the call last, because the call waits for keys that must already be in the script. The
 * callbacks look at the prompt while it is up and create the missing program file, which is what
 * ends the wait. Program files are a few bytes in the fixture's folder for drive A:, since only
 * their presence counts.
 */
#include "common/diskette/hand_over.h"

#include <string>
#include <vector>

#include "common/diskette/diskette_test_support.h"

namespace veldar::diskette {
namespace {

using platform::ToneRecord;
using ui::ProgramId;

struct PromptCase {
  ProgramId from;
  int diskette;
  const char* line;  // at row 12, column 19
  int key_column;    // "Press Any Key to Continue" on row 15
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << ui::program_name(c.from); }

class ProgramDisketteTest : public DisketteTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(ProgramDisketteTest, PromptUntilTheProgramFileIsThere) {
  const PromptCase& c = GetParam();
  // Order of the script: check the first prompt, press a key with the file still absent, create
  // the file under the second prompt, press a key again.
  m.keys("");
  m.then([&] {
    // The width comes from the expected line, so a trailing blank after the number is compared
    // too.
    EXPECT_EQ(m.text_at(12, 19, static_cast<int>(std::string(c.line).size())), c.line);
    EXPECT_EQ(m.text_at(15, c.key_column, 25), "Press Any Key to Continue");
    EXPECT_EQ(m.attribute_at(12, 19), kColours.normal_attribute());
    EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{75, 6}}));
  });
  m.keys("x");  // still the wrong diskette: the prompt again
  m.then([&] { write_file(root / "a" / "VLTARGET.EXE", "MZ"); });
  m.keys("x");
  ensure_program_file(m, kColours, c.from, "VLTARGET", c.diskette);
  // One tone for each showing: the file is tested before the first prompt and after each key, so
  // two keys give two prompts and no third.
  EXPECT_EQ(m.tones().size(), 2u);
  EXPECT_EQ(m.keys_left(), 0u);
}

// The blanks differ by number form. The VLDEPREC text ends in "# " and the printed number adds " 2
// ", giving "#  2 "; the VLLIFE form puts the 3 in place of the "#", so no "#" is left.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramDisketteTest,
    testing::Values(
        PromptCase{ProgramId::kVlprec, 1, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE # 1 ", 27},
        PromptCase{ProgramId::kVldeprec, 2, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #  2 ", 29},
        PromptCase{ProgramId::kVllife, 3, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE   3", 29},
        PromptCase{ProgramId::kVlutily, 1, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #1", 21},
        PromptCase{ProgramId::kVldisp, 1, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE 1", 27},
        PromptCase{ProgramId::kVlprqtr, 3, "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  3", 29}),
    [](const testing::TestParamInfo<PromptCase>& i) {
      return std::string(ui::program_name(i.param.from));
    });

// program_diskette_prompt() returns this prompt for no program, so ensure_program_file() cannot
// reach it and the line is built directly.
TEST_F(DisketteTest, RunDisketteChecksLine) {
  EXPECT_EQ(program_diskette_line(kVldeprecDisketteChecks, 1),
            "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  # 1 ");
}

TEST_F(DisketteTest, PromptInTheColoursOfTheHandOffBlock) {
  std::string text(200, ' ');
  // The pairs 14 and 02 at index 13 become foreground 14 on background 2, which differs from
  // kColours and so shows that the block was used.
  text.replace(13, 16, "1402151204140607");
  m.keys("x");
  show_program_diskette_prompt(m, ProgramId::kVlutily, records::HandOffBlock(text), 1);
  EXPECT_EQ(m.text_at(12, 19, 44), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #1");
  EXPECT_EQ(m.attribute_at(12, 19), platform::make_attribute(14, 2));
  EXPECT_EQ(m.text_at(15, 21, 25), "Press Any Key to Continue");
}

TEST_F(DisketteTest, QuarterlyPromptIsFramedNarrowAndBlankedAfterTheKey) {
  m.keys("");
  m.then([&] {
    // Character 201 is the upper left double-line corner of code page 437. Here it stands in
    // column 2, in the one-drive test below in column 1.
    EXPECT_EQ(m.text_at(1, 2, 1), std::string(1, static_cast<char>(201)));
    write_file(root / "a" / "VLPR1.EXE", "MZ");
  });
  m.keys("x");
  ensure_program_file(m, kColours, ProgramId::kVlprqtr, "VLPR1", 3);
  EXPECT_EQ(m.text_at(12, 3, 76), std::string(76, ' '));
  EXPECT_EQ(m.text_at(15, 3, 76), std::string(76, ' '));
}

TEST_F(DisketteTest, ProgramFileFoundOrNotTestedNeedsNoPrompt) {
  write_file(root / "a" / "VLDEPREC.EXE", "MZ");
  ensure_program_file(m, kColours, ProgramId::kVlprec, "VLDEPREC", 2);
  // No VLMAINT.EXE exists here; diskette 0 alone keeps the prompt away.
  ensure_program_file(m, kColours, ProgramId::kVldisp, "VLMAINT", 0);
  EXPECT_TRUE(m.tones().empty());
}

TEST_F(DisketteTest, OneDriveMenuPathAsksForTheDataDisketteAndDropsTypeAhead) {
  // Data drive A: is the current drive, programs and data on diskettes.
  std::string block(200, ' ');
  block.replace(1, 2, "A:");
  block[29] = 'N';
  block.replace(50, 8, "ACME    ");
  std::filesystem::create_directories(root / "a" / "ACME");
  const records::HandOffBlock hand_off(block);
  CompanyDirectory dir(m.files(), hand_off);
  // Without entering first, the later check that inside() is false would prove nothing.
  dir.enter();
  // ESC answers the prompt (any key does); the keys typed after it are discarded.
  m.type_ahead("{Esc}yyy");
  leave_for_menu(m, kColours, hand_off, dir);
  EXPECT_EQ(m.text_at(12, 16, 45), "* * *  120 - Please Load VELDAR Data Diskette");
  EXPECT_EQ(m.text_at(1, 1, 1), std::string(1, static_cast<char>(201)));
  EXPECT_FALSE(dir.inside());
  EXPECT_EQ(m.files().current_directory(0), "");
  EXPECT_FALSE(m.keyboard().poll().has_value());
  // Then VLMENU's program file is missing from the data diskette: diskette 1 is asked for.
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(12, 19, 46), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE # 1 ");
    write_file(root / "a" / "VLMENU.EXE", "MZ");
  });
  m.keys("x");
  ensure_program_file(m, kColours, ProgramId::kVlprec, "VLMENU", 1);
}

TEST_F(DisketteTest, TwoDriveMenuPathOnlyLeavesTheDirectory) {
  std::string block(200, ' ');
  block.replace(1, 2, "B:");
  block.replace(25, 4, "0607");
  block[29] = 'N';
  block.replace(50, 8, "ACME    ");
  std::filesystem::create_directories(root / "b" / "ACME");
  const records::HandOffBlock hand_off(block);
  CompanyDirectory dir(m.files(), hand_off);
  dir.enter();
  m.screen().set_cursor_shape(0, 7);  // left as a block by an insert mode
  // No key is scripted, so this path has to finish without a prompt.
  leave_for_menu(m, kColours, hand_off, dir);
  EXPECT_FALSE(dir.inside());
  EXPECT_FALSE(m.screen().cursor_visible());
  EXPECT_EQ(m.screen().cursor_start_line(), 6);  // the shape of the hand-off block
  EXPECT_EQ(m.screen().cursor_stop_line(), 7);
}

}  // namespace
}  // namespace veldar::diskette
