/*
 * Drives the diskette prompts, the company file loop and the conversion check against a scripted
 * machine. Keys and callbacks are queued before the call under test and used up when the code
 * waits for a key, so a callback sees the screen and the files as they stand at the prompt and can
 * put another diskette's files in place. The temporary folder `b` under `root` plays drive B:.
 * Screen text, attributes, tones and leftover keys are then compared with what each program should
 * show. The last test adds the error handler and repeats a failed step as a program would.
 */
#include "common/diskette/company_file.h"

#include <string>
#include <vector>

#include "common/diskette/diskette_test_support.h"
#include "common/errors/error_handler.h"
#include "common/platform/case_names.h"
#include "common/platform/dos_error.h"

namespace veldar::diskette {
namespace {

using platform::ToneRecord;
using ui::ProgramId;

// Starts from an empty file already on the diskette, the state that opening a missing one would
// produce. The eight blanks for the directory mean none is used, so the file is looked for
// directly on B:.
TEST_F(DisketteTest, EmptyCompanyFileIsDeletedBeforeThePrompt) {
  write_file(root / "b" / "COMPANY1.VLD", "");
  CompanyDirectory dir(m.files(), "B:", "        ");
  m.keys("");
  m.then([&] {
    // Checked inside the callback, while the prompt still waits: the delete must come before the
    // key, not after it.
    EXPECT_FALSE(std::filesystem::exists(root / "b" / "COMPANY1.VLD"));
    EXPECT_EQ(m.text_at(12, 16, 45), "* * *  120 - Please Load VELDAR Data Diskette");
    EXPECT_EQ(m.attribute_at(12, 16), kColours.highlight_attribute());
    EXPECT_EQ(m.text_at(14, 23, 36), "And Press Any Key To Continue  * * *");
    EXPECT_EQ(m.text_at(18, 21, 36), "Press ESC Key To Return To Main Menu");
    // The right diskette goes in.
    write_file(root / "b" / "COMPANY1.VLD", company_bytes('Y'));
  });
  // Answers the prompt; the second pass of the loop then opens the file the callback wrote and
  // finds its record.
  m.keys("x");
  CompanyFile company = open_company_file(m, kColours, ProgramId::kVlprec, "B:", dir);
  ASSERT_FALSE(company.escaped());
  // The name comes back at its full field width, trailing blanks included.
  EXPECT_EQ(read_company_record(*company.file).company_name(), "ACME CORP.                    ");
}

TEST_F(DisketteTest, MissingCompanyFileAndEscape) {
  CompanyDirectory dir(m.files(), "B:", "        ");
  m.keys("{Esc}");
  EXPECT_TRUE(open_company_file(m, kColours, ProgramId::kVlutily, "B:", dir).escaped());
  // The open that created it empty is undone: the wrong diskette stays as it was.
  EXPECT_FALSE(std::filesystem::exists(root / "b" / "COMPANY1.VLD"));
}

// The prompt must leave ACME before the key and enter it again after. The callback puts the good
// file in ACME only, so the second open by the bare name B:COMPANY1.VLD finds it only if the
// directory was entered again first.
TEST_F(DisketteTest, QuarterlyReportLeavesTheDirectoryBeforeItsPromptKey) {
  std::filesystem::create_directories(root / "b" / "ACME");
  CompanyDirectory dir(m.files(), "B:", "ACME    ");
  dir.enter();
  m.keys("");
  m.then([&] {
    EXPECT_FALSE(dir.inside());
    EXPECT_EQ(m.text_at(12, 33, 31), "VELDAR DATA DISKETTE NOT LOADED");
    EXPECT_EQ(m.text_at(14, 18, 55), "LOAD VELDAR DATA DISKETTE AND PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(m.text_at(16, 35, 14), "OR ESC TO EXIT");
    write_file(root / "b" / "ACME" / "COMPANY1.VLD", company_bytes('Y'));
  });
  m.keys("x");
  CompanyFile company = open_company_file(m, kColours, ProgramId::kVlprqtr, "B:", dir);
  ASSERT_FALSE(company.escaped());
  EXPECT_TRUE(dir.inside());
  // One run of three tones: the prompt sounded once and did not come back after the reopening.
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{200, 2}, {400, 2}, {600, 2}}));
}

// The last prompt line is printed twice at the same place, so its text is unchanged and only its
// final attribute shows the second printing; the line at row 12 keeps its highlight.
TEST_F(DisketteTest, DisposalRewritesTheLastPromptLineInNormalColours) {
  CompanyDirectory dir(m.files(), "B:", "        ");
  m.keys("{Esc}");
  EXPECT_TRUE(open_company_file(m, kColours, ProgramId::kVldisp, "B:", dir).escaped());
  EXPECT_EQ(m.text_at(18, 21, 36), "Press ESC Key To Return To Main Menu");
  EXPECT_EQ(m.attribute_at(18, 21), kColours.normal_attribute());
  EXPECT_EQ(m.attribute_at(12, 16), kColours.highlight_attribute());
}

TEST_F(DisketteTest, DataDisketteAtStartOnlyWithOneDrive) {
  std::string text(200, ' ');
  // Offsets count from 0: the data drive stands at 1 and 2, the fixed disk flag at 29. The cases
  // below change just these two fields of the block.
  text.replace(1, 2, "A:");
  text[29] = 'N';
  CompanyDirectory dir(m.files(), "A:", "        ");
  // Data drive A: is the current drive: the quarterly report asks; ESC leaves.
  m.keys("{Esc}");
  EXPECT_EQ(
      ask_for_data_diskette(m, kColours, ProgramId::kVlprqtr, records::HandOffBlock(text), dir),
      PromptAnswer::kEscape);
  EXPECT_EQ(m.text_at(12, 21, 38), "120 - Please Load VELDAR Data Diskette");
  EXPECT_EQ(m.text_at(14, 27, 24), "Press Any Key When Ready");
  // The utilities take any key, ESC included.
  m.keys("{Esc}");
  // The same key gives the opposite answer to the case above, because this program's starting
  // prompt does not treat ESC as a way out.
  EXPECT_EQ(
      ask_for_data_diskette(m, kColours, ProgramId::kVlutily, records::HandOffBlock(text), dir),
      PromptAnswer::kContinue);
  EXPECT_EQ(m.text_at(14, 23, 32), "Press Any Key To Continue  * * *");
  // A fixed disk never asks.
  text[29] = 'Y';
  // No key is queued for this call, as no prompt should wait for one.
  EXPECT_EQ(
      ask_for_data_diskette(m, kColours, ProgramId::kVlutily, records::HandOffBlock(text), dir),
      PromptAnswer::kContinue);
  // Nor does a separate data drive, unless a further diskette is wanted.
  text.replace(1, 2, "B:");
  text[29] = 'N';
  EXPECT_EQ(
      ask_for_data_diskette(m, kColours, ProgramId::kVlprqtr, records::HandOffBlock(text), dir),
      PromptAnswer::kContinue);
  m.keys("x");
  // The block is the one that has just gone through without a prompt; only the last argument
  // differs, and it overrides the one-drive test.
  EXPECT_EQ(ask_for_data_diskette(m, kColours, ProgramId::kVlprqtr, records::HandOffBlock(text),
                                  dir, true),
            PromptAnswer::kContinue);
  // kContinue is also the answer when nothing is shown, so the used-up x is what proves that the
  // further prompt appeared.
  EXPECT_EQ(m.keys_left(), 0u);
}

// The starting prompt and the empty-file prompt share their text but not their handling of ESC, so
// the same key is sent to both and only the answers tell them apart.
TEST_F(DisketteTest, RunDataDisketteAtStartTakesAnyKeyAndAtAnEmptyFileEscapeLeaves) {
  std::string text(200, ' ');
  text.replace(1, 2, "A:");
  text[29] = 'N';
  CompanyDirectory dir(m.files(), "A:", "        ");
  // One drive: the depreciation run asks first and waits for a key, ESC included.
  m.keys("{Esc}");
  EXPECT_EQ(
      ask_for_data_diskette(m, kColours, ProgramId::kVldeprec, records::HandOffBlock(text), dir),
      PromptAnswer::kContinue);
  EXPECT_EQ(m.text_at(12, 19, 38), "120 - PLEASE LOAD VELDAR DATA DISKETTE");
  EXPECT_EQ(m.text_at(14, 29, 25), "Press Any Key To Continue");
  // The same prompt after an empty COMPANY1.VLD: ESC returns to the main menu.
  m.keys("{Esc}");
  // Drive A: has no company file, so the open creates an empty one and the loop reaches its
  // prompt.
  EXPECT_TRUE(open_company_file(m, kColours, ProgramId::kVldeprec, "A:", dir).escaped());
  EXPECT_EQ(m.text_at(12, 19, 38), "120 - PLEASE LOAD VELDAR DATA DISKETTE");
}

struct ConversionCase {
  ProgramId program;
  char flag;
  bool accepted;
};

// "VLPREC_Flag_Y"; a blank flag is "Blank".
std::string case_name(const ConversionCase& c) {
  // The flag is passed as a view of length 1, since a single char has no terminating NUL. Program
  // and flag together keep the case names distinct, which GoogleTest requires.
  return std::string(ui::program_name(c.program)) + "_Flag_" + case_names::piece({&c.flag, 1});
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures, where
// it would otherwise dump the struct's bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << case_name(c); }

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, PerProgramRule) {
  const ConversionCase& c = GetParam();
  std::array<std::uint8_t, 256> bytes{};
  bytes.fill(' ');
  // Offset 42, counted from 0, holds the converted flag; the rest of the record stays blank, so
  // the flag alone decides the result.
  bytes[42] = static_cast<std::uint8_t>(c.flag);
  EXPECT_EQ(conversion_accepted(c.program, records::CompanyRecord(bytes)), c.accepted);
}

// A flag that is neither blank nor Y separates the two rules: N fails for VLPREC and X for VLLIFE,
// which insist on Y, while X passes for VLUTILY and N for VLPRQTR and VLDISP, which turn down only
// a blank.
INSTANTIATE_TEST_SUITE_P(Programs, ConversionTest,
                         testing::Values(ConversionCase{ProgramId::kVlprec, 'Y', true},
                                         ConversionCase{ProgramId::kVlprec, 'N', false},
                                         ConversionCase{ProgramId::kVldeprec, ' ', false},
                                         ConversionCase{ProgramId::kVllife, 'X', false},
                                         ConversionCase{ProgramId::kVlutily, 'X', true},
                                         ConversionCase{ProgramId::kVlutily, ' ', false},
                                         ConversionCase{ProgramId::kVlprqtr, 'N', true},
                                         ConversionCase{ProgramId::kVlprqtr, ' ', false},
                                         ConversionCase{ProgramId::kVldisp, ' ', false},
                                         ConversionCase{ProgramId::kVldisp, 'N', true}),
                         [](const testing::TestParamInfo<ConversionCase>& i) {
                           return case_name(i.param);
                         });

TEST_F(DisketteTest, NotConvertedMessages) {
  // Each message waits for a key of its own, so an x is queued before each call.
  m.keys("x");
  show_not_converted(m, kColours, ProgramId::kVlprec);
  EXPECT_EQ(m.text_at(10, 12, 54), "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED * * *");
  EXPECT_EQ(m.attribute_at(10, 12), kColours.highlight_attribute());
  EXPECT_EQ(m.text_at(16, 27, 25), "Press Any Key To Continue");
  m.keys("x");
  show_not_converted(m, kColours, ProgramId::kVlutily);
  EXPECT_EQ(m.text_at(10, 12, 55), "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED  * * *");
  EXPECT_EQ(m.text_at(16, 27, 25), "PRESS ANY KEY TO CONTINUE");
  m.keys("x");
  show_not_converted(m, kColours, ProgramId::kVlprqtr);
  EXPECT_EQ(m.text_at(12, 27, 49), "152 - This VELDAR Data Diskette must be converted");
  EXPECT_EQ(m.text_at(14, 30, 31), "From Version 1.0 to Version 2.0");
  EXPECT_EQ(m.text_at(16, 30, 35), "Please read Conversion instructions");
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{75, 5}}));
}

// The selection's step 7 (open and read the company record) with the drive
// door open: the error display, a key, and the step runs again.
TEST_F(DisketteTest, DiskNotReadyWhileReadingTheCompanyRecordResumesTheStep) {
  write_file(root / "b" / "COMPANY1.VLD", company_bytes('Y'));
  // The fault hits the read and not the open: the file is found with its record, no diskette
  // prompt appears, and error 71 comes out of read_company_record.
  m.fail(platform::Fault{"COMPANY1.VLD", platform::FileOperation::kRead, 1, 71});
  CompanyDirectory dir(m.files(), "B:", "        ");
  errors::ErrorHandler handler(m, ProgramId::kVlprec, kColours, "B:");
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(9, 23, 33), "908 - D I S K   N O T   R E A D Y");
    EXPECT_EQ(m.text_at(14, 26, 27), "Make Sure Disk Door Is Shut");
  });
  m.keys("x");
  constexpr int kReadCompanyStep = 7;
  int attempts = 0;
  std::optional<records::CompanyRecord> company;
  // The record stays unset until a whole pass succeeds. A failed read unwinds out of the try block
  // and destroys `file`, so the next pass opens the file afresh.
  while (!company) {
    ++attempts;
    try {
      CompanyFile file = open_company_file(m, kColours, ProgramId::kVlprec, "B:", dir);
      company = read_company_record(*file.file);
    } catch (const platform::DosError& e) {
      const errors::Outcome outcome = handler.handle({e.number(), kReadCompanyStep, 0});
      // Any other outcome ends the test here; without this the loop could go round forever.
      ASSERT_EQ(outcome.action, errors::Action::kResume);
    }
  }
  // The first pass fails at the read and the second succeeds. The single x went to the error
  // display, so no key is left over.
  EXPECT_EQ(attempts, 2);
  EXPECT_TRUE(company->converted());
  EXPECT_EQ(m.keys_left(), 0u);
}

}  // namespace
}  // namespace veldar::diskette
