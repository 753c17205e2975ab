// What a disposal reads from an asset's two records and what it writes back.
//
// Read: the acquisition date and the last depreciation months of the IRS,
// internal and state books (the date checks), the ITC option and amount
// and the life of the first book the company keeps (the recapture
// proposal), and the recorded disposal, which a new disposal starts from.
// Written: `disposal_date`, `disposal_method`, `sales_price`, `itc_recapture`
// and `disposal_flag`, nothing else; every other byte of both records stays
// as read. `disposal_flag` is "Y" while the asset has a disposal date and
// blank once the disposal is cleared (date 0), so the flag never claims a
// disposal the date does not show.
//
// Choosing the asset: the typed number against the diskette's range (101
// below the lowest number, or nothing typed; 102 above the highest); an
// inactive asset (status "I") is refused with 103.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "disposal/compute/date_checks.h"
#include "disposal/compute/messages.h"
#include "disposal/compute/recapture.h"

namespace veldar::disposal::compute {

struct DisposalValues {
  long disposal_date = 0;  // MMDDYY, 0 = not disposed
  std::string disposal_method = " ";
  double sales_price = 0;
  double itc_recapture = 0;
  friend bool operator==(const DisposalValues&, const DisposalValues&) = default;
};

struct AssetChoice {
  Message message = Message::kNone;  // kNone, kAssetTooLow or kAssetTooHigh
  std::uint32_t record_number = 0;   // when kNone
};

// The asset number as typed in its five-digit field (blanks: nothing typed).
AssetChoice choose_asset(std::string_view typed, const records::CompanyRecord& company);

// kInactive for status "I", else kNone.
Message refusal_of(const records::MasterRecord1& first);

DisposalValues recorded_disposal(const records::AssetRecords& asset);
AssetDates asset_dates(const records::AssetRecords& asset);

// life_years x 12 + life_months of the first book in use in the order IRS,
// internal, book 4, book 5, state; 0 when the company keeps none.
int recovery_months(const records::AssetRecords& asset, const records::CompanyRecord& company);

RecaptureInput recapture_input(const records::AssetRecords& asset,
                               const records::CompanyRecord& company, long disposal_date);

// The five disposal fields set from `values`.
void record_disposal(records::AssetRecords& asset, const DisposalValues& values);

}  // namespace veldar::disposal::compute
