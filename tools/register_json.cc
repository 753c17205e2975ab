/*
 * Turns company and asset records into JSON objects and back, guided by the layouts' field tables.
 * Reading starts from blank records, stores the named fields and lays raw bytes over them last.
 * Dumping writes the fields, reads that JSON back through the same reader and adds as raw overlays
 * the bytes that came out different, so a change to the reader changes what a dump has to carry.
 * To edit a single field, a caller looks up its place and then stores through it.
 */
#include "tools/register_json.h"

#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/records/master_files.h"
#include "tools/register_fields.h"

namespace veldar::tools {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;
using records::FieldDef;
using records::FieldKind;
namespace layout = records::layout;
using detail::apply_raw;
using detail::book_fields;
using detail::FieldIndex;
using detail::get_field;
using detail::integral;
using detail::kLeaseFee;
using detail::kLeaseTerm;
using detail::names_of;
using detail::names_of_placed;
using detail::part;
using detail::PlacedField;
using detail::put_field;
using detail::raw_difference;

using detail::fail;

namespace {

// The keys an asset's object may hold: its master1 fields, its master2
// fields, then the others, each in its slot.
enum ExtraKey { kBooks, kRawMaster1, kRawMaster2, kRecordNumber, kLeaseFeeKey, kLeaseTermKey };
constexpr std::size_t kMaster1Slots = layout::master1::fields.size();
constexpr std::size_t kMaster2Slots = layout::master2::fields.size();
constexpr std::size_t kExtraSlot = kMaster1Slots + kMaster2Slots;
// The 6 counts ExtraKey's enumerators; a key added there needs this raised too, or its slot would
// fall past the end of the reader's array.
constexpr std::size_t kAssetSlots = kExtraSlot + 6;

const FieldIndex& asset_keys() {
  static const FieldIndex keys = [] {
    FieldIndex index;
    index.add(names_of(layout::master1::fields), 0);
    index.add(names_of(layout::master2::fields), static_cast<int>(kMaster1Slots));
    // These names stand in ExtraKey's order, since the reader finds each one at kExtraSlot plus
    // its enumerator.
    index.add(std::vector<std::string_view>{"books", "raw_master1", "raw_master2", "record_number",
                                            "lease_fee", "lease_term_months"},
              static_cast<int>(kExtraSlot));
    return index;
  }();
  return keys;
}

// One index, made from the IRS book's fields, serves all five books: the reader uses the slot
// found here in the field list of whichever book it is reading. This needs book_fields to give
// each book the same names in the same order.
const FieldIndex& book_keys() {
  static const FieldIndex keys = [] {
    FieldIndex index;
    index.add(names_of_placed(book_fields(BookNumber::kIrs)), 0);
    return index;
  }();
  return keys;
}

// Gives -1 for a name the layout lacks. The reader uses the result as an array index, so the names
// it asks for must stay in the master1 table.
int master1_slot(std::string_view name) {
  for (std::size_t i = 0; i < kMaster1Slots; ++i) {
    if (layout::master1::fields[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The keys of the asset's object are sorted into their slots in one pass;
// the fields are then stored in the layouts' order, so that of several
// faults the one reported is always the same.
AssetRecords asset_records_from_json(const Json& asset, const std::string& where) {
  if (!asset.is_object()) throw RegisterError(where + ": must be an object");
  AssetRecords a = AssetRecords::blank();
  const FieldIndex& keys = asset_keys();
  std::array<const Json*, kAssetSlots> given{};
  // The first unknown key is remembered and reported after the master fields are stored, so a bad
  // value in one of those is reported ahead of it.
  const std::string* unknown = nullptr;
  for (const auto& [key, value] : asset.items()) {
    const int slot = keys.slot(key);
    if (slot < 0) {
      if (unknown == nullptr) unknown = &key;
    } else {
      given[static_cast<std::size_t>(slot)] = &value;
    }
  }
  for (std::size_t i = 0; i < kMaster1Slots; ++i) {
    const Json* v = given[i];
    if (v == nullptr) continue;
    const FieldDef& f = layout::master1::fields[i];
    // A JSON number cannot hold leading zeros, so they are put back here: 103 is stored as
    // "00103". An asset number given as a string takes the ordinary path below.
    if (f.name == "asset_number" && v->is_number()) {
      long n = integral(*v, where, f);
      if (n < 0 || n > 99999) fail(where, "asset_number", std::to_string(n) + " is not 0..99999");
      char text[8];
      std::snprintf(text, sizeof text, "%05ld", n);
      a.first.set_asset_number(text);
      continue;
    }
    put_field(a.first.bytes(), f, *v, where);
  }
  for (std::size_t i = 0; i < kMaster2Slots; ++i) {
    if (const Json* v = given[kMaster1Slots + i]) {
      put_field(a.second.bytes(), layout::master2::fields[i], *v, where);
    }
  }
  if (unknown != nullptr) throw RegisterError(where + ": unknown field '" + *unknown + "'");
  const Json* books = given[kExtraSlot + kBooks];
  if (books != nullptr && !books->is_null()) {
    if (!books->is_object()) fail(where, "books", "must be an object keyed \"1\" to \"5\"");
    for (const auto& [key, book] : books->items()) {
      // Exactly one character is accepted, so "01" is refused, and the digit itself then gives the
      // book: '3' - '0' is 3.
      if (key.size() != 1 || key[0] < '1' || key[0] > '5') {
        fail(where, "books", "'" + key + "' is not a book number 1-5");
      }
      const std::string book_where = where + ", book " + key;
      if (!book.is_object()) throw RegisterError(book_where + ": must be an object");
      const auto& fields = book_fields(static_cast<BookNumber>(key[0] - '0'));
      for (const auto& [name, value] : book.items()) {
        const int slot = book_keys().slot(name);
        if (slot < 0) throw RegisterError(book_where + ": unknown field '" + name + "'");
        const PlacedField& pf = fields[static_cast<std::size_t>(slot)];
        put_field(part(a, pf.in_second), pf.def, value, book_where);
      }
    }
  }
  static const int kPropertyType = master1_slot("property_type");
  static const int kBookDigits = master1_slot("book_digits_123");
  // Leasing is judged by the document, not by the record: property_type must be given as exactly
  // "L". A raw_master1 overlay that sets the field does not count, as it is applied later.
  const Json* property_type = given[static_cast<std::size_t>(kPropertyType)];
  const bool leased = property_type != nullptr && property_type->is_string() &&
                      property_type->get_ref<const std::string&>() == "L";
  for (const FieldDef* alias : {&kLeaseFee, &kLeaseTerm}) {
    const Json* v = given[kExtraSlot + (alias == &kLeaseFee ? kLeaseFeeKey : kLeaseTermKey)];
    if (v == nullptr) continue;
    if (!leased) {
      fail(where, std::string(alias->name), "only a leased asset (property_type \"L\") has it");
    }
    // The lease term shares its bytes with the book digits, the lease fee with book 1's cost.
    // Giving both names is refused, even with equal values, because the one stored later would
    // overwrite the other: lease_fee 250 beside a book_cost of 1000 in book "1" fails. contains()
    // comes first since operator[] on a const object needs the key to exist.
    bool clash = alias == &kLeaseTerm ? given[static_cast<std::size_t>(kBookDigits)] != nullptr
                                      : books != nullptr && books->contains("1") &&
                                            (*books)["1"].contains("book_cost");
    if (clash) {
      fail(where, std::string(alias->name), "given together with the field it stands for");
    }
    put_field(a.first.bytes(), *alias, *v, where);
  }
  static const Json kNone;
  const Json* raw1 = given[kExtraSlot + kRawMaster1];
  const Json* raw2 = given[kExtraSlot + kRawMaster2];
  // Raw bytes go on last, so they win over the field values; a field stored after them would
  // overwrite what they restore.
  apply_raw(a.first.bytes(), raw1 != nullptr ? *raw1 : kNone, where, "raw_master1");
  apply_raw(a.second.bytes(), raw2 != nullptr ? *raw2 : kNone, where, "raw_master2");
  return a;
}

// Json keeps insertion order, so "books" added last follows the asset's own fields. Creating all
// five books first fixes their order and leaves an empty object for a book without fields.
Json asset_fields_to_json(const AssetRecords& a) {
  Json out = Json::object();
  Json books = Json::object();
  for (int b = 1; b <= records::kBookCount; ++b) books[std::to_string(b)] = Json::object();
  for (AssetFieldValue& f : asset_field_values(a)) {
    if (f.book == 0) {
      out[f.name] = std::move(f.value);
    } else {
      books[std::to_string(f.book)][f.name] = std::move(f.value);
    }
  }
  out["books"] = books;
  return out;
}

}  // namespace

CompanyRecord company_from_json(const Json& company) {
  const std::string where = "company";
  if (!company.is_object()) throw RegisterError("company: must be an object");
  CompanyRecord c = CompanyRecord::blank();
  std::set<std::string> known = {"raw"};
  for (const FieldDef& f : layout::company::fields) {
    known.insert(std::string(f.name));
    if (auto it = company.find(f.name); it != company.end()) put_field(c.bytes(), f, *it, where);
  }
  for (const auto& [key, value] : company.items()) {
    if (!known.count(key)) throw RegisterError("company: unknown field '" + key + "'");
  }
  apply_raw(c.bytes(), company.value("raw", Json()), where, "raw");
  return c;
}

// For a leased asset the lease names are tried first and the names they replace give nullopt, so
// the shared bytes are reached under one name. The asset's own names are searched in master1, then
// in master2.
std::optional<AssetFieldPlace> asset_field_place(const std::string& name, int book, bool leased) {
  if (book == 0) {
    if (leased && name == kLeaseFee.name) return AssetFieldPlace{false, kLeaseFee};
    if (leased && name == kLeaseTerm.name) return AssetFieldPlace{false, kLeaseTerm};
    if (leased && name == "book_digits_123") return std::nullopt;
    for (const FieldDef& f : layout::master1::fields) {
      if (f.name == name) return AssetFieldPlace{false, f};
    }
    for (const FieldDef& f : layout::master2::fields) {
      if (f.name == name) return AssetFieldPlace{true, f};
    }
    return std::nullopt;
  }
  if (book < 1 || book > records::kBookCount) return std::nullopt;
  if (leased && book == 1 && name == "book_cost") return std::nullopt;
  for (const PlacedField& pf : book_fields(static_cast<BookNumber>(book))) {
    if (pf.def.name == name) return AssetFieldPlace{pf.in_second, pf.def};
  }
  return std::nullopt;
}

// A whole document may hold null, as a dump writes it where raw bytes carry the value. A single
// store has no overlay to follow it, so null is refused before put_field sees it.
void put_asset_field(AssetRecords& asset, const AssetFieldPlace& place, const Json& value,
                     const std::string& where) {
  if (value.is_null())
    throw RegisterError(where + ": field " + std::string(place.def.name) + ": a value is needed");
  put_field(part(asset, place.in_second), place.def, value, where);
}

void put_company_field(CompanyRecord& company, const std::string& name, const Json& value) {
  for (const FieldDef& f : layout::company::fields) {
    if (f.name == name) {
      put_field(company.bytes(), f, value, "company");
      return;
    }
  }
  throw RegisterError("company: unknown field '" + name + "'");
}

AssetRecords asset_from_json(const Json& asset, const std::string& where) {
  return asset_records_from_json(asset, where);
}

AssetFieldValue asset_field_value(const AssetRecords& a, const AssetFieldPlace& place, int book) {
  const std::span<const std::uint8_t> rec = part(a, place.in_second);
  const FieldDef& def = place.def;
  AssetFieldValue v{std::string(def.name), book, def.kind, get_field(rec, def), {}};
  if (def.kind == FieldKind::kText) {
    v.text = records::get_text(rec, def.offset, def.width);
    // Cuts trailing blanks: "LATHE" padded to 25 has its last letter at 4, so erasing starts at 5.
    // For an all-blank field find_last_not_of gives npos, and adding 1 wraps to 0, which empties
    // the text.
    v.text.erase(v.text.find_last_not_of(' ') + 1);
  }
  return v;
}

std::vector<AssetFieldValue> asset_field_values(const AssetRecords& a) {
  const std::vector<detail::AssetField>& fields = detail::asset_fields(a.first.leased());
  std::vector<AssetFieldValue> out;
  out.reserve(fields.size());
  for (const detail::AssetField& f : fields) {
    out.push_back(asset_field_value(a, AssetFieldPlace{f.place.in_second, f.place.def}, f.book));
  }
  return out;
}

Json company_to_json(const CompanyRecord& company) {
  Json out = Json::object();
  for (const FieldDef& f : layout::company::fields) {
    out[std::string(f.name)] = get_field(company.bytes(), f);
  }
  // Reading the fields back shows which bytes they fail to reproduce. This has to happen before
  // "raw" is added, or the overlay would hide the differences.
  CompanyRecord rebuilt = company_from_json(out);
  Json raw = raw_difference(rebuilt.bytes(), company.bytes());
  if (!raw.empty()) out["raw"] = raw;
  return out;
}

Json asset_to_json(const AssetRecords& asset, std::uint32_t record_number,
                   const CompanyRecord& company) {
  Json out = asset_fields_to_json(asset);
  AssetRecords rebuilt = asset_records_from_json(out, "asset");
  Json raw1 = raw_difference(rebuilt.first.bytes(), asset.first.bytes());
  Json raw2 = raw_difference(rebuilt.second.bytes(), asset.second.bytes());
  if (!raw1.empty()) out["raw_master1"] = raw1;
  if (!raw2.empty()) out["raw_master2"] = raw2;
  std::string number = asset.first.asset_number();
  // Numeric means digits and blanks with at least one digit, so "X-1" and an all-blank number both
  // fail.
  bool numeric = number.find_first_not_of("0123456789 ") == std::string::npos &&
                 number.find_first_not_of(' ') != std::string::npos;
  auto place = records::record_number_for(records::basic_val(number), company);
  // The record number is left out when the asset number leads to it: with 101 as the low number,
  // "00103" gives record 3. The same asset held at record 5 gets a "record_number" of 5.
  if (!numeric || place.check != records::AssetNumberCheck::kInRange ||
      place.record_number != record_number) {
    out["record_number"] = record_number;
  }
  return out;
}

Json register_to_json(const Register& reg) {
  Json doc = Json::object();
  doc["company"] = company_to_json(reg.company);
  Json assets = Json::array();
  // The map runs in rising record number, so after the loop this is the highest one in use, or 0
  // for a register without assets.
  std::uint32_t last = 0;
  for (const auto& [n, asset] : reg.assets) {
    assets.push_back(asset_to_json(asset, n, reg.company));
    last = n;
  }
  doc["assets"] = assets;
  // With the last asset at record 5, counts of 8 and 7 are written out, while 5 and 5 are left
  // out.
  if (reg.master1_count != last || reg.master2_count != last) {
    doc["record_counts"] = {{"master1", reg.master1_count}, {"master2", reg.master2_count}};
  }
  return doc;
}

}  // namespace veldar::tools
