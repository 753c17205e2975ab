/*
 * Builds blank master records and gives access to the block of one book within a record. The
 * layout tables decide where each text lies and which of the two records holds a book's block;
 * blanking and block access both go by them. A block is built over the record's own bytes, and
 * asking a record for a book whose block lies in the other one raises std::out_of_range.
 */
#include "common/records/master_records.h"

#include <stdexcept>

namespace veldar::records {

namespace {
template <typename Record>
void blank_texts(Record& r, std::span<const FieldDef> fields) {
  // Fields of other kinds keep what the newly made record holds.
  for (const FieldDef& f : fields) {
    if (f.kind == FieldKind::kText) r.set_text(f, "");
  }
}

void blank_book_texts(Bytes record, BookNumber b) {
  const layout::BookPlace& p = layout::book_place(b);
  const auto& form = *p.form;
  // Offsets in the form count from the start of the block, so the block's own offset is added.
  records::set_text(record, p.block.offset + form.method_code.offset, 1, "");
  records::set_text(record, p.block.offset + form.listed_or_bonus.offset, 1, "");
  records::set_text(record, p.block.offset + form.life_years.offset, 2, "");
}

// `second` tells which record is asking. An offset meant for the other record would land on
// unrelated bytes here, so the callers check before they build a block.
void check_book(BookNumber b, bool second) {
  if (layout::book_place(b).block.in_second != second) {
    throw std::out_of_range("book " + std::to_string(static_cast<int>(b)) +
                            " has no block in this record");
  }
}
}  // namespace

MasterRecord1 MasterRecord1::blank() {
  MasterRecord1 r;
  blank_texts(r, layout::master1::fields);
  for (BookNumber b : {BookNumber::kIrs, BookNumber::kInternal, BookNumber::kState}) {
    blank_book_texts(r.bytes(), b);
  }
  return r;
}

MasterRecord2 MasterRecord2::blank() {
  MasterRecord2 r;
  blank_texts(r, layout::master2::fields);
  for (BookNumber b : {BookNumber::kBook4, BookNumber::kBook5}) blank_book_texts(r.bytes(), b);
  // Runs over the whole table, not just the two books above: life_months is a place in this record
  // itself, with no block offset added.
  for (const auto& place : layout::book_places) records::set_text(r.bytes(), place.life_months, 2, "");
  return r;
}

BookBlock MasterRecord1::book_block(BookNumber b) {
  check_book(b, false);
  const auto& p = layout::book_place(b);
  return BookBlock(bytes_, p.block.offset, *p.form);
}

ConstBookBlock MasterRecord1::book_block(BookNumber b) const {
  check_book(b, false);
  const auto& p = layout::book_place(b);
  return ConstBookBlock(bytes_, p.block.offset, *p.form);
}

BookBlock MasterRecord2::book_block(BookNumber b) {
  check_book(b, true);
  const auto& p = layout::book_place(b);
  return BookBlock(bytes_, p.block.offset, *p.form);
}

ConstBookBlock MasterRecord2::book_block(BookNumber b) const {
  check_book(b, true);
  const auto& p = layout::book_place(b);
  return ConstBookBlock(bytes_, p.block.offset, *p.form);
}

}  // namespace veldar::records
