/*
 * Holds the list of strings passed between programs and turns it into length-prefixed text and
 * back. Callers count positions from 1, the vector from 0. Because deserialize cuts each value by
 * its stated length instead of searching for an end mark, a value may itself contain newlines or
 * control bytes.
 */
#include "common/records/shared_variables.h"

#include <charconv>
#include <stdexcept>

namespace veldar::records {

namespace {
const std::string kEmpty;
constexpr std::string_view kHeader = "VELDAR-SHARED ";

// Reads the decimal number from `at` up to the next `end` and moves `at` past that mark: "12\nab"
// from 0 gives 12 and leaves `at` at 3.
std::size_t read_number(std::string_view text, std::size_t& at, char end) {
  std::size_t stop = text.find(end, at);
  if (stop == std::string_view::npos) throw std::invalid_argument("shared variables: truncated");
  std::size_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + stop, value);
  // from_chars stops quietly at the first non-digit, so "12x" is caught only by comparing ptr with
  // stop.
  if (ec != std::errc() || ptr != text.data() + stop || stop == at) {
    throw std::invalid_argument("shared variables: bad length");
  }
  at = stop + 1;
  return value;
}
}  // namespace

SharedVariables::SharedVariables(std::size_t count, const HandOffBlock& block)
    : values_(count) {
  if (count > 0) values_[0] = block.raw();
}

const std::string& SharedVariables::get(std::size_t n) const {
  // The result is a reference, so the fallback has to be an object that outlives the call.
  return n >= 1 && n <= values_.size() ? values_[n - 1] : kEmpty;
}

void SharedVariables::set(std::size_t n, std::string value) {
  if (n == 0) throw std::out_of_range("shared variables count from 1");
  // Setting variable 5 in a list of 3 also creates variable 4 as "".
  if (n > values_.size()) values_.resize(n);
  values_[n - 1] = std::move(value);
}

SharedVariables SharedVariables::resized(std::size_t count) const {
  SharedVariables copy = *this;
  copy.values_.resize(count);
  return copy;
}

std::string SharedVariables::serialize() const {
  std::string out(kHeader);
  out += std::to_string(values_.size()) + "\n";
  for (const std::string& v : values_) {
    // "AB" becomes "2\nAB\n", and an empty value "0\n\n".
    out += std::to_string(v.size()) + "\n";
    out += v;
    out += "\n";
  }
  return out;
}

SharedVariables SharedVariables::deserialize(std::string_view text) {
  if (text.substr(0, kHeader.size()) != kHeader) {
    throw std::invalid_argument("shared variables: not a shared-variables file");
  }
  std::size_t at = kHeader.size();
  std::size_t count = read_number(text, at, '\n');
  if (count > 1000) throw std::invalid_argument("shared variables: too many variables");
  std::vector<std::string> values;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t length = read_number(text, at, '\n');
    if (at + length + 1 > text.size() || text[at + length] != '\n') {
      throw std::invalid_argument("shared variables: truncated value " + std::to_string(i + 1));
    }
    values.emplace_back(text.substr(at, length));
    at += length + 1;
  }
  if (at != text.size()) throw std::invalid_argument("shared variables: trailing data");
  return SharedVariables(std::move(values));
}

}  // namespace veldar::records
