/*
 * Checks entering and leaving the company directory on a test machine whose drive B: is the folder
 * root/b. Some tests inject a fault on opening ZEROBYTE.VLD: one expects the error to come out,
 * while the others use it as a tripwire, since a touch of the scratch file would raise.
 */
#include "common/diskette/company_directory.h"

#include "common/diskette/diskette_test_support.h"
#include "common/platform/dos_error.h"

namespace veldar::diskette {
namespace {

using platform::Fault;
using platform::FileOperation;

TEST_F(DisketteTest, EnterAndLeaveTheCompanyDirectory) {
  std::filesystem::create_directories(root / "b" / "ACME");
  CompanyDirectory dir(m.files(), "B:", "ACME    ");
  ASSERT_TRUE(dir.used());
  dir.enter();
  EXPECT_TRUE(dir.inside());
  EXPECT_EQ(dir.path(), std::string("B:ACME    ") + '\0');
  // Index 1 is drive B:, and the blanks that path() keeps are gone from the directory reported
  // here.
  EXPECT_EQ(m.files().current_directory(1), "ACME");
  EXPECT_FALSE(std::filesystem::exists(root / "b" / "ZEROBYTE.VLD"));
  dir.leave();
  EXPECT_FALSE(dir.inside());
  EXPECT_EQ(m.files().current_directory(1), "");
  // A second leave does nothing: it would otherwise touch the scratch file again.
  m.fail(Fault{"ZEROBYTE.VLD", FileOperation::kOpen, 1, 71, true});
  dir.leave();
  EXPECT_EQ(m.files().current_directory(1), "");
}

TEST_F(DisketteTest, TheScratchFileIsWrittenOnTheDataDrive) {
  std::filesystem::create_directories(root / "b" / "ACME");
  CompanyDirectory dir(m.files(), "B:", "ACME    ");
  m.fail(Fault{"ZEROBYTE.VLD", FileOperation::kOpen, 1, 70});
  try {
    dir.enter();
    FAIL() << "the write-protected data diskette went unnoticed";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), 70);
  }
  // The error left enter() before path_ was set, so a later leave() has nothing to undo.
  EXPECT_FALSE(dir.inside());
}

TEST_F(DisketteTest, AFailedDirectoryChangeIsNotReported) {
  CompanyDirectory dir(m.files(), "B:", "NOSUCH  ");
  dir.enter();  // no folder NOSUCH: DOS's result is ignored
  // path_ is set whatever the change did, so inside() tells that enter() completed, not that the
  // directory exists.
  EXPECT_TRUE(dir.inside());
  EXPECT_EQ(m.files().current_directory(1), "");
}

TEST_F(DisketteTest, EightBlanksMeanNoDirectory) {
  m.fail(Fault{"ZEROBYTE.VLD", FileOperation::kOpen, 1, 71, true});
  CompanyDirectory dir(m.files(), "B:", "        ");
  EXPECT_FALSE(dir.used());
  dir.enter();
  dir.leave();
  EXPECT_FALSE(dir.inside());
  EXPECT_EQ(m.files().current_directory(1), "");
}

class Dos1Test : public DisketteTest {
 protected:
  Dos1Test() : DisketteTest(0) {}
};

TEST_F(Dos1Test, DosOneNeverUsesTheDirectory) {
  m.fail(Fault{"ZEROBYTE.VLD", FileOperation::kOpen, 1, 71, true});
  std::string block(200, ' ');
  block.replace(1, 2, "B:");
  // A real directory name is given, so only the DOS version can make used() false.
  block.replace(50, 8, "ACME    ");
  CompanyDirectory dir(m.files(), records::HandOffBlock(block));
  EXPECT_FALSE(dir.used());
  dir.enter();
  EXPECT_FALSE(dir.inside());
}

}  // namespace
}  // namespace veldar::diskette
