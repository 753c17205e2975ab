/*
 * Stores a set of sequence parameters as one line of text, two numbers and two quoted strings, and
 * reads it back. Writing formats the line and puts it in the file; reading takes the first line,
 * splits it at commas and converts the items by position. Reading is lenient: missing items become
 * 0 or empty text.
 */
#include "common/records/sequence_file.h"

#include <vector>

#include "common/records/layout.h"

namespace veldar::records {

namespace {

namespace m = layout::master1;

// INPUT #'s items of one line.
std::vector<std::string> input_items(std::string_view line) {
  std::vector<std::string> items;
  std::size_t i = 0;
  // `<=` lets an empty line, or the end after a trailing comma, yield one last empty item.
  while (i <= line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string item;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      // Without a closing quote the item runs to the end of the line. Commas inside quotes stay in
      // the text: "A,B" is one item.
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      item = std::string(line.substr(i + 1, end - i - 1));
      i = end + 1;
      // Anything between the closing quote and the next comma is dropped.
      const std::size_t comma = line.find(',', std::min(i, line.size()));
      i = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      item = std::string(line.substr(i, end - i));
      while (!item.empty() && item.back() == ' ') item.pop_back();
      i = end + 1;
    }
    items.push_back(std::move(item));
  }
  return items;
}

int value_of(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long n = 0;
  // Stops at the first non-digit, so "12x" gives 12 and empty text 0. The bound ends the loop once
  // n reaches a million, which keeps the result at 9,999,999 or less, within int.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 1000000) {
    n = n * 10 + (text[i++] - '0');
  }
  return static_cast<int>(negative ? -n : n);
}

}  // namespace

int selection_width(int kind) {
  switch (kind) {
    case 2:
      return m::custom_text_1.width;
    case 3:
      return m::location_code.width;
    case 4:
      return m::asset_number.width;
    case 5:
      return m::class_code.width;
    case 6:
      return m::custom_text_3.width;
    // 0 means the kind has no field to select on here.
    default:
      return 0;
  }
}

// Layout 3, kind 2, value AB and code X give 3,2,"AB","X" and a line end.
std::string sequence_line(const SequenceParameters& p) {
  return std::to_string(p.layout) + "," + std::to_string(p.selection_kind) + ",\"" +
         p.selection_value + "\",\"" + p.output_code + "\"\r\n";
}

SequenceParameters parse_sequence_line(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  const std::vector<std::string> items = input_items(line);
  auto item = [&items](std::size_t n) { return n < items.size() ? items[n] : std::string(); };
  // The order must match both sequence_line() and the members of SequenceParameters.
  return SequenceParameters{value_of(item(0)), value_of(item(1)), item(2), item(3)};
}

void write_sequence_file(platform::DosFiles& files, const SequenceParameters& p) {
  auto file = files.open_sequential(kSequenceFileName, platform::OpenMode::kOutput);
  file->write(sequence_line(p));
  file->close();
}

SequenceParameters read_sequence_file(platform::DosFiles& files) {
  auto file = files.open_sequential(kSequenceFileName, platform::OpenMode::kInput);
  // An empty file is treated as an empty line, giving zeros and empty texts.
  const std::string line = file->at_end() ? std::string() : file->read_line();
  file->close();
  return parse_sequence_line(line);
}

}  // namespace veldar::records
