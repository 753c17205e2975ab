#include "tools/register_json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/records/fields.h"
#include "common/records/master_files.h"
#include "tools/register_fields.h"

namespace veldar::tools {

namespace {

using detail::AssetField;

// A string as nlohmann's dump writes it (no escaping beyond JSON's own, UTF-8
// as it stands): texts of printable ASCII, which is all the fields give, are
// escaped here; any other is left to nlohmann itself.
void put_string(std::string_view s, std::string& out) {
  bool plain = true;
  for (const unsigned char c : s) {
    if (c >= 0x80) {
      out += Json(std::string(s)).dump();
      return;
    }
    if (c < 0x20 || c == '"' || c == '\\') plain = false;
  }
  out += '"';
  if (plain) {
    out += s;
    out += '"';
    return;
  }
  for (const unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          out += code;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

template <typename Integer>
void put_integer(Integer v, std::string& out) {
  char text[24];
  const auto r = std::to_chars(text, text + sizeof text, v);
  out.append(text, r.ptr);
}

// A double with nlohmann's own formatting (its Grisu2 digits and its ".0"
// on a whole number), which the standard library's shortest form does not
// always match.
void put_double(double v, std::string& out) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char text[64];
  const char* end = nlohmann::detail::to_chars(text, text + sizeof text, v);
  out.append(text, static_cast<std::size_t>(end - text));
}

void put_key(std::string_view key, std::size_t indent, std::string& out) {
  out.append(indent, ' ');
  put_string(key, out);
  out += ": ";
}

// The keys of an owned or a leased asset's fields as they are written,
// quotes and colon included, made once.
const std::vector<std::string>& written_keys(bool leased) {
  static const std::array<std::vector<std::string>, 2> keys = [] {
    std::array<std::vector<std::string>, 2> out;
    for (const bool lease : {false, true}) {
      for (const AssetField& f : detail::asset_fields(lease)) {
        std::string key;
        put_key(f.place.def.name, 0, key);
        out[lease ? 1 : 0].push_back(std::move(key));
      }
    }
    return out;
  }();
  return keys[leased ? 1 : 0];
}

}  // namespace

void put_json(const Json& value, std::size_t indent, std::string& out) {
  switch (value.type()) {
    case Json::value_t::null:
      out += "null";
      return;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::string:
      put_string(value.get_ref<const std::string&>(), out);
      return;
    case Json::value_t::number_integer:
      put_integer(value.get<Json::number_integer_t>(), out);
      return;
    case Json::value_t::number_unsigned:
      put_integer(value.get<Json::number_unsigned_t>(), out);
      return;
    case Json::value_t::number_float:
      put_double(value.get<double>(), out);
      return;
    case Json::value_t::object: {
      if (value.empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        put_key(key, indent + 2, out);
        put_json(item, indent + 2, out);
      }
      out += '\n';
      out.append(indent, ' ');
      out += '}';
      return;
    }
    case Json::value_t::array: {
      if (value.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      bool first = true;
      for (const Json& item : value) {
        if (!first) out += ",\n";
        first = false;
        out.append(indent + 2, ' ');
        put_json(item, indent + 2, out);
      }
      out += '\n';
      out.append(indent, ' ');
      out += ']';
      return;
    }
    default:
      out += value.dump();  // binary and discarded values: no field gives them
      return;
  }
}

void put_asset_json(const records::AssetRecords& asset, std::uint32_t record_number,
                    const records::CompanyRecord& company, std::size_t indent, std::string& out) {
  const bool leased = asset.first.leased();
  const std::vector<AssetField>& fields = detail::asset_fields(leased);
  std::vector<Json> values;
  values.reserve(fields.size());
  for (const AssetField& f : fields) {
    values.push_back(detail::get_field(detail::part(asset, f.place.in_second), f.place.def));
  }

  // Where each book's fields lie among them (asset_fields gives each book's
  // together, in book order).
  std::size_t own_end = 0;
  std::size_t book_begin[records::kBookCount + 1] = {};
  std::size_t book_end[records::kBookCount + 1] = {};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int b = fields[i].book;
    if (b == 0) {
      own_end = i + 1;
      continue;
    }
    if (book_end[b] == 0) book_begin[b] = i;
    book_end[b] = i + 1;
  }

  // The records these values give back, stored in the order in which
  // asset_records_from_json stores the asset's document: the asset's own
  // fields, each book's, then the lease fee and term; what differs from the
  // asset's bytes goes into the raw overlays.
  records::AssetRecords rebuilt = records::AssetRecords::blank();
  const auto store = [&](std::size_t i, const std::string& where) {
    const AssetField& f = fields[i];
    detail::put_field(detail::part(rebuilt, f.place.in_second), f.place.def, values[i], where);
  };
  const auto lease_field = [&](std::size_t i, const records::FieldDef& alias) {
    return fields[i].book == 0 && fields[i].place.def.name == alias.name;
  };
  for (std::size_t i = 0; i < own_end; ++i) {
    if (!lease_field(i, detail::kLeaseFee) && !lease_field(i, detail::kLeaseTerm)) {
      store(i, "asset");
    }
  }
  for (int b = 1; b <= records::kBookCount; ++b) {
    const std::string where = "asset, book " + std::to_string(b);
    for (std::size_t i = book_begin[b]; i < book_end[b]; ++i) store(i, where);
  }
  if (leased) {
    for (const records::FieldDef* alias : {&detail::kLeaseFee, &detail::kLeaseTerm}) {
      for (std::size_t i = 0; i < own_end; ++i) {
        if (lease_field(i, *alias)) store(i, "asset");
      }
    }
  }
  // Most assets give back their bytes whole: no overlay to look for.
  const Json raw1 = rebuilt.first == asset.first
                        ? Json()
                        : detail::raw_difference(rebuilt.first.bytes(), asset.first.bytes());
  const Json raw2 = rebuilt.second == asset.second
                        ? Json()
                        : detail::raw_difference(rebuilt.second.bytes(), asset.second.bytes());

  const std::string number = asset.first.asset_number();
  const bool numeric = number.find_first_not_of("0123456789 ") == std::string::npos &&
                       number.find_first_not_of(' ') != std::string::npos;
  const auto place = records::record_number_for(records::basic_val(number), company);
  const bool give_record_number = !numeric || place.check != records::AssetNumberCheck::kInRange ||
                                  place.record_number != record_number;

  // The text, laid out as the asset's document dumps.
  out += "{\n";
  const std::size_t in1 = indent + 2, in2 = indent + 4, in3 = indent + 6;
  const std::vector<std::string>& keys = written_keys(leased);
  for (std::size_t i = 0; i < own_end; ++i) {
    if (fields[i].book != 0) continue;
    out.append(in1, ' ');
    out += keys[i];
    put_json(values[i], in1, out);
    out += ",\n";
  }
  put_key("books", in1, out);
  out += "{\n";
  for (int b = 1; b <= records::kBookCount; ++b) {
    const char name[2] = {static_cast<char>('0' + b), '\0'};
    put_key(name, in2, out);
    if (book_begin[b] == book_end[b]) {
      out += "{}";
    } else {
      out += "{\n";
      for (std::size_t i = book_begin[b]; i < book_end[b]; ++i) {
        if (i != book_begin[b]) out += ",\n";
        out.append(in3, ' ');
        out += keys[i];
        put_json(values[i], in3, out);
      }
      out += '\n';
      out.append(in2, ' ');
      out += '}';
    }
    out += b < records::kBookCount ? ",\n" : "\n";
  }
  out.append(in1, ' ');
  out += '}';
  if (!raw1.is_null() && !raw1.empty()) {
    out += ",\n";
    put_key("raw_master1", in1, out);
    put_json(raw1, in1, out);
  }
  if (!raw2.is_null() && !raw2.empty()) {
    out += ",\n";
    put_key("raw_master2", in1, out);
    put_json(raw2, in1, out);
  }
  if (give_record_number) {
    out += ",\n";
    put_key("record_number", in1, out);
    put_integer(record_number, out);
  }
  out += '\n';
  out.append(indent, ' ');
  out += '}';
}

}  // namespace veldar::tools
