// The diskette prompts of each program: the program-diskette prompt of a
// hand-over, the data-diskette prompts (at start in a one-drive installation
// and for an empty company file) and the not-converted messages.
//
// Texts, positions and colours are each program's own and are quoted here as
// the screens show them.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/program_id.h"
#include "common/ui/tone.h"

namespace veldar::diskette {

enum class Colour { kNormal, kHighlight };

struct PromptLine {
  int row = 0;  // 0 = no line
  int column = 0;
  std::string_view text = {};
  Colour colour = Colour::kNormal;
};

// ------------------------------------------------------------ program diskette

// How the diskette number goes into the prompt line.
enum class NumberForm {
  kPrinted,  // after the text, with a leading and a trailing blank: "# 2 "
  kDigit,    // the digit directly after the text: "#2"
  kInMask,   // the digit in place of the "#"
};

struct ProgramDiskettePrompt {
  std::string_view line;  // at row 12, column 19
  NumberForm form = NumberForm::kPrinted;
  int key_column = 27;            // "Press Any Key to Continue" at row 15
  bool blanks_after_key = false;  // rows 12 and 15 blanked from column 3 for 76 characters
};

inline constexpr ui::Tone kProgramDisketteTone{75, 6};
inline constexpr std::string_view kPressAnyKeyToContinue = "Press Any Key to Continue";

inline constexpr ProgramDiskettePrompt kVlprecProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #", NumberForm::kPrinted, 27};
// VLDEPREC at a hand-over, and when VLLIFE.EXE is missing at its start (the
// line marks program diskette 2 as the one the run needs); its check for
// VLDRIVE1.VLD (program diskette 1) uses kVldeprecDisketteChecks.
inline constexpr ProgramDiskettePrompt kVldeprecProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE # ", NumberForm::kPrinted, 29};
inline constexpr ProgramDiskettePrompt kVldeprecDisketteChecks{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #", NumberForm::kPrinted, 29};
inline constexpr ProgramDiskettePrompt kVllifeProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE   #", NumberForm::kInMask, 29};
inline constexpr ProgramDiskettePrompt kVlutilyProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #", NumberForm::kDigit, 21};
inline constexpr ProgramDiskettePrompt kVldispProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #", NumberForm::kInMask, 27};
inline constexpr ProgramDiskettePrompt kVlprqtrProgramDiskette{
    "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #", NumberForm::kInMask, 29, true};
// The maintenance returns to VLMAINT as the disposal does, with its prompt.
inline constexpr ProgramDiskettePrompt kVlmastProgramDiskette = kVldispProgramDiskette;

constexpr const ProgramDiskettePrompt& program_diskette_prompt(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVlprec:
      return kVlprecProgramDiskette;
    case ui::ProgramId::kVldeprec:
      return kVldeprecProgramDiskette;
    case ui::ProgramId::kVllife:
      return kVllifeProgramDiskette;
    case ui::ProgramId::kVlutily:
      return kVlutilyProgramDiskette;
    case ui::ProgramId::kVldisp:
      return kVldispProgramDiskette;
    case ui::ProgramId::kVlprqtr:
      return kVlprqtrProgramDiskette;
    case ui::ProgramId::kVlmast:
      return kVlmastProgramDiskette;
  }
  return kVlprecProgramDiskette;
}

// The projection's own prompts around loading the user rate tables: program
// diskette 1 for VLDRIVE1.VLD, then diskette 2 again.
inline constexpr PromptLine kVllifeLoadDiskette1{12, 19,
                                                 "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  #1  "};
inline constexpr PromptLine kVllifeLoadDiskette2{12, 19,
                                                 "121- PLEASE LOAD VELDAR PROGRAM DISKETTE  #2  "};
inline constexpr PromptLine kVllifeRateTableKeyLine{14, 23, "Press Any Key to Continue"};

// --------------------------------------------------------------- data diskette

enum class ClearFirst {
  kNothing,
  kInsideFrame,      // rows 2-21, columns 2-79
  kWorkArea,         // rows 2-21, columns 2-79, then rows 23-25 blanked
  kFramedScreen,     // screen cleared and framed
  kQuarterlyInside,  // inside the quarterly report's frame: rows 2-20, columns 3-78
};

struct DataDiskettePrompt {
  ClearFirst clear = ClearFirst::kNothing;
  std::array<ui::Tone, 3> tones{};
  std::array<PromptLine, 3> lines{};
  bool escape_leaves = false;
  bool last_line_again_in_normal = false;
  bool leaves_directory_before_key = false;  // then enters it again after the key
};

inline constexpr DataDiskettePrompt kVlprecDataDiskette{
    .clear = ClearFirst::kInsideFrame,
    .lines = {{{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "And Press Any Key To Continue  * * *", Colour::kHighlight},
               {18, 21, "Press ESC Key To Return To Main Menu", Colour::kHighlight}}},
    .escape_leaves = true,
};

inline constexpr DataDiskettePrompt kVlutilyStartDataDiskette{
    .clear = ClearFirst::kWorkArea,
    .lines = {{{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "Press Any Key To Continue  * * *", Colour::kHighlight}}},
};

inline constexpr DataDiskettePrompt kVlprqtrStartDataDiskette{
    .lines = {{{12, 21, "120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 27, "Press Any Key When Ready", Colour::kNormal}}},
    .escape_leaves = true,
};

inline constexpr DataDiskettePrompt kVlprqtrEmptyCompanyFile{
    .clear = ClearFirst::kQuarterlyInside,
    .tones = {{{200, 2}, {400, 2}, {600, 2}}},
    .lines = {{{12, 33, "VELDAR DATA DISKETTE NOT LOADED", Colour::kHighlight},
               {14, 18, "LOAD VELDAR DATA DISKETTE AND PRESS ANY KEY TO CONTINUE"},
               {16, 35, "OR ESC TO EXIT"}}},
    .escape_leaves = true,
    .leaves_directory_before_key = true,
};

// The depreciation run at start and before a further diskette: any key goes on.
inline constexpr DataDiskettePrompt kVldeprecStartDataDiskette{
    .clear = ClearFirst::kWorkArea,
    .lines = {{{12, 19, "120 - PLEASE LOAD VELDAR DATA DISKETTE"},
               {14, 29, "Press Any Key To Continue"}}},
};
// The same prompt after an empty company file: ESC returns to the main menu.
inline constexpr DataDiskettePrompt kVldeprecDataDiskette{
    .clear = kVldeprecStartDataDiskette.clear,
    .lines = kVldeprecStartDataDiskette.lines,
    .escape_leaves = true,
};

inline constexpr DataDiskettePrompt kVllifeDataDiskette{
    .clear = ClearFirst::kFramedScreen,
    .lines = {{{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "Press Any Key To Continue   * * *"}}},
};

inline constexpr DataDiskettePrompt kVllifeEmptyCompanyFile{
    .clear = ClearFirst::kFramedScreen,
    .lines = {{{12, 16, "* * *   120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "Press Any Key To Continue   * * *"},
               {18, 21, "Press ESC Key To Return To Return To Main Menu"}}},
    .escape_leaves = true,
};

inline constexpr DataDiskettePrompt kVldispDataDiskette{
    .clear = ClearFirst::kWorkArea,
    .lines = {{{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "And Press Any Key To Continue  * * *", Colour::kHighlight},
               {18, 21, "Press ESC Key To Return To Main Menu", Colour::kHighlight}}},
    .escape_leaves = true,
};

// The maintenance: at start in a one-drive installation and after an empty
// company file; ESC returns to the maintenance menu.
inline constexpr DataDiskettePrompt kVlmastDataDiskette{
    .clear = ClearFirst::kWorkArea,
    .lines = {{{12, 16, "* * *  120 - Please Load VELDAR Data Diskette", Colour::kHighlight},
               {14, 23, "And Press Any Key To Continue  * * *", Colour::kHighlight},
               {18, 19, "Press ESC Key To Return To Maintenance Menu", Colour::kHighlight}}},
    .escape_leaves = true,
};

inline constexpr DataDiskettePrompt kVldispEmptyCompanyFile{
    .clear = ClearFirst::kWorkArea,
    .lines = kVldispDataDiskette.lines,
    .escape_leaves = true,
    .last_line_again_in_normal = true,
};

// The prompt at start in a one-drive installation.
constexpr const DataDiskettePrompt& start_data_diskette_prompt(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVlprec:
      return kVlprecDataDiskette;
    case ui::ProgramId::kVldeprec:
      return kVldeprecStartDataDiskette;
    case ui::ProgramId::kVllife:
      return kVllifeDataDiskette;
    case ui::ProgramId::kVlutily:
      return kVlutilyStartDataDiskette;
    case ui::ProgramId::kVldisp:
      return kVldispDataDiskette;
    case ui::ProgramId::kVlprqtr:
      return kVlprqtrStartDataDiskette;
    case ui::ProgramId::kVlmast:
      return kVlmastDataDiskette;
  }
  return kVlprecDataDiskette;
}

// The prompt after an empty COMPANY1.VLD was deleted.
constexpr const DataDiskettePrompt& empty_company_file_prompt(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVlprec:
      return kVlprecDataDiskette;
    case ui::ProgramId::kVldeprec:
      return kVldeprecDataDiskette;
    case ui::ProgramId::kVllife:
      return kVllifeEmptyCompanyFile;
    case ui::ProgramId::kVlutily:
      return kVlprecDataDiskette;
    case ui::ProgramId::kVldisp:
      return kVldispEmptyCompanyFile;
    case ui::ProgramId::kVlprqtr:
      return kVlprqtrEmptyCompanyFile;
    case ui::ProgramId::kVlmast:
      return kVlmastDataDiskette;
  }
  return kVlprecDataDiskette;
}

// ----------------------------------------------------------------- conversion

enum class ConversionRule {
  kRequiresY,     // converted_flag must be "Y"
  kRejectsBlank,  // only a blank converted_flag is refused
  kNoCheck,
};

struct NotConvertedMessage {
  ClearFirst clear = ClearFirst::kInsideFrame;
  ui::Tone tone = {};
  std::array<PromptLine, 3> lines{};
};

inline constexpr std::string_view kNotConverted =
    "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED * * *";

inline constexpr NotConvertedMessage kVlprecNotConverted{
    .lines = {
        {{10, 12, kNotConverted, Colour::kHighlight}, {16, 27, "Press Any Key To Continue"}}}};
inline constexpr NotConvertedMessage kVldeprecNotConverted = kVlprecNotConverted;
inline constexpr NotConvertedMessage kVllifeNotConverted{
    .clear = ClearFirst::kFramedScreen,
    .lines = {
        {{10, 12, kNotConverted, Colour::kHighlight}, {16, 27, "PRESS ANY KEY TO CONTINUE"}}}};
inline constexpr NotConvertedMessage kVlutilyNotConverted{
    .clear = ClearFirst::kWorkArea,
    .lines = {
        {{10, 12, "* * *   152 - VELDAR DATA DISKETTE NOT CONVERTED  * * *", Colour::kHighlight},
         {16, 27, "PRESS ANY KEY TO CONTINUE"}}}};
// The disposal refuses a diskette in the old layout as the utilities do.
inline constexpr NotConvertedMessage kVldispNotConverted = kVlutilyNotConverted;
inline constexpr NotConvertedMessage kVlprqtrNotConverted{
    .clear = ClearFirst::kQuarterlyInside,
    .tone = {75, 5},
    .lines = {{{12, 27, "152 - This VELDAR Data Diskette must be converted", Colour::kHighlight},
               {14, 30, "From Version 1.0 to Version 2.0"},
               {16, 30, "Please read Conversion instructions"}}}};

constexpr ConversionRule conversion_rule(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVlutily:
    case ui::ProgramId::kVlprqtr:
    case ui::ProgramId::kVldisp:
    case ui::ProgramId::kVlmast:
      // The disposal and the maintenance write new-layout fields: a diskette
      // still in the old layout (blank flag) is refused before anything is
      // written to it.
      return ConversionRule::kRejectsBlank;
    default:
      return ConversionRule::kRequiresY;
  }
}

constexpr const NotConvertedMessage& not_converted_message(ui::ProgramId id) {
  switch (id) {
    case ui::ProgramId::kVldeprec:
      return kVldeprecNotConverted;
    case ui::ProgramId::kVllife:
      return kVllifeNotConverted;
    case ui::ProgramId::kVlutily:
      return kVlutilyNotConverted;
    case ui::ProgramId::kVldisp:
    case ui::ProgramId::kVlmast:
      return kVldispNotConverted;
    case ui::ProgramId::kVlprqtr:
      return kVlprqtrNotConverted;
    default:
      return kVlprecNotConverted;
  }
}

}  // namespace veldar::diskette
