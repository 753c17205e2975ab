// The rules of the register: what each field of the company record and of an
// asset may hold, for every writer (data create and import, the asset and
// company commands, the disposal, the maintenance screens). Pure: records
// in, findings out.
//
// The rules are those an asset's entry checks. Codes are the catalogue's
// (method codes and the lives each method computes, property types, ITC
// options, the flags of a book); dates are real calendar dates or 0; asset
// numbers lie in the company's range; amounts fit the report masks (below
// 100,000,000, as the disposal's message 159 asks). A book the company does
// not keep is not looked at, and blank codes and zero dates are accepted
// everywhere. The programs themselves read whatever a diskette holds in
// their own defined ways; these rules only keep a writer from storing what
// they cannot use.
#pragma once

#include <string_view>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/years.h"
#include "common/register/findings.h"

namespace veldar::register_rules {

// The largest amount (exclusive) a field may hold: the report masks print
// eight digits before the point.
inline constexpr double kAmountLimit = 100'000'000.0;

Findings check_company(const records::CompanyRecord& company);

// The asset's own fields, then each kept book's. A pair whose asset number is
// blank is a never-used number and has nothing to check.
Findings check_asset(const records::AssetRecords& asset, const records::CompanyRecord& company,
                     const records::CenturyWindow& years);

// The findings of one field (`book` 0 for the asset's own fields), for a
// screen that checks each field as it is left. A rule that ties two fields
// (a method and its life) is reported on both.
Findings check_asset_field(const records::AssetRecords& asset,
                           const records::CompanyRecord& company,
                           const records::CenturyWindow& years, int book, std::string_view field);

// A stored date MMDDYY that is 0 or a day of the calendar (29 February only
// in a leap year of the window).
bool is_real_date(double mmddyy, const records::CenturyWindow& years);

// What the disposal method may hold: what VLDISP's method field leaves
// there. The field takes any character of code 32 or above and makes a
// small letter a capital, so a method is one of those codes but a to z:
// printable ASCII, the code page's characters 128 to 255, and the blank of
// no method. The code is not interpreted by the programs.
bool is_disposal_method(char code);

}  // namespace veldar::register_rules
