// The mechanics of a hand-over between two programs: the program file's name
// and the test that it is on the current drive, the program-diskette prompt
// until it is, and the shared variables kept in a file for a program started
// on its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/platform/machine.h"
#include "common/records/shared_variables.h"

namespace veldar::outside {

// "VLDEPREC" -> "VLDEPREC.EXE".
std::string program_file_name(std::string_view program);

// Shows the program-diskette prompt of the program handing over, asking for
// diskette `diskette`, and returns after the user's key. Each program has its
// own texts and positions; `shared` gives its colours.
using DiskettePrompt = std::function<void(platform::Machine& pc,
                                          const records::SharedVariables& shared, int diskette)>;

// The prompt of a program that has none of its own: a tone of 75 Hz for 6
// ticks, the framed screen in the normal colours, "121 - PLEASE LOAD VELDAR
// PROGRAM DISKETTE #" and the number at row 12, column 19, "Press Any Key to
// Continue" at row 15, column 27; then a key.
void standard_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                              int diskette);

// Tests that `target`'s program file is on the current drive; while it is
// not, shows `prompt` for `diskette` and tests again. A drive that fails the
// test (not ready, no such drive) counts as the file missing: the user can
// put the diskette in and press a key. `prompts` counts each prompt shown.
void ensure_program_file(platform::Machine& pc, std::string_view target, int diskette,
                         const records::SharedVariables& shared, const DiskettePrompt& prompt,
                         int& prompts);

// The shared variables in a file, byte for byte (SharedVariables::serialize).
// Raise std::runtime_error naming the file on failure.
records::SharedVariables read_shared_variables(const std::filesystem::path& file);
void write_shared_variables(const std::filesystem::path& file,
                            const records::SharedVariables& shared);

}  // namespace veldar::outside
