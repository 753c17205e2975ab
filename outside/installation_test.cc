#include "outside/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/scripted_machine.h"
#include "outside/hand_over.h"

namespace veldar::outside {
namespace {

namespace fs = std::filesystem;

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
      "tone_log = tones.log\n"
      "data_drive = b:\n"
      "data_directory = acme\n"
      "fixed_disk = n\n"
      "printer_device = LPT1:\n",
      "INSTALL.CFG", "/inst");
  EXPECT_EQ(inst.dos_major_version, 3);
  EXPECT_EQ(inst.current_drive, 0);
  EXPECT_EQ(inst.drives.at(0), fs::path("/inst/programs"));
  EXPECT_EQ(inst.drives.at(1), fs::path("/mnt/data"));
  EXPECT_EQ(inst.printers.at("LPT1").kind, platform::PrinterRoute::Kind::kFile);
  EXPECT_EQ(inst.printers.at("LPT1").target, "/inst/printer.txt");
  EXPECT_EQ(inst.printers.at("PRN").kind, platform::PrinterRoute::Kind::kCommand);
  EXPECT_EQ(inst.printers.at("PRN").target, "lpr -o raw");
  EXPECT_EQ(inst.tone_log, fs::path("/inst/tones.log"));
  EXPECT_EQ(inst.data_drive, "B:");
  EXPECT_EQ(inst.data_directory, "ACME");
  EXPECT_EQ(inst.fixed_disk, "N");

  const records::HandOffBlock block = inst.hand_off_block();
  EXPECT_EQ(block.raw().size(), 200u);
  EXPECT_EQ(block.data_drive(), "B:");
  EXPECT_EQ(block.data_directory(), "ACME    ");
  EXPECT_EQ(block.fixed_disk_flag(), "N");
  EXPECT_EQ(block.printer_device(), "LPT1:");
  EXPECT_EQ(block.normal_colour(), 7);
  EXPECT_EQ(block.background_colour(), 1);
  EXPECT_EQ(block.cursor_start_line(), 6);
  EXPECT_EQ(block.cursor_stop_line(), 7);
  EXPECT_EQ(block.rate_table_length(1), 0);
}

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
       "INSTALL.CFG:3: key \"printer.LPT1\": \"paper tray\" is neither \"file PATH\" nor "
       "\"command COMMAND\""},
      {"data_drive = BB\n", "INSTALL.CFG:1: key \"data_drive\": \"BB\" is not a drive such as B:"},
      {"data_directory = COMPANYDIR\n",
       "INSTALL.CFG:1: key \"data_directory\": \"COMPANYDIR\" is longer than 8 characters"},
      {"fixed_disk = maybe\n", "INSTALL.CFG:1: key \"fixed_disk\": \"maybe\" is neither Y nor N"},
      {"drive.A = a\ndrive.a = b\n", "INSTALL.CFG:2: key \"drive.A\": given twice"},
      {"current_drive = C\ndrive.A = a\n",
       "INSTALL.CFG:1: key \"current_drive\": C has no drive.X folder"},
      {"just words\n", "INSTALL.CFG:1: \"just words\" is not of the form key = value"},
  };
  for (const Case& c : cases) {
    try {
      Installation::parse(c.text, "INSTALL.CFG", "/inst");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InstallationError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(InstallationTest, MissingSettingsFile) {
  EXPECT_THROW(Installation::load("/nonexistent-installation"), InstallationError);
}

TEST(SharedVariablesFileTest, RoundTripIsByteForByte) {
  const fs::path file = fs::temp_directory_path() / "shared_roundtrip.bin";
  std::string block(200, ' ');
  block[6] = '\x1b';
  block[7] = '\0';
  block[8] = '\n';
  const records::SharedVariables shared(
      std::vector<std::string>{block, "", "\r\n", std::string("\0\0", 2), "\xff\xfe"});
  write_shared_variables(file, shared);
  EXPECT_EQ(read_shared_variables(file), shared);
  std::ofstream(file) << "garbage";
  EXPECT_THROW(read_shared_variables(file), std::runtime_error);
  fs::remove(file);
  EXPECT_THROW(read_shared_variables(file), std::runtime_error);
}

TEST(HandOverTest, ProgramFileNames) {
  EXPECT_EQ(program_file_name("vldeprec"), "VLDEPREC.EXE");
  EXPECT_EQ(program_file_name("VLMENU"), "VLMENU.EXE");
}

}  // namespace
}  // namespace veldar::outside
