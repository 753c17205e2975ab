/*
 * Gets a program from an unknown diskette to an opened company file whose contents it accepts.
 * Every diskette prompt goes through one routine that clears, sounds, prints, waits for a key and
 * reports either continue or escape. Opening the company file loops over that prompt until a file
 * with a record turns up or the user escapes. The conversion check works on a record already read,
 * and its message takes any key and offers no choice. No state is kept here: the caller's
 * CompanyDirectory carries whether the data directory is entered, and a prompt may change that.
 */
#include "common/diskette/company_file.h"

#include <array>

namespace veldar::diskette {

using ui::ProgramId;

bool one_drive(const records::HandOffBlock& block, const platform::DosFiles& files) {
  // Both conditions must hold: a fixed disk that is also the current drive has nothing to swap, so
  // it gets no prompt.
  return block.data_drive_number() == files.current_drive() && block.fixed_disk_flag() == "N";
}

ui::Box program_frame(ProgramId id) {
  return id == ProgramId::kVlprqtr ? ui::kQuarterlyFrame : ui::kStandardFrame;
}

void clear_for_prompt(platform::Screen& screen, const ui::ColourRoles& colours, ClearFirst clear,
                      ui::Box frame) {
  // Only kFramedScreen uses `frame`; the other cases clear fixed areas and ignore it.
  switch (clear) {
    case ClearFirst::kNothing:
      break;
    case ClearFirst::kInsideFrame:
      ui::clear_window(screen, colours, ui::kInsideFrame);
      break;
    case ClearFirst::kWorkArea:
      ui::clear_work_area(screen, colours);
      break;
    case ClearFirst::kFramedScreen:
      ui::draw_frame(screen, colours, frame);
      break;
    case ClearFirst::kQuarterlyInside:
      ui::clear_window(screen, colours, ui::Box{2, 3, 20, 78});
      break;
  }
}

void show_line(platform::Screen& screen, const ui::ColourRoles& colours, const PromptLine& line) {
  // Row 0 marks an unused entry in a prompt's line table, so it must be skipped and not printed.
  if (line.row == 0) return;
  screen.print(line.row, line.column, line.text,
               line.colour == Colour::kHighlight ? colours.highlight_attribute()
                                                 : colours.normal_attribute());
}

PromptAnswer show_data_diskette_prompt(platform::Machine& machine, const ui::ColourRoles& colours,
                                       const DataDiskettePrompt& prompt, ui::Box frame,
                                       CompanyDirectory& directory) {
  auto& screen = machine.screen();
  clear_for_prompt(screen, colours, prompt.clear, frame);
  for (const ui::Tone& tone : prompt.tones) ui::sound(machine.speaker(), tone);
  for (const PromptLine& line : prompt.lines) show_line(screen, colours, line);
  if (prompt.last_line_again_in_normal) {
    // Searches from the end, because the table may finish with unused entries; the last line with
    // a row is printed again over itself from a copy, as the prompt is const.
    for (auto it = prompt.lines.rbegin(); it != prompt.lines.rend(); ++it) {
      if (it->row == 0) continue;
      PromptLine again = *it;
      again.colour = Colour::kNormal;
      show_line(screen, colours, again);
      break;
    }
  }
  // The diskette may be exchanged while the key is awaited, so the directory is left first and
  // entered afresh on whatever diskette is then in the drive.
  if (prompt.leaves_directory_before_key) directory.leave();
  const platform::Key key = machine.keyboard().wait_key();
  // Returns before the directory is entered again, so after ESC such a prompt leaves the caller
  // outside it. Where the prompt does not offer ESC, the key counts as any other.
  if (prompt.escape_leaves && key == platform::keys::kEscape) return PromptAnswer::kEscape;
  if (prompt.leaves_directory_before_key) directory.enter();
  return PromptAnswer::kContinue;
}

PromptAnswer ask_for_data_diskette(platform::Machine& machine, const ui::ColourRoles& colours,
                                   ProgramId program, const records::HandOffBlock& block,
                                   CompanyDirectory& directory, bool further) {
  if (!further && !one_drive(block, machine.files())) return PromptAnswer::kContinue;
  return show_data_diskette_prompt(machine, colours, start_data_diskette_prompt(program),
                                   program_frame(program), directory);
}

CompanyFile open_company_file(platform::Machine& machine, const ui::ColourRoles& colours,
                              ProgramId program, const std::string& data_drive,
                              CompanyDirectory& directory) {
  auto& files = machine.files();
  const std::string name = data_drive + std::string(kCompanyFileName);
  // Each pass opens the file anew, since the diskette may have changed at the prompt. With a
  // prompt that does not offer ESC, only a file with a record, or an exception, ends the loop.
  for (;;) {
    auto file = files.open_records(name, records::layout::kCompanySize);
    if (file->record_count() > 0) return CompanyFile{std::move(file)};
    // Gives up the open file before its name is removed; the delete must not meet a file still
    // held here.
    file.reset();
    files.remove(name);
    const PromptAnswer answer = show_data_diskette_prompt(
        machine, colours, empty_company_file_prompt(program), program_frame(program), directory);
    if (answer == PromptAnswer::kEscape) return CompanyFile{};
  }
}

records::CompanyRecord read_company_record(platform::RecordFile& file) {
  // Records are numbered from 1 and the company has just the first. The caller must have ruled out
  // an escaped CompanyFile, whose pointer is null.
  std::array<std::uint8_t, records::layout::kCompanySize> bytes{};
  file.read(1, bytes);
  return records::CompanyRecord(bytes);
}

bool master_files_present(platform::DosFiles& files, const std::string& data_drive,
                          MastersRead read) {
  // MASTER1.VLD is needed in either mode, so it is tested first; with kFirstOnly the second file
  // is never looked for.
  if (!files.exists(data_drive + std::string(kMaster1FileName))) return false;
  return read == MastersRead::kFirstOnly ||
         files.exists(data_drive + std::string(kMaster2FileName));
}

PromptAnswer ask_for_diskette_with_masters(platform::Machine& machine,
                                           const ui::ColourRoles& colours, ProgramId program,
                                           CompanyDirectory& directory) {
  return show_data_diskette_prompt(machine, colours, empty_company_file_prompt(program),
                                   program_frame(program), directory);
}

bool conversion_accepted(ProgramId program, const records::CompanyRecord& company) {
  switch (conversion_rule(program)) {
    case ConversionRule::kRequiresY:
      return company.converted_flag() == "Y";
    case ConversionRule::kRejectsBlank:
      return company.converted_flag() != " ";
    case ConversionRule::kNoCheck:
      return true;
  }
  // Reached only by a value outside the enumerators, which is accepted as with kNoCheck.
  return true;
}

void show_not_converted(platform::Machine& machine, const ui::ColourRoles& colours,
                        ProgramId program) {
  const NotConvertedMessage& message = not_converted_message(program);
  auto& screen = machine.screen();
  clear_for_prompt(screen, colours, message.clear, program_frame(program));
  ui::sound(machine.speaker(), message.tone);
  for (const PromptLine& line : message.lines) show_line(screen, colours, line);
  machine.keyboard().wait_key();
}

}  // namespace veldar::diskette
