// The two records of an asset: MasterRecord1 (320 bytes, MASTER1.VLD) and
// MasterRecord2 (400 bytes, MASTER2.VLD) under the same record number, the
// per-book BookBlock views into them, and AssetRecords, the pair with
// per-book access to the fields that the books keep in either record.
//
// Setters change only their own field's bytes; reserved bytes, the gaps of
// the long book block and every field a program does not set stay as read.
// For a leased asset (property type "L") the IRS cost field holds the monthly
// `lease_fee` and `book_digits_123` holds `lease_term_months`; code that reads
// them as cost or book digits must check the property type first.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/records/fixed_record.h"
#include "common/records/layout.h"

namespace veldar::records {

// A view of one book's depreciation block, in its 36- or 41-byte form.
template <typename Byte>
class BasicBookBlock {
 public:
  // The view copies no record bytes and keeps the form by address, so both the record and the Form
  // must outlive it. The record must reach at least `offset` + `form.size` bytes, because
  // subspan() does not check the range.
  BasicBookBlock(std::span<Byte> record, std::uint16_t offset, const layout::book_block::Form& form)
      : bytes_(record.subspan(offset, form.size)), form_(&form) {}

  // Field positions come from the form at each call, so the same accessors serve the short and the
  // long block. Texts keep their padding: a life stored as "5" reads back as "5 ", so compare
  // padded text or use life_years().
  std::string method_code() const { return get_text(bytes_, f().method_code.offset, 1); }
  int db_percent() const { return get_int16(bytes_, f().db_percent.offset); }
  std::string listed_or_bonus() const { return get_text(bytes_, f().listed_or_bonus.offset, 1); }
  // Held as a single, unlike the three depreciation amounts below, which are doubles, so it
  // carries about seven significant digits.
  double sec179_or_salvage() const { return get_single(bytes_, f().sec179_or_salvage.offset); }
  std::string life_years_text() const { return get_text(bytes_, f().life_years.offset, 2); }
  // Parses the two characters as a number and drops any fraction: "1 " gives 1.
  int life_years() const { return static_cast<int>(basic_val(life_years_view())); }
  // The texts without a copy, valid while the record is.
  std::string_view method_code_view() const { return text_view(bytes_, f().method_code.offset, 1); }
  std::string_view listed_or_bonus_view() const {
    return text_view(bytes_, f().listed_or_bonus.offset, 1);
  }
  std::string_view life_years_view() const { return text_view(bytes_, f().life_years.offset, 2); }
  double ytd_depreciation() const { return get_double(bytes_, f().ytd_depreciation.offset); }
  double total_depreciation() const { return get_double(bytes_, f().total_depreciation.offset); }
  double adjustment_amount() const { return get_double(bytes_, f().adjustment_amount.offset); }
  int last_dep_date() const { return get_int16(bytes_, f().last_dep_date.offset); }

  // The constraint takes the setters away from ConstBookBlock: a block obtained from a const
  // record can be read, but a setter call on it does not compile.
  void set_method_code(std::string_view v) requires(!std::is_const_v<Byte>) {
    set_text(bytes_, f().method_code.offset, 1, v);
  }
  void set_db_percent(int v) requires(!std::is_const_v<Byte>) {
    set_int16(bytes_, f().db_percent.offset, v);
  }
  void set_listed_or_bonus(std::string_view v) requires(!std::is_const_v<Byte>) {
    set_text(bytes_, f().listed_or_bonus.offset, 1, v);
  }
  // The value is narrowed to a single. 100 reads back unchanged, while 0.1 comes back as the
  // nearest single, so do not compare the result with the original double.
  void set_sec179_or_salvage(double v) requires(!std::is_const_v<Byte>) {
    set_single(bytes_, f().sec179_or_salvage.offset, v);
  }
  // A text shorter than the two-byte field is padded with a space, so no digit of the former life
  // stays behind.
  void set_life_years_text(std::string_view v) requires(!std::is_const_v<Byte>) {
    set_text(bytes_, f().life_years.offset, 2, v);
  }
  void set_ytd_depreciation(double v) requires(!std::is_const_v<Byte>) {
    set_double(bytes_, f().ytd_depreciation.offset, v);
  }
  void set_total_depreciation(double v) requires(!std::is_const_v<Byte>) {
    set_double(bytes_, f().total_depreciation.offset, v);
  }
  void set_adjustment_amount(double v) requires(!std::is_const_v<Byte>) {
    set_double(bytes_, f().adjustment_amount.offset, v);
  }
  void set_last_dep_date(int v) requires(!std::is_const_v<Byte>) {
    set_int16(bytes_, f().last_dep_date.offset, v);
  }

  const layout::book_block::Form& form() const { return *form_; }
  // This is the whole block, reserved gaps included. Writing through it on a BookBlock changes the
  // record directly.
  std::span<Byte> bytes() const { return bytes_; }

 private:
  const layout::book_block::Form& f() const { return *form_; }
  std::span<Byte> bytes_;
  // Not owned. A pointer rather than a reference keeps the view assignable.
  const layout::book_block::Form* form_;
};

using BookBlock = BasicBookBlock<std::uint8_t>;
using ConstBookBlock = BasicBookBlock<const std::uint8_t>;

namespace master1_fields = layout::master1;
namespace master2_fields = layout::master2;

// Typed access to the bytes held by FixedRecord. Nothing is cached: getters decode from the bytes
// at each call and setters encode in place, so a change made through bytes() or a book block shows
// at once.
class MasterRecord1 : public FixedRecord<layout::kMaster1Size> {
 public:
  using FixedRecord::FixedRecord;
  // Spaces in every text field, zero bytes elsewhere.
  static MasterRecord1 blank();

  std::string asset_number() const { return text(master1_fields::asset_number); }
  std::string class_code() const { return text(master1_fields::class_code); }
  std::string description() const { return text(master1_fields::description); }
  std::string location_code() const { return text(master1_fields::location_code); }
  std::string custom_text_1() const { return text(master1_fields::custom_text_1); }
  std::string custom_text_2() const { return text(master1_fields::custom_text_2); }
  std::string custom_text_3() const { return text(master1_fields::custom_text_3); }
  std::string custom_text_4() const { return text(master1_fields::custom_text_4); }
  std::string custom_text_5() const { return text(master1_fields::custom_text_5); }
  std::string custom_text_6() const { return text(master1_fields::custom_text_6); }
  // The date fields of this record are singles returned as double. A six-digit number such as
  // 123186 comes back exactly, since a single holds whole numbers exactly up to 16,777,216.
  double acquisition_date() const { return single(master1_fields::acquisition_date); }
  double custom_date() const { return single(master1_fields::custom_date); }
  double disposal_date() const { return single(master1_fields::disposal_date); }
  // The date alone decides this; status and disposal method are not consulted. A zero date, as in
  // a blank record, means not disposed.
  bool disposed() const { return disposal_date() > 0; }
  std::string disposal_method() const { return text(master1_fields::disposal_method); }
  double sales_price() const { return real(master1_fields::sales_price); }
  double lease_expiry_date() const { return single(master1_fields::lease_expiry_date); }
  double itc_amount() const { return real(master1_fields::itc_amount); }
  double itc_recapture() const { return real(master1_fields::itc_recapture); }
  int book_digits_123() const { return integer(master1_fields::book_digits_123); }
  // Decodes the same integer as book_digits_123() without looking at the property type, so the
  // result is a lease term only when leased() is true.
  int lease_term_months() const { return integer(master1_fields::book_digits_123); }
  // The IRS cost field read as a leased asset's monthly fee.
  double lease_fee() const { return real(FieldDef{"lease_fee", 61, 8, FieldKind::kDouble}); }
  std::string status() const { return text(master1_fields::status); }
  std::string property_type() const { return text(master1_fields::property_type); }
  // An exact match on the stored text, so a lower-case "l" does not count as leased. The view
  // avoids building a string for a check made often over many records.
  bool leased() const { return text_view(master1_fields::property_type) == "L"; }
  std::string itc_option() const { return text(master1_fields::itc_option); }
  std::string lease_end_type() const { return text(master1_fields::lease_end_type); }
  std::string adjustment_flags_123() const { return text(master1_fields::adjustment_flags_123); }

  // The named setters cover part of the fields: description and lease expiry date, for example,
  // have a getter but no setter here.
  void set_asset_number(std::string_view v) { set_text(master1_fields::asset_number, v); }
  void set_class_code(std::string_view v) { set_text(master1_fields::class_code, v); }
  void set_location_code(std::string_view v) { set_text(master1_fields::location_code, v); }
  void set_custom_text_1(std::string_view v) { set_text(master1_fields::custom_text_1, v); }
  void set_custom_text_2(std::string_view v) { set_text(master1_fields::custom_text_2, v); }
  void set_custom_text_3(std::string_view v) { set_text(master1_fields::custom_text_3, v); }
  void set_acquisition_date(double v) { set_single(master1_fields::acquisition_date, v); }
  // A positive value makes disposed() true, and 0 makes it false again. Status, disposal method
  // and sales price are left alone, so a caller that disposes of an asset or undoes it must set
  // those itself.
  void set_disposal_date(double v) { set_single(master1_fields::disposal_date, v); }
  void set_disposal_method(std::string_view v) { set_text(master1_fields::disposal_method, v); }
  void set_sales_price(double v) { set_real(master1_fields::sales_price, v); }
  void set_itc_recapture(double v) { set_real(master1_fields::itc_recapture, v); }
  void set_status(std::string_view v) { set_text(master1_fields::status, v); }
  void set_property_type(std::string_view v) { set_text(master1_fields::property_type, v); }
  void set_adjustment_flags_123(std::string_view v) { set_text(master1_fields::adjustment_flags_123, v); }

  // Book blocks of books 1-3 (IRS, internal, state).
  BookBlock book_block(BookNumber b);
  // The const overload gives a read-only view. Like the one above, it points into this record and
  // must not be kept after the record is gone.
  ConstBookBlock book_block(BookNumber b) const;
};

// Besides the blocks of books 4 and 5, this record holds the life months, run depreciation and
// prior total of all five books, so work on books 1-3 needs it too.
class MasterRecord2 : public FixedRecord<layout::kMaster2Size> {
 public:
  using FixedRecord::FixedRecord;
  static MasterRecord2 blank();

  std::string optional_field_1() const { return text(master2_fields::optional_field_1); }
  std::string optional_field_2() const { return text(master2_fields::optional_field_2); }
  std::string optional_field_3() const { return text(master2_fields::optional_field_3); }
  std::string optional_field_4() const { return text(master2_fields::optional_field_4); }
  double at_risk_basis() const { return real(master2_fields::at_risk_basis); }
  double itc_percent() const { return single(master2_fields::itc_percent); }
  std::string adjustment_flags_45() const { return text(master2_fields::adjustment_flags_45); }
  int book_digits_45() const { return integer(master2_fields::book_digits_45); }
  std::string disposal_flag() const { return text(master2_fields::disposal_flag); }
  double itc_basis_reduction() const { return real(master2_fields::itc_basis_reduction); }
  std::string mid_quarter_flag() const { return text(master2_fields::mid_quarter_flag); }
  int contribution_years() const { return integer(master2_fields::contribution_years); }
  double contribution_date() const { return single(master2_fields::contribution_date); }
  std::string transferor_fye_month() const { return text(master2_fields::transferor_fye_month); }
  std::string purchaser_fye_month() const { return text(master2_fields::purchaser_fye_month); }
  int contribution_count() const { return integer(master2_fields::contribution_count); }

  void set_adjustment_flags_45(std::string_view v) { set_text(master2_fields::adjustment_flags_45, v); }
  void set_disposal_flag(std::string_view v) { set_text(master2_fields::disposal_flag, v); }
  void set_itc_basis_reduction(double v) { set_real(master2_fields::itc_basis_reduction, v); }
  void set_mid_quarter_flag(std::string_view v) { set_text(master2_fields::mid_quarter_flag, v); }

  // Book blocks of books 4 and 5.
  BookBlock book_block(BookNumber b);
  ConstBookBlock book_block(BookNumber b) const;
};

// One book of an asset, across both records of the pair.
template <typename M1, typename M2>
class BasicAssetBook {
 public:
  // Cheap to build: it keeps references to the two records and to the layout's entry for the book,
  // and copies no record data.
  BasicAssetBook(M1& first, M2& second, BookNumber b)
      : first_(first), second_(second), place_(layout::book_place(b)), book_(b) {}

  BookNumber number() const { return book_; }
  // Both arms must have the same type, which holds because the two records are either both const
  // or both mutable. Book 4, for example, takes its block from the second record. The method is
  // const, yet on an AssetBook the returned block is writable, because constness does not pass
  // through the reference members.
  auto block() const {
    return place_.block.in_second ? second_.book_block(book_) : first_.book_block(book_);
  }
  // The layout entry names the record as well as the offset: the state cost is at 312 in the first
  // record, the cost of book 4 at 212 in the second.
  double book_cost() const { return get_double(bytes_of(place_.cost), place_.cost.offset); }
  // Unlike the cost, the life months have a plain offset with no record flag, because they are in
  // the second record for each book.
  std::string life_months_text() const { return get_text(second_.bytes(), place_.life_months, 2); }
  std::string_view life_months_view() const {
    return text_view(second_.bytes(), place_.life_months, 2);
  }
  // "06" gives 6. This is the part of the life beyond whole years, not the full life;
  // life_in_months() joins the two.
  int life_months() const { return static_cast<int>(basic_val(life_months_view())); }
  // The life in months: life_years * 12 + life_months.
  int life_in_months() const { return block().life_years() * 12 + life_months(); }
  // A 16-bit integer in either record: at 310 in the first for the state book, at 230 in the
  // second for book 5.
  int adjustment_date() const {
    return get_int16(bytes_of(place_.adjustment_date), place_.adjustment_date.offset);
  }
  double run_depreciation() const { return get_double(second_.bytes(), place_.run_depreciation); }
  // Read from the second record even for books whose block is in the first; the IRS value is at
  // 233.
  double prior_total_depreciation() const {
    return get_double(second_.bytes(), place_.prior_total_depreciation);
  }

  // The constraint tests M1 alone, which is enough for the two aliases below, where both records
  // share the same constness. For the IRS book this writes the bytes that lease_fee() reads, so on
  // a leased asset it replaces the monthly fee.
  void set_book_cost(double v) requires(!std::is_const_v<M1>) {
    set_double(bytes_of(place_.cost), place_.cost.offset, v);
  }
  void set_life_months_text(std::string_view v) requires(!std::is_const_v<M1>) {
    set_text(second_.bytes(), place_.life_months, 2, v);
  }
  void set_adjustment_date(int v) requires(!std::is_const_v<M1>) {
    set_int16(bytes_of(place_.adjustment_date), place_.adjustment_date.offset, v);
  }
  void set_run_depreciation(double v) requires(!std::is_const_v<M1>) {
    set_double(second_.bytes(), place_.run_depreciation, v);
  }
  void set_prior_total_depreciation(double v) requires(!std::is_const_v<M1>) {
    set_double(second_.bytes(), place_.prior_total_depreciation, v);
  }

 private:
  // Converting both arms to one span type gives a single return type whichever record is chosen.
  // The span refers to the record itself, so the setters write through it.
  auto bytes_of(const layout::Place& p) const {
    using Span = std::conditional_t<std::is_const_v<M1>, ConstBytes, Bytes>;
    return p.in_second ? Span(second_.bytes()) : Span(first_.bytes());
  }
  // References, so the book must not outlive the records, and it cannot be reassigned to another
  // pair.
  M1& first_;
  M2& second_;
  const layout::BookPlace& place_;
  BookNumber book_;
};

using AssetBook = BasicAssetBook<MasterRecord1, MasterRecord2>;
using ConstAssetBook = BasicAssetBook<const MasterRecord1, const MasterRecord2>;

// The record pair of one asset.
struct AssetRecords {
  // Both members must come from the same record number; nothing here checks that. They are held by
  // value, so copying the struct takes a full snapshot of the pair, as the tests do before each
  // change.
  MasterRecord1 first;
  MasterRecord2 second;

  static AssetRecords blank() { return {MasterRecord1::blank(), MasterRecord2::blank()}; }
  // The result refers to this object's two members. Do not call it on a temporary and keep the
  // book.
  AssetBook book(BookNumber b) { return AssetBook(first, second, b); }
  ConstAssetBook book(BookNumber b) const { return ConstAssetBook(first, second, b); }
  // Equal only when both records are equal, so it can tell whether either half of the pair has
  // changed.
  friend bool operator==(const AssetRecords&, const AssetRecords&) = default;
};

}  // namespace veldar::records
