/*
 * Translates between the stored asset records and the plain values the disposal rules work on. A
 * typed number becomes a record number, the records then supply the date checks and the recapture
 * proposal with their inputs, and record_disposal puts the result back. Nothing is kept between
 * calls, and record_disposal alone changes the records it is given.
 */
#include "disposal/compute/disposal_record.h"

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "disposal/compute/holding.h"

namespace veldar::disposal::compute {

using records::BookNumber;

AssetChoice choose_asset(std::string_view typed, const records::CompanyRecord& company) {
  // Blanks are answered before basic_val, so an untouched field is too low whatever the company's
  // lowest number is.
  if (typed.find_first_not_of(' ') == std::string_view::npos) return {Message::kAssetTooLow, 0};
  const records::RecordNumberResult r =
      records::record_number_for(records::basic_val(typed), company);
  switch (r.check) {
    case records::AssetNumberCheck::kBelowLowest:
      return {Message::kAssetTooLow, 0};
    case records::AssetNumberCheck::kAboveHighest:
      return {Message::kAssetTooHigh, 0};
    case records::AssetNumberCheck::kInRange:
      break;
  }
  return {Message::kNone, r.record_number};
}

Message refusal_of(const records::MasterRecord1& first) {
  return first.status() == "I" ? Message::kInactive : Message::kNone;
}

DisposalValues recorded_disposal(const records::AssetRecords& asset) {
  return DisposalValues{date_number(asset.first.disposal_date()), asset.first.disposal_method(),
                        asset.first.sales_price(), asset.first.itc_recapture()};
}

AssetDates asset_dates(const records::AssetRecords& asset) {
  AssetDates dates;
  dates.acquisition_date = date_number(asset.first.acquisition_date());
  // The order must stay that of `last_dep_dates`, and the loop below stops at its three entries.
  const BookNumber checked[] = {BookNumber::kIrs, BookNumber::kInternal, BookNumber::kState};
  for (std::size_t i = 0; i < 3; ++i) {
    dates.last_dep_dates[i] = asset.book(checked[i]).block().last_dep_date();
  }
  return dates;
}

int recovery_months(const records::AssetRecords& asset, const records::CompanyRecord& company) {
  const BookNumber order[] = {BookNumber::kIrs, BookNumber::kInternal, BookNumber::kBook4,
                              BookNumber::kBook5, BookNumber::kState};
  for (BookNumber b : order) {
    // The first kept book decides even when its life is 0; later books are not tried.
    if (company.book_kept(b)) return asset.book(b).life_in_months();
  }
  return 0;
}

RecaptureInput recapture_input(const records::AssetRecords& asset,
                               const records::CompanyRecord& company, long disposal_date) {
  RecaptureInput in;
  in.itc_option = asset.first.itc_option();
  in.itc_amount = asset.first.itc_amount();
  in.recovery_months = recovery_months(asset, company);
  in.acquisition_date = date_number(asset.first.acquisition_date());
  in.disposal_date = disposal_date;
  return in;
}

void record_disposal(records::AssetRecords& asset, const DisposalValues& values) {
  asset.first.set_disposal_date(static_cast<double>(values.disposal_date));
  asset.first.set_disposal_method(values.disposal_method);
  asset.first.set_sales_price(values.sales_price);
  asset.first.set_itc_recapture(values.itc_recapture);
  // The flag is derived from the date being written, not from the old flag, so the two records
  // agree after the call.
  asset.second.set_disposal_flag(values.disposal_date > 0 ? "Y" : " ");
}

}  // namespace veldar::disposal::compute
