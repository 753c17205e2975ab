// The MBF codec: any four or eight bytes decode; a decoded value encodes and
// decodes back to itself; any double either encodes exactly (a single to its
// rounding) or is refused with EncodingError.
#include <cmath>
#include <cstring>

#include "common/records/encoding_error.h"
#include "common/records/mbf.h"
#include "fuzz/fuzz_input.h"

using veldar::fuzz::require;
namespace mbf = veldar::records::mbf;

namespace {

bool same(double a, double b) { return a == b || (a != a && b != b); }

void round_trip_single(double v) {
  try {
    const auto bytes = mbf::encode_single(v);
    require(same(mbf::decode_single(bytes), mbf::round_to_single(v)), "single round trip");
  } catch (const veldar::records::EncodingError&) {
  }
}

// Below 2^-128 MBF has no value but 0.
bool too_small(double v) { return v != 0 && std::fabs(v) < std::ldexp(1.0, -128); }

void round_trip_double(double v) {
  try {
    const auto bytes = mbf::encode_double(v);
    require(same(mbf::decode_double(bytes), too_small(v) ? 0.0 : v), "double round trip");
  } catch (const veldar::records::EncodingError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  veldar::fuzz::FuzzInput in(data, size);
  const auto single_bytes = in.take<4>();
  const auto double_bytes = in.take<8>();
  const double s = mbf::decode_single(single_bytes);
  round_trip_single(s);
  require(same(mbf::decode_single(mbf::encode_single(s)), s), "a decoded single re-encodes");
  round_trip_double(mbf::decode_double(double_bytes));

  double raw = 0;
  const auto raw_bytes = in.take<8>();
  std::memcpy(&raw, raw_bytes.data(), sizeof raw);
  round_trip_single(raw);
  round_trip_double(raw);
  return 0;
}
