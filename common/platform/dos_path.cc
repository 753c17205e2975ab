/*
 * Turns path text typed in DOS form into a drive, a root flag and a list of normalized 8.3 names,
 * touching no file. parse_dos_path splits the text and passes each part to normalize_dos_name,
 * which throws a DosError with number 64 for a part it rejects. For example,
 * "c:\dir\filenamelong.text" gives drive 2, from_root true, "DIR" and "FILENAME.TEX".
 */
#include "common/platform/dos_path.h"

#include <cctype>

#include "common/platform/dos_error.h"

namespace veldar::platform {

namespace {

bool allowed_in_name(unsigned char c) {
  if (c >= 128) return true;
  if (std::isalnum(c)) return true;
  static constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

[[noreturn]] void bad_name(std::string_view name) {
  throw DosError(dos_errors::kBadFileName, "bad file name: \"" + std::string(name) + "\"");
}

std::string_view up_to_nul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

std::string normalize_dos_name(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Must come before the split at the dot, where either name would leave an empty base and be
  // rejected.
  if (name == "." || name == "..") return std::string(name);
  if (name.empty()) bad_name(name);
  const auto dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  // One dot at most, and not in front. "NAME." passes with an empty extension and comes out as
  // "NAME".
  if (base.empty() || ext.find('.') != std::string_view::npos) bad_name(name);
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (std::string_view part : {base, ext}) {
    for (char c : part) {
      if (!allowed_in_name(static_cast<unsigned char>(c))) bad_name(name);
    }
  }
  // Extra characters are cut off without an error, so two long names can become the same one.
  auto upper = [](std::string_view part, std::size_t limit) {
    std::string out;
    for (char c : part.substr(0, limit)) {
      out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
  };
  std::string out = upper(base, 8);
  if (!ext.empty()) out += "." + upper(ext, 3);
  return out;
}

DosPath parse_dos_path(std::string_view text) {
  text = up_to_nul(text);
  DosPath path;
  if (text.size() >= 2 && text[1] == ':') {
    const unsigned char letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'Z') bad_name(text);
    path.drive = letter - 'A';
    text.remove_prefix(2);
  }
  // Without a leading separator from_root is left alone: "C:FOO" has a drive but is not from the
  // root.
  if (!text.empty() && (text.front() == '\\' || text.front() == '/')) {
    path.from_root = true;
    text.remove_prefix(1);
  }
  if (text.empty()) return path;
  std::size_t start = 0;
  for (;;) {
    const auto sep = text.find_first_of("\\/", start);
    const std::string_view part = text.substr(start, sep == std::string_view::npos ? text.npos : sep - start);
    // Two separators in a row give an empty part, which throws.
    path.components.push_back(normalize_dos_name(part));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
    if (start == text.size()) break;  // a trailing separator names the directory itself
  }
  return path;
}

// Takes what follows the last separator or colon, without checking or shortening it: "b:rates.dat"
// gives "RATES.DAT", and "A:\" gives an empty string.
std::string dos_file_name(std::string_view text) {
  text = up_to_nul(text);
  const auto sep = text.find_last_of("\\/:");
  std::string_view last = sep == std::string_view::npos ? text : text.substr(sep + 1);
  while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
  std::string out;
  for (char c : last) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace veldar::platform
