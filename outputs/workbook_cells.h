// The cells of a workbook's sheet as a spreadsheet reads them, for the tests
// that compare what two writers made: each cell by its reference ("B2"), its
// text (a shared string or a string kept in the cell, resolved to its text)
// or its number as written, and its style. Used by tests only: it reads the
// XML that libxlsxwriter writes, not every workbook there is.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veldar::outputs::testing {

struct WorkbookCell {
  bool text = false;  // a string; otherwise a number
  std::string value;
  std::string style;  // the cell's s attribute, "" when it has none
  friend bool operator==(const WorkbookCell&, const WorkbookCell&) = default;
};

inline std::string xml_text(std::string_view s) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool replaced = false;
    if (s[i] == '&') {
      for (const auto& [entity, c] : kEntities) {
        if (s.substr(i, entity.size()) == entity) {
          out += c;
          i += entity.size() - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += s[i];
  }
  return out;
}

// The value of `name`="..." in an element's opening tag.
inline std::string xml_attribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return "";
  const std::size_t from = at + key.size();
  return std::string(tag.substr(from, tag.find('"', from) - from));
}

// The text of every <t> element in `xml`, run together.
inline std::string xml_runs(std::string_view xml) {
  std::string out;
  for (std::size_t at = 0; (at = xml.find("<t", at)) != std::string_view::npos;) {
    const std::size_t open_end = xml.find('>', at);
    if (xml[at + 2] != '>' && xml[at + 2] != ' ') {  // <tabColor ...>, not a text
      at = open_end;
      continue;
    }
    const std::size_t close = xml.find("</t>", open_end);
    out += xml_text(xml.substr(open_end + 1, close - open_end - 1));
    at = close;
  }
  return out;
}

inline std::vector<std::string> shared_strings(std::string_view xml) {
  std::vector<std::string> out;
  for (std::size_t at = 0; (at = xml.find("<si>", at)) != std::string_view::npos;) {
    const std::size_t end = xml.find("</si>", at);
    out.push_back(xml_runs(xml.substr(at, end - at)));
    at = end;
  }
  return out;
}

// `sheet_xml`: xl/worksheets/sheetN.xml; `strings_xml`: xl/sharedStrings.xml
// ("" for a workbook without one).
inline std::map<std::string, WorkbookCell> workbook_cells(std::string_view sheet_xml,
                                                          std::string_view strings_xml) {
  const std::vector<std::string> strings = shared_strings(strings_xml);
  std::map<std::string, WorkbookCell> cells;
  for (std::size_t at = 0; (at = sheet_xml.find("<c ", at)) != std::string_view::npos;) {
    const std::size_t tag_end = sheet_xml.find('>', at);
    const std::string_view tag = sheet_xml.substr(at, tag_end - at + 1);
    WorkbookCell cell;
    cell.style = xml_attribute(tag, "s");
    const std::string type = xml_attribute(tag, "t");
    std::string_view inside;
    if (tag.ends_with("/>")) {
      at = tag_end;
    } else {
      const std::size_t end = sheet_xml.find("</c>", tag_end);
      inside = sheet_xml.substr(tag_end + 1, end - tag_end - 1);
      at = end;
    }
    const auto v = [&] {
      const std::size_t from = inside.find("<v>");
      if (from == std::string_view::npos) return std::string();
      return xml_text(inside.substr(from + 3, inside.find("</v>") - from - 3));
    };
    if (type == "s") {
      cell.text = true;
      const std::size_t index = std::stoul(v());
      cell.value = index < strings.size() ? strings[index] : "?";
    } else if (type == "inlineStr" || type == "str") {
      cell.text = true;
      cell.value = type == "str" ? v() : xml_runs(inside);
    } else {
      cell.value = v();
    }
    cells[xml_attribute(tag, "r")] = cell;
  }
  return cells;
}

// The part of `xml` from the first `<open` to its `close`, for elements such
// as the frozen pane or the column widths that two workbooks should share.
inline std::string xml_element(std::string_view xml, std::string_view open,
                               std::string_view close) {
  const std::size_t from = xml.find(open);
  if (from == std::string_view::npos) return "";
  const std::size_t to = xml.find(close, from);
  return std::string(xml.substr(from, to == std::string_view::npos ? 0 : to + close.size() - from));
}

}  // namespace veldar::outputs::testing
