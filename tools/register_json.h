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
#include <optional>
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

// Validates the whole register; raises RegisterError on the first fault
// (register_assembly.h takes it a part at a time).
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

// Where a named field of an asset lies (`book` 0 for the asset's own fields,
// 1-5 for that book's), as the dump names it; a leased asset names its lease
// fee and term instead of the IRS cost and the book digits. nullopt for a
// name the asset does not have.
struct AssetFieldPlace {
  bool in_second;  // MASTER2.VLD's record
  records::FieldDef def;
};
std::optional<AssetFieldPlace> asset_field_place(const std::string& name, int book, bool leased);

// Stores `value` (as the register's JSON gives it) in the field; raises
// RegisterError naming `where` and the field when it cannot be stored.
// The one field at `place` (of book `book`, 0 for the asset's own), as
// asset_field_values gives it.
AssetFieldValue asset_field_value(const records::AssetRecords& asset, const AssetFieldPlace& place,
                                  int book);

void put_asset_field(records::AssetRecords& asset, const AssetFieldPlace& place, const Json& value,
                     const std::string& where);
void put_company_field(records::CompanyRecord& company, const std::string& name, const Json& value);

// One asset of the register's JSON as its record pair (raw bytes applied);
// raises RegisterError naming `where`.
records::AssetRecords asset_from_json(const Json& asset, const std::string& where);
// The company object as its record (raw bytes applied); raises RegisterError.
records::CompanyRecord company_from_json(const Json& company);

Json company_to_json(const records::CompanyRecord& company);
// One asset; `record_number` is emitted when its asset number does not give it.
Json asset_to_json(const records::AssetRecords& asset, std::uint32_t record_number,
                   const records::CompanyRecord& company);
Json register_to_json(const Register& reg);

}  // namespace veldar::tools
