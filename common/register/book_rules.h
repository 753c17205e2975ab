// The rules of one kept book of an asset: its method, the life the method
// computes, its flag and its amounts.
#pragma once

#include "common/records/master_records.h"
#include "common/records/years.h"
#include "common/register/findings.h"

namespace veldar::register_rules::detail {

void check_book(const records::AssetRecords& asset, records::BookNumber book, Findings& out);

}  // namespace veldar::register_rules::detail
