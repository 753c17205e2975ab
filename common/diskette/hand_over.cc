/*
 * Builds the line that names a program diskette, shows the prompt around it and repeats that
 * prompt until the wanted program file can be found. The menu path is separate: it restores the
 * cursor shape from the hand-off block and leaves the company directory, with a data-diskette
 * prompt first when there is one drive. Nothing here starts a program.
 */
#include "common/diskette/hand_over.h"

#include "common/diskette/company_file.h"
#include "common/errors/error_messages.h"
#include "common/ui/picture_mask.h"

namespace veldar::diskette {

std::string program_diskette_line(const ProgramDiskettePrompt& prompt, int diskette) {
  switch (prompt.form) {
    case NumberForm::kPrinted:
      return std::string(prompt.line) + errors::basic_number(diskette) + " ";
    case NumberForm::kDigit:
      return std::string(prompt.line) + std::to_string(diskette);
    case NumberForm::kInMask:
      return ui::format_number(prompt.line, diskette);
  }
  // Reached just for a form value outside the three cases; the line then carries no number.
  return std::string(prompt.line);
}

void show_program_diskette_prompt(platform::Machine& machine, const ui::ColourRoles& colours,
                                  const ProgramDiskettePrompt& prompt, ui::Box frame,
                                  int diskette) {
  auto& screen = machine.screen();
  ui::sound(machine.speaker(), kProgramDisketteTone);
  ui::draw_frame(screen, colours, frame);
  screen.print(12, 19, program_diskette_line(prompt, diskette), colours.normal_attribute());
  screen.print(15, prompt.key_column, kPressAnyKeyToContinue, colours.normal_attribute());
  machine.keyboard().wait_key();
  // Columns 3 to 78 are blanked (76 from column 3), so a frame whose left edge is at column 2
  // stays whole.
  if (prompt.blanks_after_key) {
    ui::blank(screen, colours, 12, 3, 76);
    ui::blank(screen, colours, 15, 3, 76);
  }
}

void show_program_diskette_prompt(platform::Machine& machine, ui::ProgramId from,
                                  const records::HandOffBlock& block, int diskette) {
  show_program_diskette_prompt(machine, ui::colour_roles_of(block), program_diskette_prompt(from),
                               program_frame(from), diskette);
}

void ensure_program_file(platform::Machine& machine, const ui::ColourRoles& colours,
                         ui::ProgramId from, std::string_view target, int diskette) {
  // With diskette 0 a missing file goes unnoticed here.
  if (diskette == 0) return;
  const std::string file = std::string(target) + ".EXE";
  // The test comes before the first prompt, so a file already present costs no tone and no key.
  // The loop has no other way out: which key is pressed doesn't matter.
  while (!machine.programs().program_file_exists(file)) {
    show_program_diskette_prompt(machine, colours, program_diskette_prompt(from),
                                 program_frame(from), diskette);
  }
}

void leave_for_menu(platform::Machine& machine, const ui::ColourRoles& colours,
                    const records::HandOffBlock& block, CompanyDirectory& directory) {
  auto& screen = machine.screen();
  screen.show_cursor(false);
  screen.set_cursor_shape(block.cursor_start_line(), block.cursor_stop_line());
  if (one_drive(block, machine.files())) {
    ui::draw_frame(screen, colours, ui::kStandardFrame);
    for (const PromptLine& line : kVlprecDataDiskette.lines) show_line(screen, colours, line);
    machine.keyboard().wait_key();
    // Leaving must follow the key, which says that the data diskette is in. Flushing after leave()
    // also drops keys typed while the directory is being left.
    directory.leave();
    machine.keyboard().flush_type_ahead();
  } else {
    directory.leave();
  }
}

}  // namespace veldar::diskette
