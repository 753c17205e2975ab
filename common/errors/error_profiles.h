// How each program's error display looks around its message, and where each
// ending leads: the title line and tone, the frame, the READY prompt, the
// EXIT and ABORT lines and the steps at which READY cannot resume.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/frame.h"
#include "common/ui/program_id.h"
#include "common/ui/tone.h"

namespace veldar::errors {

enum class DisplayFrame {
  kStandard,   // screen cleared, frame rows 1-22, columns 1-80
  kQuarterly,  // screen cleared, frame rows 1-21, columns 2-79
  kWindow,     // only rows 2-21, columns 2-79 cleared (the disposal)
};

enum class Colour { kNormal, kHighlight };

struct PromptPiece {
  int row = 0;  // 0 = no piece
  int column = 0;
  std::string_view text = {};
  Colour colour = Colour::kNormal;
};

struct ErrorProfile {
  std::string_view title = {};  // row 4, column 26, highlight; empty = none
  int title_blanks = 0;         // instead of a title: blanks at row 3, column 36
  ui::Tone tone = {};
  DisplayFrame frame = DisplayFrame::kStandard;
  int exit_column = 30;
  Colour exit_colour = Colour::kNormal;
  std::array<PromptPiece, 4> ready_prompt{};
  bool ready_escape = false;  // ESC on the READY display leaves
  PromptPiece appendix{19, 22, "Check Appendix A Of IBM BASIC Manual"};
  int code_row = 20;
  int code_column = 25;
  std::string_view code_line_word = "  Line=";
  PromptPiece abort_prompt{};  // shown before the key of the ABORT ending
  bool abort_waits = true;
  std::array<int, 6> no_resume_steps{};  // READY at these steps shows the ABORT display
  bool resume_needs_step = false;        // READY before any step is set: ABORT display
};

// The selection's `current_step` values. READY resumes at 6 (entering the
// company directory), 7 (checking and reading the company record, then the
// dialogue from screen 1) and 8 (leaving for VLMENU); at 13-16 it cannot
// resume and the ABORT display follows.
namespace vlprec_steps {
inline constexpr int kEnterDirectory = 6;
inline constexpr int kReadCompany = 7;
inline constexpr int kNotConvertedAcknowledged = 8;
inline constexpr int kEscape = 13;
inline constexpr int kEscapeMenu = 14;
inline constexpr int kDataDiskettePrompt = 15;
inline constexpr int kDataDiskettePromptKey = 16;
}  // namespace vlprec_steps

// The quarterly report's `current_step` values; 14 cannot resume, and
// before step 2 is first set no resume exists.
namespace vlprqtr_steps {
inline constexpr int kEnterDirectory = 2;
inline constexpr int kOpenCompany = 3;
inline constexpr int kReadCompany = 4;
inline constexpr int kDeleteEmptyCompany = 5;
inline constexpr int kOpenMaster = 9;
inline constexpr int kReadAsset = 10;
inline constexpr int kPrinting = 11;
inline constexpr int kLeavingForMenu = 14;
inline constexpr int kAnotherDiskette = 15;
}  // namespace vlprqtr_steps

// The disposal's `current_step` values. READY resumes only at 3 (opening
// the company record, which opens it again); at the others the ABORT
// display follows and the program stops.
namespace vldisp_steps {
inline constexpr int kOpenCompany = 3;
inline constexpr int kReadCompany = 4;
inline constexpr int kLeavingAfterEscape = 5;
inline constexpr int kOpenMaster1 = 6;
inline constexpr int kOpenMaster2 = 8;
inline constexpr int kDeleteEmptyCompany = 26;
inline constexpr int kReadWriteAsset = 28;
}  // namespace vldisp_steps

inline constexpr ErrorProfile kVlprecErrors{
    .title = "VELDAR DEPRECIATION PROGRAM",
    .tone = {75, 5},
    .exit_column = 30,
    .ready_prompt = {{{18, 28, "Press Any Key When Ready", Colour::kHighlight},
                      {20, 21, "Press ", Colour::kNormal},
                      {20, 27, "ESC", Colour::kHighlight},
                      {20, 31, "Key to Return to Main Menu", Colour::kNormal}}},
    .ready_escape = true,
    .abort_prompt = {21, 29, "Press Any Key To Return To The Main Menu"},
    .no_resume_steps = {vlprec_steps::kEscape, vlprec_steps::kEscapeMenu,
                        vlprec_steps::kDataDiskettePrompt, vlprec_steps::kDataDiskettePromptKey},
};

inline constexpr ErrorProfile kVldeprecErrors{
    .title = "VELDAR DEPRECIATION PROGRAM",
    .tone = {60, 5},
    .exit_column = 30,
    .ready_prompt = {{{18, 28, "Press Any Key When Ready", Colour::kHighlight},
                      {20, 21, "Press ", Colour::kNormal},
                      {20, 27, "ESC ", Colour::kHighlight},
                      {20, 31, "Key to Return to Main Menu", Colour::kNormal}}},
    .ready_escape = true,
    .abort_prompt = {21, 29, "Press Any Key To Return To The Main Menu"},
};

inline constexpr ErrorProfile kVllifeErrors{
    .title = " VELDAR PROJECTION PROGRAM  ",
    .tone = {75, 15},
    .exit_column = 29,
    .ready_prompt = {{{20, 27, "PRESS ANY KEY WHEN READY"}}},
    .abort_prompt = {21, 29, "PRESS ANY KEY TO RETURN TO MAIN MENU"},
};

// ESC at the READY display leaves for the main menu: a diskette that stays
// write-protected would otherwise show its 907 again at every key.
inline constexpr ErrorProfile kVlutilyErrors{
    .title = "U T I L I T I E S   M E N U",
    .tone = {75, 6},
    .exit_column = 29,
    .ready_prompt = {{{20, 22, "PRESS ANY KEY WHEN READY"},
                      {21, 21, "Press the "},
                      {21, 31, "ESC ", Colour::kHighlight},
                      {21, 35, "Key to Return to Main Menu"}}},
    .ready_escape = true,
};

inline constexpr ErrorProfile kVldispErrors{
    .frame = DisplayFrame::kWindow,
    .exit_column = 28,
    .exit_colour = Colour::kHighlight,
    .ready_prompt = {{{18, 28, "PRESS ANY KEY WHEN READY"},
                      {20, 21, "Press the "},
                      {20, 31, "ESC ", Colour::kHighlight},
                      {20, 35, "Key to Return to Main Menu"}}},
    .ready_escape = true,
    .code_column = 26,
    .abort_waits = false,
    .no_resume_steps = {vldisp_steps::kReadCompany, vldisp_steps::kLeavingAfterEscape,
                        vldisp_steps::kOpenMaster1, vldisp_steps::kOpenMaster2,
                        vldisp_steps::kDeleteEmptyCompany, vldisp_steps::kReadWriteAsset},
};

inline constexpr ErrorProfile kVlprqtrErrors{
    .title_blanks = 9,
    .frame = DisplayFrame::kQuarterly,
    .exit_column = 28,
    .ready_prompt = {{{20, 28, "PRESS ANY KEY WHEN READY"}}},
    .appendix = {19, 28, "Check Appendix A Of IBM BASIC Manual"},
    .code_column = 28,
    .code_line_word = "  LINE=",
    .abort_waits = false,
    .no_resume_steps = {vlprqtr_steps::kLeavingForMenu},
    .resume_needs_step = true,
};

// The maintenance of assets and company (VLMAST): READY resumes every step
// (a read, a write, the opening of a file is made again), ESC on the READY
// display, EXIT and ABORT go back to the maintenance menu.
inline constexpr ErrorProfile kVlmastErrors{
    .title = "VELDAR MAINTENANCE PROGRAM",
    .tone = {75, 6},
    .exit_column = 29,
    .ready_prompt = {{{18, 28, "Press Any Key When Ready", Colour::kHighlight},
                      {20, 17, "Press ", Colour::kNormal},
                      {20, 23, "ESC", Colour::kHighlight},
                      {20, 27, "Key to Return to Maintenance Menu", Colour::kNormal}}},
    .ready_escape = true,
    .abort_prompt = {21, 19, "Press Any Key To Return To The Maintenance Menu"},
};

constexpr const ErrorProfile& error_profile(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVlprec:
      return kVlprecErrors;
    case ui::ProgramId::kVldeprec:
      return kVldeprecErrors;
    case ui::ProgramId::kVllife:
      return kVllifeErrors;
    case ui::ProgramId::kVlutily:
      return kVlutilyErrors;
    case ui::ProgramId::kVldisp:
      return kVldispErrors;
    case ui::ProgramId::kVlprqtr:
      return kVlprqtrErrors;
    case ui::ProgramId::kVlmast:
      return kVlmastErrors;
  }
  return kVlutilyErrors;
}

}  // namespace veldar::errors
