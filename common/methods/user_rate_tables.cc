/*
 * Holds a length and 60 yearly rates for each user table and fills the rates from a record file.
 * The constructor sets the lengths, read_rates uses them to pick the tables to load, and the
 * accessors then work on the array in memory. They take tables and years counted from 1 and check
 * both before indexing.
 */
#include "common/methods/user_rate_tables.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/records/hand_off_block.h"
#include "common/records/mbf.h"

namespace veldar::methods {

namespace {

// The lengths come straight from the hand-off block's slots, so the two counts must agree.
static_assert(kUserTableCount == records::HandOffBlock::kRateTableSlots);

constexpr int kYearsPerRecord = 30;
constexpr std::size_t kRateBytes = 4;

bool valid_table(int table) { return table >= 1 && table <= kUserTableCount; }

}  // namespace

int user_table_first_record(int table) { return 2 * table + 2; }
int user_table_second_record(int table) { return 2 * table + 3; }

UserRateTables::UserRateTables() = default;

UserRateTables::UserRateTables(const UserTableLengths& lengths) : lengths_(lengths) {}

UserRateTables::ReadResult UserRateTables::read_rates(platform::RecordFile& vldrive1) {
  if (!any_defined()) return ReadResult::not_needed;
  std::uint32_t records = vldrive1.record_count();
  if (records == 0) return ReadResult::file_empty;

  std::vector<std::uint8_t> buffer(vldrive1.record_length());
  // A 128-byte record has room for 32 singles, of which 30 are rates. A shorter record lowers the
  // count, which keeps the span below inside the buffer.
  int years_in_record =
      std::min<int>(kYearsPerRecord, static_cast<int>(buffer.size() / kRateBytes));
  for (int table = 1; table <= kUserTableCount; ++table) {
    if (length(table) == 0) continue;
    std::array<float, kUserTableYears>& rates = rates_[static_cast<std::size_t>(table - 1)];
    // Clears what an earlier read or set_rate left, because a skipped record writes nothing.
    rates.fill(0.0f);
    const int numbers[2] = {user_table_first_record(table), user_table_second_record(table)};
    for (int half = 0; half < 2; ++half) {
      auto number = static_cast<std::uint32_t>(numbers[half]);
      if (number > records) continue;  // the file ends before this record: rates stay 0
      vldrive1.read(number, buffer);
      for (int j = 0; j < years_in_record; ++j) {
        std::span<const std::uint8_t, 4> bytes(buffer.data() + kRateBytes * j, kRateBytes);
        // Rounds to single before scaling: 20000 gives 0.19999998807907104, not the single nearest
        // .2.
        auto stored = static_cast<float>(records::mbf::decode_single(bytes));
        rates[static_cast<std::size_t>(half * kYearsPerRecord + j)] = stored * kUserRateScale;
      }
    }
  }
  return ReadResult::read;
}

bool UserRateTables::any_defined() const {
  return std::any_of(lengths_.begin(), lengths_.end(), [](int n) { return n != 0; });
}

int UserRateTables::length(int table) const {
  return valid_table(table) ? lengths_[static_cast<std::size_t>(table - 1)] : 0;
}

// The table's length plays no part here: a rate stored for year 45 of a 40-year table is returned.
float UserRateTables::rate(int table, int year) const {
  if (!valid_table(table) || year < 1 || year > kUserTableYears) return 0.0f;
  return rates_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(year - 1)];
}

RateRow UserRateTables::work_row(int table) const {
  if (!valid_table(table)) return RateRow();
  return RateRow(rates_[static_cast<std::size_t>(table - 1)]);
}

void UserRateTables::set_rate(int table, int year, float rate) {
  if (!valid_table(table) || year < 1 || year > kUserTableYears) return;
  rates_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(year - 1)] = rate;
}

}  // namespace veldar::methods
