/*
 * Reads the installation file, lines of the form key = value, into an Installation and turns that
 * into what the suite runs with. load() fetches the text and parse() walks its lines, using a
 * Reader for each setting to check values and raise errors that name file, line and key. Checks
 * that depend on another line wait until the whole text is read. From the result,
 * terminal_options() fills the machine's options and hand_off_block() writes settings at fixed
 * positions of a blank block, within which the length limits applied in parse() keep the text.
 */
#include "outside/installation.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "outputs/pdf_pages.h"
#include "outputs/printout.h"

namespace veldar::outside {

namespace {

namespace fs = std::filesystem;

std::string trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Checks one setting's value and knows where it stands for the error message. It keeps references
// to the file name and key, so both must outlive it, and a later change to the key shows in its
// messages.
class Reader {
 public:
  Reader(const std::string& file, int line, const std::string& key)
      : file_(file), line_(line), key_(key) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw InstallationError(file_ + ":" + std::to_string(line_) + ": key \"" + key_ + "\": " + why);
  }

  int drive_letter(const std::string& text) const {
    const std::string t = upper(text);
    // Drives are numbered from 0, so "a" and "A" give 0 and "C" gives 2.
    if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') return t[0] - 'A';
    fail("\"" + text + "\" is not a drive letter A-Z");
  }

  int number(const std::string& text, int low, int high) const {
    if (text.empty() || text.size() > 3) fail("\"" + text + "\" is not a number");
    int value = 0;
    for (char c : text) {
      // Signs, blanks and decimal points fail here too, since digits alone are accepted.
      if (!std::isdigit(static_cast<unsigned char>(c))) fail("\"" + text + "\" is not a number");
      value = value * 10 + (c - '0');
    }
    // Both bounds are allowed: with 0-31, "31" passes and "32" fails with "32 is outside 0-31".
    if (value < low || value > high) {
      fail(text + " is outside " + std::to_string(low) + "-" + std::to_string(high));
    }
    return value;
  }

  std::string yes_no(const std::string& value) const {
    const std::string v = upper(value);
    if (v != "Y" && v != "N") fail("\"" + value + "\" is neither Y nor N");
    return v;
  }

  // Character codes 0-255 separated by blanks: "27 15" -> ESC SI.
  std::string codes(const std::string& value, std::size_t max_length) const {
    std::string bytes;
    std::istringstream words(value);
    for (std::string word; words >> word;) {
      bool digits = word.size() <= 3;
      for (char c : word) digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
      // The digit test comes first, so std::stoi sees at most three digits and can neither throw
      // nor overflow. "300" passes that test and fails on its value.
      if (!digits || std::stoi(word) > 255) {
        fail("\"" + word + "\" is not a character code 0-255");
      }
      bytes.push_back(static_cast<char>(std::stoi(word)));
    }
    if (bytes.size() > max_length) {
      fail("holds " + std::to_string(bytes.size()) + " codes, more than " +
           std::to_string(max_length));
    }
    return bytes;
  }

  // An overlong value is refused, not cut, because in the hand-off block it would run into the
  // next field.
  std::string text(const std::string& value, std::size_t max_length) const {
    if (value.size() > max_length) {
      fail("\"" + value + "\" is longer than " + std::to_string(max_length) + " characters");
    }
    return value;
  }

 private:
  const std::string& file_;
  int line_;
  const std::string& key_;
};

// A two-digit item of the hand-off block and the highest value it takes.
struct NumberKey {
  // A pointer to member lets one branch of parse() serve all the settings in the table.
  int Installation::*member;
  int highest;
};

// Relative paths count from the installation folder, not from the directory the process was
// started in.
fs::path under(const fs::path& folder, const std::string& value) {
  const fs::path p(value);
  return p.is_absolute() ? p : folder / p;
}

}  // namespace

Installation Installation::load(const fs::path& folder) {
  const fs::path file = folder / kInstallationFileName;
  // Read as binary; the carriage return this may leave at a line's end is removed by trim() in
  // parse().
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InstallationError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string(), folder);
}

Installation Installation::parse(std::string_view text, const std::string& file_name,
                                 const fs::path& folder) {
  Installation inst;
  inst.folder = folder;
  std::set<std::string> seen;
  int line_number = 0;
  bool current_drive_given = false;
  // These line numbers are kept for errors raised after the loop. Lines count from 1, so 0 in
  // data_drive_line means that the setting was not given.
  int current_drive_line = 0;
  int data_drive_line = 0;
  std::set<int> tables_seen;
  const std::map<std::string, NumberKey> colour_keys = {
      {"normal_colour", {&Installation::normal_colour, 31}},
      {"background_colour", {&Installation::background_colour, 7}},
      {"highlight_colour", {&Installation::highlight_colour, 31}},
      {"warning_colour", {&Installation::warning_colour, 31}},
      {"spare_colour", {&Installation::spare_colour, 31}},
      {"second_warning_colour", {&Installation::second_warning_colour, 31}},
      {"cursor_start_line", {&Installation::cursor_start_line, 13}},
      {"cursor_stop_line", {&Installation::cursor_stop_line, 13}},
  };
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++line_number;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      throw InstallationError(file_name + ":" + std::to_string(line_number) + ": \"" + line +
                              "\" is not of the form key = value");
    }
    std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    const Reader r(file_name, line_number, key);
    const auto dot = key.find('.');
    const std::string group = dot == std::string::npos ? key : key.substr(0, dot);
    // Upper-casing the part after the dot makes "drive.a" and "drive.A" one key, so the second is
    // refused as a duplicate. The part before the dot stays case-sensitive.
    if (dot != std::string::npos) key = group + "." + upper(key.substr(dot + 1));
    if (!seen.insert(key).second) r.fail("given twice");

    if (group == "drive" && dot != std::string::npos) {
      const int drive = r.drive_letter(key.substr(dot + 1));
      if (value.empty()) r.fail("needs a folder");
      inst.drives[drive] = under(folder, value);
    } else if (group == "printer" && dot != std::string::npos) {
      const std::string device = platform::printer_device_key(key.substr(dot + 1));
      if (device.empty()) r.fail("names no printer device");
      // Splits at the first blank, so the target may contain blanks itself: "command lp -d office"
      // gives the kind "command" and the target "lp -d office".
      const auto space = value.find(' ');
      const std::string kind = value.substr(0, space);
      const std::string target = space == std::string::npos ? "" : trim(value.substr(space));
      if (target.empty() || (kind != "file" && kind != "command" && kind != "pdf")) {
        r.fail("\"" + value + "\" is neither \"file PATH\", \"command COMMAND\" nor \"pdf PATH\"");
      }
      using Kind = platform::PrinterRoute::Kind;
      // A command is kept as written, while the path of a file or PDF target is resolved against
      // the installation folder.
      inst.printers[device] = kind == "command"
                                  ? platform::PrinterRoute{Kind::kCommand, target}
                                  : platform::PrinterRoute{kind == "pdf" ? Kind::kPdf : Kind::kFile,
                                                           under(folder, target).string()};
    } else if (key == "printer_timeout") {
      inst.printer_timeout_seconds = r.number(value, 1, 3600);
    } else if (key == "century_pivot") {
      inst.century_pivot = r.number(value, 0, 99);
    } else if (key == "dos_major_version") {
      inst.dos_major_version = r.number(value, 0, 9);
    } else if (key == "current_drive") {
      inst.current_drive = r.drive_letter(value);
      current_drive_given = true;
      current_drive_line = line_number;
    } else if (key == "tone_log") {
      if (value.empty()) r.fail("needs a file name");
      inst.tone_log = under(folder, value);
    } else if (key == "data_drive") {
      const std::string v = upper(value);
      // Compared in upper case with its colon: "b:" is stored as "B:", and "B" alone is refused.
      if (v.size() != 2 || v[1] != ':' || v[0] < 'A' || v[0] > 'Z') {
        r.fail("\"" + value + "\" is not a drive such as B:");
      }
      inst.data_drive = v;
      data_drive_line = line_number;
    } else if (key == "data_directory") {
      inst.data_directory = upper(r.text(value, 8));
    } else if (group == "rate_table" && dot != std::string::npos) {
      const std::string table = key.substr(dot + 1);
      const bool digits = !table.empty() && table.size() <= 2 &&
                          std::all_of(table.begin(), table.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                          });
      // A name that is not one or two digits becomes 0, which the range check below refuses along
      // with a real 0.
      const int k = digits ? std::stoi(table) : 0;
      if (k < 1 || k > records::HandOffBlock::kRateTableSlots) {
        r.fail("\"" + table + "\" is not a table number 1-36");
      }
      // The check on the key's text misses "rate_table.1" beside "rate_table.01"; comparing the
      // numbers catches it.
      if (!tables_seen.insert(k).second) r.fail("given twice");
      inst.rate_table_lengths[static_cast<std::size_t>(k - 1)] = r.number(value, 0, 99);
    } else if (const auto colour = colour_keys.find(key); colour != colour_keys.end()) {
      // The highest value comes with the member from the table: background_colour accepts 7 and
      // refuses 8.
      inst.*(colour->second.member) = r.number(value, 0, colour->second.highest);
    } else if (key == "fixed_disk_flag") {
      inst.fixed_disk_flag = r.yes_no(value);
    } else if (key == "printer_device") {
      inst.printer_device = r.text(value, 5);
    } else if (key == "printer_kind") {
      inst.printer_kind = r.text(value, 2);
    } else if (key == "condensed_print") {
      inst.condensed_print = r.yes_no(value);
    } else if (key == "short_years_enabled") {
      inst.short_years_enabled = r.yes_no(value);
    } else if (key == "page_eject_sequence") {
      inst.page_eject_sequence = r.codes(value, 3);
    } else if (key == "condensed_on_sequence") {
      inst.condensed_on_sequence = r.codes(value, 3);
    } else if (key == "condensed_off_long_sequence") {
      inst.condensed_off_long_sequence = r.codes(value, 10);
    } else if (key == "condensed_on_long_sequence") {
      inst.condensed_on_long_sequence = r.codes(value, 10);
    } else {
      throw InstallationError(file_name + ":" + std::to_string(line_number) + ": unknown key \"" +
                              key + "\"");
    }
  }
  // Checked after the loop because the drive's folder may be given further down than
  // current_drive. A default that the file does not mention is not checked.
  if (current_drive_given && !inst.drives.contains(inst.current_drive)) {
    const std::string key = "current_drive";
    Reader(file_name, current_drive_line, key)
        .fail(std::string(1, static_cast<char>('A' + inst.current_drive)) +
              " has no drive.X folder");
  }
  // The letter is turned into the drive number used as the map's key: "B:" looks for drive 1.
  if (data_drive_line != 0 && !inst.drives.contains(inst.data_drive[0] - 'A')) {
    const std::string key = "data_drive";
    Reader(file_name, data_drive_line, key).fail(inst.data_drive + " has no drive.X folder");
  }
  return inst;
}

platform::TerminalMachine::Options Installation::terminal_options() const {
  platform::TerminalMachine::Options o;
  o.dos_major_version = dos_major_version;
  o.century_pivot = century_pivot;
  o.current_drive = current_drive;
  o.drives = drives;
  o.printers = printers;
  o.printer_timeout = std::chrono::seconds(printer_timeout_seconds);
  o.tone_log = tone_log;
  // A printout routed to PDF is read back with the control sequences these
  // settings give the programs.
  outputs::PrinterControls controls{page_eject_sequence, condensed_on_sequence,
                                    condensed_on_long_sequence, condensed_off_long_sequence};
  // An empty setting falls back to a form feed for splitting the printout into pages. The fallback
  // is local: the hand-off block still gets the empty setting.
  if (controls.page_eject.empty()) controls.page_eject = std::string(1, '\f');
  // The controls are captured by value because the options, and this function with them, outlive
  // the local variable.
  o.pdf_writer = [controls](std::string_view printout, const std::string& path) {
    outputs::write_pdf(outputs::read_printout(printout, controls), path);
  };
  return o;
}

records::HandOffBlock Installation::hand_off_block() const {
  // Starts out all blanks, so positions without a setting, and the rest of a field whose value is
  // short, stay blank.
  std::string raw(records::HandOffBlock::kLength, ' ');
  // Positions count from 1. As many characters are replaced as are written, so the block keeps its
  // length: a one-byte page eject at 7 leaves 8 and 9 blank.
  auto put = [&raw](int first, std::string_view value) {
    raw.replace(static_cast<std::size_t>(first - 1), value.size(), value);
  };
  // Always gives two characters, 7 as "07" and 31 as "31", so the fields that follow keep their
  // places.
  auto two_digits = [](int n) {
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
  };
  put(2, data_drive);
  put(7, page_eject_sequence);
  put(10, condensed_print);
  put(11, condensed_on_sequence);
  // The order is the layout: item i goes to position 14 + 2 * i, so normal_colour lands at 14 and
  // cursor_stop_line at 28, directly before the flag at 30.
  const int colours[] = {normal_colour, background_colour,     highlight_colour,  warning_colour,
                         spare_colour,  second_warning_colour, cursor_start_line, cursor_stop_line};
  for (int i = 0; i < 8; ++i) put(14 + 2 * i, two_digits(colours[i]));
  put(30, fixed_disk_flag);
  put(51, data_directory);
  for (int k = 0; k < records::HandOffBlock::kRateTableSlots; ++k) {
    // Two characters for each table: table 1 is index 0 at position 59, table 2 is index 1 at
    // position 61.
    put(59 + 2 * k, two_digits(rate_table_lengths[static_cast<std::size_t>(k)]));
  }
  // The "off" sequence comes first here, and each of the two has room for ten bytes, 153-162 and
  // 163-172, which matches the limit parse() sets for them.
  put(153, condensed_off_long_sequence);
  put(163, condensed_on_long_sequence);
  put(183, printer_device);
  put(188, printer_kind);
  put(200, short_years_enabled);
  return records::HandOffBlock(raw);
}

}  // namespace veldar::outside
