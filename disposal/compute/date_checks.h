// The checks of a disposal date against the asset's own dates.
//
// A disposal may not come before the acquisition (115), nor in a month
// before the last month the IRS, internal or state books were depreciated
// through (176; books 4 and 5 are not looked at). Equal dates and the month
// of the last depreciation itself pass; a book that has no depreciation
// month (0) is not checked. A date of 0 clears the disposal and passes
// without a check. Dates and months are compared on full years through the
// century window, so a disposal in 2001 of an asset bought in 1999 and
// depreciated through 12/00 passes both checks.
#pragma once

#include <array>

#include "common/records/years.h"
#include "disposal/compute/messages.h"

namespace veldar::disposal::compute {

struct AssetDates {
  long acquisition_date = 0;  // MMDDYY, 0 = none
  // `last_dep_date` (MMYY) of the IRS, internal and state books, in that order.
  std::array<int, 3> last_dep_dates{};
};

// kNone when the date passes (or is 0), else kBeforeAcquisition or
// kBeforeFinalDeprecDate.
Message check_disposal_date(long disposal_date, const AssetDates& asset,
                            records::CenturyWindow years);

}  // namespace veldar::disposal::compute
