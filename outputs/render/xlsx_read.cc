// The workbook side of the render module, reading: the first worksheet of
// an XLSX workbook, row by row, as its XML is unpacked.
//
// What is read: xl/workbook.xml (which sheet comes first, and whether the
// days count from 1904), xl/_rels/workbook.xml.rels (where that sheet and
// the shared strings are), the shared strings (kept: a cell may name any of
// them), then the worksheet, one row at a time. A workbook saved by a
// spreadsheet keeps its texts in the shared strings (a rich text's runs
// joined, its phonetic guide left out); other programs write them into the
// cell (inline strings). Texts are given with their _xHHHH_ escapes undone,
// as a spreadsheet shows them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "outputs/render/render.h"
#include "outputs/render/zip_xml.h"

namespace veldar::outputs::render {

namespace {

// A spreadsheet's last column (XFD) and last row.
constexpr std::size_t kColumns = 16384;
constexpr std::size_t kRows = 1048576;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 unit of the escape _xHHHH_ at `at`, or -1.
long escaped_unit(const std::string& s, std::size_t at) {
  if (at + 7 > s.size() || s[at] != '_' || s[at + 1] != 'x' || s[at + 6] != '_') return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int d = hex_digit(s[i]);
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

void append_utf8(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A workbook's text escapes what XML cannot hold (control characters) as
// _xHHHH_, a UTF-16 unit in hexadecimal, and a text "_x" as _x005F_x. A
// surrogate that is not half of a pair is no character: left as written.
void undo_escapes(std::string& s) {
  if (s.find("_x") == std::string::npos) return;
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const long unit = escaped_unit(s, i);
    if (unit < 0xD800 || unit > 0xDFFF) {
      if (unit >= 0) {
        append_utf8(out, static_cast<unsigned long>(unit));
        i += 7;
        continue;
      }
    } else if (unit <= 0xDBFF) {
      const long low = escaped_unit(s, i + 7);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        append_utf8(out, 0x10000 + ((static_cast<unsigned long>(unit) - 0xD800) << 10) +
                             (static_cast<unsigned long>(low) - 0xDC00));
        i += 14;
        continue;
      }
    }
    out += s[i++];
  }
  s = std::move(out);
}

std::string column_letters(std::size_t column) {
  std::string out;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return out;
}

std::string cell_name(std::size_t column, std::size_t row) {
  return column_letters(column) + std::to_string(row);
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number from 1 to `most`, or 0.
std::size_t whole_number(std::string_view s, std::size_t most) {
  std::size_t n = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || n < 1 || n > most) return 0;
  return n;
}

// The column of a cell reference ("AB12" is column 27, AB), or raises.
std::size_t column_of(std::string_view reference) {
  std::size_t letters = 0, column = 0;
  while (letters < reference.size() && letters < 4) {
    char c = reference[letters];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    ++letters;
  }
  if (letters == 0 || column > kColumns || whole_number(reference.substr(letters), kRows) == 0) {
    throw Malformed("\"" + std::string(reference) + "\" is not a cell of a worksheet");
  }
  return column - 1;
}

struct Relationship {
  std::string type, target;
};

class RelationshipsReader : public XmlHandler {
 public:
  std::map<std::string, Relationship> by_id;

  void start(std::string_view name, const char** a) override {
    if (name != "Relationship") return;
    const char* id = attribute(a, "Id");
    const char* type = attribute(a, "Type");
    const char* target = attribute(a, "Target");
    const char* mode = attribute(a, "TargetMode");
    if (id == nullptr || type == nullptr || target == nullptr) return;
    if (mode != nullptr && std::string_view(mode) == "External") return;
    by_id[id] = Relationship{type, target};
  }
  void end(std::string_view) override {}

  // The part a relationship of the workbook (in xl/) points to.
  static std::string part(const std::string& target) {
    std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
    std::vector<std::string> segments;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t slash = std::min(path.find('/', from), path.size());
      const std::string piece = path.substr(from, slash - from);
      if (piece == "..") {
        if (!segments.empty()) segments.pop_back();
      } else if (!piece.empty() && piece != ".") {
        segments.push_back(piece);
      }
      from = slash + 1;
    }
    std::string out;
    for (const auto& p : segments) out += (out.empty() ? "" : "/") + p;
    return out;
  }

  // The part of the first relationship of `type` (the end of its URI).
  std::string part_of_type(std::string_view type) const {
    for (const auto& [id, r] : by_id) {
      if (r.type.ends_with(type)) return part(r.target);
    }
    return {};
  }
};

class WorkbookReader : public XmlHandler {
 public:
  bool date_1904 = false;
  std::vector<std::string> sheet_ids;  // the sheets' relationships, in the workbook's order

  void start(std::string_view name, const char** a) override {
    if (name == "workbookPr") {
      const char* d = attribute(a, "date1904");
      date_1904 = d != nullptr && (std::string_view(d) == "1" || std::string_view(d) == "true");
    } else if (name == "sheet") {
      if (const char* id = attribute(a, "id")) sheet_ids.emplace_back(id);
    }
  }
  void end(std::string_view name) override {
    if (name == "sheets") stop();  // nothing later in the workbook matters here
  }
};

// The text of a string item (<si>) or an inline string (<is>): its <t>, or
// its rich text runs' <t> joined; a phonetic guide (<rPh>) is not the text.
class StringText {
 public:
  void start(std::string_view name) {
    if (name == "rPh") ++phonetic_;
    if (name == "t" && phonetic_ == 0) in_text_ = true;
  }
  void end(std::string_view name) {
    if (name == "rPh" && phonetic_ > 0) --phonetic_;
    if (name == "t") in_text_ = false;
  }
  void text(std::string_view s) {
    if (in_text_) text_.append(s);
  }
  // The text so far, escapes undone, and a fresh start.
  std::string take() {
    undo_escapes(text_);
    std::string out = std::move(text_);
    text_.clear();
    phonetic_ = 0;
    in_text_ = false;
    return out;
  }

 private:
  std::string text_;
  int phonetic_ = 0;
  bool in_text_ = false;
};

class SharedStringsReader : public XmlHandler {
 public:
  explicit SharedStringsReader(std::vector<std::string>& strings) : strings_(strings) {}

  void start(std::string_view name, const char**) override {
    if (name == "si") {
      in_item_ = true;
    } else if (in_item_) {
      item_.start(name);
    }
  }
  void end(std::string_view name) override {
    if (name == "si") {
      strings_.push_back(item_.take());
      in_item_ = false;
    } else if (in_item_) {
      item_.end(name);
    }
  }
  void text(std::string_view s) override {
    if (in_item_) item_.text(s);
  }

 private:
  std::vector<std::string>& strings_;
  StringText item_;
  bool in_item_ = false;
};

class SheetReader : public XmlHandler {
 public:
  SheetReader(const std::vector<std::string>& strings, const RowSink& sink)
      : strings_(strings), sink_(sink) {}

  void start(std::string_view name, const char** a) override {
    if (name == "sheetData") {
      in_data_ = true;
    } else if (!in_data_) {
      return;
    } else if (name == "row") {
      start_row(attribute(a, "r"));
    } else if (!in_row_) {
      return;
    } else if (name == "c") {
      start_cell(attribute(a, "r"), attribute(a, "t"));
    } else if (!in_cell_) {
      return;
    } else if (name == "v") {
      in_value_ = true;
    } else if (name == "is") {
      in_inline_ = has_inline_ = true;
    } else if (in_inline_) {
      inline_.start(name);
    }
  }

  void end(std::string_view name) override {
    if (name == "sheetData") {
      stop();  // the rest of the sheet is its layout
    } else if (name == "row" && in_row_) {
      in_row_ = false;
      if (!cells_.empty() && !sink_(row_, cells_)) stop();
    } else if (name == "c" && in_cell_) {
      in_cell_ = false;
      place();
    } else if (name == "v") {
      in_value_ = false;
    } else if (name == "is") {
      in_inline_ = false;
    } else if (in_inline_) {
      inline_.end(name);
    }
  }

  void text(std::string_view s) override {
    if (in_value_) value_.append(s);
    if (in_inline_) inline_.text(s);
  }

 private:
  void start_row(const char* r) {
    const std::size_t row = r != nullptr ? whole_number(trimmed(r), kRows) : row_ + 1;
    if (row == 0 || row > kRows) {
      throw Malformed("\"" + std::string(r != nullptr ? r : "") + "\" is not a row number");
    }
    row_ = row;
    in_row_ = true;
    column_ = kColumns;  // the next cell without a reference is in column A
    cells_.clear();
  }

  void start_cell(const char* r, const char* t) {
    if (r != nullptr) {
      column_ = column_of(trimmed(r));
    } else if (column_ == kColumns) {
      column_ = 0;
    } else if (++column_ == kColumns) {
      throw Malformed("a row of more than 16,384 cells");
    }
    type_ = t != nullptr ? t : "n";
    in_cell_ = true;
    has_inline_ = false;
    value_.clear();
    inline_.take();
  }

  // The cell just read, in its column.
  void place() {
    Cell cell = value();
    if (std::holds_alternative<std::monostate>(cell)) return;
    if (cells_.size() <= column_) cells_.resize(column_ + 1);
    cells_[column_] = std::move(cell);
  }

  [[noreturn]] void refuse(const std::string& why) const {
    throw Unreadable("cell " + cell_name(column_, row_) + " " + why);
  }

  Cell text_cell(std::string text) const {
    if (text.empty()) return std::monostate{};
    return text;
  }

  Cell value() {
    const std::string_view v = trimmed(value_);
    if (type_ == "inlineStr") {
      std::string text = inline_.take();
      if (has_inline_) return text_cell(std::move(text));
      undo_escapes(value_);
      return text_cell(value_);
    }
    if (type_ == "str" || type_ == "d") {
      // A formula's text, or a date written as text (2005-01-15): as it is.
      undo_escapes(value_);
      return text_cell(value_);
    }
    if (type_ == "e") refuse("holds the error " + (v.empty() ? "value" : std::string(v)));
    if (v.empty()) return std::monostate{};  // no value, or a formula never computed
    if (type_ == "s") {
      std::size_t index = 0;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), index);
      if (r.ec != std::errc{} || r.ptr != v.data() + v.size()) {
        refuse("names the shared string \"" + std::string(v) + "\", which is no number");
      }
      if (index >= strings_.size()) {
        refuse("names shared string " + std::string(v) + ", and the workbook holds " +
               std::to_string(strings_.size()));
      }
      return text_cell(strings_[index]);
    }
    if (type_ == "b") {
      if (v == "1" || v == "true") return 1.0;
      if (v == "0" || v == "false") return 0.0;
      refuse("holds \"" + std::string(v) + "\", which is no true or false");
    }
    if (type_ != "n") refuse("is of the type \"" + type_ + "\", which no workbook writes");
    const std::string_view digits = v.starts_with('+') ? v.substr(1) : v;
    double number = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || !std::isfinite(number)) {
      refuse("holds \"" + std::string(v) + "\", which is no number");
    }
    return number;
  }

  const std::vector<std::string>& strings_;
  const RowSink& sink_;
  std::vector<Cell> cells_;
  std::size_t row_ = 0;
  std::size_t column_ = kColumns;
  std::string type_;
  std::string value_;  // the text of the cell's <v>
  StringText inline_;
  bool in_data_ = false, in_row_ = false, in_cell_ = false, in_value_ = false;
  bool in_inline_ = false, has_inline_ = false;
};

// Parses the part named `name` when the workbook holds it.
bool parse_if_there(const ZipArchive& zip, const std::string& name, XmlHandler& handler) {
  const auto index = zip.find(name);
  if (!index) return false;
  parse_part(zip, *index, name, handler);
  return true;
}

void read_workbook(const std::string& path, const RowSink& row, bool& date_1904) {
  const ZipArchive zip(path);
  WorkbookReader workbook;
  parse_if_there(zip, "xl/workbook.xml", workbook);
  date_1904 = workbook.date_1904;
  RelationshipsReader relationships;
  parse_if_there(zip, "xl/_rels/workbook.xml.rels", relationships);

  // The first sheet that is a worksheet (not a chart sheet).
  std::string sheet;
  for (const std::string& id : workbook.sheet_ids) {
    const auto r = relationships.by_id.find(id);
    if (r == relationships.by_id.end() || !r->second.type.ends_with("/worksheet")) continue;
    sheet = RelationshipsReader::part(r->second.target);
    break;
  }
  if (sheet.empty() || !zip.find(sheet)) sheet = "xl/worksheets/sheet1.xml";
  const auto sheet_index = zip.find(sheet);
  if (!sheet_index) throw Unreadable("not a workbook: it holds no worksheet");

  std::vector<std::string> strings;
  SharedStringsReader shared(strings);
  std::string strings_part = relationships.part_of_type("/sharedStrings");
  if (strings_part.empty()) strings_part = "xl/sharedStrings.xml";
  parse_if_there(zip, strings_part, shared);

  SheetReader reader(strings, row);
  parse_part(zip, *sheet_index, sheet, reader);
}

}  // namespace

bool read_xlsx(const std::string& path, const RowSink& row, bool& date_1904, std::string& error) {
  try {
    read_workbook(path, row, date_1904);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "an unexpected failure";
  }
  return false;
}

}  // namespace veldar::outputs::render
