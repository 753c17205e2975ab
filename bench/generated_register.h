// The register the whole-run benchmarks work on: a full data diskette of
// 99,999 assets, generated the same way every time (a fixed pseudo-random
// sequence), so that figures taken on different days and builds compare.
//
// The company keeps one book (IRS), fiscal year-end December, amounts with
// cents. Every asset is active personal property acquired 1981-1989 under
// one of ten methods (modified and plain cost recovery, straight line in
// both conventions, declining balance at 150 and 200 per cent, both sums of
// the years' digits, luxury-automobile limits and own amounts); assets
// acquired before 1988 were depreciated to 12/88 already, one in fifty is
// disposed of in June 1989.
#pragma once

#include <filesystem>

namespace veldar::bench {

inline constexpr int kRegisterAssets = 99999;

// Writes COMPANY1.VLD, MASTER1.VLD and MASTER2.VLD into `folder` (created
// when missing), replacing what is there.
void write_generated_register(const std::filesystem::path& folder, int assets = kRegisterAssets);

}  // namespace veldar::bench
