// Print Blank Input Form (F4): the dialogue, the printed forms compared
// with forms laid out by hand, the book headings, F1 and F10, and the
// recovery from a printer out of paper.
#include "utilities/blank_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/platform/file_faults.h"
#include "common/platform/forwarding_machine.h"
#include "utilities/blank_form_layout.h"
#include "utilities/vlutily_test_support.h"

namespace veldar::utilities {
namespace {

using testing::expect_texts;
using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::UtilityRig;
namespace cf = testing::company_fields;

// The cast is needed for the string constructor; n must not be negative, or it would become a huge
// length.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// Counts lines that contain the text, not its occurrences: a line holding it twice adds one.
std::size_t count_of(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
    return l.find(text) != std::string::npos;
  }));
}

// The optional fields in use, with their captions.
void use_optional_fields(records::CompanyRecord& c) {
  // The last four of the eleven characters are "0", which turns all four optional fields on. The
  // captions differ in length, but each prints at its own stored width, so the expected line has
  // uneven gaps before the colons.
  c.set_text(cf::field_switches, "11111110000");
  c.set_text(cf::caption_optional_field_1, "BLDG");
  c.set_text(cf::caption_optional_field_2, "FLOOR");
  c.set_text(cf::caption_optional_field_3, "COST CTR");
  c.set_text(cf::caption_optional_field_4, "GL NO");
}

// The lines of one book on the owned form, under its heading.
void add_book(std::vector<std::string>& form, const std::string& heading) {
  // Nineteen blanks put the text in print column 20, the left edge of the form. Each call adds
  // eight lines, four with text and a blank one after each, so the five books take 40.
  const std::string lead = sp(19);
  form.push_back(heading);
  form.push_back("");
  form.push_back(lead +
                 "Acquired Value:__________   Depreciation Method:__   % Dep:___     "
                 "Adjustment Date:________");
  form.push_back("");
  form.push_back(lead +
                 "Estimated Life:___Yrs and ___Mths    Bonus/Listed:__    Salv Val/Sec 179:"
                 "__________");
  form.push_back("");
  form.push_back(lead +
                 "Year-To-Date Depreciation:__________       Total Depreciation ___________");
  form.push_back("");
}

// The owned-asset form of the test company laid out by hand: TAB(n) starts
// a text in print column n (n - 1 blanks before it on an empty line).
std::vector<std::string> owned_form_by_hand(bool short_years, bool optional_line,
                                            const std::string& book_5_heading) {
  const std::string lead = sp(19);
  std::vector<std::string> f;
  // Called after each identification line that loses its blank line on the short-year form.
  const auto spacing = [&] {
    if (!short_years) f.push_back("");
  };
  // The name has 17 characters and 13 blanks follow: it is printed at its stored width of 30, so
  // the blanks at the end are part of the comparison.
  f.push_back(sp(49) + "ACME TOOL COMPANY" + sp(13));
  f.push_back("");
  f.push_back(sp(47) + "VELDAR Input Form for Owned Assets");
  f.push_back("");
  f.push_back(lead + "VELDAR No. : _____" + sp(10) + "Class :  _" + sp(10) +
              "Description  __________________________");
  spacing();
  f.push_back(lead + "Location :  ______" + sp(7) + "DEPARTMENT : __________" + sp(7) +
              "SERIAL NO :  ____________________");
  spacing();
  // The first field has 10 characters, so the second starts at 20 + 10 + 5 = 35. Fields of 18 and
  // 15 characters then lead to 58 and 78.
  if (optional_line) {
    // Fields at columns 20, 35, 58 and 78, each caption at its full width.
    f.push_back(lead + "BLDG  : __" + sp(5) + "FLOOR   : ________" + sp(5) + "COST CTR  : ___" +
                sp(5) + "GL NO : __________");
    spacing();
  }
  f.push_back(lead + "Acquisition Date :  ______" + sp(10) + "Property :  _");
  f.push_back("");
  add_book(f, lead +
                  "---------------------------------  I R S   B O O K S  "
                  "------------------------------------");
  add_book(f, lead +
                  "----------------------------  I N T E R N A L   B O O K S  "
                  "-------------------------------");
  add_book(f, lead +
                  "-------------------------------  S T A T E   B O O K S "
                  "-----------------------------------");
  add_book(f, lead +
                  "------------------------------  F O U R T H   B O O K S  "
                  "---------------------------------");
  add_book(f, book_5_heading);
  f.push_back(lead + dashes(89));
  f.push_back("");
  f.push_back(lead + "ITC Option :  _" + sp(10) + "ITC Amount :  __________" + sp(10) +
              "PO NUMBER  :  ____________");
  f.push_back("");
  f.push_back(lead + "INSURED BY :  _________________________" + sp(10) +
              "TAG NUMBER   :  ____________________");
  f.push_back("");
  f.push_back(lead + "VENDOR     : __________" + sp(8) + "WARRANTY Date : ______" + sp(8) +
              "Disposal Date :  _______");
  // Four lines are added here, while spacing() has left out three blank lines with the optional
  // fields in use and two without them.
  if (short_years) {
    f.push_back(lead +
                "--------------------------------- S H O R T  Y E A R S "
                "----------------------------------");
    f.push_back("");
    f.push_back(lead + "NO. OF FULL & SHORT YEARS BEFORE CONTRIBUTION: __" + sp(15) +
                "CONTRIBUTION DATE: ______");
    f.push_back(lead + "TRANSFEROR'S LAST MONTH OF FYE: __" + sp(8) +
                "LAST PURCHASER'S LAST MONTH OF FYE: __");
  }
  f.push_back("\f  ");  // the page eject of the hand-off block
  return f;
}

// Book 5 named "ABC": k = 4, (109 - 4) / 2 = 52.5, printed from column 53.
const std::string kAbcHeading =
    sp(19) + dashes(30) + sp(3) + " A B C  " + "   B O O K S" + sp(7) + dashes(30);

// One page is 52 lines: 6 of heading, 22 for each asset, the row of asterisks between them and the
// page eject. Later tests use the size of this page to work out totals and the place of a failure.
std::vector<std::string> leased_page_by_hand() {
  const std::string lead = sp(19);
  const std::vector<std::string> block = {
      lead + "VELDAR No. : " + sp(15) + "Class :  _" + sp(10) +
          "Description _________________________",
      lead + "Location :  ______" + sp(7) + "DEPARTMENT : __________" + sp(7) +
          "SERIAL NO :  ____________________",
      lead + "Acquisition Date :  ______" + sp(10) + "Property :  _" + sp(8) +
          "Monthly Lease Fee :  __________",
      lead + dashes(89),
      sp(45) + "A S S E T   I S   L E A S E D",
      lead + "Open or Close Ended Lease :  _" + sp(12) + "Lease End Purchase Price :  __________",
      lead + "Date Lease Expires :  ______" + sp(14) + "Lease Term in Months :  ___",
      lead + dashes(89),
      lead + "ITC Option :  _" + sp(10) + "ITC Amount :  __________" + sp(10) +
          "PO NUMBER  :  ____________",
      lead + "INSURED BY :  _________________________" + sp(10) +
          "TAG NUMBER   :  ____________________",
      lead + "VENDOR     : __________" + sp(8) + "WARRANTY Date : ______" + sp(8) +
          "Disposal Date :  _______",
  };
  std::vector<std::string> f = {"", sp(49) + "ACME TOOL COMPANY" + sp(13),
                                "", sp(47) + "VELDAR Input Form for Leased Assets",
                                "", ""};
  // Each of the 11 lines in the block is followed by a blank one. The asterisks come after the
  // first asset only, with no blank line after them.
  for (int asset = 0; asset < 2; ++asset) {
    for (const std::string& line : block) {
      f.push_back(line);
      f.push_back("");
    }
    if (asset == 0) f.push_back(lead + std::string(89, '*'));
  }
  f.push_back("\f  ");
  return f;
}

// The sizes are asserted first, since the loop indexes both lists and would read past the end of a
// shorter one. Line numbers in a failure message count from 1.
void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

// Keys and checks are queued in turn, so each check sees the screen as it stands after the keys
// before it. A single "3" typed over the default count must come back as "0003".
TEST(BlankForms, TheDialogue) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F4}");
  pc.then([&] {
    expect_texts(pc, {{2, 24, "ACME TOOL COMPANY", kNormal},
                      {3, 31, "U T I L I T I E S", kHighlight},
                      {5, 29, "PRINT BLANK INPUT FORM", kHighlight},
                      {8, 17, "Enter the Number of Blank Input Forms to Print", kNormal},
                      {12, 38, "0001", kReverse},
                      {24, 24, "Press ", kNormal},
                      {24, 30, "ESC", kHighlight},
                      {24, 33, " to Return to Utilities Menu", kNormal}});
  });
  pc.keys("3{Enter}");
  pc.then([&] {
    expect_texts(pc,
                 {{12, 38, "0003", kHighlight},
                  {15, 10, "Enter  L  for Lease Asset Form  or  O  for Owned Asset Form", kNormal},
                  {17, 40, "O", kReverse}});
  });
  // A kind other than O or L is asked again; ESC leaves without printing.
  pc.keys("x");
  // This tone is the refusal in ask(); the next key shows that the dialogue is still waiting for a
  // kind.
  pc.then([&] { EXPECT_TRUE(rig.sounded(600, 5)); });
  pc.keys("{Esc}");
  pc.then([&] { EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U"); });
  rig.run_out("");
  // ESC leaves run() ahead of print(), so the printer must not have been opened at all.
  EXPECT_TRUE(pc.printer_opens().empty());
}

TEST(BlankForms, TheOwnedFormAsLaidOut) {
  UtilityRig rig;
  use_optional_fields(rig.company);
  rig.company.set_text(cf::book_5_name, "ABC");
  rig.write_files();
  auto& pc = rig.pc();
  // ENTER alone accepts the count on offer, which stays "0001".
  pc.keys("{F4}{Enter}");
  pc.then([&] { EXPECT_EQ(pc.text_at(12, 38, 4), "0001"); });
  // ask() accepts only the capital letters, so the small letter typed here must reach it as "O"
  // for the form to be printed.
  pc.keys("o");
  pc.then([&] {
    expect_texts(pc, {{5, 21, "PRINTING 0001 BLANK VELDAR INPUT FORMS", kHighlight},
                      {10, 24, "F1", kHighlight},
                      {10, 29, "To Temporarily Halt Printing", kNormal},
                      {13, 24, "F10", kHighlight},
                      {13, 29, "To Suspend Printing", kNormal}});
  });
  rig.run_out("");
  // Condensed print is off in this set-up, so the first line sent is the form's own and no set-up
  // line comes before it.
  expect_lines(pc.printer_lines(), owned_form_by_hand(false, true, kAbcHeading));
  EXPECT_EQ(pc.printer_opens(), std::vector<std::string>{"LPT1"});
  EXPECT_FALSE(pc.printer().is_open());
  EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
}

TEST(BlankForms, ShortYearsSingleSpaceTheIdentificationAndAddTheirSection) {
  // With and without the optional-field line: it is printed once either way.
  for (const bool optional_line : {false, true}) {
    SCOPED_TRACE(optional_line);
    UtilityRig rig(testing::BlockOptions{.short_years = true});
    if (optional_line) use_optional_fields(rig.company);
    rig.company.set_text(cf::book_5_name, "ABC");
    rig.write_files();
    // Two ENTERs accept both defaults, one form of kind "O".
    rig.run_out("{F4}{Enter}{Enter}");
    expect_lines(rig.pc().printer_lines(), owned_form_by_hand(true, optional_line, kAbcHeading));
  }
}

// The page size comes from the hand-made page, so three forms must give exactly 3 * 52 = 156
// lines. Each page is then compared alone, which names the page and line that differ.
TEST(BlankForms, ThreeLeasedFormsPrintThreePagesOfTwoAssets) {
  UtilityRig rig;
  rig.write_files();
  rig.run_out("{F4}3{Enter}L");
  const std::vector<std::string> lines = rig.pc().printer_lines();
  const std::vector<std::string> page = leased_page_by_hand();
  ASSERT_EQ(lines.size(), 3 * page.size());
  for (std::size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    expect_lines(std::vector<std::string>(lines.begin() + static_cast<long>(p * page.size()),
                                          lines.begin() + static_cast<long>((p + 1) * page.size())),
                 page);
  }
  // Two assets on each of three pages give six number lines.
  EXPECT_EQ(count_of(lines, "VELDAR No. : "), 6U);
}

// With a count of zero the loop over the forms never runs, but opening, finishing and closing the
// printer still take place, and so does the reopening of the data files.
TEST(BlankForms, ACountOfNoneOpensThePrinterSendsTheSetUpAndReopensTheFiles) {
  struct Case {
    std::string printer_kind;
    std::string set_up;
  };
  // Printer kind "12" takes the long set-up sequence; a blank kind takes the ordinary one.
  for (const Case& c : {Case{"  ", "\x0f  "}, Case{"12", "\x1b\x0f        "}}) {
    UtilityRig rig(testing::BlockOptions{.condensed = true, .printer_kind = c.printer_kind});
    rig.write_files();
    auto& pc = rig.pc();
    // Four digits fill the field, which is four wide, so no ENTER is needed before the kind is
    // typed.
    pc.keys("{F4}0000");
    // The company record is read again after printing: a new name shows.
    pc.then([&] {
      rig.company.set_text(cf::company_name, "ACME TOOL COMPANY WEST");
      rig.write_company(rig.company);
    });
    rig.run_out("O");
    // The whole output is compared, so a stray page eject or form line would fail here as well.
    EXPECT_EQ(pc.printer_output(), c.set_up + "\r\n");
    EXPECT_EQ(pc.printer_opens(), std::vector<std::string>{"LPT1"});
    EXPECT_EQ(pc.text_at(2, 24, 22), "ACME TOOL COMPANY WEST");
    EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
  }
}

TEST(BlankForms, TheSetUpLineGoesOutOnceBeforeTheFirstForm) {
  UtilityRig rig(testing::BlockOptions{.condensed = true});
  rig.write_files();
  rig.run_out("{F4}2{Enter}L");
  const std::vector<std::string> lines = rig.pc().printer_lines();
  // Stops the test before front() is called on an empty list.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "\x0f  ");
  EXPECT_EQ(count_of(lines, "\x0f"), 1U);
  // One set-up line and two pages of 52 lines make 105.
  EXPECT_EQ(lines.size(), 1 + 2 * leased_page_by_hand().size());
}

// A spaced heading keeps its right-hand dashes in print column 80 whatever the name. For "ABC" the
// parts before them are 19 + 30 + 3 + 8 + 12 + 7 = 79 characters, and for "LEASING" 19 + 30 + 1 +
// 14 + 12 + 3 = 79. The unnamed books get a fixed heading instead.
TEST(BlankForms, ExtraBookHeadings) {
  struct Case {
    int book;
    const char* name;
    std::string heading;
  };
  const Case cases[] = {
      {4, "BOOK 4 ",
       sp(19) + "------------------------------  F O U R T H   B O O K S  "
                "---------------------------------"},
      {4, "       ",
       sp(19) + "------------------------------  F O U R T H   B O O K S  "
                "---------------------------------"},
      {5, "BOOK 5 ",
       sp(19) + "-------------------------------  F I F T H   B O O K S  "
                "----------------------------------"},
      // "BOOK 5 " is book 5's unnamed form only: as book 4's name it is spread.
      {4, "BOOK 5 ",
       sp(19) + dashes(30) + sp(1) + " B O O K   5  " + "   B O O K S" + sp(3) + dashes(30)},
      // Seven letters: k = 7, (109 - 7) / 2 = 51.
      {4, "LEASING",
       sp(19) + dashes(30) + sp(1) + " L E A S I N G" + "   B O O K S" + sp(3) + dashes(30)},
      {5, "ABC    ", kAbcHeading},
      // The same three letters as book 4's name: the same spaced heading.
      {4, "ABC    ", kAbcHeading},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(extra_book_heading(c.book, c.name), c.heading) << c.name;
  }
  // The first pair of blanks starts at position 4, so one blank is spread along with the three
  // letters. "LEASING" has no such pair and gives 7.
  EXPECT_EQ(spaced_name_length("ABC    "), 4);
  EXPECT_EQ(spaced_name_length("LEASING"), 7);
  // (109 - 4) / 2 is 52.5 and goes up to 53; the next case divides evenly, so the two cover both
  // ways.
  EXPECT_EQ(spaced_heading_column(4), 53);
  EXPECT_EQ(spaced_heading_column(7), 51);
}

TEST(BlankForms, F1HaltsPrintingUntilAKey) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  // F1 is already waiting when printing starts, so it is taken at one of the checks made before
  // each line.
  pc.keys("{F4}{Enter}L{F1}");
  pc.then([&] {
    expect_texts(pc, {{19, 26, "PRINTING TEMPORARILY HALTED", kHighlight},
                      {21, 27, "Press Any Key To Continue", kNormal}});
  });
  pc.keys("x");
  // The blanking must cover columns 2 to 78 of the row, more than the message itself took.
  pc.then([&] { EXPECT_EQ(pc.text_at(19, 2, 77), sp(77)); });
  rig.run_out("");
  // The page is complete and has no line twice: after the halt, the line that was about to go out
  // is sent next.
  expect_lines(pc.printer_lines(), leased_page_by_hand());
}

// The PC of a person who presses `keys` while the printer takes the last
// lines: they arrive as the printer's finish() waits.
class KeysWhileThePrinterFinishes : public platform::ForwardingMachine {
 public:
  KeysWhileThePrinterFinishes(platform::ScriptedMachine& pc, std::string keys)
      : ForwardingMachine(pc), printer_(pc, std::move(keys)) {}
  // The one replaced part of the machine; whatever asks it for the printer gets the wrapper below.
  platform::Printer& printer() override { return printer_; }

 private:
  class Finishing : public platform::ForwardingPrinter {
   public:
    Finishing(platform::ScriptedMachine& pc, std::string keys)
        : ForwardingPrinter(pc.printer()), pc_(pc), keys_(std::move(keys)) {}
    // The real finish() runs first, so the keys arrive after the last line has been sent but
    // before BlankForms makes its final check for trapped keys.
    void finish() override {
      ForwardingPrinter::finish();
      pc_.type_ahead(keys_);
      // Emptied so that another finish() types nothing more.
      keys_.clear();
    }

   private:
    platform::ScriptedMachine& pc_;
    std::string keys_;
  };
  Finishing printer_;
};

// F1 pressed after the last line was sent, while the printer still takes
// it, halts the forms as F1 during the printing does; the utilities menu that
// follows never sees it (as a key of its own it would open the asset inquiry).
TEST(BlankForms, F1WhileThePrinterTakesTheLastLinesIsTheFormsOwn) {
  // The program runs on the wrapping machine here and not through run_out(), so the test builds it
  // itself and expects the exception that ends a script with no keys left.
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  KeysWhileThePrinterFinishes machine(pc, "{F1}");
  pc.record_snapshots(true);  // the halt is the only wait for a key
  // The "x" is queued in advance. Printing takes only trapped keys, so it stays there until the
  // halt waits for a key.
  pc.keys("{F4}{Enter}Lx");
  Vlutily program(machine, rig.menu_shared());
  EXPECT_THROW(program.run(), platform::ScriptExhausted);
  // Exactly one wait was recorded: the halt took place, and once only.
  ASSERT_EQ(pc.snapshots().size(), 1U);
  const std::string& halted = pc.snapshots().front();
  // A snapshot holds 81 characters a row, 80 columns and a line end. Offset 18 * 81 + 25 is
  // therefore row 19, column 26, and the next one is row 21, column 27.
  EXPECT_EQ(halted.substr(18 * 81 + 25, 27), "PRINTING TEMPORARILY HALTED");
  EXPECT_EQ(halted.substr(20 * 81 + 26, 25), "Press Any Key To Continue");
  EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
  // The final suspend_requested() must have taken the F1, leaving nothing for the menu.
  EXPECT_EQ(pc.keyboard().take_trap(), std::nullopt);
  EXPECT_FALSE(rig.sounded(400, 5));  // the menu's answer to a key it does not offer
  expect_lines(pc.printer_lines(), leased_page_by_hand());
}

TEST(BlankForms, F10SuspendsPrintingAtOnce) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  pc.keys("{F4}2{Enter}L");
  // The pause lets some lines go out before F10 arrives. The two size checks below confirm that
  // the key fell inside the first form.
  pc.idle(0.0105);
  rig.run_out("{F10}");
  const std::vector<std::string> lines = pc.printer_lines();
  EXPECT_GT(lines.size(), 0U);
  EXPECT_LT(lines.size(), leased_page_by_hand().size());
  // A suspended form gets no page eject, because print() returns before sending it.
  EXPECT_EQ(count_of(lines, "\f"), 0U);
  EXPECT_FALSE(pc.printer().is_open());
  // Suspending ends on the menu as a full run does, with the company name back on the screen after
  // the files are reopened.
  EXPECT_EQ(pc.text_at(4, 26, 27), "U T I L I T I E S   M E N U");
  EXPECT_EQ(pc.text_at(2, 24, 17), "ACME TOOL COMPANY");
}

TEST(BlankForms, AFailedOpeningOfThePrinterIsMadeAgainAfterTheKey) {
  UtilityRig rig(testing::BlockOptions{.condensed = true});
  rig.write_files();
  auto& pc = rig.pc();
  // Only the first opening fails. It fails before the set-up line is sent, so repeating the whole
  // step still sends that line once.
  pc.fail(platform::Fault{"LPT1", platform::FileOperation::kOpen, 1, 27, false});
  pc.keys("{F4}{Enter}L");
  pc.then([&] {
    expect_texts(pc, {{9, 22, "903 - C H E C K   P R I N T E R", testing::kWarning},
                      {20, 22, "PRESS ANY KEY WHEN READY", kNormal}});
  });
  rig.run_out("x");
  // Opened once, after the key; the set-up line once, then the one form.
  EXPECT_EQ(pc.printer_opens(), std::vector<std::string>{"LPT1"});
  // The set-up line is the only difference from a plain page; a second copy of it would change the
  // number of lines.
  std::vector<std::string> want = leased_page_by_hand();
  want.insert(want.begin(), "\x0f  ");
  expect_lines(pc.printer_lines(), want);
}

// The failing line is number 52 + 10 = 62 of the output. Of the second form nine lines are
// printed, then its page eject, and the third form follows complete.
TEST(BlankForms, AfterPaperRunsOutTheInterruptedFormIsEjectedAndTheNextOnePrinted) {
  UtilityRig rig;
  rig.write_files();
  auto& pc = rig.pc();
  const std::vector<std::string> page = leased_page_by_hand();
  // The tenth line of the second form does not print.
  pc.fail(platform::Fault{"LPT1", platform::FileOperation::kPrintLine,
                          static_cast<int>(page.size()) + 10, 27, false});
  pc.record_snapshots(true);  // the error display is the only wait for a key
  // The "x" answers the error display, the one place where the program waits for a key after the
  // kind is given.
  pc.keys("{F4}3{Enter}Lx");
  pc.then([&] {
    // Printing goes on under its own screen.
    EXPECT_EQ(pc.text_at(5, 21, 38), "PRINTING 0003 BLANK VELDAR INPUT FORMS");
  });
  rig.run_out("");
  ASSERT_FALSE(pc.snapshots().empty());
  const std::string& display = pc.snapshots().front();
  const auto cells = [&](int row, int column, std::size_t length) {
    // Rows and columns count from 1 and a stored row takes 81 characters, so row 9, column 22 is
    // offset 8 * 81 + 21 = 669.
    return display.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), length);
  };
  EXPECT_EQ(cells(9, 22, 31), "903 - C H E C K   P R I N T E R");
  EXPECT_EQ(cells(16, 22, 37), "Make Sure Printer Is On And Has Paper");
  EXPECT_EQ(cells(20, 22, 24), "PRESS ANY KEY WHEN READY");
  const std::vector<std::string> lines = pc.printer_lines();
  // 52 lines of the first form, 9 of the interrupted one, 1 page eject and 52 of the third make
  // 114. A form printed again after the failure would exceed that.
  ASSERT_EQ(lines.size(), page.size() + 9 + 1 + page.size());
  expect_lines(
      std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(page.size())),
      page);
  // The nine lines end with the first asset's location line; the tenth, which failed, is the blank
  // line after it.
  std::vector<std::string> interrupted(page.begin(), page.begin() + 9);
  interrupted.push_back("\f  ");
  expect_lines(std::vector<std::string>(lines.begin() + static_cast<long>(page.size()),
                                        lines.begin() + static_cast<long>(page.size() + 10)),
               interrupted);
  expect_lines(
      std::vector<std::string>(lines.begin() + static_cast<long>(page.size() + 10), lines.end()),
      page);
}

}  // namespace
}  // namespace veldar::utilities
