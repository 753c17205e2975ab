// From the stored records to the projection's plain inputs: an asset's
// record pair and the company record give an AssetInput, the company record,
// the dialogue's mid-quarter answer and the installation's century window
// the ProjectionSettings.
//
// The walk of VLLIFE leaves out inactive assets (status "I"), leased assets
// (property type "L") and property type "T" before projecting, and a record
// whose asset number is blank (a never-used number of the range: no asset,
// as the depreciation run's report has it); walk_skips() says so for a
// record.
#pragma once

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "projection/compute/projection_input.h"

namespace veldar::projection::compute {

AssetInput asset_input(const records::AssetRecords& asset, const records::CompanyRecord& company);

ProjectionSettings projection_settings(const records::CompanyRecord& company, bool mid_quarter,
                                       const records::CenturyWindow& years);

bool walk_skips(const records::MasterRecord1& first);

}  // namespace veldar::projection::compute
