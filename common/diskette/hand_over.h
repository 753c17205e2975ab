// Handing control to the next program, and the program-diskette prompt.
//
// A hand-over runs in this order: close all files, leave the company
// directory, test that the target's program file ("VLDEPREC.EXE") can be
// opened on the current drive, start it. A program does the first two (its
// files close as it ends; leave() on its CompanyDirectory) and returns the
// HandOver; the dispatcher calls ensure_program_file() with the program that
// handed over, which shows that program's program-diskette prompt while the
// file is missing and tests again after each key.
//
// leave_for_menu() is the way to the menu of a one-drive installation: the
// data diskette must be in the drive to leave the company directory, so the
// data-diskette prompt comes first and the keys typed meanwhile are
// discarded; the program-diskette prompt then asks for the menu's diskette.
#pragma once

#include <string>
#include <string_view>

#include "common/diskette/company_directory.h"
#include "common/diskette/diskette_prompts.h"
#include "common/platform/machine.h"
#include "common/records/hand_off_block.h"
#include "common/ui/colours.h"
#include "common/ui/frame.h"
#include "common/ui/program_id.h"

namespace veldar::diskette {

// The line at row 12, column 19 naming the diskette.
std::string program_diskette_line(const ProgramDiskettePrompt& prompt, int diskette);

// Tone, cleared and framed screen, the line and the key line; waits for a key.
void show_program_diskette_prompt(platform::Machine& machine, const ui::ColourRoles& colours,
                                  const ProgramDiskettePrompt& prompt, ui::Box frame, int diskette);

// The prompt of program `from`, in the colours of its hand-off block: what
// the dispatcher shows while the target's program file is missing (for a
// registry entry's diskette prompt).
void show_program_diskette_prompt(platform::Machine& machine, ui::ProgramId from,
                                  const records::HandOffBlock& block, int diskette);

// Until `target` + ".EXE" is on the current drive, the prompt of `from` for
// `diskette`. Diskette 0 starts the target without the test.
void ensure_program_file(platform::Machine& machine, const ui::ColourRoles& colours,
                         ui::ProgramId from, std::string_view target, int diskette);

// The one-drive path to the menu (the selection's ESC path); the caller has
// closed its files and then hands over to VLMENU from program diskette 1.
void leave_for_menu(platform::Machine& machine, const ui::ColourRoles& colours,
                    const records::HandOffBlock& block, CompanyDirectory& directory);

}  // namespace veldar::diskette
