// The 36 user rate tables kept on program diskette 1 in VLDRIVE1.VLD.
//
// Table k (1..36) has a length in years, item k of the hand-off block's
// `rate_table_slots` (two decimal digits at positions 2k-1 and 2k; 0 = the
// table is not defined), and up to 60 yearly rates. VLDRIVE1.VLD is a file of
// 128-byte records: record 2k+2 holds years 1..30 of table k and record 2k+3
// years 31..60, each as 30 MBF singles in bytes 0..119 (year j at bytes
// 4(j-1)..4j-1). A stored rate is thousandths of a per cent and becomes a
// single-precision fraction by multiplying by 0.00001. Only defined tables
// are read; undefined tables, and records the file does not hold, give 0.
//
// The life of a user-table asset is the table's length, not its
// `life_years`.
//
// The file is read through a platform::RecordFile so that a program reads it
// through its Machine: a missing VLDRIVE1.VLD opens as an empty file, which
// read_rates reports without reading, and the caller shows its prompt for
// program diskette 1 and tries again. DosErrors of the file reach the caller.
#pragma once

#include <array>
#include <cstddef>

#include "common/methods/catalogue.h"
#include "common/methods/limits.h"
#include "common/methods/rate_tables.h"
#include "common/platform/record_file.h"

namespace veldar::methods {

// Lengths in years of tables 1..36 (index 0 is table 1); 0 = undefined.
// records::HandOffBlock::rate_table_slots() gives them from the hand-off block.
using UserTableLengths = std::array<int, kUserTableCount>;

// Record length of VLDRIVE1.VLD and the records of one table.
inline constexpr std::size_t kVldrive1RecordLength = 128;
inline constexpr int kUserTableYears = 60;
int user_table_first_record(int table);   // 2k+2: years 1..30
int user_table_second_record(int table);  // 2k+3: years 31..60

class UserRateTables {
 public:
  // Tables of the given lengths with every rate 0.
  explicit UserRateTables(const UserTableLengths& lengths);
  // No table defined.
  UserRateTables();

  enum class ReadResult {
    read,        // the rates of every defined table were read
    not_needed,  // no table is defined; the file was not touched
    file_empty,  // the file holds no record (VLDRIVE1.VLD is not there)
  };
  // Reads the rates of the defined tables from VLDRIVE1.VLD. On file_empty
  // nothing changes. A record past the end of the file leaves its years 0.
  ReadResult read_rates(platform::RecordFile& vldrive1);

  bool any_defined() const;
  // Length in years of table 1..36; 0 when undefined or out of range.
  int length(int table) const;
  // Rate of table 1..36 for year 1..60; 0 otherwise.
  float rate(int table, int year) const;
  // The asset's working row of a user table (all 0 for an undefined table).
  RateRow work_row(int table) const;

  // Sets one rate directly, for callers that build tables in memory.
  void set_rate(int table, int year, float rate);

 private:
  UserTableLengths lengths_{};
  std::array<std::array<float, kUserTableYears>, kUserTableCount> rates_{};
};

}  // namespace veldar::methods
