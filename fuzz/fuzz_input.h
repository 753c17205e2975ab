// What the fuzz targets share: the input bytes taken piece by piece (a piece
// past the end reads as zeros, so every input is a whole case), and the check
// that stops the fuzzer when a property fails.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace veldar::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <std::size_t N>
  std::array<std::uint8_t, N> take() {
    std::array<std::uint8_t, N> out{};
    const std::size_t n = std::min(N, size_ - at_);
    std::copy(data_ + at_, data_ + at_ + n, out.begin());
    at_ += n;
    return out;
  }
  std::uint8_t byte() { return take<1>()[0]; }
  std::string_view rest() const {
    return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A property every input must keep; its failure is a finding.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

}  // namespace veldar::fuzz
