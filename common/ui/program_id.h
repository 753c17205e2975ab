// The programs of the suite, by which the shared components choose each
// program's texts, positions, colours, tones and endings: the six of the
// depreciation suite and VLMAST, the maintenance of the assets and the
// company record.
#pragma once

#include <string_view>

namespace veldar::ui {

enum class ProgramId { kVlprec, kVldeprec, kVllife, kVlutily, kVldisp, kVlprqtr, kVlmast };

// The DOS name of the program ("VLPREC").
constexpr std::string_view program_name(ProgramId id) {
  switch (id) {
    case ProgramId::kVlprec:
      return "VLPREC";
    case ProgramId::kVldeprec:
      return "VLDEPREC";
    case ProgramId::kVllife:
      return "VLLIFE";
    case ProgramId::kVlutily:
      return "VLUTILY";
    case ProgramId::kVldisp:
      return "VLDISP";
    case ProgramId::kVlprqtr:
      return "VLPRQTR";
    case ProgramId::kVlmast:
      return "VLMAST";
  }
  return "";
}

}  // namespace veldar::ui
