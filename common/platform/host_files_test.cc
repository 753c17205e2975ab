/*
 * Tests the DOS file layer against real folders under the host's temporary directory. Each test
 * starts with A and B mapped to empty folders, acts through DOS names, and then checks both the
 * returned values or error numbers and what is left on the host. Files are put in place or read
 * back directly on the host where the layer's own reading or writing is not to be relied on.
 */
#include "common/platform/host_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>

#include "common/platform/dos_error.h"
#include "common/platform/permission_test_support.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;

// Gives the number of the DosError raised, or 0 if the call returned. Other exceptions pass
// through and fail the test.
int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const DosError& e) {
    return e.number();
  }
  return 0;
}

class HostDosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so differently named tests do not share one. Anything
    // left by a run that broke off is removed before use.
    dir_ = fs::temp_directory_path() /
           ("hostfiles_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
    files_.map_drive(0, dir_ / "a");
    files_.map_drive(1, dir_ / "b");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void put(const fs::path& p, const std::string& text) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the test goes on. Binary mode keeps CR LF as given.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
  HostDosFiles files_;
};

TEST_F(HostDosFilesTest, OpeningAMissingRecordFileCreatesItEmptyInCapitals) {
  auto f = files_.open_records("B:company1.vld", 256);
  EXPECT_EQ(f->record_count(), 0u);
  EXPECT_TRUE(fs::exists(dir_ / "b" / "COMPANY1.VLD"));
  EXPECT_EQ(fs::file_size(dir_ / "b" / "COMPANY1.VLD"), 0u);
}

TEST_F(HostDosFilesTest, NamesAreFoundInAnyLetterCase) {
  // One record of 320 bytes under a mixed-case name: a count of 1 shows that the existing file was
  // opened, as a new one would have none.
  put(dir_ / "b" / "Master1.Vld", std::string(320, 'x'));
  auto f = files_.open_records("B:MASTER1.VLD", 320);
  EXPECT_EQ(f->record_count(), 1u);
  EXPECT_TRUE(files_.exists("b:master1.VLD"));
  EXPECT_FALSE(fs::exists(dir_ / "b" / "MASTER1.VLD"));  // no second file was made
}

// Changes directory on B while A stays current. The explicit length 11 keeps the closing NUL in
// the string, which a plain literal would lose.
TEST_F(HostDosFilesTest, CurrentDriveAndPerDriveDirectories) {
  EXPECT_EQ(files_.current_drive(), 0);
  EXPECT_EQ(files_.make_directory("B:ACME"), dos_results::kDone);
  EXPECT_TRUE(fs::is_directory(dir_ / "b" / "ACME"));
  // The company directory as it is entered: drive, 8 characters, NUL.
  EXPECT_EQ(files_.change_directory(std::string("B:acme    \0", 11)), dos_results::kDone);
  EXPECT_EQ(files_.current_directory(1), "ACME");
  EXPECT_EQ(files_.current_directory(0), "");  // drive A keeps its own
  EXPECT_EQ(files_.current_drive(), 0);        // changing B's directory leaves A current
  files_.open_records("B:COMPANY1.VLD", 256);
  EXPECT_TRUE(fs::exists(dir_ / "b" / "ACME" / "COMPANY1.VLD"));
  EXPECT_EQ(files_.change_directory("B:.."), dos_results::kDone);
  EXPECT_EQ(files_.current_directory(1), "");
  // B is at its root by now, so ".." has no component left to take off.
  EXPECT_EQ(files_.change_directory("B:.."), dos_results::kPathNotFound);
}

TEST_F(HostDosFilesTest, DirectoryFunctionResults) {
  struct Case {
    const char* what;
    std::function<int()> call;
    int want;
  };
  // FULL holds a file so that its removal is refused, and PLAIN.DAT is a name that exists but is
  // no directory.
  files_.make_directory("B:FULL");
  put(dir_ / "b" / "FULL" / "X.DAT", "x");
  put(dir_ / "b" / "PLAIN.DAT", "x");
  const Case cases[] = {
      {"make existing", [&] { return files_.make_directory("B:FULL"); }, 5},
      {"make under missing", [&] { return files_.make_directory("B:NONE\\SUB"); }, 3},
      {"change to missing", [&] { return files_.change_directory("B:NONE"); }, 3},
      {"change to a file", [&] { return files_.change_directory("B:PLAIN.DAT"); }, 3},
      {"remove non-empty", [&] { return files_.remove_directory("B:FULL"); }, 5},
      {"remove missing", [&] { return files_.remove_directory("B:NONE"); }, 3},
      {"unmapped drive", [&] { return files_.change_directory("Q:X"); }, 15},
      {"bad name", [&] { return files_.make_directory("B:A*B"); }, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.want) << c.what;
  files_.make_directory("B:EMPTY");
  files_.change_directory("B:EMPTY");
  // The backslash matters: with EMPTY current, "B:EMPTY" would mean EMPTY\EMPTY and give path not
  // found instead.
  EXPECT_EQ(files_.remove_directory("B:\\EMPTY"), dos_results::kCurrentDirectory);
  // Back at the root the directory is no longer current, and the same removal succeeds.
  files_.change_directory("B:\\");
  EXPECT_EQ(files_.remove_directory("B:EMPTY"), dos_results::kDone);
  EXPECT_FALSE(fs::exists(dir_ / "b" / "EMPTY"));
}

TEST_F(HostDosFilesTest, MissingMappedFolderIsADriveWithoutDiskette) {
  // Mapping accepts a folder that does not exist; its absence is noticed each time a name is
  // resolved.
  files_.map_drive(2, dir_ / "not-there");
  EXPECT_EQ(error_of([&] { files_.open_records("C:COMPANY1.VLD", 256); }), 71);
  EXPECT_EQ(error_of([&] { files_.open_sequential("C:X.TXT", OpenMode::kOutput); }), 71);
  EXPECT_EQ(error_of([&] { files_.remove("C:X.TXT"); }), 71);
  EXPECT_EQ(error_of([&] { files_.exists("C:X.TXT"); }), 71);
  EXPECT_EQ(error_of([&] { files_.change_directory("C:ACME"); }), 71);
  EXPECT_EQ(error_of([&] { files_.make_directory("C:ACME"); }), 71);
  EXPECT_FALSE(fs::exists(dir_ / "not-there"));  // nothing was created on the host
}

TEST_F(HostDosFilesTest, FileErrors) {
  EXPECT_EQ(error_of([&] { files_.open_records("Q:X.VLD", 10); }), 68);
  EXPECT_EQ(error_of([&] { files_.open_records("B:NODIR\\X.VLD", 10); }), 76);
  EXPECT_EQ(error_of([&] { files_.open_records("B:X?.VLD", 10); }), 64);
  EXPECT_EQ(error_of([&] { files_.open_sequential("B:NONE.TXT", OpenMode::kInput); }), 53);
  EXPECT_EQ(error_of([&] { files_.remove("B:NONE.TXT"); }), 53);
  // SUB resolves as an existing entry, so the 75 comes from opening a directory as a record file,
  // not from the name.
  files_.make_directory("B:SUB");
  EXPECT_EQ(error_of([&] { files_.open_records("B:SUB", 10); }), 75);
}

// Adds nothing to the fixture but gives the permission test a suite name of its own.
class HostDosFilesPermissionTest : public HostDosFilesTest {};

TEST_F(HostDosFilesPermissionTest, WriteProtectedDisketteReadsButRefusesWrites) {
  VELDAR_SKIP_WHERE_PERMISSIONS_DO_NOT_HOLD();
  put(dir_ / "b" / "MASTER1.VLD", std::string(8, 'm'));
  fs::permissions(dir_ / "b" / "MASTER1.VLD", fs::perms::owner_read);
  auto f = files_.open_records("B:MASTER1.VLD", 4);
  std::array<std::uint8_t, 4> rec{};
  // Records count from 1: eight bytes of length 4 make two, and number 2 is bytes 4 to 7. The open
  // and this read work on a read-only file, and the refusal comes with the write.
  f->read(2, rec);
  EXPECT_EQ(rec[0], 'm');
  EXPECT_EQ(error_of([&] { f->write(1, rec); }), 70);
}

TEST_F(HostDosFilesTest, SequentialFilesReadWriteAppend) {
  {
    // The inner block destroys the file, and so closes it, before the next open.
    auto out = files_.open_sequential("B:SEQ.TXT", OpenMode::kOutput);
    out->write("FIRST\r\n");
    out->write("SECOND\r\n");
  }
  {
    // The lower-case name must find SEQ.TXT, or the text would land in a second file.
    auto more = files_.open_sequential("B:seq.txt", OpenMode::kAppend);
    more->write("THIRD\n");
  }
  EXPECT_EQ(get(dir_ / "b" / "SEQ.TXT"), "FIRST\r\nSECOND\r\nTHIRD\n");
  auto in = files_.open_sequential("B:SEQ.TXT", OpenMode::kInput);
  EXPECT_EQ(in->read_line(), "FIRST");
  EXPECT_EQ(in->read_line(), "SECOND");
  // THIRD is still unread here. Its LF is taken along with it, so the end follows at once, with no
  // empty last line.
  EXPECT_FALSE(in->at_end());
  EXPECT_EQ(in->read_line(), "THIRD");
  EXPECT_TRUE(in->at_end());
  EXPECT_EQ(error_of([&] { in->read_line(); }), 62);
  // Output starts the file afresh.
  files_.open_sequential("B:SEQ.TXT", OpenMode::kOutput)->write("NEW\r\n");
  EXPECT_EQ(get(dir_ / "b" / "SEQ.TXT"), "NEW\r\n");
}

TEST_F(HostDosFilesTest, CtrlZEndsATextFile) {
  put(dir_ / "b" / "OLD.TXT", "ONE\r\n\x1a garbage");
  auto in = files_.open_sequential("B:OLD.TXT", OpenMode::kInput);
  // The text is cut at the Ctrl-Z, just after the CR LF of ONE, so what follows it is not returned
  // as a line.
  EXPECT_EQ(in->read_line(), "ONE");
  EXPECT_TRUE(in->at_end());
}

TEST_F(HostDosFilesTest, ZeroByteFileCreatedAndDeleted) {
  // Opening for output creates the file, even though nothing is written.
  files_.open_sequential("B:ZEROBYTE.VLD", OpenMode::kOutput)->close();
  EXPECT_TRUE(files_.exists("B:ZEROBYTE.VLD"));
  files_.remove("B:zerobyte.vld");
  EXPECT_FALSE(files_.exists("B:ZEROBYTE.VLD"));
  EXPECT_TRUE(fs::is_empty(dir_ / "b"));
}

TEST_F(HostDosFilesTest, InjectedFaultsOnOpenAndDelete) {
  // Declared before the files object that points to it, so it is destroyed after it.
  FileFaults faults;
  HostDosFiles files(3, &faults);
  files.map_drive(1, dir_ / "b");
  // Strikes the second open of this name with 72. It is not lasting, so the first and the third go
  // through.
  faults.add(Fault{"COMPANY1.VLD", FileOperation::kOpen, 2, 72});
  // The empty name matches whichever file is deleted first.
  faults.add(Fault{"", FileOperation::kDelete, 1, 70});
  files.open_records("B:COMPANY1.VLD", 256);
  EXPECT_EQ(error_of([&] { files.open_records("B:COMPANY1.VLD", 256); }), 72);
  files.open_records("B:COMPANY1.VLD", 256);
  EXPECT_EQ(error_of([&] { files.remove("B:COMPANY1.VLD"); }), 70);
  // The fault is asked before the host deletion, so the refused file is still there.
  EXPECT_TRUE(fs::exists(dir_ / "b" / "COMPANY1.VLD"));
}

}  // namespace
}  // namespace veldar::platform
