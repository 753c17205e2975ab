/*
 * Feeds error numbers with steps and lines to the handler for each program and compares both the
 * display and the returned outcome. What is on the screen during a key wait is checked in
 * callbacks queued with then(); what an ending leaves behind is read after the call. Screen, tones
 * and keys belong to one machine per test, so they carry over from one handle() call to the next
 * within a test.
 */
#include "common/errors/error_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/platform/scripted_machine.h"

namespace veldar::errors {
namespace {

using platform::ScriptedMachine;
using platform::ToneRecord;
using ui::ProgramId;

constexpr ui::ColourRoles kColours{
    .normal = 7, .background = 1, .highlight = 15, .warning = 12, .second_warning = 14};

class ErrorHandlerTest : public testing::Test {
 protected:
  // Adds the keys behind what the test has already queued, so a callback set up before this call
  // runs before they are read. Each call makes a new handler, which shows that no state is kept
  // between failures. An empty `keys` claims that the path waits for none.
  Outcome handle(ProgramId program, Failure failure, std::string_view keys) {
    m.keys(keys);
    ErrorHandler handler(m, program, kColours, "B:");
    return handler.handle(failure);
  }
  ScriptedMachine m;
};

// The two commonest answers: begin the step again, and hand over to the menu on program diskette
// 1.
const Outcome kResume{Action::kResume, "", 0};
const Outcome kToMenu{Action::kHandOver, "VLMENU", 1};

TEST_F(ErrorHandlerTest, SelectionDiskNotReadyResumesAfterAKey) {
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(4, 26, 27), "VELDAR DEPRECIATION PROGRAM");
    EXPECT_EQ(m.attribute_at(4, 26), kColours.highlight_attribute());
    EXPECT_EQ(m.text_at(9, 23, 33), "908 - D I S K   N O T   R E A D Y");
    EXPECT_EQ(m.attribute_at(9, 23), kColours.warning_attribute());
    EXPECT_EQ(m.text_at(14, 26, 27), "Make Sure Disk Door Is Shut");
    EXPECT_EQ(m.attribute_at(14, 26), kColours.normal_attribute());
    EXPECT_EQ(m.text_at(18, 28, 24), "Press Any Key When Ready");
    EXPECT_EQ(m.attribute_at(18, 28), kColours.highlight_attribute());
    EXPECT_EQ(m.text_at(20, 21, 36), "Press ESC Key to Return to Main Menu");
    // The prompt starts at column 21 and "Press " takes six columns, so column 27 is the E of ESC:
    // the key's name is highlighted as a piece of its own.
    EXPECT_EQ(m.attribute_at(20, 27), kColours.highlight_attribute());
    EXPECT_EQ(m.text_at(1, 1, 1), std::string(1, static_cast<char>(201)));
    EXPECT_FALSE(m.screen().cursor_visible());
  });
  // The braces hold error number, step and error line, in that order, here and in the calls below.
  EXPECT_EQ(handle(ProgramId::kVlprec, {71, 7, 0}, "x"), kResume);
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{75, 5}}));
}

TEST_F(ErrorHandlerTest, SelectionEscapeOnReadyTakesTheEscPath) {
  // An outcome given by its action alone has an empty target and diskette 0.
  EXPECT_EQ(handle(ProgramId::kVlprec, {71, 7, 0}, "{Esc}"), (Outcome{Action::kEscapePath}));
}

// Error 27 is a printer message in the quarterly report and the depreciation run, but the
// selection has no such message and falls to the unrecognized display.
TEST_F(ErrorHandlerTest, SelectionOutOfPaperIsUnrecognizedWithAbortDisplay) {
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(9, 22, 35), "U N R E C O G N I Z E D   E R R O R");
    EXPECT_EQ(m.text_at(19, 22, 36), "Check Appendix A Of IBM BASIC Manual");
    // The 310 is the error line passed in the failure below.
    EXPECT_EQ(m.text_at(20, 25, 25), "Error Code= 27  Line= 310");
    EXPECT_EQ(m.text_at(21, 29, 40), "Press Any Key To Return To The Main Menu");
  });
  EXPECT_EQ(handle(ProgramId::kVlprec, {27, 7, 310}, "x"), kToMenu);
}

TEST_F(ErrorHandlerTest, SelectionStepsWithoutResumeShowTheAbortDisplay) {
  // The same error resumes at step 8, so the step alone decides between the two endings.
  for (int step : {13, 14, 15, 16}) {
    m.keys("");
    m.then([&] { EXPECT_EQ(m.text_at(19, 22, 36), "Check Appendix A Of IBM BASIC Manual"); });
    EXPECT_EQ(handle(ProgramId::kVlprec, {71, step, 0}, "x"), kToMenu) << step;
  }
  EXPECT_EQ(handle(ProgramId::kVlprec, {71, 8, 0}, "x"), kResume);
}

TEST_F(ErrorHandlerTest, SelectionExitRepeatsThePendingHandOver) {
  m.keys("");
  m.then([&] { EXPECT_EQ(m.text_at(20, 30, 21), "PRESS ANY KEY TO EXIT"); });
  // The target stays empty: the selection itself knows which hand-over was pending.
  EXPECT_EQ(handle(ProgramId::kVlprec, {7, 7, 0}, "x"), (Outcome{Action::kRepeatHandOver}));
}

TEST_F(ErrorHandlerTest, QuarterlyOutOfPaperReadyResumesTheReportStep) {
  // Nine characters placed where the quarterly profile blanks its heading; the check at row 3
  // finds them gone.
  m.screen().print(3, 36, "REPORTING", kColours.highlight_attribute());
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(9, 28, 31), "903 - C H E C K   P R I N T E R");
    EXPECT_EQ(m.text_at(16, 28, 37), "Make Sure Printer Is On And Has Paper");
    EXPECT_EQ(m.text_at(20, 28, 24), "PRESS ANY KEY WHEN READY");
    EXPECT_EQ(m.text_at(3, 36, 9), std::string(9, ' '));
    // The corners 201 and 188 at columns 2 and 79 show the narrow frame, where the selection's
    // starts at column 1.
    EXPECT_EQ(m.text_at(1, 2, 1), std::string(1, static_cast<char>(201)));
    EXPECT_EQ(m.text_at(21, 79, 1), std::string(1, static_cast<char>(188)));
  });
  // The answer is a plain resume even for a printer error, since continuing a report where it
  // stopped is an outcome of the depreciation run.
  EXPECT_EQ(handle(ProgramId::kVlprqtr, {27, 11, 0}, "x"), kResume);
  EXPECT_TRUE(m.tones().empty());
}

// The quarterly report's printing step with the printer out of paper: 903,
// a key once paper is in, and the step prints again from its start.
TEST_F(ErrorHandlerTest, QuarterlyOutOfPaperWhilePrintingResumesPrinting) {
  // Makes printing fail with error 27 until the callback clears the faults, so the first attempt
  // throws and the second goes through.
  m.fail(platform::Fault{"LPT1", platform::FileOperation::kPrintLine, 2, 27, true});
  ErrorHandler handler(m, ProgramId::kVlprqtr, kColours, "B:");
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(9, 28, 31), "903 - C H E C K   P R I N T E R");
    EXPECT_EQ(m.text_at(16, 28, 37), "Make Sure Printer Is On And Has Paper");
    EXPECT_EQ(m.text_at(20, 28, 24), "PRESS ANY KEY WHEN READY");
    m.clear_faults();  // paper loaded
  });
  m.keys("x");
  constexpr int kPrintingStep = vlprqtr_steps::kPrinting;
  int attempts = 0;
  bool printed = false;
  // Plays the part of the program: it tries the step, hands the error to the handler and starts
  // over from opening the printer when told to resume.
  while (!printed) {
    ++attempts;
    try {
      m.printer().open("LPT1");
      m.printer().write("                         ACME CORP.\r\n");
      m.printer().write("\r\n");
      m.printer().close();
      printed = true;
    } catch (const platform::DosError& e) {
      // A failed ASSERT returns from the test, so a wrong answer ends the loop instead of
      // repeating it.
      ASSERT_EQ(handler.handle({e.number(), kPrintingStep, 0}), kResume);
    }
  }
  // One failed attempt and one complete one; the single key was used by the one READY prompt.
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(m.keys_left(), 0u);
}

TEST_F(ErrorHandlerTest, QuarterlyAbortNeedsNoKeyAndLeavesForTheReportingMenu) {
  // Before any step is set no resume exists.
  EXPECT_EQ(handle(ProgramId::kVlprqtr, {71, 0, 12}, ""), (Outcome{Action::kHandOver, "VLPR1", 3}));
  EXPECT_EQ(m.text_at(19, 28, 36), "Check Appendix A Of IBM BASIC Manual");
  EXPECT_EQ(m.text_at(20, 28, 24), "Error Code= 71  LINE= 12");
  // Step 14 can't be resumed in this program, so it ends as step 0 did, again without a key.
  EXPECT_EQ(handle(ProgramId::kVlprqtr, {71, 14, 0}, ""), (Outcome{Action::kHandOver, "VLPR1", 3}));
}

// The failure doesn't carry the flag for testing a program file. With the flag set, the answer
// would be the program-diskette prompt and nothing would be drawn here.
TEST_F(ErrorHandlerTest, QuarterlyFileNotFoundAsksForProgramDiskette1) {
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(12, 15, 44), "120 - PLEASE LOAD VELDAR PROGRAM DISKETTE #1");
    EXPECT_EQ(m.text_at(14, 27, 24), "Press Any Key When Ready");
    EXPECT_EQ(m.attribute_at(12, 15), kColours.normal_attribute());
  });
  EXPECT_EQ(handle(ProgramId::kVlprqtr, {53, 9, 0}, "x"), kToMenu);
}

TEST_F(ErrorHandlerTest, RunPrinterErrorContinuesPrintingAndInvalidDriveNamesTheLine) {
  EXPECT_EQ(handle(ProgramId::kVldeprec, {27, 5, 0}, "x"), (Outcome{Action::kResumePrinting}));
  // Checked after the first call because tones add up over the calls that follow.
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{60, 5}}));
  EXPECT_EQ(m.text_at(20, 21, 36), "Press ESC Key to Return to Main Menu");
  EXPECT_EQ(handle(ProgramId::kVldeprec, {71, 5, 0}, "x"), kResume);
  // The same printer error as in the first call, but Esc wins over continuing the report.
  EXPECT_EQ(handle(ProgramId::kVldeprec, {27, 5, 0}, "{Esc}"), (Outcome{Action::kEscapePath}));
  EXPECT_EQ(handle(ProgramId::kVldeprec, {67, 5, 4500}, "x"), kToMenu);
  // The B: comes from the drive given to the handler's constructor and the 4500 from the failure's
  // error line.
  EXPECT_EQ(m.text_at(9, 21, 43), "911 - DRIVE B: IS NOT A VALID DRIVE    4500");
}

// No keys are given, and the report line and the empty tone list at the end prove that nothing was
// drawn or sounded.
TEST_F(ErrorHandlerTest, RunExpectedFailuresNeedNoDisplay) {
  m.screen().print(5, 5, "REPORT LINE", kColours.normal_attribute());
  EXPECT_EQ(handle(ProgramId::kVldeprec, {52, 5, 0}, ""), kToMenu);
  Failure division{11, 5, 0};
  // The flag is what makes error 11 skip the asset; it is set by name because it comes after the
  // three numbers.
  division.computing_asset = true;
  EXPECT_EQ(handle(ProgramId::kVldeprec, division, ""), (Outcome{Action::kSkipAsset}));
  Failure checks{53, 3, 0};
  checks.at_program_diskette_checks = true;
  EXPECT_EQ(handle(ProgramId::kVldeprec, checks, ""), (Outcome{Action::kProgramDiskettePrompt}));
  Failure test{53, 7, 0};
  test.testing_program_file = true;
  // Uses another program on purpose of the rule: a missing file during the target test is answered
  // alike for each program.
  EXPECT_EQ(handle(ProgramId::kVlutily, test, ""), (Outcome{Action::kProgramDiskettePrompt}));
  EXPECT_EQ(m.text_at(5, 5, 11), "REPORT LINE");
  EXPECT_TRUE(m.tones().empty());
}

TEST_F(ErrorHandlerTest, DisposalEndings) {
  // Written on the top border row, which the disposal's window clearing must leave alone.
  m.screen().print(1, 10, "KEEP", kColours.normal_attribute());
  m.keys("");
  m.then([&] {
    EXPECT_EQ(m.text_at(9, 31, 23), "906 - D I S K   F U L L");
    EXPECT_EQ(m.text_at(20, 28, 21), "PRESS ANY KEY TO EXIT");
    EXPECT_EQ(m.attribute_at(20, 28), kColours.highlight_attribute());
    EXPECT_EQ(m.text_at(1, 10, 4), "KEEP");  // only the inside is cleared
  });
  EXPECT_EQ(handle(ProgramId::kVldisp, {61, 4, 0}, "x"), (Outcome{Action::kClosingPath}));
  // Error 7 takes the same EXIT display as disk full, yet restarts the program instead of closing
  // it.
  EXPECT_EQ(handle(ProgramId::kVldisp, {7, 4, 0}, "x"), (Outcome{Action::kRestart}));
  EXPECT_EQ(handle(ProgramId::kVldisp, {71, 3, 0}, "{Esc}"), (Outcome{Action::kClosingPath}));
  EXPECT_EQ(m.text_at(20, 21, 40), "Press the ESC Key to Return to Main Menu");
  // READY resumes only while the company record is opened (step 3); at the
  // other steps (28: reading or writing an asset) the program stops.
  EXPECT_EQ(handle(ProgramId::kVldisp, {71, 3, 0}, "x"), kResume);
  EXPECT_EQ(handle(ProgramId::kVldisp, {71, 28, 0}, ""), (Outcome{Action::kStop}));
  // An unrecognized error stops the disposal without a key, and its code line shows both numbers,
  // 24 and 77.
  EXPECT_EQ(handle(ProgramId::kVldisp, {24, 4, 77}, ""), (Outcome{Action::kStop}));
  EXPECT_EQ(m.text_at(9, 21, 41), "910 - U N R E C O G N I Z E D   E R R O R");
  EXPECT_EQ(m.text_at(20, 26, 24), "Error Code= 24  Line= 77");
  EXPECT_TRUE(m.tones().empty());
}

TEST_F(ErrorHandlerTest, ProjectionAndUtilitiesEndings) {
  EXPECT_EQ(handle(ProgramId::kVllife, {68, 3, 0}, "x"), kResume);
  EXPECT_EQ(m.text_at(4, 26, 28), " VELDAR PROJECTION PROGRAM  ");
  EXPECT_EQ(m.text_at(20, 27, 24), "PRESS ANY KEY WHEN READY");
  // Diskette 0 in the answer means the menu will be started without looking for its file first.
  EXPECT_EQ(handle(ProgramId::kVllife, {7, 3, 0}, "x"), (Outcome{Action::kHandOver, "VLMENU", 0}));
  EXPECT_EQ(m.text_at(20, 29, 21), "PRESS ANY KEY TO EXIT");
  // The ABORT display of this program waits for a key, unlike those of the quarterly report and
  // the disposal.
  EXPECT_EQ(handle(ProgramId::kVllife, {51, 3, 0}, "x"), (Outcome{Action::kHandOver, "VLMENU", 0}));
  EXPECT_EQ(m.text_at(21, 29, 36), "PRESS ANY KEY TO RETURN TO MAIN MENU");
  EXPECT_EQ(handle(ProgramId::kVlutily, {72, 2, 0}, "x"), kResume);
  EXPECT_EQ(m.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
  EXPECT_EQ(m.text_at(20, 22, 24), "PRESS ANY KEY WHEN READY");
  EXPECT_EQ(handle(ProgramId::kVlutily, {52, 2, 0}, "x"), kToMenu);
  EXPECT_EQ(m.keys_left(), 0u);
  // Three projection errors at length 15, then two utilities errors at length 6: one tone for each
  // display, in call order.
  EXPECT_EQ(m.tones(), (std::vector<ToneRecord>{{75, 15}, {75, 15}, {75, 15}, {75, 6}, {75, 6}}));
}

}  // namespace
}  // namespace veldar::errors
