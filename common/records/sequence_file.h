// SEQUENCE.VLD, the projection's run parameters, written by the reporting
// menu on the current drive and read by VLLIFE.
//
// One text line as BASIC's WRITE # put it: the items separated by commas,
// numbers without blanks, texts in double quotes, the line ended by CR LF:
//     1,3,"PLANT ","D"
// Item 1 is the layout of the line (always 1 here); item 2 the selection
// kind 1-6; item 3 the selection value, padded with blanks to the full width
// of the asset field it is compared with (VLLIFE compares the whole stored
// field); item 4 the output code, "D" screen, "P" printer, "B" both.
//
// Reading takes the first four items as INPUT # takes them: leading blanks
// skipped, a quoted item up to its closing quote (blanks kept), an unquoted
// one up to the next comma with trailing blanks dropped; a number read by
// value (0 when it is none).
#pragma once

#include <string>
#include <string_view>

#include "common/platform/machine.h"

namespace veldar::records {

inline constexpr char kSequenceFileName[] = "SEQUENCE.VLD";

struct SequenceParameters {
  int layout = 1;
  int selection_kind = 1;
  std::string selection_value;
  std::string output_code = "D";
  friend bool operator==(const SequenceParameters&, const SequenceParameters&) = default;
};

// The width of the asset field that selection kind 1-6 compares (0 for
// kind 1, which selects every asset).
int selection_width(int kind);

// The line with its CR LF. The value must not hold a double quote.
std::string sequence_line(const SequenceParameters& p);
SequenceParameters parse_sequence_line(std::string_view line);

// On the current drive, in its current directory. DosErrors reach the caller.
void write_sequence_file(platform::DosFiles& files, const SequenceParameters& p);
SequenceParameters read_sequence_file(platform::DosFiles& files);

}  // namespace veldar::records
