/*
 * Pins the SEQUENCE.VLD line in both directions, first on strings alone and then through a real
 * file. The string tests fix the exact bytes written and how loosely formed input is read. The
 * fixture maps drive A of a scripted machine to a scratch folder, so a file written through the
 * DOS layer can also be inspected with ordinary streams.
 */
#include "common/records/sequence_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/platform/dos_error.h"
#include "common/platform/scripted_machine.h"

namespace veldar::records {
namespace {

TEST(SequenceFileTest, WrittenAsWriteHashPutsIt) {
  EXPECT_EQ(sequence_line({1, 1, "", "D"}), "1,1,\"\",\"D\"\r\n");
  EXPECT_EQ(sequence_line({1, 3, "PLANT ", "P"}), "1,3,\"PLANT \",\"P\"\r\n");
  // The leading zeros of "00102" survive because item 3 is written as quoted text, not as a
  // number.
  EXPECT_EQ(sequence_line({1, 4, "00102", "B"}), "1,4,\"00102\",\"B\"\r\n");
}

TEST(SequenceFileTest, ReadAsInputHashReadsIt) {
  struct Case {
    std::string line;
    SequenceParameters read;
  };
  // In the last case "x" is no number, so the layout reads 0, and the comma in "A,B" does not
  // split the item because it stands between quotes.
  const Case cases[] = {
      {"1,3,\"PLANT \",\"P\"\r\n", {1, 3, "PLANT ", "P"}},
      // Blanks before an item are skipped; inside quotes they stay.
      {" 1 , 6 ,  \" ACME     \" , \"B\"", {1, 6, " ACME     ", "B"}},
      // An unquoted text ends at the comma and loses its trailing blanks.
      {"1,5,T   ,D", {1, 5, "T", "D"}},
      // Missing items read as 0 and "".
      {"2,4", {2, 4, "", ""}},
      {"", {0, 0, "", ""}},
      {"x,7,\"A,B\",P", {0, 7, "A,B", "P"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_sequence_line(c.line), c.read) << c.line;
  }
}

TEST(SequenceFileTest, SelectionWidthsAreTheAssetFields) {
  // Indexed by kind - 1: kind 3 compares 6 characters, which is why its value appears above as
  // "PLANT " with one blank.
  const int widths[] = {0, 10, 6, 5, 1, 10};
  for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(selection_width(kind), widths[kind - 1]);
}

class SequenceFileOnDiskTest : public testing::Test {
 protected:
  SequenceFileOnDiskTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("veldar-sequence-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run is removed before use.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    pc_.map_drive('A', folder_);
  }
  ~SequenceFileOnDiskTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  platform::ScriptedMachine pc_;
};

TEST_F(SequenceFileOnDiskTest, TheReportingMenusLineIsReadBackOnTheCurrentDrive) {
  write_sequence_file(pc_.files(), {1, 6, "SMITH     ", "B"});
  std::ifstream in(folder_ / "SEQUENCE.VLD", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,6,\"SMITH     \",\"B\"\r\n");
  EXPECT_EQ(read_sequence_file(pc_.files()), (SequenceParameters{1, 6, "SMITH     ", "B"}));
}

TEST_F(SequenceFileOnDiskTest, AMissingFileIsFileNotFound) {
  // The projection asks for program diskette 3 on exactly this error.
  try {
    read_sequence_file(pc_.files());
    // Reached only when the read returns normally; without it the test would pass with no error
    // raised.
    FAIL() << "read without a file";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), platform::dos_errors::kFileNotFound);
  }
}

TEST_F(SequenceFileOnDiskTest, AnEmptyFileReadsAsNoItems) {
  std::ofstream(folder_ / "SEQUENCE.VLD").close();
  // The struct's own defaults (1, 1, "D") must not show through here: items that are absent give 0
  // and "".
  EXPECT_EQ(read_sequence_file(pc_.files()), (SequenceParameters{0, 0, "", ""}));
}

}  // namespace
}  // namespace veldar::records
