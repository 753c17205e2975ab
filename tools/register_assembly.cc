/*
 * Turns the JSON parts of a register into checked records and passes them to a RegisterSink.
 * company() settles the number range by which asset() works out an asset's record number; asset()
 * notes which records are taken and which have a second half worth keeping; finish() comes last
 * and weighs the stated counts against those notes. register_from_json drives the whole sequence
 * for a document held in memory, with a sink that gathers a Register. A fault in an asset is
 * thrown before that asset reaches the sink.
 */
#include "tools/register_assembly.h"

#include <algorithm>
#include <string>

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "tools/register_fields.h"

namespace veldar::tools {

namespace {

using detail::fail;
using detail::number_text;

// The number is quoted as the document has it, so "103" and "00103" give different labels. With no
// usable number the label falls back on the position, counted from 1: index 2 gives "asset #3 of
// the list".
std::string asset_label(const Json& asset, std::size_t index) {
  if (asset.is_object()) {
    auto it = asset.find("asset_number");
    if (it != asset.end() && it->is_string()) return "asset " + it->get<std::string>();
    if (it != asset.end() && it->is_number()) return "asset " + number_text(it->get<double>());
  }
  return "asset #" + std::to_string(index + 1) + " of the list";
}

// A missing key counts as 0, not as the last asset's record, so counts that name only master1 are
// refused once an asset has a non-zero second record.
std::uint32_t count_value(const Json& counts, const char* key) {
  auto it = counts.find(key);
  if (it == counts.end()) return 0;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::int64_t>() > 1000000) {
    throw RegisterError(std::string("record_counts: ") + key + " must be a record count");
  }
  return static_cast<std::uint32_t>(it->get<std::int64_t>());
}

bool is_set(const std::vector<bool>& bits, std::uint32_t n) { return n < bits.size() && bits[n]; }

void set(std::vector<bool>& bits, std::uint32_t n) {
  if (n >= bits.size()) bits.resize(std::max<std::size_t>(n + 1, bits.size() * 2));
  bits[n] = true;
}

}  // namespace

void RegisterAssembly::company(const Json& company) {
  company_ = company_from_json(company);
  low_ = company_.low_asset_number();
  high_ = company_.high_asset_number();
  have_company_ = true;
  sink_.company(company_);
}

void RegisterAssembly::asset(const Json& asset) {
  if (!have_company_) company(Json::object());
  if (index_ == 0 && low_ > high_) {
    throw RegisterError("company: low_asset_number " + std::to_string(low_) +
                        " is above high_asset_number " + std::to_string(high_));
  }
  const std::string where = asset_label(asset, index_++);
  const records::AssetRecords records = asset_from_json(asset, where);
  std::uint32_t number = 0;
  // A given record number stands in for the asset number, which then need not be numeric:
  // record_number 5 with asset_number "X-1" goes to record 5.
  if (auto it = asset.find("record_number"); it != asset.end()) {
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > 1000000) {
      fail(where, "record_number", "must be a record number from 1");
    }
    number = static_cast<std::uint32_t>(it->get<std::int64_t>());
  } else {
    std::string text = records.first.asset_number();
    if (text.find_first_not_of(' ') == std::string::npos) {
      fail(where, "asset_number", "missing: every asset needs its number");
    }
    if (text.find_first_not_of("0123456789 ") != std::string::npos) {
      fail(where, "asset_number", "'" + text + "' is not a number");
    }
    double value = records::basic_val(text);
    // With a range of 101..110, asset 103 goes to record 3.
    auto place = records::record_number_for(value, company_);
    if (place.check != records::AssetNumberCheck::kInRange) {
      fail(where, "asset_number",
           number_text(value) + " lies outside this diskette's range " + std::to_string(low_) +
               ".." + std::to_string(high_));
    }
    number = place.record_number;
  }
  // Duplicates are judged by record, not by text, so "00103" and "103" clash, as does a given
  // record number that meets a computed one.
  if (is_set(taken_, number)) {
    throw RegisterError(where + ": a second asset with the same number (record " +
                        std::to_string(number) + ")");
  }
  set(taken_, number);
  static const records::AssetRecords zero{};
  if (records.second != zero.second) set(second_not_zero_, number);
  last_ = std::max(last_, number);
  sink_.asset(number, records);
}

void RegisterAssembly::record_counts(const Json& counts) {
  counts_ = counts;
  counts_given_ = true;
}

RecordCounts RegisterAssembly::finish() {
  if (!have_company_) company(Json::object());
  RecordCounts out{last_, last_};
  if (!counts_given_) return out;
  if (!counts_.is_object()) throw RegisterError("record_counts: must be an object");
  out.master1 = count_value(counts_, "master1");
  out.master2 = count_value(counts_, "master2");
  if (out.master1 < last_) {
    throw RegisterError("record_counts: master1 " + std::to_string(out.master1) +
                        " is below the last asset's record " + std::to_string(last_));
  }
  // master2 may stop short of the last asset as long as the second records left out are all zero;
  // with master2 2 and last_ 3, only record 3 is looked at.
  for (std::uint32_t n = out.master2 + 1; n <= last_; ++n) {
    if (is_set(second_not_zero_, n)) {
      throw RegisterError("record_counts: master2 " + std::to_string(out.master2) +
                          " would drop the second record of record " + std::to_string(n));
    }
  }
  return out;
}

Register register_from_json(const Json& doc) {
  if (!doc.is_object()) throw RegisterError("the register must be a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (key != "company" && key != "assets" && key != "record_counts") {
      throw RegisterError("unknown top-level key '" + key + "'");
    }
  }
  struct Gathered : RegisterSink {
    Register reg;
    void company(const records::CompanyRecord& company) override { reg.company = company; }
    void asset(std::uint32_t number, const records::AssetRecords& asset) override {
      reg.assets.emplace(number, asset);
    }
  } gathered;
  RegisterAssembly assembly(gathered);
  const auto company = doc.find("company");
  assembly.company(company == doc.end() ? Json::object() : *company);
  // Both arms of the choice below are lvalues, so `assets` refers to the list in place instead of
  // to a copy; this static array serves a document without one.
  static const Json kNoAssets = Json::array();
  const auto listed = doc.find("assets");
  const Json& assets = listed == doc.end() ? kNoAssets : *listed;
  if (!assets.is_array()) throw RegisterError("assets: must be a list");
  for (const Json& asset : assets) assembly.asset(asset);
  if (auto it = doc.find("record_counts"); it != doc.end()) assembly.record_counts(*it);
  const RecordCounts counts = assembly.finish();
  gathered.reg.master1_count = counts.master1;
  gathered.reg.master2_count = counts.master2;
  // A member of a local is not moved by a plain return, so without std::move the whole register
  // would be copied.
  return std::move(gathered.reg);
}

}  // namespace veldar::tools
