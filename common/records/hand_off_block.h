// The hand-off block: the 200-character string of installation settings that
// every program receives first among its shared variables and passes on
// unchanged. The raw text is kept as received (it holds printer control
// bytes); the named items are cut from it on demand. Positions below count
// from 1 as the block's layout does.
//
// Numeric items are read as BASIC's VAL reads them: blank or non-numeric
// text is 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veldar::records {

class HandOffBlock {
 public:
  static constexpr std::size_t kLength = 200;
  static constexpr int kRateTableSlots = 36;

  // A block of 200 blanks.
  HandOffBlock();
  // The text as received; shorter text is padded with blanks, longer is cut,
  // so the block always holds 200 characters.
  explicit HandOffBlock(std::string_view text);

  const std::string& raw() const { return raw_; }

  // The characters at positions first..first+width-1 (from 1).
  std::string item(int first, int width) const { return raw_.substr(first - 1, width); }

  std::string data_drive() const { return item(2, 2); }           // e.g. "B:"
  std::string page_eject_sequence() const { return item(7, 3); }  // 7-9
  bool condensed_print() const { return item(10, 1) == "Y"; }
  std::string condensed_on_sequence() const { return item(11, 3); }
  int normal_colour() const { return number(14, 2); }
  int background_colour() const { return number(16, 2); }
  int highlight_colour() const { return number(18, 2); }
  int warning_colour() const { return number(20, 2); }
  int spare_colour() const { return number(22, 2); }
  int second_warning_colour() const { return number(24, 2); }
  int cursor_start_line() const { return number(26, 2); }
  int cursor_stop_line() const { return number(28, 2); }
  std::string fixed_disk_flag() const { return item(30, 1); }
  std::string data_directory() const { return item(51, 8); }
  bool uses_data_directory() const { return data_directory() != std::string(8, ' '); }
  // The length in years of user rate table k (1..36); 0 = not defined.
  int rate_table_length(int k) const { return number(59 + 2 * (k - 1), 2); }
  std::array<int, kRateTableSlots> rate_table_slots() const;
  std::string condensed_off_long_sequence() const { return item(153, 10); }
  std::string condensed_on_long_sequence() const { return item(163, 10); }
  std::string printer_device() const { return item(183, 5); }
  std::string printer_kind() const { return item(188, 2); }
  bool short_years_enabled() const { return item(200, 1) == "Y"; }

  // The current drive's letter minus "A" of `data_drive` (0 = A).
  int data_drive_number() const;

  friend bool operator==(const HandOffBlock&, const HandOffBlock&) = default;

 private:
  int number(int first, int width) const;
  std::string raw_;
};

}  // namespace veldar::records
