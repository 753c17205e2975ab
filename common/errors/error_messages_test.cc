/*
 * Compares what error_message() returns for chosen programs and error numbers with the expected
 * texts, and checks letter_spaced() and basic_number() on short inputs. The table suite runs one
 * test per MessageCase and looks at the message line and the ending, while the further lines have
 * a test of their own. Texts must match to the last blank, since the programs differ in just such
 * details.
 */
#include "common/errors/error_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar::errors {
namespace {

using ui::ProgramId;

// The program and number go into error_message(); the other three fields are what must come back.
// The row is not a field, as each message is expected at row 9.
struct MessageCase {
  ProgramId program;
  int number;
  int column;
  const char* text;
  Ending ending;
};

// "VLDEPREC_Error_7".
std::string case_name(const MessageCase& c) {
  // This becomes part of a test name, where GoogleTest accepts letters, digits and underscores and
  // wants each name once. A second case with the same program and number would clash.
  return std::string(ui::program_name(c.program)) + "_Error_" + std::to_string(c.number);
}

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << case_name(c); }

class MessageTableTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTableTest, MessageAtRowNine) {
  const MessageCase& c = GetParam();
  // The 4500 appears in just one expected text, error 67 of the run. The colon of "B:" is absent
  // from the quarterly report's text.
  const ErrorMessage m = error_message(c.program, c.number, "B:", 4500);
  EXPECT_EQ(m.message.row, 9);
  EXPECT_EQ(m.message.column, c.column);
  // A std::string against a const char* compares characters, not pointers.
  EXPECT_EQ(m.message.text, c.text);
  EXPECT_EQ(m.ending, c.ending);
}

// Short names keep the rows of the table below readable.
constexpr auto P = ProgramId::kVlprec;
constexpr auto D = ProgramId::kVldeprec;
constexpr auto L = ProgramId::kVllife;
constexpr auto U = ProgramId::kVlutily;
constexpr auto S = ProgramId::kVldisp;
constexpr auto Q = ProgramId::kVlprqtr;
constexpr auto kExit = Ending::kExit;
constexpr auto kReady = Ending::kReady;
constexpr auto kAbort = Ending::kAbort;

// Letter spacing leaves a blank at the end: "DISK FULL" has 9 characters and gives 18, so the
// run's 906 ends in a blank and the utilities' 906 does not. In the run's error 67, the four
// blanks before 4500 are the three that end kRunInvalidDriveAfter and the sign blank of
// basic_number().
INSTANTIATE_TEST_SUITE_P(
    Programs, MessageTableTest,
    testing::Values(
        // Out of memory: spaced by the run, written spaced elsewhere, numbered by the disposal.
        MessageCase{P, 7, 28, "O U T   O F   M E M O R Y ", kExit},
        MessageCase{D, 14, 28, "O U T   O F   M E M O R Y ", kExit},
        MessageCase{L, 7, 28, "O U T   O F   M E M O R Y", kExit},
        MessageCase{S, 7, 21, "901 - O U T   O F   M E M O R Y", kExit},
        // Device time-out and fault: READY only in the run.
        MessageCase{P, 24, 23, "902 - D E V I C E   T I M E O U T ", kAbort},
        MessageCase{D, 24, 23, "902 - D E V I C E   T I M E O U T ", kReady},
        MessageCase{U, 24, 23, "902 - D E V I C E   T I M E O U T", kAbort},
        MessageCase{D, 25, 21, "910 - D E V I C E   F A U L T ", kReady},
        MessageCase{L, 25, 21, "910 - D E V I C E   F A U L T", kExit},
        // Printer out of paper; the selection has no entry.
        MessageCase{D, 27, 22, "903 - C H E C K   P R I N T E R ", kReady},
        MessageCase{Q, 27, 28, "903 - C H E C K   P R I N T E R", kReady},
        MessageCase{P, 27, 22, "U N R E C O G N I Z E D   E R R O R", kAbort},
        MessageCase{S, 27, 21, "910 - U N R E C O G N I Z E D   E R R O R", kAbort},
        MessageCase{U, 51, 20, "904 - INTERNAL   B A S I C   MALFUNCTION", kAbort},
        // Invalid drive.
        MessageCase{L, 52, 21, "911 - DRIVE B: IS NOT A VALID DRIVE", kExit},
        MessageCase{S, 67, 21, "911 - DRIVE B: IS NOT A VALID DRIVE", kExit},
        MessageCase{Q, 52, 28, "911 - DRIVE B IS NOT A VALID DRIVE", kExit},
        MessageCase{D, 67, 21, "911 - DRIVE B: IS NOT A VALID DRIVE    4500", kExit},
        MessageCase{U, 67, 22, "U N R E C O G N I Z E D   E R R O R", kAbort},
        MessageCase{D, 57, 21, "905 - D E V I C E   I / O   E R R O R ", kAbort},
        MessageCase{P, 57, 21, "905 - D E V I C E   I / O   E R R O R", kAbort},
        // Disk full: EXIT and column 31 in the disposal.
        MessageCase{D, 61, 28, "906 - D I S K   F U L L ", kAbort},
        MessageCase{U, 61, 28, "906 - D I S K   F U L L", kAbort},
        MessageCase{S, 61, 31, "906 - D I S K   F U L L", kExit},
        MessageCase{Q, 64, 28,
                    "912 - C U S T O M  R E P O R T  M A N A G E R  N O T  A V A I L A B L E ",
                    kReady},
        MessageCase{D, 68, 28, "910 - P R I N T E R   U N A V A I L A B L E ", kReady},
        MessageCase{L, 68, 17, "910 - P R I N T E R   U N A V A I L A B L E", kReady},
        MessageCase{Q, 68, 28, "910 - P R I N T E R  U N A V A I L A B L E ", kReady},
        MessageCase{P, 70, 17, "907 - W R I T E   P R O T E C T E D   D I S K", kReady},
        MessageCase{S, 70, 21, "907 - W R I T E   P R O T E C T E D   D I S K", kAbort},
        MessageCase{P, 71, 23, "908 - D I S K   N O T   R E A D Y", kReady},
        MessageCase{D, 71, 23, "908 - D I S K   N O T   R E A D Y ", kReady},
        MessageCase{Q, 72, 28, "909 - B A D   D I S K E T T E", kReady},
        MessageCase{P, 75, 28, "??? - D A T A   F I L E   N O T   F O U N D ", kReady},
        MessageCase{P, 77, 28, "??? - D A T A   F I L E   N O T   F O U N D ", kReady},
        MessageCase{L, 75, 22, "U N R E C O G N I Z E D   E R R O R", kAbort},
        MessageCase{D, 99, 30, "UNRECOGNIZED ERROR", kAbort}),
    [](const testing::TestParamInfo<MessageCase>& i) { return case_name(i.param); });

// The whole vector is compared, so a missing, extra or reordered line fails just as a wrong row,
// column or text does. The error line is 0 because no further line expected here shows it.
TEST(FurtherLinesTest, PerProgramAndQuarterlyColumn) {
  using V = std::vector<Line>;
  EXPECT_EQ(error_message(P, 71, "B:", 0).further, (V{{14, 26, "Make Sure Disk Door Is Shut"}}));
  EXPECT_EQ(error_message(S, 71, "B:", 0).further,
            (V{{14, 24, "Make Sure Disk Drive Door Is Shut"}}));
  EXPECT_EQ(error_message(Q, 71, "B:", 0).further, (V{{14, 28, "Make Sure Disk Door Is Shut"}}));
  EXPECT_EQ(error_message(U, 27, "B:", 0).further,
            (V{{16, 22, "Make Sure Printer Is On And Has Paper"}}));
  EXPECT_EQ(error_message(Q, 27, "B:", 0).further,
            (V{{16, 28, "Make Sure Printer Is On And Has Paper"}}));
  EXPECT_EQ(error_message(D, 61, "B:", 0).further,
            (V{{14, 14, "Remove All Non-VELDAR Files From The Program Diskette"}}));
  EXPECT_EQ(
      error_message(S, 61, "B:", 0).further,
      (V{{14, 20, "Perform (F1) VELDAR Data Diskette Setup"}, {15, 29, "And Reenter This Data"}}));
  EXPECT_EQ(error_message(L, 68, "B:", 0).further, (V{{14, 28, "Check Output Devices"}}));
  EXPECT_EQ(error_message(Q, 68, "B:", 0).further, (V{{14, 28, "CHECK OUTPUT DEVICES"}}));
  EXPECT_EQ(error_message(P, 70, "B:", 0).further,
            (V{{14, 18, "VELDAR Program Diskette Must Be Unprotected"}}));
  EXPECT_EQ(error_message(S, 70, "B:", 0).further,
            (V{{14, 21, "NO I/O ATTEMPTED: NOTIFY YOUR DEALER"}}));
  EXPECT_EQ(error_message(L, 72, "B:", 0).further,
            (V{{14, 28, "Diskette Cannot Be Used"}, {16, 28, "Insert Backup Diskette"}}));
  // A program can have an entry for a number and still no further line.
  EXPECT_TRUE(error_message(P, 24, "B:", 0).further.empty());
}

// An empty text must stay empty, without a lone blank. A negative number has its minus sign where
// a positive one has the blank.
TEST(LetterSpacingTest, EachCharacterFollowedByABlank) {
  EXPECT_EQ(letter_spaced("DISK FULL"), "D I S K   F U L L ");
  EXPECT_EQ(letter_spaced(""), "");
  EXPECT_EQ(basic_number(27), " 27");
  EXPECT_EQ(basic_number(-3), "-3");
}

}  // namespace
}  // namespace veldar::errors
