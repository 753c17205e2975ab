/*
 * Tests the creation of the demo in a temporary folder, with a writer that puts short numbered
 * texts in place of register files. The fixture's `writes` gets one entry per writer call, and the
 * text in a data file tells which call wrote it, so a test can see what was replaced and in what
 * order. Settings and rate tables are also read back through the code that uses them, and one
 * separate test covers the built-in sample register.
 */
#include "outside/demo_installation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "common/methods/user_rate_tables.h"
#include "common/platform/scripted_machine.h"
#include "outside/installation.h"
#include "outside/sample_register.h"

namespace veldar::outside {
namespace {

namespace fs = std::filesystem;

// The process id and the test's name make up the folder's name, so tests running at the same time
// do not share one. It is removed before the test too, in case an earlier run broke off and left
// it.
class DemoInstallationTest : public testing::Test {
 protected:
  DemoInstallationTest()
      : folder(fs::temp_directory_path() /
               ("veldar-demo-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
  }
  ~DemoInstallationTest() override { fs::remove_all(folder); }

  // Stands in for the register writer: records the calls, writes the files.
  DataDisketteWriter writer() {
    return [this](const fs::path& data, bool replace) {
      // Counted before writing: the first call leaves "written 1" in all three files, the second
      // "written 2". The files are replaced whatever `replace` says, so a call too many shows in
      // their contents.
      writes.push_back(replace);
      for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
        std::ofstream(data / name) << "written " << writes.size();
      }
    };
  }
  static std::string read(const fs::path& p) {
    // A file that is missing reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder;
  std::vector<bool> writes;
};

TEST_F(DemoInstallationTest, CreatesEveryPieceOnce) {
  const DemoCreation first = create_demo_installation(folder, writer(), writer(), false);
  EXPECT_TRUE(first.data_written);
  EXPECT_TRUE(first.current_data_written);
  // The settings, nine programs, the rate tables and two data diskettes.
  EXPECT_EQ(first.created.size(), 1u + 10u + 1u + 3u + 3u);
  EXPECT_EQ(read(folder / "data" / "MASTER1.VLD"), "written 1");
  // The numbers show that the diskette for drive B is filled first, then today's.
  EXPECT_EQ(read(folder / "data-today" / "MASTER1.VLD"), "written 2");
  for (const std::string& name : demo_program_files()) {
    EXPECT_TRUE(fs::exists(folder / "programs" / name)) << name;
  }
  EXPECT_TRUE(fs::exists(folder / "programs" / "VLMENU.EXE"));
  EXPECT_TRUE(fs::exists(folder / "programs" / "VLPRQTR.EXE"));
  EXPECT_EQ(read(folder / "INSTALL.CFG"), demo_settings());
  EXPECT_EQ(writes, (std::vector<bool>{false, false}));

  // Again: nothing is written, nothing replaced.
  const DemoCreation second = create_demo_installation(folder, writer(), writer(), false);
  EXPECT_TRUE(second.created.empty());
  EXPECT_FALSE(second.data_written);
  EXPECT_FALSE(second.current_data_written);
  EXPECT_EQ(writes.size(), 2u);
}

TEST_F(DemoInstallationTest, AnExistingInstallationIsLeftAsItIs) {
  fs::create_directories(folder / "data");
  // The first line lacks the demo mark, and that alone makes this the user's own installation.
  std::ofstream(folder / "INSTALL.CFG") << "drive.A = programs\nnormal_colour = 2\n";
  // The name is in small letters, as a host file may be, while the code looks for it in capitals.
  std::ofstream(folder / "data" / "company1.vld") << "the user's own company";
  const DemoCreation made = create_demo_installation(folder, writer(), writer(), false);
  EXPECT_FALSE(made.data_written);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(read(folder / "INSTALL.CFG"), "drive.A = programs\nnormal_colour = 2\n");
  EXPECT_EQ(read(folder / "data" / "company1.vld"), "the user's own company");
  // Nothing is added to the user's own installation, and a reset is refused.
  EXPECT_TRUE(made.created.empty());
  EXPECT_FALSE(fs::exists(folder / "programs"));
  EXPECT_THROW(create_demo_installation(folder, writer(), writer(), true), std::runtime_error);
  // The refusal comes before either writer is called.
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(read(folder / "data" / "company1.vld"), "the user's own company");
}

TEST_F(DemoInstallationTest, ADemoMissingPiecesGetsThemBack) {
  create_demo_installation(folder, writer(), writer(), false);
  fs::remove(folder / "programs" / "VLLIFE.EXE");
  // Two of the three files stay, enough for the diskette to count as present.
  fs::remove(folder / "data" / "MASTER2.VLD");
  const DemoCreation made = create_demo_installation(folder, writer(), writer(), false);
  EXPECT_EQ(made.created, std::vector<fs::path>{folder / "programs" / "VLLIFE.EXE"});
  // Part of a data diskette is the user's: it is not written over.
  EXPECT_FALSE(made.data_written);
  EXPECT_EQ(writes.size(), 2u);
}

TEST_F(DemoInstallationTest, ResetPutsTheDataBackAndKeepsTheSettings) {
  create_demo_installation(folder, writer(), writer(), false);
  // Added at the end, so the first line still marks the demo and the reset is allowed.
  std::ofstream(folder / "INSTALL.CFG", std::ios::app) << "# mine\n";
  const DemoCreation reset = create_demo_installation(folder, writer(), writer(), true);
  EXPECT_TRUE(reset.data_written);
  EXPECT_TRUE(reset.current_data_written);
  // Two calls from the creation, then two from the reset with `replace` set.
  EXPECT_EQ(writes, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(read(folder / "data" / "MASTER1.VLD"), "written 3");
  EXPECT_EQ(read(folder / "data-today" / "MASTER1.VLD"), "written 4");
  EXPECT_EQ(read(folder / "INSTALL.CFG"), demo_settings() + "# mine\n");
}

TEST_F(DemoInstallationTest, TheSettingsGiveATwoDrivePcWithTwoUserTables) {
  create_demo_installation(folder, writer(), writer(), false);
  const Installation inst = Installation::load(folder);
  EXPECT_EQ(inst.current_drive, 0);
  EXPECT_EQ(inst.drives.at(0), folder / "programs");
  EXPECT_EQ(inst.drives.at(1), folder / "data");
  EXPECT_EQ(inst.printers.at("LPT1").target, (folder / "printer.txt").string());
  const records::HandOffBlock block = inst.hand_off_block();
  EXPECT_EQ(block.data_drive(), "B:");
  EXPECT_EQ(block.fixed_disk_flag(), "Y");
  EXPECT_FALSE(block.uses_data_directory());
  EXPECT_EQ(block.rate_table_length(1), 4);
  EXPECT_EQ(block.rate_table_length(2), 5);
  EXPECT_EQ(block.rate_table_length(3), 0);
  EXPECT_TRUE(block.short_years_enabled());
  // Character code 12 from the settings, filled up with blanks to three characters.
  EXPECT_EQ(block.page_eject_sequence(), "\x0c  ");

  // The rate tables as the depreciation run reads them from drive A.
  platform::ScriptedMachine pc;
  pc.map_drive('A', folder / "programs");
  auto file = pc.files().open_records("A:VLDRIVE1.VLD", methods::kVldrive1RecordLength);
  // demo_rate_tables() makes 7 * 128 = 896 bytes; a reader with another record length would find
  // another count.
  EXPECT_EQ(file->record_count(), 7u);
  methods::UserTableLengths lengths{};
  lengths[0] = 4;
  lengths[1] = 5;
  methods::UserRateTables tables(lengths);
  ASSERT_EQ(tables.read_rates(*file), methods::UserRateTables::ReadResult::read);
  // The stored 40000 thousandths of a per cent come back as 0.4. Table 1 has four years, so its
  // fifth is expected to be 0, while table 2 still has 0.2 there.
  const float table1[] = {0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
  for (int year = 1; year <= 5; ++year) {
    EXPECT_FLOAT_EQ(tables.rate(1, year), table1[year - 1]) << year;
    EXPECT_FLOAT_EQ(tables.rate(2, year), 0.2f) << year;
  }
  EXPECT_FLOAT_EQ(tables.rate(2, 6), 0.0f);
}

TEST(SampleRegisterTest, TheSampleRegisterIsBuiltIn) {
  std::ifstream in(std::string(VELDAR_SOURCE_DIR) + "/data/sample_register.json", std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  // A source file that was not found would read as empty; this tells that apart from a difference
  // in contents.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(sample_register_json(), file);
}

}  // namespace
}  // namespace veldar::outside
