// Asset entry and change on the scripted machine: an asset added, one
// changed on each kind of field, values refused with their messages, ESC
// after changes leaving both files as they were, a warning that lets the
// asset be written, a leased asset, the whole check at the confirmation.
#include <gtest/gtest.h>

#include <string>

#include "common/platform/file_faults.h"
#include "maintenance/vlmast.h"
#include "maintenance/vlmast_test_support.h"

namespace veldar::maintenance {
namespace {

using testing::AssetBuilder;
using testing::AssetRecords;
using testing::BookFields;
using testing::BookNumber;
using testing::kBookScreenUnchanged;
using testing::kHighlight;
using testing::kOwnScreenUnchanged;
using testing::kReverse;
using testing::kWarning;
using testing::VlmastTest;
namespace m1 = records::master1_fields;
namespace m2 = records::master2_fields;

// A lathe added as asset 00105 (record 6; the files hold records 1 and 2):
// class T, in the SHOP, acquired 1 July 1989, personal property; the IRS
// book 12,000 under "Z" over 7 years, the state book 12,000 under "S" over
// 10 years with a salvage of 1,000.
constexpr char kLathe[] =
    "105{Enter}"
    "TLATHE{Enter}SHOP{Enter}MACHINING{Enter}ACME SUPPLY CO{Enter}070189P"
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
    // IRS: cost, method, % dep, 7 years, the rest as it stands.
    "12000{Enter}Z{Enter}7{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
    // State: cost, method, % dep, 10 years, months, flag, salvage, the rest.
    "12000{Enter}S{Enter}10{Enter}{Enter}1000{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

AssetRecords lathe() {
  return AssetBuilder()
      .number("00105")
      .status("A")
      .class_code("T")
      .description("LATHE")
      .location("SHOP")
      .custom_text(1, "MACHINING")
      .custom_text(2, "ACME SUPPLY CO")
      .acquired(70189)
      .property_type("P")
      .book(BookNumber::kIrs, BookFields().cost(12000).method("Z").life_years("07"))
      .book(BookNumber::kState,
            BookFields().cost(12000).method("S").life_years("10").sec179_or_salvage(1000))
      .build();
}

TEST_F(VlmastTest, AnAddedAssetIsWrittenWithTheGapBeforeItInBlankPairs) {
  write_files();
  pc.keys(kLathe).then([&] {
    testing::expect_texts(pc,
                          {{24, 17, "Was the information entered correctly (Y/N) ? ", kHighlight},
                           {24, 63, "Y", kReverse}});
  });
  pc.keys("Y").then([&] {
    // Back at the entry, drawn anew.
    testing::expect_texts(pc, {{3, 19, "A S S E T   E N T R Y   A N D   C H A N G E", kHighlight},
                               {11, 38, "     ", kReverse}});
  });
  const platform::HandOver h = run("A", "{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(h.diskette, 1);
  ASSERT_EQ(master_records(), 6u);
  EXPECT_EQ(file("MASTER2.VLD").size(), 6u * 400u);
  EXPECT_EQ(stored(1), assets[0]);
  EXPECT_EQ(stored(2), assets[1]);
  for (std::size_t n = 3; n <= 5; ++n) EXPECT_EQ(stored(n), AssetRecords::blank()) << n;
  EXPECT_EQ(stored(6), lathe());
  EXPECT_EQ(pc.keys_left(), 0u);
}

TEST_F(VlmastTest, TheAssetsScreenShowsTheAddedNumberUnderItsTitle) {
  write_files();
  run_out("A", "105{Enter}");
  testing::expect_texts(pc, {{3, 32, "A D D   A S S E T", kHighlight},
                             {5, 17, "00105", kHighlight},
                             {7, 23, "DEPARTMENT : ", testing::kNormal},
                             {7, 47, "SUPPLIER  : ", testing::kNormal},
                             {9, 59, "A", kHighlight},
                             {10, 16, "IRS  STATE", kHighlight},
                             {5, 37, " ", kReverse}});
}

// The drill press changed on a field of each kind: a text typed shorter
// than the one it replaces, a code typed small, a date, an amount, the ITC
// percentage, a life, a month, the adjustment answer. Every other byte of
// both records stays as read.
TEST_F(VlmastTest, EachKindOfFieldChangesOnlyItsOwnBytes) {
  write_files();
  const std::string keys = std::string("101{Enter}") +
                           "t"                      // class: a capital
                           "LATHE{Enter}"           // description, shorter than DRILL PRESS
                           "{Enter}{Enter}{Enter}"  // location, the two captioned fields
                           "031788"                 // acquisition date
                           "{Enter}{Enter}"         // property, ITC option
                           "100"                    // ITC percent .100
                           "750{Enter}"             // ITC amount over 1,000.00
                           "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                           // IRS: cost, method, % dep, 7 years over " 5", months, flag,
                           // deduction, switch digit 1, then year-to-date to the end.
                           "{Enter}{Enter}{Enter}7{Enter}{Enter}{Enter}{Enter}1"
                           "{Enter}{Enter}{Enter}{Enter}{Enter}"
                           // State: to the adjustment, answered "y".
                           "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                           "{Enter}y{Enter}"
                           "Y{Esc}";
  run("A", keys);
  AssetRecords expected = assets[1];
  expected.first.set_class_code("T");
  expected.first.set_text(m1::description, "LATHE");
  expected.first.set_acquisition_date(31788);
  expected.second.set_single(m2::itc_percent, 100);
  expected.first.set_real(m1::itc_amount, 750);
  expected.book(BookNumber::kIrs).block().set_life_years_text("07");
  expected.first.set_integer(m1::book_digits_123, 100);
  // The state book awaits the adjustment pass (flag 4), to the month it was
  // last run through.
  expected.first.set_adjustment_flags_123("4");
  expected.book(BookNumber::kState).set_adjustment_date(1288);
  EXPECT_EQ(stored(2), expected);
  EXPECT_EQ(stored(1), assets[0]);
  EXPECT_EQ(master_records(), 2u);
}

TEST_F(VlmastTest, EscapeAfterChangesLeavesBothFilesAsTheyWere) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  const std::string master2 = file("MASTER2.VLD");
  // Changes on the asset's screen and the IRS screen, ESC on the IRS
  // screen; again at the confirmation; then ESC at the entry.
  const std::string changed = std::string("XLATHE{Enter}") + "{Enter}{Enter}{Enter}010190" +
                              "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
                              "{Enter}9999{Enter}";
  pc.keys("101{Enter}" + changed + "{Esc}").then([&] {
    testing::expect_texts(pc, {{11, 38, "     ", kReverse}});
  });
  pc.keys("101{Enter}" + changed + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
          "{Enter}{Enter}{Enter}{Enter}" + kBookScreenUnchanged + "{Esc}");
  // A new asset begun and left.
  pc.keys("150{Enter}Q{Esc}");
  const platform::HandOver h = run("A", "{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

// Confirmed without a change: nothing is written, so a write-protected
// diskette serves for looking.
TEST_F(VlmastTest, AConfirmationThatChangesNothingWritesNothing) {
  write_files();
  pc.fail({"MASTER1.VLD", platform::FileOperation::kWrite, 1, 70, true});
  pc.fail({"MASTER2.VLD", platform::FileOperation::kWrite, 1, 70, true});
  const std::string keys = std::string("101{Enter}") + kOwnScreenUnchanged + kBookScreenUnchanged +
                           kBookScreenUnchanged + "Y{Esc}";
  const platform::HandOver h = run("A", keys);
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(stored(2), assets[1]);
  EXPECT_FALSE(sounded(75, 6)) << "an error display was shown";
}

// A write-protected diskette at the write: the error display, READY once
// the diskette is unprotected, and the write made again whole.
TEST_F(VlmastTest, AFailedWriteIsMadeAgainAfterReady) {
  write_files();
  pc.fail({"MASTER2.VLD", platform::FileOperation::kWrite, 1, 70, true});
  pc.keys(kLathe).keys("Y").then([&] {
    EXPECT_NE(pc.row_text(9).find("907 - W R I T E   P R O T E C T E D   D I S K"),
              std::string::npos);
    testing::expect_texts(pc, {{4, 26, "VELDAR MAINTENANCE PROGRAM", kHighlight},
                               {18, 28, "Press Any Key When Ready", kHighlight}});
    EXPECT_EQ(master_records(), 2u);
    pc.clear_faults();
  });
  const platform::HandOver h = run("A", "x{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(stored(6), lathe());
  EXPECT_EQ(stored(3), AssetRecords::blank());
}

// ESC on the READY display returns to the maintenance menu; the asset is
// not written.
TEST_F(VlmastTest, EscapeOnTheErrorDisplayReturnsToTheMaintenanceMenu) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  pc.fail({"MASTER2.VLD", platform::FileOperation::kWrite, 1, 71, true});
  const platform::HandOver h = run("A", std::string(kLathe) + "Y{Esc}");
  EXPECT_EQ(h.target, "VLMAINT");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
}

struct RefusedCase {
  const char* name;
  const char* keys;     // from the asset's screen of 00101
  const char* message;  // on row 24
};

// The keys to the IRS screen's first field, and to its fields by position.
#define TO_IRS                                                                           \
  "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" \
  "{Enter}{Enter}{Enter}{Enter}"

const RefusedCase kRefused[] = {
    {"PropertyType", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}1",
     "* * *   303 - PROPERTY TYPE MUST BE A CAPITAL LETTER   * * *"},
    {"NotACalendarDay", "{Enter}{Enter}{Enter}{Enter}{Enter}023188",
     "* * *   308 - DATE IS NOT A DAY OF THE CALENDAR   * * *"},
    {"AmountTooLarge",
     "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}100000000{Enter}",
     "* * *  159 - NUMBER MUST BE < $100 MILLION   * * *"},
    {"Method", TO_IRS "{Enter}Q", "* * *   324 - INVALID DEPRECIATION METHOD   * * *"},
    {"DecliningBalanceWithoutPercent", TO_IRS "{Enter}D000",
     "* * *   325 - DECLINING BALANCE NEEDS ITS % DEP   * * *"},
    {"LifeOfTheMethod", TO_IRS "{Enter}{Enter}{Enter}6{Enter}{Enter}",
     "* * *   329 - MACRS LIFE IS 3,5,7,10,15,20,27.5,31.5 OR 39   * * *"},
    {"MonthsOfALife", TO_IRS "{Enter}{Enter}{Enter}{Enter}12",
     "* * *   322 - MONTHS OF A LIFE MUST BE 00 TO 11   * * *"},
    {"ListedOrBonus", TO_IRS "{Enter}{Enter}{Enter}{Enter}{Enter}Q",
     "* * *   323 - INVALID LISTED OR BONUS CODE   * * *"},
    {"Month", TO_IRS "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}1388",
     "* * *   320 - MONTH MUST BE ENTERED AS MMYY   * * *"},
    {"AdjustmentAnswer",
     TO_IRS "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}X",
     "* * *   112 - PLEASE ENTER  Y  OR  N   * * *"},
};

class RefusedValueTest : public VlmastTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValueTest, ShowsItsMessageAsksAgainAndWritesNothing) {
  write_files();
  const std::string master1 = file("MASTER1.VLD");
  const std::string master2 = file("MASTER2.VLD");
  const std::string message = GetParam().message;
  pc.keys(std::string("101{Enter}") + GetParam().keys).then([&] {
    const std::size_t at = pc.row_text(24).find(message);
    ASSERT_NE(at, std::string::npos) << pc.screen_utf8();
    EXPECT_EQ(pc.attribute_at(24, static_cast<int>(at) + 1), kWarning);
    EXPECT_TRUE(sounded(75, 15));
  });
  // Still in the field: ESC leaves the asset, ESC the entry.
  run("A", "{Esc}{Esc}");
  EXPECT_EQ(file("MASTER1.VLD"), master1);
  EXPECT_EQ(file("MASTER2.VLD"), master2);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedValueTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A method and the life it computes are judged once both are entered: 27
// years pass while the months are still 00, and 27 years 6 months is a
// life of modified cost recovery.
TEST_F(VlmastTest, AMethodAndItsLifeAreJudgedWhenTheMonthsAreLeft) {
  write_files();
  run("A", std::string("101{Enter}") + TO_IRS + "{Enter}{Enter}{Enter}276" +
               "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
               kBookScreenUnchanged + "Y{Esc}");
  const AssetRecords asset = stored(2);
  const auto irs = asset.book(BookNumber::kIrs);
  EXPECT_EQ(irs.block().life_years_text(), "27");
  EXPECT_EQ(irs.life_months_text(), "06");
  EXPECT_FALSE(sounded(75, 15));
}

// An unknown property type is depreciated as real property: the warning
// is shown in the highlight colour, without the refusal tone, and the
// asset is written.
TEST_F(VlmastTest, AWarningIsShownAndTheValueTaken) {
  write_files();
  pc.keys("101{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Q").then([&] {
    const std::string message = "* * *   304 - PROPERTY TYPE NOT LISTED: TAKEN AS REAL   * * *";
    const std::size_t at = pc.row_text(24).find(message);
    ASSERT_NE(at, std::string::npos) << pc.screen_utf8();
    EXPECT_EQ(pc.attribute_at(24, static_cast<int>(at) + 1), kHighlight);
    EXPECT_FALSE(sounded(75, 15));
  });
  run("A", std::string("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}") +
               kBookScreenUnchanged + kBookScreenUnchanged + "Y{Esc}");
  EXPECT_EQ(stored(2).first.property_type(), "Q");
}

// A value refused and left with SHIFT-TAB is met again by the whole check
// at the confirmation, which goes back to its field.
TEST_F(VlmastTest, TheConfirmationSendsTheEntryBackToARefusedField) {
  write_files();
  pc.keys(std::string("101{Enter}") + TO_IRS + "{Enter}Q{ShiftTab}{F10}Y").then([&] {
    testing::expect_texts(pc, {{7, 32, "I R S   B O O K S", kHighlight}, {9, 62, "Q", kReverse}});
    EXPECT_NE(pc.row_text(24).find("324 - INVALID DEPRECIATION METHOD"), std::string::npos);
  });
  // Put right ("L", the automobile under cost recovery, takes its 5 years),
  // the asset is confirmed at the end of the screens.
  run("A",
      std::string("L") +
          std::string(
              "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}") +
          kBookScreenUnchanged + "Y{Esc}");
  EXPECT_EQ(stored(2).book(BookNumber::kIrs).block().method_code(), "L");
}

// Property type "L": the lease fields take the place of the books.
TEST_F(VlmastTest, ALeasedAssetHasTheLeaseFieldsAndNoBooks) {
  write_files();
  pc.keys("110{Enter}V{Enter}{Enter}{Enter}{Enter}060189L").then([&] {
    testing::expect_texts(pc, {{12, 23, "A S S E T    I S    L E A S E D", kHighlight},
                               {10, 46, "Monthly Lease Fee : $ ", testing::kNormal},
                               {10, 68, "00000000.00", kReverse}});
  });
  // Fee, open or close ended, purchase price, expiry, term; the rest; confirmed.
  pc.keys("450{Enter}O2000{Enter}053192036")
      .keys("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  run("A", "Y{Esc}");
  const AssetRecords expected = AssetBuilder()
                                    .number("00110")
                                    .status("A")
                                    .class_code("V")
                                    .acquired(60189)
                                    .property_type("L")
                                    .sales_price(2000)
                                    .build();
  AssetRecords want = expected;
  want.book(BookNumber::kIrs).set_book_cost(450);  // the lease fee
  want.first.set_text(m1::lease_end_type, "O");
  want.first.set_single(m1::lease_expiry_date, 53192);
  want.first.set_integer(m1::book_digits_123, 36);  // the lease term
  EXPECT_EQ(stored(11), want);
}

}  // namespace
}  // namespace veldar::maintenance
