#include "tools/register_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "common/records/encoding_error.h"
#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/records/master_files.h"
#include "common/records/mbf.h"
#include "tools/json_text.h"

namespace veldar::tools {

using records::AssetRecords;
using records::BookNumber;
using records::CompanyRecord;
using records::FieldDef;
using records::FieldKind;
namespace layout = records::layout;

namespace {

// ---- single fields ---------------------------------------------------------

[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& why) {
  throw RegisterError(where + ": field " + field + ": " + why);
}

bool printable(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) {
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

// The shortest decimal that reads back as the same single.
double shortest_single(double v) {
  for (int digits = 1; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    double back = std::strtod(text, nullptr);
    if (records::mbf::round_to_single(back) == v) return back;
  }
  return v;
}

std::string number_text(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

long integral(const Json& v, const std::string& where, const FieldDef& f) {
  if (!v.is_number()) fail(where, std::string(f.name), "must be a number");
  double d = v.get<double>();
  if (d != std::floor(d)) fail(where, std::string(f.name), "must be a whole number");
  if (d < -1e9 || d > 1e9) fail(where, std::string(f.name), number_text(d) + " is out of range");
  return static_cast<long>(d);
}

void put_field(std::span<std::uint8_t> rec, const FieldDef& f, const Json& v,
               const std::string& where) {
  const std::string name(f.name);
  if (v.is_null()) return;  // not given: stays blank or zero
  try {
    switch (f.kind) {
      case FieldKind::kText: {
        if (!v.is_string()) fail(where, name, "must be a string");
        const std::optional<std::string> text = cp437_text(v.get_ref<const std::string&>());
        if (!text) {
          fail(where, name,
               "holds a character code page 437 has no text for (give such bytes as raw hex)");
        }
        const std::string& s = *text;
        if (s.size() > f.width) {
          fail(where, name, "text of " + std::to_string(s.size()) + " characters is longer than its " +
                                std::to_string(f.width));
        }
        records::set_text(rec, f.offset, f.width, s);
        return;
      }
      case FieldKind::kNumber: {
        if (v.is_string()) {
          const std::string& s = v.get_ref<const std::string&>();
          if (s.size() > f.width) fail(where, name, "longer than its " + std::to_string(f.width));
          if (s.find_first_not_of("0123456789 ") != std::string::npos) {
            fail(where, name, "'" + s + "' is not a number");
          }
          records::set_text(rec, f.offset, f.width, s);
          return;
        }
        long n = integral(v, where, f);
        if (n < 0 || n > 99999) fail(where, name, std::to_string(n) + " is not 0..99999");
        char text[8];
        std::snprintf(text, sizeof text, "%05ld", n);
        records::set_text(rec, f.offset, f.width, text);
        return;
      }
      case FieldKind::kInteger:
        records::set_int16(rec, f.offset, integral(v, where, f));
        return;
      case FieldKind::kMonth: {
        long n = integral(v, where, f);
        if (n < 0 || n > 9999 || !records::is_valid_month(static_cast<int>(n))) {
          fail(where, name, "month " + std::to_string(n) + " is not MMYY with a month 01-12");
        }
        records::set_int16(rec, f.offset, n);
        return;
      }
      case FieldKind::kDate: {
        long n = integral(v, where, f);
        if (!records::is_valid_date(static_cast<double>(n))) {
          fail(where, name,
               "date " + std::to_string(n) + " is not MMDDYY with a month 01-12 and a day 01-31");
        }
        records::set_single(rec, f.offset, static_cast<double>(n));
        return;
      }
      case FieldKind::kSingle:
        if (!v.is_number()) fail(where, name, "must be a number");
        records::set_single(rec, f.offset, v.get<double>());
        return;
      case FieldKind::kDouble:
        if (!v.is_number()) fail(where, name, "must be a number");
        records::set_double(rec, f.offset, v.get<double>());
        return;
    }
  } catch (const records::EncodingError& e) {
    fail(where, name, e.what());
  }
}

// The value of a field as the dump shows it, or null where none carries it.
Json get_field(std::span<const std::uint8_t> rec, const FieldDef& f) {
  auto bytes = rec.subspan(f.offset, f.width);
  switch (f.kind) {
    case FieldKind::kText: {
      std::string s(bytes.begin(), bytes.end());
      if (!survives_json(s)) return nullptr;
      s.erase(s.find_last_not_of(' ') + 1);
      return json_text(s);
    }
    case FieldKind::kNumber: {
      if (!printable(bytes)) return nullptr;
      std::string s(bytes.begin(), bytes.end());
      bool five_digits = s.find_first_not_of("0123456789") == std::string::npos;
      if (five_digits) return std::stol(s);
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    }
    case FieldKind::kInteger:
    case FieldKind::kMonth:
      return records::get_int16(rec, f.offset);
    case FieldKind::kDate: {
      double d = records::get_single(rec, f.offset);
      if (!records::is_valid_date(d)) return nullptr;
      return static_cast<long>(d);
    }
    case FieldKind::kSingle:
      return shortest_single(records::get_single(rec, f.offset));
    case FieldKind::kDouble:
      return records::get_double(rec, f.offset);
  }
  return nullptr;
}

// ---- raw byte overlays -------------------------------------------------------

std::string to_hex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

void apply_raw(std::span<std::uint8_t> rec, const Json& raw, const std::string& where,
               const std::string& key) {
  if (raw.is_null()) return;
  if (!raw.is_object()) fail(where, key, "must be an object of offset: hex bytes");
  for (const auto& [offset_text, hex] : raw.items()) {
    char* end = nullptr;
    long offset = std::strtol(offset_text.c_str(), &end, 10);
    if (offset_text.empty() || *end != '\0' || offset < 0) {
      fail(where, key, "'" + offset_text + "' is not a byte offset");
    }
    if (!hex.is_string() || hex.get_ref<const std::string&>().size() % 2) {
      fail(where, key, "offset " + offset_text + ": bytes must be a string of hex digit pairs");
    }
    const std::string& h = hex.get_ref<const std::string&>();
    if (static_cast<std::size_t>(offset) + h.size() / 2 > rec.size()) {
      fail(where, key, "offset " + offset_text + ": bytes run past the record's " +
                           std::to_string(rec.size()));
    }
    for (std::size_t i = 0; i < h.size(); i += 2) {
      unsigned value = 0;
      if (std::sscanf(h.substr(i, 2).c_str(), "%2x", &value) != 1 ||
          h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail(where, key, "offset " + offset_text + ": '" + h + "' is not hex");
      }
      rec[offset + i / 2] = static_cast<std::uint8_t>(value);
    }
  }
}

// The runs of bytes where `want` differs from `built`, as a raw object.
Json raw_difference(std::span<const std::uint8_t> built, std::span<const std::uint8_t> want) {
  Json raw = Json::object();
  std::size_t i = 0;
  while (i < want.size()) {
    if (built[i] == want[i]) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < want.size() && built[i] != want[i]) ++i;
    raw[std::to_string(start)] = to_hex(want.subspan(start, i - start));
  }
  return raw;
}

// ---- the fields of an asset ----------------------------------------------------

struct PlacedField {
  bool in_second;
  FieldDef def;  // offset within its record
};

FieldDef at(const FieldDef& f, std::uint16_t base) {
  return FieldDef{f.name, static_cast<std::uint16_t>(base + f.offset), f.width, f.kind};
}

std::vector<PlacedField> book_fields(BookNumber b) {
  const layout::BookPlace& p = layout::book_place(b);
  std::vector<PlacedField> out;
  out.push_back({p.cost.in_second, {"book_cost", p.cost.offset, 8, FieldKind::kDouble}});
  for (const FieldDef& f : layout::book_block::fields_of(*p.form)) {
    out.push_back({p.block.in_second, at(f, p.block.offset)});
  }
  out.push_back({true, {"life_months", p.life_months, 2, FieldKind::kText}});
  out.push_back({p.adjustment_date.in_second,
                 {"adjustment_date", p.adjustment_date.offset, 2, FieldKind::kMonth}});
  out.push_back({true, {"run_depreciation", p.run_depreciation, 8, FieldKind::kDouble}});
  out.push_back(
      {true, {"prior_total_depreciation", p.prior_total_depreciation, 8, FieldKind::kDouble}});
  return out;
}

const FieldDef kLeaseFee{"lease_fee", 61, 8, FieldKind::kDouble};
const FieldDef kLeaseTerm{"lease_term_months", 279, 2, FieldKind::kInteger};

std::span<std::uint8_t> part(AssetRecords& a, bool second) {
  return second ? std::span<std::uint8_t>(a.second.bytes()) : std::span<std::uint8_t>(a.first.bytes());
}
std::span<const std::uint8_t> part(const AssetRecords& a, bool second) {
  return second ? std::span<const std::uint8_t>(a.second.bytes())
                : std::span<const std::uint8_t>(a.first.bytes());
}

std::string asset_label(const Json& asset, std::size_t index) {
  auto it = asset.find("asset_number");
  if (it != asset.end() && it->is_string()) return "asset " + it->get<std::string>();
  if (it != asset.end() && it->is_number()) return "asset " + number_text(it->get<double>());
  return "asset #" + std::to_string(index + 1) + " of the list";
}

bool is_leased(const Json& asset) {
  auto it = asset.find("property_type");
  return it != asset.end() && it->is_string() && it->get<std::string>() == "L";
}

AssetRecords asset_records_from_json(const Json& asset, const std::string& where) {
  if (!asset.is_object()) throw RegisterError(where + ": must be an object");
  AssetRecords a = AssetRecords::blank();
  std::set<std::string> known = {"books", "raw_master1", "raw_master2", "record_number",
                                 "lease_fee", "lease_term_months"};
  for (const FieldDef& f : layout::master1::fields) {
    known.insert(std::string(f.name));
    auto it = asset.find(f.name);
    if (it == asset.end()) continue;
    if (f.name == "asset_number" && it->is_number()) {
      long n = integral(*it, where, f);
      if (n < 0 || n > 99999) fail(where, "asset_number", std::to_string(n) + " is not 0..99999");
      char text[8];
      std::snprintf(text, sizeof text, "%05ld", n);
      a.first.set_asset_number(text);
      continue;
    }
    put_field(a.first.bytes(), f, *it, where);
  }
  for (const FieldDef& f : layout::master2::fields) {
    known.insert(std::string(f.name));
    if (auto it = asset.find(f.name); it != asset.end()) put_field(a.second.bytes(), f, *it, where);
  }
  for (const auto& [key, value] : asset.items()) {
    if (!known.count(key)) throw RegisterError(where + ": unknown field '" + key + "'");
  }
  if (auto it = asset.find("books"); it != asset.end() && !it->is_null()) {
    if (!it->is_object()) fail(where, "books", "must be an object keyed \"1\" to \"5\"");
    for (const auto& [key, book] : it->items()) {
      if (key.size() != 1 || key[0] < '1' || key[0] > '5') {
        fail(where, "books", "'" + key + "' is not a book number 1-5");
      }
      const std::string book_where = where + ", book " + key;
      if (!book.is_object()) throw RegisterError(book_where + ": must be an object");
      auto fields = book_fields(static_cast<BookNumber>(key[0] - '0'));
      for (const auto& [name, value] : book.items()) {
        bool found = false;
        for (const PlacedField& pf : fields) {
          if (pf.def.name == name) {
            put_field(part(a, pf.in_second), pf.def, value, book_where);
            found = true;
          }
        }
        if (!found) throw RegisterError(book_where + ": unknown field '" + name + "'");
      }
    }
  }
  for (const FieldDef* alias : {&kLeaseFee, &kLeaseTerm}) {
    auto it = asset.find(alias->name);
    if (it == asset.end()) continue;
    if (!is_leased(asset)) {
      fail(where, std::string(alias->name), "only a leased asset (property_type \"L\") has it");
    }
    bool clash = alias == &kLeaseTerm
                     ? asset.contains("book_digits_123")
                     : asset.contains("books") && asset["books"].contains("1") &&
                           asset["books"]["1"].contains("book_cost");
    if (clash) {
      fail(where, std::string(alias->name), "given together with the field it stands for");
    }
    put_field(a.first.bytes(), *alias, *it, where);
  }
  apply_raw(a.first.bytes(), asset.value("raw_master1", Json()), where, "raw_master1");
  apply_raw(a.second.bytes(), asset.value("raw_master2", Json()), where, "raw_master2");
  return a;
}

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

std::uint32_t count_value(const Json& counts, const char* key) {
  auto it = counts.find(key);
  if (it == counts.end()) return 0;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::int64_t>() > 1000000) {
    throw RegisterError(std::string("record_counts: ") + key + " must be a record count");
  }
  return static_cast<std::uint32_t>(it->get<std::int64_t>());
}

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

void put_asset_field(AssetRecords& asset, const AssetFieldPlace& place, const Json& value,
                     const std::string& where) {
  if (value.is_null()) throw RegisterError(where + ": field " + std::string(place.def.name) +
                                           ": a value is needed");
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

std::vector<AssetFieldValue> asset_field_values(const AssetRecords& a) {
  std::vector<AssetFieldValue> out;
  const auto add = [&](std::span<const std::uint8_t> rec, const FieldDef& f, int book) {
    AssetFieldValue v{std::string(f.name), book, f.kind, get_field(rec, f), {}};
    if (f.kind == FieldKind::kText) {
      v.text = records::get_text(rec, f.offset, f.width);
      v.text.erase(v.text.find_last_not_of(' ') + 1);
    }
    out.push_back(std::move(v));
  };
  const bool leased = a.first.leased();
  for (const FieldDef& f : layout::master1::fields) {
    add(a.first.bytes(), leased && f.name == "book_digits_123" ? kLeaseTerm : f, 0);
  }
  if (leased) add(a.first.bytes(), kLeaseFee, 0);
  for (const FieldDef& f : layout::master2::fields) add(a.second.bytes(), f, 0);
  for (int b = 1; b <= records::kBookCount; ++b) {
    for (const PlacedField& pf : book_fields(static_cast<BookNumber>(b))) {
      if (leased && b == 1 && pf.def.name == "book_cost") continue;
      add(part(a, pf.in_second), pf.def, b);
    }
  }
  return out;
}

Json company_to_json(const CompanyRecord& company) {
  Json out = Json::object();
  for (const FieldDef& f : layout::company::fields) {
    out[std::string(f.name)] = get_field(company.bytes(), f);
  }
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
  bool numeric = number.find_first_not_of("0123456789 ") == std::string::npos &&
                 number.find_first_not_of(' ') != std::string::npos;
  auto place = records::record_number_for(records::basic_val(number), company);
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
  std::uint32_t last = 0;
  for (const auto& [n, asset] : reg.assets) {
    assets.push_back(asset_to_json(asset, n, reg.company));
    last = n;
  }
  doc["assets"] = assets;
  if (reg.master1_count != last || reg.master2_count != last) {
    doc["record_counts"] = {{"master1", reg.master1_count}, {"master2", reg.master2_count}};
  }
  return doc;
}

Register register_from_json(const Json& doc) {
  if (!doc.is_object()) throw RegisterError("the register must be a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (key != "company" && key != "assets" && key != "record_counts") {
      throw RegisterError("unknown top-level key '" + key + "'");
    }
  }
  Register reg;
  reg.company = company_from_json(doc.value("company", Json::object()));
  const long low = reg.company.low_asset_number();
  const long high = reg.company.high_asset_number();
  const Json assets = doc.value("assets", Json::array());
  if (!assets.is_array()) throw RegisterError("assets: must be a list");
  if (!assets.empty() && low > high) {
    throw RegisterError("company: low_asset_number " + std::to_string(low) +
                        " is above high_asset_number " + std::to_string(high));
  }
  std::uint32_t last = 0;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const Json& asset = assets[i];
    const std::string where = asset_label(asset, i);
    AssetRecords records = asset_records_from_json(asset, where);
    std::uint32_t number = 0;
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
      auto place = records::record_number_for(value, reg.company);
      if (place.check != records::AssetNumberCheck::kInRange) {
        fail(where, "asset_number",
             number_text(value) + " lies outside this diskette's range " + std::to_string(low) +
                 ".." + std::to_string(high));
      }
      number = place.record_number;
    }
    if (reg.assets.count(number)) {
      throw RegisterError(where + ": a second asset with the same number (record " +
                          std::to_string(number) + ")");
    }
    reg.assets.emplace(number, records);
    last = std::max(last, number);
  }
  reg.master1_count = last;
  reg.master2_count = last;
  if (auto it = doc.find("record_counts"); it != doc.end()) {
    if (!it->is_object()) throw RegisterError("record_counts: must be an object");
    reg.master1_count = count_value(*it, "master1");
    reg.master2_count = count_value(*it, "master2");
    if (reg.master1_count < last) {
      throw RegisterError("record_counts: master1 " + std::to_string(reg.master1_count) +
                          " is below the last asset's record " + std::to_string(last));
    }
    const AssetRecords zero{};
    for (const auto& [n, a] : reg.assets) {
      if (n > reg.master2_count && a.second != zero.second) {
        throw RegisterError("record_counts: master2 " + std::to_string(reg.master2_count) +
                            " would drop the second record of record " + std::to_string(n));
      }
    }
  }
  return reg;
}

}  // namespace veldar::tools
