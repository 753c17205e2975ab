// What the readers' tests share: the rows a reader gives, gathered; a file
// removed when the test ends; workbooks made by hand as zip archives (as a
// program other than the suite's writer makes them).
#pragma once

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "outputs/table.h"
#include "outputs/table_reader.h"

namespace veldar::outputs {

inline void PrintTo(const Date& d, std::ostream* os) {
  *os << d.year << '-' << d.month << '-' << d.day;
}

struct ReadRow {
  std::size_t number = 0;
  std::vector<Cell> cells;
  friend bool operator==(const ReadRow&, const ReadRow&) = default;
};

inline void PrintTo(const ReadRow& r, std::ostream* os) {
  *os << "row " << r.number << ":";
  for (const Cell& c : r.cells) {
    if (const auto* s = std::get_if<std::string>(&c)) *os << " \"" << *s << '"';
    if (const auto* n = std::get_if<double>(&c)) *os << ' ' << number_text(*n);
    if (std::holds_alternative<std::monostate>(c)) *os << " (empty)";
    if (std::holds_alternative<Date>(c)) *os << " (a date)";
  }
}

// The sink that keeps every row.
inline RowSink gather(std::vector<ReadRow>& rows) {
  return [&rows](std::size_t number, std::vector<Cell>& cells) {
    rows.push_back(ReadRow{number, std::move(cells)});
    return true;
  };
}

inline std::vector<ReadRow> csv_rows(const std::string& text) {
  std::istringstream in(text);
  std::vector<ReadRow> rows;
  read_csv(in, gather(rows));
  return rows;
}

inline std::vector<ReadRow> xlsx_rows(const std::filesystem::path& file,
                                      bool* date_1904 = nullptr) {
  std::vector<ReadRow> rows;
  read_xlsx(file, gather(rows), date_1904);
  return rows;
}

// A file in the temporary folder, named for this process, removed at the end.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("veldar_" + std::to_string(::getpid()) + "_" + name)) {}
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

using ZipMembers = std::vector<std::pair<std::string, std::string>>;

// Writes `members` (name, content) as a zip archive.
inline void write_zip(const std::filesystem::path& file, const ZipMembers& members) {
  int code = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, content] : members) {
    // The contents stay in `members` until the archive is closed.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      zip_discard(zip);
      throw std::runtime_error("cannot add " + name + " to " + file.string());
    }
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace veldar::outputs
