// The error raised when a value cannot be written into a field's encoding:
// an MBF number out of range, an integer beyond 16 bits. Encoding never
// silently changes a number.
#pragma once

#include <stdexcept>
#include <string>

namespace veldar::records {

class EncodingError : public std::invalid_argument {
 public:
  explicit EncodingError(const std::string& what) : std::invalid_argument(what) {}
};

}  // namespace veldar::records
