/*
 * Checks how DOS names are split and normalised, using literal strings and no disk. A table drives
 * the whole parser; the other tests take single components and the last component of a path.
 * Refused names must raise a DosError, while dos_file_name answers "" for a text that names no
 * file.
 */
#include "common/platform/dos_path.h"

#include <gtest/gtest.h>

#include "common/platform/dos_error.h"

namespace veldar::platform {
namespace {

TEST(DosPathTest, DriveRootAndComponents) {
  struct Case {
    std::string text;
    std::optional<int> drive;
    bool from_root;
    std::vector<std::string> components;
  };
  // Strings holding a NUL are built with an explicit length, because a plain literal would end at
  // the NUL: "B:", 4 letters, 4 blanks and the NUL make 11.
  const Case cases[] = {
      {"B:COMPANY1.VLD", 1, false, {"COMPANY1.VLD"}},
      {"b:company1.vld", 1, false, {"COMPANY1.VLD"}},
      {"VLDEPREC.EXE", std::nullopt, false, {"VLDEPREC.EXE"}},
      {"A:\\ACME\\MASTER1.VLD", 0, true, {"ACME", "MASTER1.VLD"}},
      {"C:/x/y", 2, true, {"X", "Y"}},
      {"B:..", 1, false, {".."}},
      {"B:", 1, false, {}},
      {"\\", std::nullopt, true, {}},
      // The company directory as the programs build it: 8 characters with
      // their trailing blanks, then a NUL.
      {std::string("B:ACME    \0", 11), 1, false, {"ACME"}},
      {std::string("B:..\0junk", 9), 1, false, {".."}},
      {"B:DIR\\", 1, false, {"DIR"}},
  };
  for (const Case& c : cases) {
    const DosPath p = parse_dos_path(c.text);
    EXPECT_EQ(p.drive, c.drive) << c.text;
    EXPECT_EQ(p.from_root, c.from_root) << c.text;
    EXPECT_EQ(p.components, c.components) << c.text;
  }
}

TEST(DosPathTest, LongNamesAreCutToEightThree) {
  EXPECT_EQ(normalize_dos_name("verylongname.text"), "VERYLONG.TEX");
  EXPECT_EQ(normalize_dos_name("ACME    "), "ACME");
  EXPECT_EQ(normalize_dos_name("a_b-c$~1.x!"), "A_B-C$~1.X!");
}

TEST(DosPathTest, NamesDosRefusesAreBadFileNames) {
  for (const char* bad : {"A*B", "A?", "X.Y.Z", ".EXT", "A B", "A+B", "A;B", "A<B", "", "A\"B"}) {
    try {
      normalize_dos_name(bad);
      // Reached only when nothing was thrown; the loop then goes on to the next name.
      ADD_FAILURE() << "accepted \"" << bad << "\"";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), 64) << bad;
    }
  }
  EXPECT_THROW(parse_dos_path("B:A\\\\B"), DosError);  // empty component
  // Only a letter can stand before the colon as a drive.
  EXPECT_THROW(parse_dos_path("1:X"), DosError);
}

TEST(DosPathTest, FileNameOfAPath) {
  EXPECT_EQ(dos_file_name("B:\\X\\master1.vld"), "MASTER1.VLD");
  EXPECT_EQ(dos_file_name("b:company1.vld"), "COMPANY1.VLD");
  EXPECT_EQ(dos_file_name("LPT1"), "LPT1");
  EXPECT_EQ(dos_file_name("B:"), "");
}

}  // namespace
}  // namespace veldar::platform
