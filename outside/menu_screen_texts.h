// The texts the menus outside the suite share: the data-diskette prompt of a
// menu that reads the company record and the lines of the error screen.
#pragma once

#include <string_view>

#include "common/ui/prompts.h"

namespace veldar::outside::menu_texts {

inline constexpr ui::PlacedText kLoadDataDiskette{12, 16,
                                                  "* * *  120 - Please Load VELDAR Data Diskette"};
inline constexpr ui::PlacedText kLoadDataDisketteKey{14, 23,
                                                     "And Press Any Key To Continue  * * *"};
// Followed by the menu's name: "Press ESC Key To Return To Maintenance Menu".
inline constexpr ui::PlacedText kLoadDataDisketteEscape{18, 21, "Press ESC Key To Return To "};

inline constexpr ui::Tone kErrorTone{75, 6};
inline constexpr int kErrorMessageRow = 10;
// Followed by the menu's name.
inline constexpr ui::PlacedText kErrorKeyLine{16, 0, "Press Any Key To Return To "};
inline constexpr std::string_view kUnknownError = "??? - UNRECOGNIZED ERROR";

inline constexpr ui::PlacedText kEscLabel{25, 27, "ESC"};

}  // namespace veldar::outside::menu_texts
