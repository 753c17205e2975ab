/*
 * Feeds settings texts to Installation::parse and checks the fields that come out, the exact
 * message for a bad line, and the terminal options and 200-character hand-off block built from the
 * result. The texts are parsed from memory with "/inst" as the installation folder, and the tests
 * create no such folder. Two smaller groups cover the hand-over between programs: a list of shared
 * variables written to a file and read back, and the file name made from a program's name.
 */
#include "outside/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/scripted_machine.h"
#include "outside/hand_over.h"

namespace veldar::outside {
namespace {

namespace fs = std::filesystem;

// One text mixes the spellings a user may write: a comment, a blank line, blanks around a key,
// lower-case letters and a device name with its colon. The checks below fix the one form in which
// each of them is stored.
TEST(InstallationTest, SettingsOfAnInstallation) {
  const Installation inst = Installation::parse(
      "# two diskette drives\n"
      "dos_major_version = 3\n"
      "current_drive = a\n"
      "drive.A = programs\n"
      "  drive.b   =   /mnt/data  \n"
      "\n"
      "printer.LPT1: = file printer.txt\n"
      "printer.prn = command lpr -o raw\n"
      "printer.LPT2 = pdf reports/run.pdf\n"
      "tone_log = tones.log\n"
      "data_drive = b:\n"
      "data_directory = acme\n"
      "fixed_disk_flag = n\n"
      "printer_device = LPT1:\n"
      "printer_timeout = 5\n"
      "century_pivot = 30\n",
      "INSTALL.CFG", "/inst");
  EXPECT_EQ(inst.dos_major_version, 3);
  EXPECT_EQ(inst.century_pivot, 30);
  EXPECT_EQ(inst.terminal_options().century_pivot, 30);
  // Drives are counted from 0, so "a" gives 0. The drives map is keyed by the same number, with
  // drive.b under 1.
  EXPECT_EQ(inst.current_drive, 0);
  EXPECT_EQ(inst.drives.at(0), fs::path("/inst/programs"));
  // An absolute folder is kept as written, while "programs" above is placed under the installation
  // folder.
  EXPECT_EQ(inst.drives.at(1), fs::path("/mnt/data"));
  // The setting is written "LPT1:" and found under "LPT1": the colon is dropped and the name
  // capitalised, as "prn" shows below.
  EXPECT_EQ(inst.printers.at("LPT1").kind, platform::PrinterRoute::Kind::kFile);
  EXPECT_EQ(inst.printers.at("LPT1").target, "/inst/printer.txt");
  EXPECT_EQ(inst.printers.at("PRN").kind, platform::PrinterRoute::Kind::kCommand);
  // A command is not a path, so it is neither resolved against the folder nor cut at its blanks.
  EXPECT_EQ(inst.printers.at("PRN").target, "lpr -o raw");
  EXPECT_EQ(inst.printers.at("LPT2").kind, platform::PrinterRoute::Kind::kPdf);
  EXPECT_EQ(inst.printers.at("LPT2").target, "/inst/reports/run.pdf");
  // LPT2 is routed to a PDF, so the terminal options must carry a writer for it.
  EXPECT_TRUE(inst.terminal_options().pdf_writer);
  EXPECT_EQ(inst.terminal_options().printer_timeout, std::chrono::seconds(5));
  EXPECT_EQ(inst.tone_log, fs::path("/inst/tones.log"));
  EXPECT_EQ(inst.data_drive, "B:");
  // The setting holds the capitalised name without padding. The blanks up to 8 characters are
  // added in the block, as checked further down.
  EXPECT_EQ(inst.data_directory, "ACME");
  EXPECT_EQ(inst.fixed_disk_flag, "N");

  const records::HandOffBlock block = inst.hand_off_block();
  EXPECT_EQ(block.raw().size(), 200u);
  EXPECT_EQ(block.data_drive(), "B:");
  EXPECT_EQ(block.data_directory(), "ACME    ");
  EXPECT_EQ(block.fixed_disk_flag(), "N");
  EXPECT_EQ(block.printer_device(), "LPT1:");
  // The text gives no colours and no cursor lines, so these four values are the defaults of
  // Installation carried through the block.
  EXPECT_EQ(block.normal_colour(), 7);
  EXPECT_EQ(block.background_colour(), 1);
  EXPECT_EQ(block.cursor_start_line(), 6);
  EXPECT_EQ(block.cursor_stop_line(), 7);
  // A rate table that was not given reads as length 0.
  EXPECT_EQ(block.rate_table_length(1), 0);
}

// Each text holds one bad setting, and the whole message is compared, so a change of wording in
// the parser has to be repeated here.
TEST(InstallationTest, BadSettingsNameFileLineAndKey) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"drive.A = a\ncolour = blue\n", "INSTALL.CFG:2: unknown key \"colour\""},
      {"drive.1 = a\n", "INSTALL.CFG:1: key \"drive.1\": \"1\" is not a drive letter A-Z"},
      {"drive.A =\n", "INSTALL.CFG:1: key \"drive.A\": needs a folder"},
      {"dos_major_version = three\n",
       "INSTALL.CFG:1: key \"dos_major_version\": \"three\" is not a number"},
      {"dos_major_version = 12\n", "INSTALL.CFG:1: key \"dos_major_version\": 12 is outside 0-9"},
      {"\n\nprinter.LPT1 = paper tray\n",
       "INSTALL.CFG:3: key \"printer.LPT1\": \"paper tray\" is neither \"file PATH\", "
       "\"command COMMAND\" nor \"pdf PATH\""},
      {"data_drive = BB\n", "INSTALL.CFG:1: key \"data_drive\": \"BB\" is not a drive such as B:"},
      {"data_directory = COMPANYDIR\n",
       "INSTALL.CFG:1: key \"data_directory\": \"COMPANYDIR\" is longer than 8 characters"},
      {"fixed_disk_flag = maybe\n",
       "INSTALL.CFG:1: key \"fixed_disk_flag\": \"maybe\" is neither Y nor N"},
      {"drive.A = a\n\nnormal_colour = 32\n",
       "INSTALL.CFG:3: key \"normal_colour\": 32 is outside 0-31"},
      {"background_colour = 8\n", "INSTALL.CFG:1: key \"background_colour\": 8 is outside 0-7"},
      {"cursor_stop_line = x\n", "INSTALL.CFG:1: key \"cursor_stop_line\": \"x\" is not a number"},
      {"rate_table.37 = 4\n",
       "INSTALL.CFG:1: key \"rate_table.37\": \"37\" is not a table number 1-36"},
      {"rate_table.2 = 100\n", "INSTALL.CFG:1: key \"rate_table.2\": 100 is outside 0-99"},
      {"rate_table.2 = 5\nrate_table.02 = 6\n",
       "INSTALL.CFG:2: key \"rate_table.02\": given twice"},
      {"page_eject_sequence = 12 13 10 0\n",
       "INSTALL.CFG:1: key \"page_eject_sequence\": holds 4 codes, more than 3"},
      {"condensed_on_long_sequence = 27 ESC\n",
       "INSTALL.CFG:1: key \"condensed_on_long_sequence\": \"ESC\" is not a character code 0-255"},
      {"condensed_off_long_sequence = 256\n",
       "INSTALL.CFG:1: key \"condensed_off_long_sequence\": \"256\" is not a character code 0-255"},
      {"condensed_print = yes\n",
       "INSTALL.CFG:1: key \"condensed_print\": \"yes\" is neither Y nor N"},
      {"short_years_enabled = 1\n",
       "INSTALL.CFG:1: key \"short_years_enabled\": \"1\" is neither Y nor N"},
      {"printer_device = LPT1:X\n",
       "INSTALL.CFG:1: key \"printer_device\": \"LPT1:X\" is longer than 5 characters"},
      {"printer_kind = 123\n",
       "INSTALL.CFG:1: key \"printer_kind\": \"123\" is longer than 2 characters"},
      {"drive.A = a\ndata_drive = C:\n",
       "INSTALL.CFG:2: key \"data_drive\": C: has no drive.X folder"},
      {"drive.A = a\ndrive.a = b\n", "INSTALL.CFG:2: key \"drive.A\": given twice"},
      {"current_drive = C\ndrive.A = a\n",
       "INSTALL.CFG:1: key \"current_drive\": C has no drive.X folder"},
      {"century_pivot = 100\n", "INSTALL.CFG:1: key \"century_pivot\": 100 is outside 0-99"},
      {"printer_timeout = 0\n", "INSTALL.CFG:1: key \"printer_timeout\": 0 is outside 1-3600"},
      {"just words\n", "INSTALL.CFG:1: \"just words\" is not of the form key = value"},
  };
  for (const Case& c : cases) {
    try {
      Installation::parse(c.text, "INSTALL.CFG", "/inst");
      // Without this a text that parses without an error would pass the test unnoticed.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InstallationError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(InstallationTest, CenturyPivotIsFiftyWhenNotGiven) {
  // This text also shows that the default data drive B: needs no folder of its own. A data_drive
  // that is written down does, as the case with C: above shows.
  EXPECT_EQ(Installation::parse("drive.A = a\n", "INSTALL.CFG", "/inst").century_pivot, 50);
}

TEST(InstallationTest, PrinterTimeoutIsHalfAMinuteWhenNotGiven) {
  // Read through the terminal options, so the default is checked together with its conversion to
  // seconds.
  EXPECT_EQ(Installation::parse("drive.A = a\n", "INSTALL.CFG", "/inst")
                .terminal_options()
                .printer_timeout,
            std::chrono::seconds(30));
}

// Every item of the hand-off block in its positions, against a block put
// together by hand from the layout, piece after piece.
TEST(InstallationTest, HandOffBlockPositionByPosition) {
  // The six colours all differ, as do the two cursor lines, so two items put in each other's place
  // would show. The 7 and the 1 check that one digit is filled up to two.
  const Installation inst = Installation::parse(
      "drive.A = programs\n"
      "drive.C = disk\n"
      "data_drive = c:\n"
      "data_directory = acme\n"
      "normal_colour = 7\n"
      "background_colour = 1\n"
      "highlight_colour = 15\n"
      "warning_colour = 28\n"
      "spare_colour = 3\n"
      "second_warning_colour = 14\n"
      "cursor_start_line = 12\n"
      "cursor_stop_line = 13\n"
      "fixed_disk_flag = N\n"
      "printer_device = PRN\n"
      "printer_kind = 12\n"
      "condensed_print = Y\n"
      "page_eject_sequence = 12\n"
      "condensed_on_sequence = 27 15\n"
      "condensed_off_long_sequence = 27 80 18\n"
      "condensed_on_long_sequence = 27 77 0 15\n"
      "rate_table.1 = 4\n"
      "rate_table.2 = 15\n"
      "rate_table.36 = 99\n"
      "short_years_enabled = Y\n",
      "INSTALL.CFG", "/inst");

  // Tables 1 and 2 give "04" and "15", tables 3 to 35 give 33 times "00", and table 36 gives "99":
  // 36 slots of two digits, 72 characters.
  std::string slots = "0415" + std::string(66, '0') + "99";
  std::string expected;
  expected += " ";                                       // 1
  expected += "C:";                                      // 2-3 data drive
  expected += "   ";                                     // 4-6
  expected += "\x0c  ";                                  // 7-9 page eject
  expected += "Y";                                       // 10 condensed print
  expected += "\x1b\x0f ";                               // 11-13 condensed on
  expected += "070115280314";                            // 14-25 colours 07 01 15 28 03 14
  expected += "1213";                                    // 26-29 cursor lines 12 and 13
  expected += "N";                                       // 30 fixed disk
  expected += " ";                                       // 31
  expected += std::string(19, ' ');                      // 32-50
  expected += "ACME    ";                                // 51-58 company directory
  expected += slots;                                     // 59-130 rate tables
  expected += std::string(22, ' ');                      // 131-152
  expected += std::string("\x1bP\x12", 3) + "       ";   // 153-162 condensed off, long
  // The length 4 is given because the sequence contains a zero byte, at which a plain literal
  // would end. The zero is a code like the others and must reach the block, with blanks only after
  // the last code.
  expected += std::string("\x1bM\0\x0f", 4) + "      ";  // 163-172 condensed on, long
  expected += std::string(10, ' ');                      // 173-182
  expected += "PRN  ";                                   // 183-187 printer device
  expected += "12";                                      // 188-189 printer kind
  expected += std::string(10, ' ');                      // 190-199
  expected += "Y";                                       // 200 short years
  // ASSERT and not EXPECT, here and for the built block: the loop below indexes both strings up to
  // 199 and must not run on a shorter one.
  ASSERT_EQ(expected.size(), 200u);

  const records::HandOffBlock built = inst.hand_off_block();
  const std::string& got = built.raw();
  ASSERT_EQ(got.size(), 200u);
  for (std::size_t i = 0; i < 200; ++i) {
    // Compared byte by byte so that a failure names the position, counted from 1 as in the layout
    // above.
    EXPECT_EQ(got[i], expected[i]) << "position " << i + 1;
  }

  // And as the programs cut it.
  const records::HandOffBlock block = inst.hand_off_block();
  // Counted from 0 like current_drive, so C is 2.
  EXPECT_EQ(block.data_drive_number(), 2);
  EXPECT_EQ(block.warning_colour(), 28);
  EXPECT_EQ(block.rate_table_length(1), 4);
  EXPECT_EQ(block.rate_table_length(2), 15);
  EXPECT_EQ(block.rate_table_length(3), 0);
  EXPECT_EQ(block.rate_table_length(36), 99);
  EXPECT_TRUE(block.condensed_print());
  EXPECT_TRUE(block.short_years_enabled());
  EXPECT_EQ(block.printer_kind(), "12");
}

// Without settings the block still carries usable colours and no company directory.
TEST(InstallationTest, DefaultBlock) {
  const records::HandOffBlock block =
      Installation::parse("", "INSTALL.CFG", "/inst").hand_off_block();
  EXPECT_EQ(block.raw().substr(0, 30),
            std::string(" B:") + "      " + "N" + "   " + "070115120014" + "0607" + "Y");
  EXPECT_FALSE(block.uses_data_directory());
  // Offset 58 is position 59, where the 36 rate tables of two digits begin. Tables not given are
  // written as "00" and not left blank.
  EXPECT_EQ(block.raw().substr(58, 72), std::string(72, '0'));
  EXPECT_FALSE(block.short_years_enabled());
}

TEST(InstallationTest, MissingSettingsFile) {
  // A missing file must raise the same type as a bad setting, so a caller can handle both in one
  // place.
  EXPECT_THROW(Installation::load("/nonexistent-installation"), InstallationError);
}

TEST(SharedVariablesFileTest, RoundTripIsByteForByte) {
  const fs::path file = fs::temp_directory_path() / "shared_roundtrip.bin";
  std::string block(200, ' ');
  // Escape, zero and line feed stand where the page eject codes lie. Text-mode writing or a string
  // that ends at a zero byte would change or lose them.
  block[6] = '\x1b';
  block[7] = '\0';
  block[8] = '\n';
  // The other values test the lengths: an empty value must stay distinct from one of two zero
  // bytes, and a lone line end must not be taken for a separator. The last holds bytes above 127.
  const records::SharedVariables shared(
      std::vector<std::string>{block, "", "\r\n", std::string("\0\0", 2), "\xff\xfe"});
  write_shared_variables(file, shared);
  EXPECT_EQ(read_shared_variables(file), shared);
  // The temporary stream is destroyed at the end of this statement, so the text is on file before
  // the next line reads it.
  std::ofstream(file) << "garbage";
  EXPECT_THROW(read_shared_variables(file), std::runtime_error);
  fs::remove(file);
  // With the file gone the reader must raise as well, and not return an empty list.
  EXPECT_THROW(read_shared_variables(file), std::runtime_error);
}

TEST(HandOverTest, ProgramFileNames) {
  // The name is capitalised before the extension is added, so either spelling leads to the same
  // file.
  EXPECT_EQ(program_file_name("vldeprec"), "VLDEPREC.EXE");
  EXPECT_EQ(program_file_name("VLMENU"), "VLMENU.EXE");
}

}  // namespace
}  // namespace veldar::outside
