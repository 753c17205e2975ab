// Finding and checking the data diskette: the one-drive test, the
// data-diskette prompts, opening COMPANY1.VLD with the empty-file rule, and
// the conversion check.
//
// Opening a missing COMPANY1.VLD creates it empty, so an empty file means
// that no data diskette (or the wrong one) is in the drive: the empty file is
// closed and deleted again, so the wrong diskette is left as it was, the
// program's data-diskette prompt is shown and, after a key other than ESC,
// the file is opened again. ESC is the program's way out where its prompt
// offers it. A company record without the master files beside it is the
// same case: no program creates them there. DOS failures (not ready, write
// protection) raise DosError.
#pragma once

#include <memory>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/diskette/diskette_prompts.h"
#include "common/platform/machine.h"
#include "common/records/company_record.h"
#include "common/records/hand_off_block.h"
#include "common/ui/colours.h"
#include "common/ui/frame.h"
#include "common/ui/program_id.h"

namespace veldar::diskette {

inline constexpr std::string_view kCompanyFileName = "COMPANY1.VLD";
inline constexpr std::string_view kMaster1FileName = "MASTER1.VLD";
inline constexpr std::string_view kMaster2FileName = "MASTER2.VLD";

// Programs and data share one diskette drive: the data drive is the current
// drive and `fixed_disk_flag` is "N".
bool one_drive(const records::HandOffBlock& block, const platform::DosFiles& files);

// The frame a program draws (the quarterly report's is narrower).
ui::Box program_frame(ui::ProgramId id);

enum class PromptAnswer { kContinue, kEscape };

// Shows the prompt and waits for a key. With `leaves_directory_before_key`
// the directory is left before the key is read and entered again after a
// key other than ESC.
PromptAnswer show_data_diskette_prompt(platform::Machine& machine, const ui::ColourRoles& colours,
                                       const DataDiskettePrompt& prompt, ui::Box frame,
                                       CompanyDirectory& directory);

// The data-diskette prompt before anything is opened: shown in a one-drive
// installation, or always when `further` asks for a further data diskette.
// kContinue without a prompt otherwise.
PromptAnswer ask_for_data_diskette(platform::Machine& machine, const ui::ColourRoles& colours,
                                   ui::ProgramId program, const records::HandOffBlock& block,
                                   CompanyDirectory& directory, bool further = false);

struct CompanyFile {
  std::unique_ptr<platform::RecordFile> file;  // null when escaped
  bool escaped() const { return file == nullptr; }
};

// Opens data drive + COMPANY1.VLD with 256-byte records, with the empty-file
// rule and the program's prompt.
CompanyFile open_company_file(platform::Machine& machine, const ui::ColourRoles& colours,
                              ui::ProgramId program, const std::string& data_drive,
                              CompanyDirectory& directory);

records::CompanyRecord read_company_record(platform::RecordFile& file);

// Which master files a program reads: both, or MASTER1.VLD alone (the
// quarterly report).
enum class MastersRead { kBoth, kFirstOnly };

// Whether the data drive holds the master files the program reads. Opening
// a missing one would create it empty beside a company record, and the
// program would then go through an empty register: a diskette without them
// is not the data diskette. Raises DosError as DosFiles::exists does.
bool master_files_present(platform::DosFiles& files, const std::string& data_drive,
                          MastersRead read = MastersRead::kBoth);

// The program's data-diskette prompt for a diskette that is not the data
// diskette (as after an empty company file), for a company record without
// its master files. After a key other than ESC the program opens the
// company file of the diskette now in the drive again; ESC is the
// program's way out where its prompt offers it.
PromptAnswer ask_for_diskette_with_masters(platform::Machine& machine,
                                           const ui::ColourRoles& colours, ui::ProgramId program,
                                           CompanyDirectory& directory);

// Whether the program accepts the diskette's `converted_flag`.
bool conversion_accepted(ui::ProgramId program, const records::CompanyRecord& company);
// The program's not-converted message; waits for a key.
void show_not_converted(platform::Machine& machine, const ui::ColourRoles& colours,
                        ui::ProgramId program);

// Clears what a prompt asks to be cleared first.
void clear_for_prompt(platform::Screen& screen, const ui::ColourRoles& colours, ClearFirst clear,
                      ui::Box frame);
void show_line(platform::Screen& screen, const ui::ColourRoles& colours, const PromptLine& line);

}  // namespace veldar::diskette
