// The computation's inputs taken from an asset's record pair, the company
// record and the run parameters, and the run's own skips that come before
// the computation.
//
// The book digit of a book is its digit of `book_digits_123` (books 1-3,
// formatted "000" or the last three digits of value + 1000) or of
// `book_digits_45` (books 4-5, "00" or the last two of value + 100).
#pragma once

#include <optional>
#include <string_view>

#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "deprun/compute/computation_input.h"
#include "deprun/compute/computation_result.h"

namespace veldar::deprun::compute {

// The book's digit character for book 1..5.
char book_digit(const records::AssetRecords& asset, int book_number);

// The inputs for `run.book_number` of the asset.
ComputationInput computation_input(const records::AssetRecords& asset,
                                   const records::CompanyRecord& company, const RunInput& run);

// What the run itself leaves out before any computation: property types "L"
// and "T", status "I", and method "N" in a book the company keeps.
// kNone when the asset goes to the computation.
SkipReason run_skip(const records::AssetRecords& asset, const records::CompanyRecord& company,
                    int book_number);

// The as-of month and year of `ending_date_text` ("MM/YY": characters 1-2
// and 4-5, as typed); nothing when either is not a number or the month is
// outside 1..12.
struct AsOfDate {
  int month = 0;
  int year = 0;
};
std::optional<AsOfDate> parse_ending_date(std::string_view ending_date_text);

}  // namespace veldar::deprun::compute
