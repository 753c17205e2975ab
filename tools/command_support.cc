#include "tools/command_support.h"

#include <stdexcept>

#include "common/platform/posix_record_file.h"
#include "common/records/fields.h"

namespace veldar::tools {

methods::UserRateTables load_user_tables(const std::string& file,
                                         const std::string& rate_table_slots) {
  methods::UserTableLengths lengths{};
  for (int k = 1; k <= methods::kUserTableCount; ++k) {
    const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
    if (at >= rate_table_slots.size()) break;
    lengths[k - 1] = static_cast<int>(records::basic_val(rate_table_slots.substr(at, 2)));
  }
  methods::UserRateTables tables(lengths);
  if (!file.empty() && tables.any_defined()) {
    auto records = platform::PosixRecordFile::open(file, methods::kVldrive1RecordLength);
    if (tables.read_rates(*records) == methods::UserRateTables::ReadResult::file_empty) {
      throw std::runtime_error(file + ": VLDRIVE1.VLD holds no record");
    }
  }
  return tables;
}

outputs::PrinterControls printer_controls(const records::HandOffBlock& block) {
  outputs::PrinterControls c{block.page_eject_sequence(), block.condensed_on_sequence(),
                             block.condensed_on_long_sequence(),
                             block.condensed_off_long_sequence()};
  if (trimmed(c.page_eject).empty()) c.page_eject = std::string(1, '\f');
  return c;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

}  // namespace veldar::tools
