// VLDISP from start to hand-over: a disposal written, cleared and corrected;
// ESC discarding the screen's changes; the assets that are only looked at;
// the checks of the date and the amounts; and the start: the one-drive
// prompt, an empty company file, an old-layout diskette.
#include "disposal/vldisp.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/dos_error.h"
#include "common/platform/file_faults.h"
#include "disposal/vldisp_test_support.h"

namespace veldar::disposal {
namespace {

using platform::Fault;
using platform::FileOperation;
using records::AssetRecords;
using records::BookNumber;
using testing::BookFields;
using testing::drill_press;
using testing::kHighlight;
using testing::kNormal;
using testing::kReverse;
using testing::kWarning;
using testing::VldispTest;

// Asset 101: acquired 15 March 88, IRS 60 months, ITC 1,000, IRS and state
// books depreciated through 12/88. Disposed 30 June 89: 726,166 - 725,694 =
// 472 days, one year held, 80 % of the credit: 1,000 x 0.800000011920929
// = 800.0000119 -> 800.00.
constexpr char kChooseAsset[] = "101{Enter}";
constexpr char kDisposal[] = "063089S1500.5{Enter}{Enter}Y";

TEST_F(VldispTest, AConfirmedDisposalWritesTheFiveFieldsAndReturnsToTheSelection) {
  const AssetRecords before = assets[1];
  pc.keys(kChooseAsset).keys("063089S1500.5{Enter}");
  pc.then([&] {
    // One decimal typed, two shown; the proposal offered at the recapture.
    testing::expect_texts(pc,
                          {{18, 46, "    1500.50", kHighlight}, {20, 46, "800.00     ", kReverse}});
  });
  pc.keys("{Enter}Y").then([&] {
    // Back at the asset selection, drawn anew.
    testing::expect_texts(
        pc, {{6, 28, "D I S P O S E   A S S E T", kHighlight}, {11, 39, "     ", kReverse}});
  });
  const platform::HandOver h = run("{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(h.diskette, 1);
  EXPECT_EQ(variable(h, 3), "4");

  AssetRecords expected = before;
  expected.first.set_disposal_date(63089);
  expected.first.set_disposal_method("S");
  expected.first.set_sales_price(1500.50);
  expected.first.set_itc_recapture(800.00);
  expected.second.set_disposal_flag("Y");
  EXPECT_EQ(stored(2), expected);
  EXPECT_EQ(stored(1), assets[0]);
  EXPECT_EQ(pc.keys_left(), 0u);
}

// A recorded price of 8.20 is held as 8.1999999999999992894...; Enter
// through its field and Y store it unchanged, not 8.19.
TEST_F(VldispTest, ConfirmingTheRecordedPriceKeepsItsCents) {
  assets[1] = drill_press().sales_price(8.20).build();
  pc.keys(kChooseAsset).keys("063089S").then([&] {
    testing::expect_texts(pc, {{18, 46, "8.20       ", kReverse}});
  });
  run("{Enter}{Enter}Y{Esc}");
  EXPECT_EQ(stored(2).first.sales_price(), 8.20);
}

TEST_F(VldispTest, TheRecordedDisposalIsOfferedAfterMessage182) {
  assets[1] = drill_press()
                  .disposal_date(63089)
                  .disposal_method("S")
                  .sales_price(1500.5)
                  .itc_recapture(750)
                  .disposal_flag("Y")
                  .build();
  pc.keys(kChooseAsset).then([&] {
    // During the five-second pause.
    testing::expect_texts(
        pc, {{20, 14, "* * *   182 - ASSET HAS ALREADY BEEN DISPOSED   * * *", kHighlight}});
    EXPECT_FALSE(pc.text_screen().cursor_visible());
  });
  pc.idle(6).then([&] {
    testing::expect_texts(
        pc, {{14, 51, "063089", kReverse},  // the date field starts from the recorded date
             {16, 56, "S", kHighlight},
             {18, 46, "    1500.50", kHighlight},
             {20, 46, "     750.00", kHighlight}});
  });
  run("{Esc}");
  EXPECT_EQ(stored(2), assets[1]);
}

// A disposal cleared with "000000": no holding period, so nothing is
// proposed, and the flag goes back to blank with the date.
TEST_F(VldispTest, ClearingADisposalProposesNothingAndClearsTheFlag) {
  assets[1] = drill_press()
                  .disposal_date(63089)
                  .disposal_method("S")
                  .sales_price(1500.5)
                  .itc_recapture(800)
                  .disposal_flag("Y")
                  .build();
  pc.keys(kChooseAsset).idle(6).keys("000000{Enter}{Enter}").then([&] {
    testing::expect_texts(pc, {{20, 46, "00000000.00", kReverse}});
  });
  run("{Enter}Y{Esc}");
  const AssetRecords a = stored(2);
  EXPECT_EQ(a.first.disposal_date(), 0);
  EXPECT_EQ(a.first.itc_recapture(), 0);
  EXPECT_EQ(a.second.disposal_flag(), " ");
  EXPECT_EQ(a.first.disposal_method(), "S");
  EXPECT_EQ(a.first.sales_price(), 1500.5);
}

TEST_F(VldispTest, EscapeAfterChangesLeavesBothRecordsAsTheyWere) {
  const std::string master1 = (write_files(), file("MASTER1.VLD"));
  const std::string master2 = file("MASTER2.VLD");
  // Every field changed, then ESC at the confirmation.
  const platform::HandOver h = run(std::string(kChooseAsset) + "063089S1500{Enter}25{Enter}{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(variable(h, 3), "4");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

// Merely looking at an inactive or a disposed asset writes nothing, so a
// write-protected diskette serves as well as any.
TEST_F(VldispTest, LookingAtInactiveAndDisposedAssetsWritesNothing) {
  assets[0] = drill_press().number("00100").status("I").build();
  // The recorded recapture is what the proposal offers again (80 % of 1,000).
  assets[1] = drill_press().disposal_date(63089).itc_recapture(800).disposal_flag("Y").build();
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 1, 70, true});
  pc.fail(Fault{"MASTER2.VLD", FileOperation::kWrite, 1, 70, true});
  const std::string master1 = (write_files(), file("MASTER1.VLD"));
  const std::string master2 = file("MASTER2.VLD");
  pc.keys("100{Enter}").then([&] {
    testing::expect_texts(pc,
                          {{16, 16, "* * *   103 - ASSET HAS BEEN INACTIVATED   * * *", kWarning}});
    EXPECT_TRUE(sounded(75, 25));
  });
  // The disposed asset, looked at and confirmed unchanged: still no write.
  pc.keys(kChooseAsset).idle(6).keys("{Enter}{Enter}{Enter}{Enter}Y");
  const platform::HandOver h = run("{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

TEST_F(VldispTest, AssetNumbersOutsideTheDisketteAreRefused) {
  pc.keys("{Enter}").then([&] {  // Enter before any digit
    testing::expect_texts(
        pc, {{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", kWarning}});
  });
  pc.keys("99{Enter}").then([&] {
    testing::expect_texts(
        pc, {{24, 4, "* * *   101 - ASSET NUMBER MUST BE GREATER THAN  99   * * *", kWarning}});
  });
  pc.keys("251{Enter}").then([&] {
    testing::expect_texts(
        pc, {{24, 5, "* * *   102 - ASSET NUMBER CANNOT EXCEED 00250   * * *", kWarning}});
    EXPECT_TRUE(sounded(75, 15));
  });
  const platform::HandOver h = run("{Esc}");
  EXPECT_EQ(variable(h, 3), "4");
}

// The range 100 to 250 is what the diskette may hold; it holds two assets.
// Asset 102 is refused and asked for again, not read past the end of
// MASTER1.VLD (which would stop the program), and nothing is written.
TEST_F(VldispTest, AnAssetNumberOfTheRangeNotYetEnteredIsRefused) {
  const std::string master1 = (write_files(), file("MASTER1.VLD"));
  const std::string master2 = file("MASTER2.VLD");
  pc.keys("99{Enter}102{Enter}").then([&] {
    // Row 24 blanked first: nothing of the 101 before it is left.
    EXPECT_EQ(pc.text_at(24, 1, 10), std::string(10, ' '));
    testing::expect_texts(
        pc, {{24, 11, "* * *  118 - REQUESTED ASSET NOT ON DATA DISKETTE  * * *", kWarning},
             {11, 39, "     ", kReverse}});
    EXPECT_TRUE(sounded(75, 15));
  });
  pc.keys(kChooseAsset).then([&] { testing::expect_texts(pc, {{5, 19, "00101", kHighlight}}); });
  const platform::HandOver h = run("{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(variable(h, 3), "4");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

TEST_F(VldispTest, TheDateIsCheckedAgainstAcquisitionAndTheLastDepreciationMonths) {
  // Book 4 depreciated through 12/90 is not checked.
  assets[1] = drill_press()
                  .book(BookNumber::kState, BookFields().last_dep_date(689))
                  .book(BookNumber::kBook4, BookFields().last_dep_date(1290))
                  .build();
  pc.keys(kChooseAsset).keys("031488").then([&] {
    testing::expect_texts(
        pc,
        {{24, 2, "* * *   115 - DISPOSAL DATE IS PRIOR TO ACQUISITION DATE   * * *", kWarning}});
    EXPECT_TRUE(sounded(75, 15));
  });
  // The acquisition date itself passes 115 (the message goes) and meets
  // 176: the IRS books were depreciated through 12/88.
  pc.keys("031588").then([&] {
    testing::expect_texts(
        pc,
        {{24, 2, "* * *   176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE   * * *", kWarning}});
  });
  // May 89 is after the IRS books' 12/88 but before the state books' 06/89.
  pc.keys("053189").then([&] {
    testing::expect_texts(
        pc,
        {{24, 2, "* * *   176 - DISPOSAL DATE IS PRIOR TO FINAL DEPREC DATE   * * *", kWarning}});
  });
  // The month of the state books' last depreciation passes.
  pc.keys("060189").then([&] { EXPECT_EQ(pc.text_at(24, 2, 10), "          "); });
  run("{Esc}");
  EXPECT_EQ(stored(2), assets[1]);
}

TEST_F(VldispTest, AnAmountOfOneHundredMillionIsRefused) {
  pc.keys(kChooseAsset).keys("063089S100000000{Enter}").then([&] {
    testing::expect_texts(
        pc, {{25, 5, "* * *  159 - NUMBER MUST BE < $100 MILLION   * * *", kWarning}});
    // The price is asked again from its start.
    EXPECT_EQ(pc.text_at(18, 46, 11), "00000000.00");
  });
  run("99999999.99{Enter}Y{Esc}");  // eleven characters leave the field
  EXPECT_DOUBLE_EQ(stored(2).first.sales_price(), 99999999.99);
}

TEST_F(VldispTest, ShiftTabGoesBackAFieldAndNAsksFromTheDate) {
  pc.keys(kChooseAsset).keys("063089S1500.{Enter}");
  // Recapture -> price -> method -> date, then forward again with a new date.
  pc.keys("{ShiftTab}{ShiftTab}{ShiftTab}").then([&] {
    testing::expect_texts(pc, {{23, 24, "Date is to be entered as MMDDYY", kHighlight}});
  });
  pc.keys("070189{Enter}{Enter}{Enter}{ShiftTab}x").then([&] {
    // SHIFT-TAB asks the question again; "x" is neither Y nor N.
    testing::expect_texts(pc, {{24, 18, "* * *   112 - PLEASE ENTER  Y  OR  N   * * *", kWarning}});
  });
  pc.keys("n").then([&] {
    testing::expect_texts(pc, {{23, 24, "Date is to be entered as MMDDYY", kHighlight}});
  });
  run("{Enter}{Enter}{Enter}{Enter}y{Esc}");
  const AssetRecords a = stored(2);
  EXPECT_EQ(a.first.disposal_date(), 70189);
  EXPECT_EQ(a.first.disposal_method(), "S");
  EXPECT_EQ(a.first.sales_price(), 1500);
}

// A disposal in 2001 of an asset acquired in 1999 and depreciated through
// December 2000 passes both date checks; held two years (746 days), 60
// months: 60 % of 3,000 = 1,800.0000715 -> 1,800.00 proposed.
TEST_F(VldispTest, ADisposalIn2001OfAnAssetAcquiredIn1999) {
  assets[1] = drill_press()
                  .acquired(61599)
                  .itc_amount(3000)
                  .book(BookNumber::kIrs, BookFields().last_dep_date(1200))
                  .book(BookNumber::kState, BookFields().last_dep_date(1200))
                  .build();
  pc.keys(kChooseAsset).keys("070101S{Enter}").then([&] {
    testing::expect_texts(pc, {{20, 46, "1800.00    ", kReverse}});
  });
  run("{Enter}Y{Esc}");
  EXPECT_EQ(stored(2).first.disposal_date(), 70101);
  EXPECT_EQ(stored(2).first.itc_recapture(), 1800);
}

TEST_F(VldispTest, OneDriveEscapeAtTheDataDisketteKeepsTheReturnCode) {
  block = testing::make_block({.data_drive = "A:", .fixed_disk = "N"});
  records::SharedVariables shared = menu_shared();
  shared.set(3, "7");
  pc.keys("").then([&] {
    testing::expect_texts(pc,
                          {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight},
                           {18, 21, "Press ESC Key To Return To Main Menu", kHighlight}});
  });
  const platform::HandOver h = run("{Esc}", shared);
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(variable(h, 3), "7");
  EXPECT_EQ(pc.keys_left(), 0u);
}

TEST_F(VldispTest, AnEmptyCompanyFileIsDeletedAndTheDataDisketteAskedFor) {
  write_files();
  std::ofstream(root_ / "b" / "COMPANY1.VLD", std::ios::binary | std::ios::trunc);
  pc.keys("").then([&] {
    EXPECT_FALSE(data_file_exists("COMPANY1.VLD"));
    // The last line again in the normal colour.
    testing::expect_texts(pc,
                          {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight},
                           {18, 21, "Press ESC Key To Return To Main Menu", kNormal}});
  });
  pc.keys("{Esc}");
  Vldisp program(pc, menu_shared());
  const platform::HandOver h = program.run();
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(variable(h, 3), "");
}

// A diskette still in the old layout is refused before anything is opened
// on it but the company record.
TEST_F(VldispTest, AnOldLayoutDisketteIsRefusedWithMessage152) {
  company.set_text(records::company_fields::converted_flag, " ");
  write_files();
  std::filesystem::remove(root_ / "b" / "MASTER1.VLD");
  std::filesystem::remove(root_ / "b" / "MASTER2.VLD");
  pc.keys("").then([&] {
    testing::expect_texts(
        pc, {{10, 12, "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED  * * *", kHighlight},
             {16, 27, "PRESS ANY KEY TO CONTINUE", kNormal}});
  });
  pc.keys("x");
  Vldisp program(pc, menu_shared());
  const platform::HandOver h = program.run();
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(variable(h, 3), "");
  EXPECT_FALSE(data_file_exists("MASTER1.VLD"));
  EXPECT_FALSE(data_file_exists("MASTER2.VLD"));
}

// READY while the company record is opened opens it again; a disk failure
// anywhere later stops the program after the ABORT display.
TEST_F(VldispTest, ReadyAtTheCompanyRecordOpensItAgain) {
  pc.fail(Fault{"COMPANY1.VLD", FileOperation::kOpen, 1, 71});
  pc.keys("").then([&] {
    testing::expect_texts(pc, {{9, 21, "908 - D I S K   N O T   R E A D Y", kWarning},
                               {14, 24, "Make Sure Disk Drive Door Is Shut", kNormal},
                               {18, 28, "PRESS ANY KEY WHEN READY", kNormal}});
  });
  pc.keys("x").then([&] {
    testing::expect_texts(pc, {{6, 28, "D I S P O S E   A S S E T", kHighlight}});
  });
  const platform::HandOver h = run("{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
}

// The other endings of a failure: out of memory starts VLDISP again from
// its beginning (the company record opened anew, the selection shown); a
// full disk at the confirmation and ESC at the READY prompt take the closing
// path to VLMAINT with `menu_return_code` as it came. None writes the asset.
TEST_F(VldispTest, ErrorEndingsRestartOrTakeTheClosingPath) {
  struct Case {
    const char* what;
    Fault fault;
    std::string before;  // keys up to the error display
    std::string after;   // its key, and what follows
    testing::ScreenText message;
    testing::ScreenText prompt;
    std::string return_code;
  };
  const Case cases[] = {
      {"out of memory reading the company record",
       {"COMPANY1.VLD", FileOperation::kRead, 1, 7},
       "",
       "x{Esc}",
       {9, 21, "901 - O U T   O F   M E M O R Y", kWarning},
       {20, 28, "PRESS ANY KEY TO EXIT", kHighlight},
       "4"},
      {"disk full writing the asset",
       {"MASTER1.VLD", FileOperation::kWrite, 1, 61},
       std::string(kChooseAsset) + kDisposal,
       "x",
       {9, 31, "906 - D I S K   F U L L", kWarning},
       {14, 20, "Perform (F1) VELDAR Data Diskette Setup", kNormal},
       ""},
      {"ESC at READY while the company record is opened",
       {"COMPANY1.VLD", FileOperation::kOpen, 1, 71},
       "",
       "{Esc}",
       {9, 21, "908 - D I S K   N O T   R E A D Y", kWarning},
       {18, 28, "PRESS ANY KEY WHEN READY", kNormal},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc.clear_faults();
    pc.fail(c.fault);
    const std::string master1 = (write_files(), file("MASTER1.VLD"));
    pc.keys(c.before).then([&] { testing::expect_texts(pc, {c.message, c.prompt}); });
    pc.keys(c.after);
    Vldisp program(pc, menu_shared());
    const platform::HandOver h = program.run();
    EXPECT_EQ(h.target, "VLMAINT");
    EXPECT_EQ(variable(h, 3), c.return_code);
    EXPECT_EQ(file("MASTER1.VLD"), master1);
    EXPECT_EQ(pc.keys_left(), 0u);
  }
}

TEST_F(VldispTest, AWriteProtectedDisketteAtTheConfirmationStopsTheProgram) {
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 1, 70, true});
  const std::string master1 = (write_files(), file("MASTER1.VLD"));
  const platform::HandOver h = run(std::string(kChooseAsset) + kDisposal);
  EXPECT_TRUE(h.ends());
  // The suite ends with the display still to be read.
  EXPECT_TRUE(h.after_failure);
  testing::expect_texts(pc, {{9, 21, "907 - W R I T E   P R O T E C T E D   D I S K", kWarning},
                             {20, 26, "Error Code= 70  Line= 400", kNormal}});
  EXPECT_EQ(file("MASTER1.VLD"), master1);
}

// A company record without MASTER1.VLD beside it is not the data diskette:
// the data-diskette prompt, ESC back to the maintenance menu, nothing created.
TEST_F(VldispTest, AMissingMasterFileAsksForTheDataDiskette) {
  write_files();
  std::filesystem::remove(root_ / "b" / "MASTER1.VLD");
  pc.keys("").then([&] {
    testing::expect_texts(pc,
                          {{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", kHighlight}});
  });
  pc.keys("{Esc}");
  Vldisp program(pc, menu_shared());
  EXPECT_EQ(program.run().target, "VLMAINT");
  EXPECT_FALSE(data_file_exists("MASTER1.VLD"));
}

}  // namespace
}  // namespace veldar::disposal
