/*
 * Builds the block at exactly 200 characters and reads numbers out of it. Both constructors fix
 * that length, which lets the item functions cut at fixed positions without checking for short
 * text.
 */
#include "common/records/hand_off_block.h"

#include <cctype>

#include "common/records/fields.h"

namespace veldar::records {

HandOffBlock::HandOffBlock() : raw_(kLength, ' ') {}

HandOffBlock::HandOffBlock(std::string_view text) : raw_(text.substr(0, kLength)) {
  raw_.resize(kLength, ' ');
}

int HandOffBlock::number(int first, int width) const {
  return static_cast<int>(basic_val(item(first, width)));
}

std::array<int, HandOffBlock::kRateTableSlots> HandOffBlock::rate_table_slots() const {
  std::array<int, kRateTableSlots> lengths{};
  for (int k = 1; k <= kRateTableSlots; ++k) lengths[k - 1] = rate_table_length(k);
  return lengths;
}

int HandOffBlock::data_drive_number() const {
  // Index 1 is position 2, so "B:" gives 1. The unsigned cast is needed because toupper is
  // undefined for negative characters.
  return std::toupper(static_cast<unsigned char>(raw_[1])) - 'A';
}

}  // namespace veldar::records
