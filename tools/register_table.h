// The register of a data diskette as a table for a spreadsheet
// (`veldar data dump DIR --csv FILE | --xlsx FILE`).
//
// One row per asset, in record order. The columns are the asset's own fields
// in the dump's order, then, for each book the company keeps, that book's
// fields headed by the book's name ("IRS book_cost", "STATE method_code",
// the company's own names for books 4 and 5). A field the company captions
// (the custom texts and date, the optional fields) is headed by its caption.
// Values are the dump's: amounts as numbers, dates (MMDDYY) and months
// (MMYY) as calendar dates with the installation's century window, texts
// from code page 437.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/years.h"
#include "outputs/table.h"
#include "tools/register_json.h"

namespace veldar::tools {

outputs::Table register_table(const Register& reg, const records::CenturyWindow& years);

// The same table's columns learnt a kind of asset at a time, and each
// asset's row in them, for a table written as the register is read: the
// columns come in the order in which they first appear over the assets, and
// which fields an asset has depends only on whether it is leased (its lease
// fee and term in place of the IRS cost and the book digits).
class RegisterColumns {
 public:
  explicit RegisterColumns(const records::CompanyRecord& company);

  // Adds the columns of an asset of this kind that are not there yet.
  void add_kind(bool leased);
  const std::vector<outputs::Column>& columns() const { return columns_; }
  // The asset's cells, one for each column (empty where the asset has no
  // such field); its kind must have been added.
  std::vector<outputs::Cell> row(const records::AssetRecords& asset,
                                 const records::CenturyWindow& years) const;
  // The same into `cells`, whose room is used again row after row.
  void row(const records::AssetRecords& asset, const records::CenturyWindow& years,
           std::vector<outputs::Cell>& cells) const;

 private:
  records::CompanyRecord company_;
  std::vector<outputs::Column> columns_;
  std::map<std::pair<int, std::string>, std::size_t> column_of_;
  // For an owned [0] and a leased [1] asset, the column of each field that
  // asset_field_values gives, in its order (kNoColumn for a book not kept);
  // empty until the kind is added.
  static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  std::vector<std::size_t> column_of_field_[2];
};

// The heading of every field an asset may have, as the table heads its
// column, and back: the import reads a table by its headings. A caption or
// book name that repeats a heading already given is followed by the field's
// name in parentheses.
class RegisterHeadings {
 public:
  explicit RegisterHeadings(const records::CompanyRecord& company);
  // `book` 0 for the asset's own fields.
  const std::string& heading(int book, const std::string& name) const;
  std::optional<std::pair<int, std::string>> field(const std::string& heading) const;

 private:
  std::map<std::pair<int, std::string>, std::string> heading_of_;
  std::map<std::string, std::pair<int, std::string>> field_of_;
};

// How the table types a field's column, and the cell it gives the field.
outputs::ColumnKind table_column_kind(records::FieldKind kind);
outputs::Cell table_cell(const AssetFieldValue& field, const records::CenturyWindow& years);

// The name a report gives a book: IRS, INTERNAL, STATE, or the company's
// name for book 4 or 5 ("BOOK 4" when it has none).
std::string book_title(const records::CompanyRecord& company, int book);

}  // namespace veldar::tools
