// One record of the walk worked ahead of it, for a batch run that prints
// and shows nothing on the screen (records::WorkedAhead): whether the asset is
// listed, and then its projection, its listing and its printout, made by
// the same rules the walk and the listing apply, so that the printout the
// program places is the one it would have made itself.
#pragma once

#include <exception>

#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/worked_ahead.h"
#include "projection/compute/book_projection.h"
#include "projection/compute/projection_input.h"
#include "projection/vllife/asset_printout.h"
#include "projection/vllife/asset_walk.h"
#include "projection/vllife/report_layout.h"

namespace veldar::projection::vllife {

struct AssetAhead {
  records::AssetRecords asset;
  std::exception_ptr failure;
  // Selected, not passed over and not left out by the arithmetic.
  bool listed = false;
  compute::AssetProjection projection;
  AssetListing listing;  // points into `projection`
  AssetPrintout printout;
};

// What the work reads; the tables are the program's, left alone while
// records are worked ahead.
struct AheadRules {
  Selection selection;
  records::CompanyRecord company;
  compute::ProjectionSettings settings;
  const methods::RateTables* built_in = nullptr;
  const methods::UserRateTables* user = nullptr;
};

void work_ahead(AssetAhead& entry, const AheadRules& rules);

}  // namespace veldar::projection::vllife
