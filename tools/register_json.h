// The asset register of a data diskette as JSON, and back.
//
//   {"company": {<company fields>, "raw": {...}},
//    "assets": [{<master fields>, "books": {"1": {...}, ... "5": {...}},
//                "raw_master1": {...}, "raw_master2": {...}}],
//    "record_counts": {"master1": n, "master2": n}}
//
// Fields carry the names of the records' layouts; dates are MMDDYY numbers,
// months MMYY numbers, amounts numbers, codes and texts strings. A leased
// asset may give `lease_fee` and `lease_term_months` for the IRS cost and the
// book digits that its record uses for them. Fields not given are blank
// (text) or zero (numbers); records between assets are blank.
//
// "raw" objects map a byte offset to hex bytes laid over the record after its
// fields: the dump uses them for the bytes no field names and for any value a
// number cannot carry exactly (an MBF double's low bits, a malformed date), so
// that creating from a dump reproduces the files byte for byte.
// "record_number" and "record_counts" appear in a dump only where the asset
// number or the register's end do not already say them.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/records/company_record.h"
#include "common/records/master_records.h"

namespace veldar::tools {

using Json = nlohmann::ordered_json;

// Bad register input; the message names the asset and the field.
class RegisterError : public std::runtime_error {
 public:
  explicit RegisterError(const std::string& what) : std::runtime_error(what) {}
};

struct Register {
  records::CompanyRecord company;
  std::map<std::uint32_t, records::AssetRecords> assets;  // by record number
  std::uint32_t master1_count = 0;
  std::uint32_t master2_count = 0;
};

// Validates the whole register; raises RegisterError on the first fault.
Register register_from_json(const Json& doc);

// One named field of an asset as the dump shows it, in the dump's order:
// `book` is 0 for a field of the asset itself, 1-5 for a field of that book;
// `value` is the dump's (null where only raw bytes carry it); `text` the
// field's own bytes without trailing blanks, for text fields.
struct AssetFieldValue {
  std::string name;
  int book;
  records::FieldKind kind;
  Json value;
  std::string text;
};
std::vector<AssetFieldValue> asset_field_values(const records::AssetRecords& asset);

Json company_to_json(const records::CompanyRecord& company);
// One asset; `record_number` is emitted when its asset number does not give it.
Json asset_to_json(const records::AssetRecords& asset, std::uint32_t record_number,
                   const records::CompanyRecord& company);
Json register_to_json(const Register& reg);

}  // namespace veldar::tools
