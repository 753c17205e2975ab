/*
 * Handles the steps between two programs: finding the next program's file, asking for its
 * diskette, and keeping the shared variables in a file. The file test and the prompt alternate
 * until the test succeeds, so the loop has no limit of its own and ends otherwise by an exception,
 * such as the one a scripted machine raises when its keys run out. Reading and writing turn their
 * failures into runtime errors that carry the file's path.
 */
#include "outside/hand_over.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/platform/dos_error.h"
#include "common/ui/colours.h"
#include "common/ui/frame.h"

namespace veldar::outside {

namespace {
constexpr char kPromptText[] = "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #";
constexpr char kPromptKeyLine[] = "Press Any Key to Continue";
}  // namespace

std::string program_file_name(std::string_view program) {
  std::string name;
  for (char c : program) name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return name + ".EXE";
}

void standard_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                              int diskette) {
  // The colours travel in the shared variables, so the prompt looks like the screens of the
  // program that is handing over.
  const records::HandOffBlock block = shared.hand_off_block();
  ui::ColourRoles colours;
  colours.normal = block.normal_colour();
  colours.background = block.background_colour();
  colours.highlight = block.highlight_colour();
  colours.warning = block.warning_colour();
  colours.second_warning = block.second_warning_colour();
  pc.speaker().tone(75, 6);
  ui::draw_frame(pc.screen(), colours);
  pc.screen().print(12, 19, kPromptText + std::to_string(diskette), colours.normal_attribute());
  pc.screen().print(15, 27, kPromptKeyLine, colours.normal_attribute());
  pc.keyboard().wait_key();
}

void ensure_program_file(platform::Machine& pc, std::string_view target, int diskette,
                         const records::SharedVariables& shared, const DiskettePrompt& prompt,
                         int& prompts) {
  const std::string file = program_file_name(target);
  for (;;) {
    bool there = false;
    try {
      there = pc.programs().program_file_exists(file);
    } catch (const platform::DosError&) {
      there = false;
    }
    if (there) return;
    ++prompts;
    if (prompt) {
      prompt(pc, shared, diskette);
    } else {
      standard_diskette_prompt(pc, shared, diskette);
    }
  }
}

records::SharedVariables read_shared_variables(const std::filesystem::path& file) {
  // Binary mode keeps control bytes and line ends in the values from being converted.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return records::SharedVariables::deserialize(text.str());
  } catch (const std::invalid_argument& e) {
    // Rethrown because the parser's message alone would not say which file was malformed.
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

void write_shared_variables(const std::filesystem::path& file,
                            const records::SharedVariables& shared) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = shared.serialize();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check so that an error in flushing the last bytes is noticed too; a failed
  // open also ends up here.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace veldar::outside
