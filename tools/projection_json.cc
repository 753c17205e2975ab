/*
 * Turns one asset's projection into its JSON line in two ways that must yield the same bytes.
 * projection_json builds a JSON object, while append_projection_line writes the text piece by
 * piece into the caller's string. The second checks every text first and hands the whole line to
 * the first when one would need escaping. Both take the year count of each book from listed_years
 * and pass each amount through shown_cents, so a change to a key, its order or a condition has to
 * be made in both.
 */
#include "tools/projection_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "projection/compute/listed_years.h"
#include "projection/vllife/report_layout.h"
#include "tools/command_support.h"
#include "tools/json_text.h"

namespace veldar::tools {

namespace {

using projection::vllife::shown_cents;

// A text JSON writes as it stands: printable ASCII without quote or backslash.
bool plain(std::string_view text) {
  for (const char c : text) {
    // Bytes above 0x7F are refused whether char is signed (they are negative, so below 0x20) or
    // unsigned (above 0x7E).
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

// Escapes nothing, so the text must already have passed plain().
void append_text(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

void append_integer(std::string& out, long value) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of room
  // and its error code is not looked at.
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, r.ptr);
}

// An amount as shown_cents() gives it, written as JSON writes the double.
// Such a double is the one nearest to a number of cents, and JSON writes the
// shortest decimal that reads back as it: those cents, the point, and one or
// two decimals ("15915.1", "24948.0", "0.05"). A double that is not such a
// value takes the JSON library's own writing.
void append_amount(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  // Below this limit the cents stay under 1e15, where a double still holds every whole number
  // exactly. Larger amounts, and NaN, which fails the comparison, go to the library.
  if (magnitude < 1e13) {
    const auto cents = static_cast<std::uint64_t>(std::llround(magnitude * 100.0));
    // Dividing back proves that the value is a whole number of cents: 7120.26 gives 712026 and
    // returns as itself, while 0.049 gives 5, returns as 0.05 and is left to the library.
    if (static_cast<double>(cents) / 100.0 == magnitude) {
      if (value < 0 && cents != 0) out += '-';
      append_integer(out, static_cast<long>(cents / 100));
      const auto rest = static_cast<unsigned>(cents % 100);
      out += '.';
      out += static_cast<char>('0' + rest / 10);
      // The first decimal is written even when zero, the second only when not: 500 ends in ".0",
      // 15915.1 (rest 10) in ".1", 0.05 (rest 5) in ".05".
      if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
      return;
    }
  }
  out += Json(value).dump();
}

// A book that asks for the special allowance shows why it gets none.
bool has_reason(const projection::compute::BookProjection& book) {
  return book.special_allowance == 0 && !book.special_allowance_reason.empty();
}

}  // namespace

Json projection_json(const records::AssetRecords& asset,
                     const projection::compute::AssetProjection& result) {
  Json line = Json::object();
  line["asset_number"] = json_text(trimmed(asset.first.asset_number()));
  if (result.left_out) {
    line["left_out"] = true;
    return line;
  }
  line["first_year"] = result.first_year;
  const projection::compute::ListedYears listed = projection::compute::listed_years(result.books);
  Json books = Json::array();
  for (std::size_t slot = 0; slot < result.books.size(); ++slot) {
    const projection::compute::BookProjection& book = result.books[slot];
    Json totals = Json::array();
    // Years count from 1, and last_shown goes by the book's position in result.books, not by its
    // book number.
    for (int year = 1; year <= listed.last_shown[slot]; ++year) {
      totals.push_back(shown_cents(book.total(year)));
    }
    Json entry = Json::object();
    entry["book"] = book.book;
    entry["abbreviation"] = json_text(book.abbreviation);
    entry["basis"] = shown_cents(book.basis);
    entry["totals"] = totals;
    if (book.allowance_asked) {
      entry["special_allowance"] = shown_cents(book.special_allowance);
      if (has_reason(book)) {
        entry["special_allowance_reason"] = std::string(book.special_allowance_reason);
      }
    }
    books.push_back(entry);
  }
  line["books"] = books;
  return line;
}

void append_projection_line(const records::AssetRecords& asset,
                            const projection::compute::AssetProjection& result, std::string& out) {
  std::string_view number = asset.first.text_view(records::master1_fields::asset_number);
  // Only trailing blanks and NULs are cut, so "7    " becomes "7"; the view is shortened and the
  // record stays as it is.
  while (!number.empty() && (number.back() == ' ' || number.back() == '\0')) {
    number.remove_suffix(1);
  }
  // This has to be settled before the first append: the fallback writes a complete line, which
  // would otherwise follow a half-written one.
  bool texts_plain = plain(number);
  for (const auto& book : result.books) {
    texts_plain = texts_plain && plain(book.abbreviation) && plain(book.special_allowance_reason);
  }
  if (!texts_plain) {
    out += projection_json(asset, result).dump();
    return;
  }
  out += "{\"asset_number\":";
  append_text(out, number);
  if (result.left_out) {
    out += ",\"left_out\":true}";
    return;
  }
  out += ",\"first_year\":";
  append_integer(out, result.first_year);
  out += ",\"books\":[";
  const projection::compute::ListedYears listed = projection::compute::listed_years(result.books);
  for (std::size_t slot = 0; slot < result.books.size(); ++slot) {
    const projection::compute::BookProjection& book = result.books[slot];
    if (slot > 0) out += ',';
    out += "{\"book\":";
    append_integer(out, book.book);
    out += ",\"abbreviation\":";
    append_text(out, book.abbreviation);
    out += ",\"basis\":";
    append_amount(out, shown_cents(book.basis));
    out += ",\"totals\":[";
    for (int year = 1; year <= listed.last_shown[slot]; ++year) {
      if (year > 1) out += ',';
      append_amount(out, shown_cents(book.total(year)));
    }
    out += ']';
    if (book.allowance_asked) {
      out += ",\"special_allowance\":";
      append_amount(out, shown_cents(book.special_allowance));
      if (has_reason(book)) {
        out += ",\"special_allowance_reason\":";
        append_text(out, book.special_allowance_reason);
      }
    }
    out += '}';
  }
  out += "]}";
}

}  // namespace veldar::tools
