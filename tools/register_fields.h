// The fields of the register's records one at a time, as the register's
// JSON carries them: where each field of an asset lies (its own fields and
// each book's), its value read from the record's bytes and stored back, and
// the raw byte overlays that carry what no value can. The JSON's reader and
// both of its writers (register_json.cc, register_json_text.cc) share them;
// nothing else needs them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/records/layout.h"
#include "common/records/master_records.h"
#include "tools/register_json.h"

namespace veldar::tools::detail {

// Raises RegisterError "WHERE: field FIELD: WHY".
[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& why);

// A number as a message shows it (%.17g).
std::string number_text(double v);

// A whole number in -1e9..1e9; raises RegisterError naming `where` and the field.
long integral(const Json& v, const std::string& where, const records::FieldDef& f);

// Stores the JSON's value in the field of `rec` (null: the field stays as
// it is); raises RegisterError naming `where` and the field.
void put_field(std::span<std::uint8_t> rec, const records::FieldDef& f, const Json& v,
               const std::string& where);
// The value of a field as the dump shows it, or null where none carries it
// (a text that is not printable ASCII, a malformed date).
Json get_field(std::span<const std::uint8_t> rec, const records::FieldDef& f);

// Lays the "raw" object (byte offset: hex bytes) over `rec`; raises
// RegisterError naming `where` and `key`.
void apply_raw(std::span<std::uint8_t> rec, const Json& raw, const std::string& where,
               const std::string& key);
// The runs of bytes where `want` differs from `built`, as a raw object.
Json raw_difference(std::span<const std::uint8_t> built, std::span<const std::uint8_t> want);

struct PlacedField {
  bool in_second;         // in MASTER2.VLD's record
  records::FieldDef def;  // offset within its record
};

// The fields of a book, in the dump's order: its cost, its block's fields,
// then its life months, adjustment date, run and prior total depreciation.
const std::vector<PlacedField>& book_fields(records::BookNumber b);

// One field of an asset: `book` 0 for the asset's own, 1-5 for a book's.
struct AssetField {
  int book;
  PlacedField place;
};
// Every field of an owned or a leased asset, in the dump's order: the first
// record's own fields (a leased asset's lease term in place of the book
// digits, then its lease fee), the second record's, then each book's
// (a leased asset's IRS book without its cost, which is the lease fee).
const std::vector<AssetField>& asset_fields(bool leased);

// A leased asset's names for the IRS cost and the book digits.
inline constexpr records::FieldDef kLeaseFee{"lease_fee", 61, 8, records::FieldKind::kDouble};
inline constexpr records::FieldDef kLeaseTerm{"lease_term_months", 279, 2,
                                              records::FieldKind::kInteger};

inline std::span<std::uint8_t> part(records::AssetRecords& a, bool second) {
  return second ? std::span<std::uint8_t>(a.second.bytes())
                : std::span<std::uint8_t>(a.first.bytes());
}
inline std::span<const std::uint8_t> part(const records::AssetRecords& a, bool second) {
  return second ? std::span<const std::uint8_t>(a.second.bytes())
                : std::span<const std::uint8_t>(a.first.bytes());
}

// A name's place in a list of fields, looked up at once rather than by
// walking the list for each key of each asset.
class FieldIndex {
 public:
  template <typename Names>
  void add(const Names& names, int first_slot) {
    int slot = first_slot;
    for (std::string_view name : names) slot_.emplace(name, slot++);
  }
  int slot(std::string_view name) const {
    const auto it = slot_.find(name);
    return it == slot_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string_view, int> slot_;
};

template <typename Fields>
std::vector<std::string_view> names_of(const Fields& fields) {
  std::vector<std::string_view> out;
  for (const auto& f : fields) out.push_back(f.name);
  return out;
}

inline std::vector<std::string_view> names_of_placed(const std::vector<PlacedField>& fields) {
  std::vector<std::string_view> out;
  for (const PlacedField& f : fields) out.push_back(f.def.name);
  return out;
}

}  // namespace veldar::tools::detail
