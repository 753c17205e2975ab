// The texts of the screen a menu shows for a program of the suite that this
// build does not hold yet, and where each program's menu is.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/prompts.h"

namespace veldar::outside::not_built_texts {

struct SuiteProgram {
  std::string_view name;
  std::string_view description;
  std::string_view menu;  // the menu it returns to
  int menu_diskette;
  std::string_view menu_words;
};

inline constexpr std::array<SuiteProgram, 6> kPrograms{{
    {"VLPREC", "The Depreciation Run Selection", "VLMENU", 1, "Main Menu"},
    {"VLDEPREC", "The Depreciation Run", "VLMENU", 1, "Main Menu"},
    {"VLLIFE", "The Depreciation Projection", "VLPR1", 3, "Reporting Menu"},
    {"VLUTILY", "The Utilities", "VLMENU", 1, "Main Menu"},
    {"VLDISP", "The Disposal Of An Asset", "VLMAINT", 1, "Maintenance Menu"},
    {"VLPRQTR", "The Quarterly Acquisitions Report", "VLPR1", 3, "Reporting Menu"},
}};

inline constexpr int kDescriptionRow = 9;
// Followed by the program's name in parentheses.
inline constexpr int kNotBuiltRow = 11;
inline constexpr std::string_view kNotBuilt = "* * *   Is Not Part Of This Build Yet   * * *";
inline constexpr int kKeyRow = 16;
inline constexpr std::string_view kKeyLine = "Press Any Key To Return To ";
inline constexpr ui::Tone kTone{75, 6};

}  // namespace veldar::outside::not_built_texts
