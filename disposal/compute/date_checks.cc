/*
 * Tests a disposal date first against the acquisition date, to the day, then against each book's
 * last depreciation, to the month, and returns the first failure.
 */
#include "disposal/compute/date_checks.h"

namespace veldar::disposal::compute {

Message check_disposal_date(long disposal_date, const AssetDates& asset,
                            records::CenturyWindow years) {
  if (disposal_date <= 0) return Message::kNone;
  if (years.full_date_key(disposal_date) < years.full_date_key(asset.acquisition_date)) {
    return Message::kBeforeAcquisition;
  }
  // The day is dropped: 113088 gives month 11 of 88, earlier than 1288.
  const int disposal_month = years.month_index(static_cast<int>(disposal_date % 100),
                                               static_cast<int>(disposal_date / 10000));
  for (int last : asset.last_dep_dates) {
    if (last <= 0) continue;
    if (disposal_month < years.month_index(last % 100, last / 100)) {
      return Message::kBeforeFinalDeprecDate;
    }
  }
  return Message::kNone;
}

}  // namespace veldar::disposal::compute
