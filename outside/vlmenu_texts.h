// The texts of VLMENU, the main menu, and the programs its choices start.
#pragma once

#include <array>
#include <string_view>

#include "outside/menu_screen.h"

namespace veldar::outside::vlmenu_texts {

inline constexpr ui::PlacedText kTitle{3, 25, "V E L D A R   M A I N   M E N U"};

inline constexpr std::array<MenuChoice, 5> kChoices{{
    {'1', 7, 24, " - Depreciation Run"},
    {'2', 9, 24, " - Utilities"},
    {'3', 11, 24, " - Maintenance Menu"},
    {'4', 13, 24, " - Reporting Menu"},
    {'5', 15, 24, " - Leave VELDAR"},
}};

inline constexpr ui::PlacedText kPrompt{19, 25, "Press the Number of Your Choice"};
inline constexpr ui::PlacedText kEscLabel{25, 31, "to Leave VELDAR"};
inline constexpr ui::PlacedText kRefusal{23, 19, "* * *   Please Press 1, 2, 3, 4 or 5   * * *"};

// Shown under the title: the company of the data diskette when it is there.
inline constexpr int kCompanyRow = 5;

inline constexpr MenuPage kPage{kTitle, kChoices, kPrompt, kEscLabel, kRefusal};

// Where each choice hands over, and from which program diskette.
struct Target {
  char key;
  std::string_view program;
  int diskette;
};
inline constexpr std::array<Target, 4> kTargets{{
    {'1', "VLPREC", 2},
    {'2', "VLUTILY", 1},
    {'3', "VLMAINT", 1},
    {'4', "VLPR1", 3},
}};

}  // namespace veldar::outside::vlmenu_texts
