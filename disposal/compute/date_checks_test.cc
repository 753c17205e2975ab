/*
 * Runs one table of disposal dates through check_disposal_date and compares each returned message
 * with the expected one. The rows share one century window. At most one of the two checks fails in
 * a row, so no expected message depends on which check runs first.
 */
#include "disposal/compute/date_checks.h"

#include <gtest/gtest.h>

namespace veldar::disposal::compute {
namespace {

const records::CenturyWindow kYears;  // pivot 50

// Rows fill the members by position, with the three months in the order IRS, internal, state.
// Dates are plain integers without a leading zero, which would make them octal: 31584 is March 15,
// 1984, and 201 is February 2001.
struct Case {
  const char* what;
  long disposal;
  AssetDates asset;
  Message expected;
};

TEST(CheckDisposalDate, AgainstAcquisitionAndLastDepreciation) {
  const Case cases[] = {
      {"the acquisition date itself", 31584, {31584, {0, 0, 0}}, Message::kNone},
      {"the day before it", 31484, {31584, {0, 0, 0}}, Message::kBeforeAcquisition},
      {"a year before it", 31583, {31584, {0, 0, 0}}, Message::kBeforeAcquisition},
      {"cleared", 0, {31584, {1288, 1288, 1288}}, Message::kNone},
      {"no acquisition date", 10180, {0, {0, 0, 0}}, Message::kNone},
      {"books never depreciated", 40184, {31584, {0, 0, 0}}, Message::kNone},
      {"in the month of the last depreciation", 121588, {31584, {1288, 0, 0}}, Message::kNone},
      {"the month before it (IRS)", 113088, {31584, {1288, 0, 0}}, Message::kBeforeFinalDeprecDate},
      {"the month before it (internal)",
       113088,
       {31584, {0, 1288, 0}},
       Message::kBeforeFinalDeprecDate},
      {"the month before it (state)",
       113088,
       {31584, {0, 0, 1288}},
       Message::kBeforeFinalDeprecDate},
      {"the books depreciated through different months",
       63088,
       {31584, {1287, 688, 1287}},
       Message::kNone},
      // A disposal in 2001 of an asset acquired in 1999 and depreciated
      // through December 2000: both checks pass on full years.
      {"2001 after 1999", 70101, {61599, {1200, 1200, 0}}, Message::kNone},
      {"January 2001 before a February 2001 depreciation",
       11501,
       {61599, {201, 0, 0}},
       Message::kBeforeFinalDeprecDate},
      {"1999 after 2001", 61599, {70101, {0, 0, 0}}, Message::kBeforeAcquisition},
  };
  for (const Case& c : cases) {
    // A failed row is reported by its `what`, and the remaining rows still run.
    EXPECT_EQ(check_disposal_date(c.disposal, c.asset, kYears), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace veldar::disposal::compute
