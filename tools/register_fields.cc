/*
 * Turns JSON values into the bytes of fixed-width record fields and back, and builds the tables
 * that say where those fields lie. put_field checks a value by the field's kind and stores it;
 * get_field decodes the bytes, or gives null where no value can carry them, and put_field leaves a
 * null field alone. Bytes lost that way travel as hex: raw_difference collects them against a
 * rebuilt record and apply_raw lays them back, so the overlay has to come after the fields.
 * asset_fields draws on book_fields, and both tables are made on first use and then shared.
 */
#include "tools/register_fields.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "common/records/encoding_error.h"
#include "common/records/fields.h"
#include "common/records/mbf.h"
#include "tools/json_text.h"

namespace veldar::tools::detail {

using records::AssetRecords;
using records::BookNumber;
using records::FieldDef;
using records::FieldKind;
namespace layout = records::layout;

namespace {

bool printable(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) {
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

// The shortest decimal that reads back as the same single.
double shortest_single(double v) {
  // Tries ever more digits: a single stored for 0.1 reads as about 0.10000000149, but "0.1"
  // already rounds to the same single, so 0.1 is returned. Seventeen digits restore any finite
  // double exactly, which bounds the loop.
  for (int digits = 1; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    double back = std::strtod(text, nullptr);
    if (records::mbf::round_to_single(back) == v) return back;
  }
  return v;
}

// Two lowercase digits a byte, high half first (10 gives "0a"), the pairs apply_raw reads back.
std::string to_hex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

FieldDef at(const FieldDef& f, std::uint16_t base) {
  // The sum of two 16-bit values is an int, which braces would not narrow without the cast. Base
  // 100 and offset 8 give 108.
  return FieldDef{f.name, static_cast<std::uint16_t>(base + f.offset), f.width, f.kind};
}

std::vector<PlacedField> placed_book_fields(BookNumber b) {
  const layout::BookPlace& p = layout::book_place(b);
  std::vector<PlacedField> out;
  out.push_back({p.cost.in_second, {"book_cost", p.cost.offset, 8, FieldKind::kDouble}});
  // A block field's offset counts from the start of its block, so it is shifted by the block's
  // place; the other offsets here already count from the start of the record.
  for (const FieldDef& f : layout::book_block::fields_of(*p.form)) {
    out.push_back({p.block.in_second, at(f, p.block.offset)});
  }
  // Kept as text, so the JSON carries a string and a leading zero survives.
  out.push_back({true, {"life_months", p.life_months, 2, FieldKind::kText}});
  out.push_back({p.adjustment_date.in_second,
                 {"adjustment_date", p.adjustment_date.offset, 2, FieldKind::kMonth}});
  out.push_back({true, {"run_depreciation", p.run_depreciation, 8, FieldKind::kDouble}});
  out.push_back(
      {true, {"prior_total_depreciation", p.prior_total_depreciation, 8, FieldKind::kDouble}});
  return out;
}

}  // namespace

[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& why) {
  throw RegisterError(where + ": field " + field + ": " + why);
}

std::string number_text(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

long integral(const Json& v, const std::string& where, const FieldDef& f) {
  if (!v.is_number()) fail(where, std::string(f.name), "must be a number");
  double d = v.get<double>();
  // 5.0 passes as 5, while 5.5 is refused rather than rounded.
  if (d != std::floor(d)) fail(where, std::string(f.name), "must be a whole number");
  // Must come before the cast: within 1e9 the value fits even a 32-bit long.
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
        // Measured after the conversion, since the width counts stored bytes: "é" is two bytes in
        // the JSON's UTF-8 but one in code page 437.
        if (s.size() > f.width) {
          fail(where, name,
               "text of " + std::to_string(s.size()) + " characters is longer than its " +
                   std::to_string(f.width));
        }
        records::set_text(rec, f.offset, f.width, s);
        return;
      }
      case FieldKind::kNumber: {
        // get_field gives a number field as a string when it is not all digits, such as one padded
        // with blanks, so digits and blanks are accepted here as they stand.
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
        // The bound keeps the text at five digits, which fit the buffer with their end mark: 42
        // becomes "00042".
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
        // The range is tested first, so the cast to int loses nothing. 1399 lies within it, but
        // its month 13 is left for is_valid_month to refuse.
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
        // A date is at most 123199, far below 2^24, so a single holds it exactly.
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
    // Gives an encoding failure from the set functions the record and field names it lacks. The
    // fail calls above throw RegisterError, which passes this handler by.
    fail(where, name, e.what());
  }
}

// The value of a field as the dump shows it, or null where none carries it.
Json get_field(std::span<const std::uint8_t> rec, const FieldDef& f) {
  // `rec` must be the record the field belongs to and reach offset + width, as subspan checks no
  // bounds.
  auto bytes = rec.subspan(f.offset, f.width);
  switch (f.kind) {
    case FieldKind::kText: {
      std::string s(bytes.begin(), bytes.end());
      if (!survives_json(s)) return nullptr;
      // Cuts trailing blanks: "AB  " is erased from index 2. For a text of blanks alone npos + 1
      // wraps to 0 and the whole string goes.
      s.erase(s.find_last_not_of(' ') + 1);
      return json_text(s);
    }
    case FieldKind::kNumber: {
      if (!printable(bytes)) return nullptr;
      std::string s(bytes.begin(), bytes.end());
      bool five_digits = s.find_first_not_of("0123456789") == std::string::npos;
      // Leading zeros may be dropped here, because put_field pads the number to five digits again.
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
  // Reached only for a kind that no case names.
  return nullptr;
}

void apply_raw(std::span<std::uint8_t> rec, const Json& raw, const std::string& where,
               const std::string& key) {
  if (raw.is_null()) return;
  if (!raw.is_object()) fail(where, key, "must be an object of offset: hex bytes");
  // Bytes are stored entry by entry, so those laid before a failing entry stay in `rec`.
  for (const auto& [offset_text, hex] : raw.items()) {
    char* end = nullptr;
    long offset = std::strtol(offset_text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves `end` on the x. An empty
    // key also ends on the null and needs its own test.
    if (offset_text.empty() || *end != '\0' || offset < 0) {
      fail(where, key, "'" + offset_text + "' is not a byte offset");
    }
    if (!hex.is_string() || hex.get_ref<const std::string&>().size() % 2) {
      fail(where, key, "offset " + offset_text + ": bytes must be a string of hex digit pairs");
    }
    const std::string& h = hex.get_ref<const std::string&>();
    // Three bytes at offset 318 of a 320-byte record would end at 321 and are refused. An offset
    // too large for strtol comes back as the largest long and fails here too.
    if (static_cast<std::size_t>(offset) + h.size() / 2 > rec.size()) {
      fail(where, key,
           "offset " + offset_text + ": bytes run past the record's " + std::to_string(rec.size()));
    }
    for (std::size_t i = 0; i < h.size(); i += 2) {
      unsigned value = 0;
      // sscanf alone would read "4g" as 4, hence the search for other characters. It covers the
      // whole string at the first pair, so nothing of a bad string is stored.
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
  // `built` must be at least as long as `want`, whose length sets the walk. Built 00 00 00 00 and
  // want 00 41 42 00 give {"1": "4142"}; equal records give an empty object.
  Json raw = Json::object();
  std::size_t i = 0;
  while (i < want.size()) {
    if (built[i] == want[i]) {
      ++i;
      continue;
    }
    // A run ends at the first equal byte, so changes with an unchanged byte between them become
    // separate entries.
    std::size_t start = i;
    while (i < want.size() && built[i] != want[i]) ++i;
    raw[std::to_string(start)] = to_hex(want.subspan(start, i - start));
  }
  return raw;
}

// The fields of each book, made once: every asset read or dumped goes
// through them.
const std::vector<PlacedField>& book_fields(BookNumber b) {
  static const std::array<std::vector<PlacedField>, records::kBookCount> books = [] {
    std::array<std::vector<PlacedField>, records::kBookCount> out;
    for (int n = 1; n <= records::kBookCount; ++n) {
      out[n - 1] = placed_book_fields(static_cast<BookNumber>(n));
    }
    return out;
  }();
  // Books count from 1 and the array from 0. `b` must be a real book, since the index is not
  // checked.
  return books[static_cast<int>(b) - 1];
}

const std::vector<AssetField>& asset_fields(bool leased) {
  static const std::array<std::vector<AssetField>, 2> kinds = [] {
    std::array<std::vector<AssetField>, 2> out;
    for (const bool lease : {false, true}) {
      std::vector<AssetField>& fields = out[lease ? 1 : 0];
      for (const FieldDef& f : layout::master1::fields) {
        // Swapped in place, so the dump's order holds. The match is by name: were the field
        // renamed in the layout, a leased asset would list the book digits and no lease term.
        fields.push_back({0, {false, lease && f.name == "book_digits_123" ? kLeaseTerm : f}});
      }
      if (lease) fields.push_back({0, {false, kLeaseFee}});
      for (const FieldDef& f : layout::master2::fields) fields.push_back({0, {true, f}});
      for (int b = 1; b <= records::kBookCount; ++b) {
        for (const PlacedField& pf : book_fields(static_cast<BookNumber>(b))) {
          // kLeaseFee already lists this cost; a second entry would give the same value two names.
          if (lease && b == 1 && pf.def.name == "book_cost") continue;
          fields.push_back({b, pf});
        }
      }
    }
    return out;
  }();
  return kinds[leased ? 1 : 0];
}

}  // namespace veldar::tools::detail
