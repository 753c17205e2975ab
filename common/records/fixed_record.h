// A record of fixed length held as its bytes, with typed access to fields
// described by a FieldDef. The bytes are the truth: a record read from a file
// and written back unchanged reproduces the file, and setting a field changes
// only that field's bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/records/fields.h"
#include "common/records/layout.h"

namespace veldar::records {

template <std::size_t N>
class FixedRecord {
 public:
  static constexpr std::size_t kSize = N;

  FixedRecord() { bytes_.fill(0); }
  explicit FixedRecord(std::span<const std::uint8_t, N> bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
  }

  std::array<std::uint8_t, N>& bytes() { return bytes_; }
  const std::array<std::uint8_t, N>& bytes() const { return bytes_; }

  // Generic access by field description (used by the typed accessors and the
  // data tool).
  std::string text(const FieldDef& f) const { return get_text(bytes_, f.offset, f.width); }
  // The text without a copy, valid while the record is (a walk reads every record).
  std::string_view text_view(const FieldDef& f) const {
    return records::text_view(bytes_, f.offset, f.width);
  }
  void set_text(const FieldDef& f, std::string_view v) {
    records::set_text(bytes_, f.offset, f.width, v);
  }
  std::int16_t integer(const FieldDef& f) const { return get_int16(bytes_, f.offset); }
  void set_integer(const FieldDef& f, long v) { set_int16(bytes_, f.offset, v); }
  double single(const FieldDef& f) const { return get_single(bytes_, f.offset); }
  void set_single(const FieldDef& f, double v) { records::set_single(bytes_, f.offset, v); }
  double real(const FieldDef& f) const { return get_double(bytes_, f.offset); }
  void set_real(const FieldDef& f, double v) { set_double(bytes_, f.offset, v); }

  friend bool operator==(const FixedRecord& a, const FixedRecord& b) {
    return a.bytes_ == b.bytes_;
  }

 protected:
  std::array<std::uint8_t, N> bytes_;
};

}  // namespace veldar::records
