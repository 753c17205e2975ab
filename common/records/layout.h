// The byte layouts of the company record and the two master records: every
// named field with its offset, width and encoding, and the areas no program
// names. The typed record classes and the data tool both read these tables,
// so an offset is written down exactly once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace veldar::records {

// How a field's bytes are to be read. The kind fixes the width of the binary encodings: 2 bytes
// for kInteger and kMonth, 4 for kSingle and kDate, 8 for kDouble. Text and number fields take
// their width from the FieldDef.
enum class FieldKind {
  kText,     // blank-padded text
  kNumber,   // decimal digits held as text, read by value (asset-number range)
  kInteger,  // 16-bit little-endian
  kSingle,   // MBF single
  kDouble,   // MBF double
  // Six digits fit the 24-bit mantissa of a single, so a date is held exactly; 123186 would be too
  // large for a 16-bit integer.
  kDate,     // MMDDYY in an MBF single
  // The largest valid month, 1299, fits easily in 16 bits.
  kMonth,    // MMYY in an integer
};

// One field: its name, its place and its encoding. Offsets count from 0, from the start of the
// record or, inside a book_block::Form, from the start of the block. FixedRecord does not compare
// the kind with the accessor called, and its numeric accessors use only the offset, so the caller
// must choose the accessor that fits the kind.
struct FieldDef {
  std::string_view name;
  std::uint16_t offset;
  std::uint16_t width;
  FieldKind kind;
};

// A run of bytes from offset to offset + width - 1 that belongs to no named field.
struct Area {
  std::uint16_t offset;
  std::uint16_t width;
};

// Books count from 1, while tables and per-book bytes count from 0; book_index converts. The order
// of the values is also the order of the rows in book_places and of the bytes in the company's
// book_kept field, so it cannot change alone.
enum class BookNumber { kIrs = 1, kInternal = 2, kState = 3, kBook4 = 4, kBook5 = 5 };
inline constexpr int kBookCount = 5;
inline int book_index(BookNumber b) { return static_cast<int>(b) - 1; }

namespace layout {

// Record lengths in bytes. In each record the named fields, the book places and the unnamed areas
// together fill the length without gap or overlap, so widening one field means taking bytes from a
// neighbour.
inline constexpr std::size_t kCompanySize = 256;
inline constexpr std::size_t kMaster1Size = 320;
inline constexpr std::size_t kMaster2Size = 400;

namespace company {
using K = FieldKind;
inline constexpr FieldDef company_name{"company_name", 0, 30, K::kText};
// The high end of the range is stored before the low end.
inline constexpr FieldDef high_asset_number{"high_asset_number", 30, 5, K::kNumber};
inline constexpr FieldDef low_asset_number{"low_asset_number", 35, 5, K::kNumber};
inline constexpr FieldDef fiscal_year_end_month{"fiscal_year_end_month", 40, 2, K::kText};
inline constexpr FieldDef converted_flag{"converted_flag", 42, 1, K::kText};
// CompanyRecord shows cents when this byte is "N", whereas converted_flag and end_of_life_writeoff
// take effect on "Y".
inline constexpr FieldDef cents_flag{"cents_flag", 43, 1, K::kText};
// The captions do not lie in the order of their numbers: 1, 4, 5, 6, 3, the date, then 2. Their
// widths differ as well, from 8 to 12, so a caption's offset cannot be worked out from its number.
inline constexpr FieldDef caption_custom_text_1{"caption_custom_text_1", 44, 10, K::kText};
inline constexpr FieldDef caption_custom_text_4{"caption_custom_text_4", 54, 10, K::kText};
inline constexpr FieldDef caption_custom_text_5{"caption_custom_text_5", 64, 10, K::kText};
inline constexpr FieldDef caption_custom_text_6{"caption_custom_text_6", 74, 12, K::kText};
inline constexpr FieldDef caption_custom_text_3{"caption_custom_text_3", 86, 10, K::kText};
inline constexpr FieldDef caption_custom_date{"caption_custom_date", 96, 8, K::kText};
inline constexpr FieldDef caption_custom_text_2{"caption_custom_text_2", 104, 9, K::kText};
inline constexpr FieldDef field_switches{"field_switches", 113, 11, K::kText};
// Held in 16 bits, so the setters raise EncodingError for a record number above 32767.
inline constexpr FieldDef adjust_first_record{"adjust_first_record", 124, 2, K::kInteger};
inline constexpr FieldDef adjust_last_record{"adjust_last_record", 126, 2, K::kInteger};
inline constexpr FieldDef end_of_life_writeoff{"end_of_life_writeoff", 128, 1, K::kText};
inline constexpr FieldDef book_4_name{"book_4_name", 157, 7, K::kText};
inline constexpr FieldDef book_5_name{"book_5_name", 164, 7, K::kText};
inline constexpr FieldDef caption_optional_field_1{"caption_optional_field_1", 171, 5, K::kText};
inline constexpr FieldDef caption_optional_field_2{"caption_optional_field_2", 176, 7, K::kText};
inline constexpr FieldDef caption_optional_field_3{"caption_optional_field_3", 183, 9, K::kText};
inline constexpr FieldDef caption_optional_field_4{"caption_optional_field_4", 192, 5, K::kText};
// One character per book, in BookNumber order: book 1 at 219, book 5 at 223.
// CompanyRecord::book_kept indexes from 219 with its own literal, so a change of offset has to be
// made there too.
inline constexpr FieldDef book_kept{"book_kept", 219, 5, K::kText};

// Listed in offset order. A field defined above is not picked up by itself; code that walks this
// table sees it only once it is added here.
inline constexpr std::array fields = {
    company_name, high_asset_number, low_asset_number, fiscal_year_end_month, converted_flag,
    cents_flag, caption_custom_text_1, caption_custom_text_4, caption_custom_text_5,
    caption_custom_text_6, caption_custom_text_3, caption_custom_date, caption_custom_text_2,
    field_switches, adjust_first_record, adjust_last_record, end_of_life_writeoff, book_4_name,
    book_5_name, caption_optional_field_1, caption_optional_field_2, caption_optional_field_3,
    caption_optional_field_4, book_kept};
// These fill the holes between the named fields: 129 to 156, 197 to 218, and 224 to the end at
// 255.
inline constexpr std::array unused = {Area{129, 28}, Area{197, 22}, Area{224, 32}};
}  // namespace company

// The book block, relative to its start, in its two forms.
namespace book_block {
using K = FieldKind;
// The layout of one book's block. A field's place in the record is the block's offset from
// book_places plus the field's offset here: book 2's ytd_depreciation is at 113 + 10 = 123 of
// MASTER1.
struct Form {
  std::uint16_t size;
  FieldDef method_code, db_percent, listed_or_bonus, sec179_or_salvage, life_years,
      ytd_depreciation, total_depreciation, adjustment_amount, last_dep_date;
  std::array<Area, 2> reserved;  // empty areas (width 0) in the short form
};
// Packed without gaps: the last field starts at 34 and is 2 bytes wide, which gives the size of
// 36.
inline constexpr Form kShort{36,
                             {"method_code", 0, 1, K::kText},
                             {"db_percent", 1, 2, K::kInteger},
                             {"listed_or_bonus", 3, 1, K::kText},
                             {"sec179_or_salvage", 4, 4, K::kSingle},
                             {"life_years", 8, 2, K::kText},
                             {"ytd_depreciation", 10, 8, K::kDouble},
                             {"total_depreciation", 18, 8, K::kDouble},
                             {"adjustment_amount", 26, 8, K::kDouble},
                             {"last_dep_date", 34, 2, K::kMonth},
                             {Area{0, 0}, Area{0, 0}}};
// The same nine fields in the same order, with gaps of 1 and 4 bytes. Those 5 bytes are the whole
// difference from the short form, and they shift everything after listed_or_bonus, so an offset
// from one form must not be used with the other.
inline constexpr Form kLong{41,
                            {"method_code", 0, 1, K::kText},
                            {"db_percent", 1, 2, K::kInteger},
                            {"listed_or_bonus", 3, 1, K::kText},
                            {"sec179_or_salvage", 5, 4, K::kSingle},
                            {"life_years", 13, 2, K::kText},
                            {"ytd_depreciation", 15, 8, K::kDouble},
                            {"total_depreciation", 23, 8, K::kDouble},
                            {"adjustment_amount", 31, 8, K::kDouble},
                            {"last_dep_date", 39, 2, K::kMonth},
                            {Area{4, 1}, Area{9, 4}}};
// Gives the fields of either form in offset order, so code can walk a block without naming its
// members. The offsets stay relative to the block, and the reserved areas are left out.
inline constexpr std::array<FieldDef, 9> fields_of(const Form& f) {
  return {f.method_code,        f.db_percent,         f.listed_or_bonus,
          f.sec179_or_salvage,  f.life_years,         f.ytd_depreciation,
          f.total_depreciation, f.adjustment_amount, f.last_dep_date};
}
}  // namespace book_block

namespace master1 {
using K = FieldKind;
inline constexpr FieldDef asset_number{"asset_number", 0, 5, K::kText};
inline constexpr FieldDef class_code{"class_code", 5, 1, K::kText};
inline constexpr FieldDef description{"description", 6, 25, K::kText};
inline constexpr FieldDef location_code{"location_code", 31, 6, K::kText};
inline constexpr FieldDef custom_text_2{"custom_text_2", 37, 20, K::kText};
inline constexpr FieldDef acquisition_date{"acquisition_date", 57, 4, K::kDate};
// The 124 bytes from 61 up to here hold the costs of books 1 and 2 (8 bytes each) and the three
// short blocks (36 each); book_places describes them.
inline constexpr FieldDef itc_amount{"itc_amount", 185, 8, K::kDouble};
inline constexpr FieldDef itc_recapture{"itc_recapture", 193, 8, K::kDouble};
inline constexpr FieldDef custom_text_4{"custom_text_4", 201, 12, K::kText};
inline constexpr FieldDef custom_text_5{"custom_text_5", 213, 25, K::kText};
inline constexpr FieldDef custom_text_6{"custom_text_6", 238, 20, K::kText};
inline constexpr FieldDef custom_date{"custom_date", 258, 4, K::kDate};
inline constexpr FieldDef disposal_date{"disposal_date", 262, 4, K::kDate};
inline constexpr FieldDef disposal_method{"disposal_method", 266, 1, K::kText};
inline constexpr FieldDef sales_price{"sales_price", 267, 8, K::kDouble};
inline constexpr FieldDef lease_expiry_date{"lease_expiry_date", 275, 4, K::kDate};
inline constexpr FieldDef book_digits_123{"book_digits_123", 279, 2, K::kInteger};
inline constexpr FieldDef status{"status", 281, 1, K::kText};
inline constexpr FieldDef property_type{"property_type", 282, 1, K::kText};
inline constexpr FieldDef itc_option{"itc_option", 283, 1, K::kText};
inline constexpr FieldDef lease_end_type{"lease_end_type", 284, 1, K::kText};
inline constexpr FieldDef custom_text_1{"custom_text_1", 285, 10, K::kText};
inline constexpr FieldDef custom_text_3{"custom_text_3", 295, 10, K::kText};
// The last field of the record itself. From 306 to the end at 319 come the adjustment dates of
// books 1-3 and the cost of book 3.
inline constexpr FieldDef adjustment_flags_123{"adjustment_flags_123", 305, 1, K::kText};

// Fields of the record itself; the books' fields are placed by `book_places`.
inline constexpr std::array fields = {
    asset_number,  class_code,      description,     location_code,   custom_text_2,
    acquisition_date, itc_amount,   itc_recapture,   custom_text_4,   custom_text_5,
    custom_text_6, custom_date,     disposal_date,   disposal_method, sales_price,
    lease_expiry_date, book_digits_123, status,      property_type,   itc_option,
    lease_end_type, custom_text_1,  custom_text_3,   adjustment_flags_123};
}  // namespace master1

namespace master2 {
using K = FieldKind;
inline constexpr FieldDef optional_field_1{"optional_field_1", 5, 2, K::kText};
inline constexpr FieldDef optional_field_2{"optional_field_2", 7, 8, K::kText};
inline constexpr FieldDef optional_field_3{"optional_field_3", 15, 3, K::kText};
inline constexpr FieldDef optional_field_4{"optional_field_4", 18, 10, K::kText};
// Follows the two long blocks, which start at 28 and 69 and end at 109.
inline constexpr FieldDef at_risk_basis{"at_risk_basis", 110, 8, K::kDouble};
// The bytes from 158 up to here hold the life months and run depreciation of all five books, 5 * 2
// + 5 * 8 = 50 bytes.
inline constexpr FieldDef itc_percent{"itc_percent", 208, 4, K::kSingle};
inline constexpr FieldDef adjustment_flags_45{"adjustment_flags_45", 232, 1, K::kText};
inline constexpr FieldDef book_digits_45{"book_digits_45", 273, 2, K::kInteger};
inline constexpr FieldDef disposal_flag{"disposal_flag", 275, 1, K::kText};
inline constexpr FieldDef itc_basis_reduction{"itc_basis_reduction", 276, 8, K::kDouble};
inline constexpr FieldDef mid_quarter_flag{"mid_quarter_flag", 284, 1, K::kText};
inline constexpr FieldDef contribution_years{"contribution_years", 285, 2, K::kInteger};
inline constexpr FieldDef contribution_date{"contribution_date", 287, 4, K::kDate};
inline constexpr FieldDef transferor_fye_month{"transferor_fye_month", 291, 2, K::kText};
inline constexpr FieldDef purchaser_fye_month{"purchaser_fye_month", 293, 2, K::kText};
inline constexpr FieldDef contribution_count{"contribution_count", 295, 2, K::kInteger};

// Leaves out the per-book fields, which book_places locates; a walk over the whole record needs
// both tables and the reserved areas.
inline constexpr std::array fields = {
    optional_field_1,   optional_field_2,   optional_field_3,    optional_field_4,
    at_risk_basis,      itc_percent,        adjustment_flags_45, book_digits_45,
    disposal_flag,      itc_basis_reduction, mid_quarter_flag,   contribution_years,
    contribution_date,  transferor_fye_month, purchaser_fye_month, contribution_count};
// Bytes no program reads or writes (the two gaps inside each long book block
// are described with the block).
inline constexpr std::array reserved = {Area{0, 5}, Area{118, 40}, Area{297, 103}};
}  // namespace master2

// Where each book keeps its fields. `in_second` tells which record of the pair
// (false: MASTER1, true: MASTER2).
struct Place {
  // Must be consulted with the offset, because the same number is a different field in the other
  // record.
  bool in_second;
  std::uint16_t offset;
};
// Where one book's data lies across the record pair. Members of type Place may be in either
// record; the bare offsets are for MASTER2, whichever book it is. The form must match the block it
// is used with.
struct BookPlace {
  Place cost;
  Place block;
  const book_block::Form* form;
  std::uint16_t life_months;               // MASTER2, 2-character text
  Place adjustment_date;                   // a month
  std::uint16_t run_depreciation;          // MASTER2, double
  std::uint16_t prior_total_depreciation;  // MASTER2, double
};
// Indexed by book_index, so rows must stay in BookNumber order. Books 1-3 have short blocks in
// MASTER1, books 4 and 5 long ones in MASTER2. Book 3's cost is at 312, apart from those of books
// 1 and 2. For book 4, ytd_depreciation is at 28 + 15 = 43 of MASTER2.
inline constexpr std::array<BookPlace, kBookCount> book_places = {{
    {{false, 61}, {false, 77}, &book_block::kShort, 158, {false, 306}, 168, 233},
    {{false, 69}, {false, 113}, &book_block::kShort, 160, {false, 308}, 176, 241},
    {{false, 312}, {false, 149}, &book_block::kShort, 162, {false, 310}, 184, 249},
    {{true, 212}, {true, 28}, &book_block::kLong, 164, {true, 228}, 192, 257},
    {{true, 220}, {true, 69}, &book_block::kLong, 166, {true, 230}, 200, 265},
}};
// The index is not checked, so b must be one of the five named books. The reference is to a
// constant table and stays valid for the whole run.
inline const BookPlace& book_place(BookNumber b) { return book_places[book_index(b)]; }

}  // namespace layout
}  // namespace veldar::records
