// The shared variables a program receives when it is started and passes to
// the program it starts: an ordered list of strings, of which only the order
// counts. VLPREC and VLDEPREC share 19; the other programs share 3. The first
// is always the hand-off block, passed on unchanged.
//
// The values are carried byte for byte (the hand-off block holds printer
// control bytes); `serialize`/`deserialize` give a binary-safe form for
// handing the list to a program in another process.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/hand_off_block.h"

namespace veldar::records {

class SharedVariables {
 public:
  static constexpr std::size_t kRunCount = 19;   // VLPREC <-> VLDEPREC
  static constexpr std::size_t kShortCount = 3;  // every other program

  // Positions (from 1) in the 19-variable list.
  enum Run : std::size_t {
    kHandOffBlock = 1,
    kMenuReturnCode = 3,
    kMidQuarterCode = 4,
    kOutputCode = 5,
    kRunType = 6,
    kBookCode = 7,
    kEndingDateMmyy = 8,
    kSelectionMethod = 9,
    kSelectionTitle = 10,
    kSelectClass = 11,
    kSelectLocation = 12,
    kSelectAssetNumber = 13,
    kSelectTenField = 14,
    kSelectTwentyField = 15,
    kEndingDateText = 17,
    kShortYearFlag = 18,
    kShortYearBeginMmyy = 19,
  };

  SharedVariables() = default;
  // `count` empty variables, the first holding the hand-off block.
  SharedVariables(std::size_t count, const HandOffBlock& block);
  explicit SharedVariables(std::vector<std::string> values) : values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  // Variable n (from 1); a variable beyond the list reads as "".
  const std::string& get(std::size_t n) const;
  void set(std::size_t n, std::string value);
  const std::vector<std::string>& values() const { return values_; }

  HandOffBlock hand_off_block() const { return HandOffBlock(get(kHandOffBlock)); }

  // The list with exactly `count` variables: cut, or extended with "".
  SharedVariables resized(std::size_t count) const;

  // Binary-safe text: a header line "VELDAR-SHARED n", then for each variable
  // its byte length, a newline, the bytes and a newline.
  std::string serialize() const;
  // Raises std::invalid_argument on malformed input.
  static SharedVariables deserialize(std::string_view text);

  friend bool operator==(const SharedVariables&, const SharedVariables&) = default;

 private:
  std::vector<std::string> values_;
};

}  // namespace veldar::records
