/*
 * Plays scripted keys into the reporting menu and checks the hand-over it returns, the screen at
 * chosen moments and the exact text of SEQUENCE.VLD. The folders a and b under the root stand for
 * the current drive and the data diskette. Each script has to end in a choice that leaves the
 * menu, because run() loops until then. Checks given to then() run between the keys around them,
 * while the menu is still up.
 */
#include "outside/vlpr1.h"

#include <gtest/gtest.h>

#include "common/records/sequence_file.h"
#include "outside/menu_test_support.h"
#include "outside/vlpr1_texts.h"

namespace veldar::outside {
namespace {

using Vlpr1Test = MenuTest;

struct ProjectionCase {
  const char* name;
  std::string keys;  // after "1" (the projection)
  std::string line;  // SEQUENCE.VLD as written
};

// GoogleTest finds this by overload and shows the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class Vlpr1ProjectionTest : public MenuTest, public testing::WithParamInterface<ProjectionCase> {};

TEST_P(Vlpr1ProjectionTest, WritesSequenceVldAndStartsTheProjection) {
  write_file(root / "b" / "COMPANY1.VLD", company_bytes());
  pc.keys("1").keys(GetParam().keys);
  const platform::HandOver h = Vlpr1(pc, shared()).run();
  EXPECT_EQ(h.target, "VLLIFE");
  EXPECT_EQ(h.diskette, 2);
  ASSERT_EQ(h.shared_variables.size(), 3u);
  EXPECT_EQ(h.shared_variables[0], shared().get(1));
  EXPECT_EQ(read_file(root / "a" / "SEQUENCE.VLD"), GetParam().line);
  // Read back as the projection reads it.
  const records::SequenceParameters p = records::read_sequence_file(pc.files());
  // Writing the parsed parameters out again must give the same line, which ties the reader to the
  // writer.
  EXPECT_EQ(records::sequence_line(p), GetParam().line);
}

// The class code is one position wide, so "v" fills the field and D already answers the output
// question without Enter. UserField3 leaves by ESC twice, first at the value and then at the
// output question after a refused x, and starts again with 16 each time. Names become part of the
// test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Vlpr1ProjectionTest,
    testing::Values(ProjectionCase{"All", "1D", "1,1,\"\",\"D\"\r\n"},
                    // Caps Lock is on for the value: "plant" arrives in capitals.
                    ProjectionCase{"Location", "3plant{Enter}p", "1,3,\"PLANT \",\"P\"\r\n"},
                    ProjectionCase{"AssetNumber", "4102{Enter}B", "1,4,\"00102\",\"B\"\r\n"},
                    ProjectionCase{"Class",
                                   "5v"
                                   "D",
                                   "1,5,\"V\",\"D\"\r\n"},
                    ProjectionCase{"UserField1", "2shop{Enter}D", "1,2,\"SHOP      \",\"D\"\r\n"},
                    ProjectionCase{"UserField3", "6{Esc}16smith{Enter}x{Esc}16smith{Enter}P",
                                   "1,6,\"SMITH     \",\"P\"\r\n"}),
    [](const testing::TestParamInfo<ProjectionCase>& i) { return std::string(i.param.name); });

TEST_F(Vlpr1Test, UserFieldsGoByTheirCaptionsWhenTheDisketteIsThere) {
  write_file(root / "b" / "COMPANY1.VLD", company_bytes());
  pc.keys("1").then([this] {
    EXPECT_EQ(pc.text_at(8, 22, 18), "2 - One DEPARTMENT");
    EXPECT_EQ(pc.text_at(12, 22, 14), "6 - One VENDOR");
  });
  pc.keys("2").then([this] { EXPECT_EQ(pc.text_at(15, 14, 24), "Enter The DEPARTMENT :  "); });
  // ESC gives up the value and returns to the reporting menu, where 3 goes to the main menu.
  pc.keys("{Esc}3");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
}

TEST_F(Vlpr1Test, WithoutTheDisketteTheUserFieldsAreNamedPlainly) {
  pc.keys("1").then([this] { EXPECT_EQ(pc.text_at(8, 22, 23), "2 - One User Field (10)"); });
  // The first ESC leaves the kind page, the second the reporting menu itself.
  pc.keys("{Esc}{Esc}");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLMENU");
  // Looking for the company must not create its file.
  EXPECT_FALSE(std::filesystem::exists(root / "b" / "COMPANY1.VLD"));
}

TEST_F(Vlpr1Test, AQuotationMarkCannotGoIntoTheValue) {
  pc.keys("13").type("\"AB").keys("{Enter}").then([this] {
    EXPECT_EQ(pc.text_at(23, 10, 62),
              "* * *   A Selection Value Cannot Hold A Quotation Mark   * * *");
  });
  pc.type("AB").keys("{Enter}D");
  EXPECT_EQ(Vlpr1(pc, shared()).run().target, "VLLIFE");
  // Caps Lock is on during the input and reverses the shifted letters, so AB arrives as ab; the
  // refused text has left nothing behind in the field.
  EXPECT_EQ(read_file(root / "a" / "SEQUENCE.VLD"), "1,3,\"ab    \",\"D\"\r\n");
}

TEST_F(Vlpr1Test, QuarterlyReportAndBack) {
  struct Case {
    std::string keys;
    std::string target;
    int diskette;
  };
  const Case cases[] = {{"2", "VLPRQTR", 3}, {"3", "VLMENU", 1}, {"x{Esc}", "VLMENU", 1}};
  for (const Case& c : cases) {
    // A fresh machine for each case keeps keys and screen of one from reaching the next.
    platform::ScriptedMachine m;
    m.map_drive('A', root / "a");
    m.map_drive('B', root / "b");
    m.keys(c.keys);
    const platform::HandOver h = Vlpr1(m, shared()).run();
    EXPECT_EQ(h.target, c.target) << c.keys;
    EXPECT_EQ(h.diskette, c.diskette) << c.keys;
    EXPECT_EQ(h.shared_variables, shared().values()) << c.keys;
  }
}

}  // namespace
}  // namespace veldar::outside
