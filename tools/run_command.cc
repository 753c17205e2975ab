// `veldar run NAME [--install DIR] [--shared FILE] [--shared-out FILE]`: starts
// one program of an installation on the terminal and follows its hand-overs
// until the suite ends.
//
// The installation folder holds INSTALL.CFG (drives, printers, DOS version).
// The program receives the shared variables of FILE (written by
// --shared-out of an earlier run, or by a script) or, without it, a list
// whose first variable is the installation's hand-off block. KEYTEST is a
// program of its own for checking a terminal: it shows each key as the
// programs receive it, the PC colours and the frame characters.
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/platform/terminal_machine.h"
#include "outside/dispatcher.h"
#include "outside/hand_over.h"
#include "outside/installation.h"
#include "tools/commands.h"
#include "tools/terminal_suite.h"

namespace veldar::tools {

namespace {

namespace fs = std::filesystem;
using platform::Attribute;
using platform::Key;

constexpr char kKeyTestName[] = "KEYTEST";

// Shows what the keyboard delivers, and how many keys it has read (so that
// two keys that deliver the same still change the screen); ESC twice in a row
// ends it.
class KeyTest : public platform::Program {
 public:
  KeyTest(platform::Machine& pc, records::SharedVariables shared)
      : pc_(pc), shared_(std::move(shared)) {}

  platform::HandOver run() override {
    platform::Screen& s = pc_.screen();
    const Attribute normal = platform::make_attribute(7, 1);
    s.clear(normal);
    std::string top(80, static_cast<char>(205));
    top.front() = static_cast<char>(201);
    top.back() = static_cast<char>(187);
    std::string bottom(80, static_cast<char>(205));
    bottom.front() = static_cast<char>(200);
    bottom.back() = static_cast<char>(188);
    s.print(1, 1, top, normal);
    for (int r = 2; r <= 21; ++r) {
      s.print(r, 1, std::string(1, static_cast<char>(186)), normal);
      s.print(r, 80, std::string(1, static_cast<char>(186)), normal);
    }
    s.print(22, 1, bottom, normal);
    s.print(3, 30, "K E Y   T E S T", platform::make_attribute(15, 1));
    for (int c = 0; c < 16; ++c) {
      s.print(6, 8 + 4 * c, " " + std::to_string(c) + (c < 10 ? " " : ""),
              platform::make_attribute(c, c == 0 ? 7 : 0));
    }
    s.print(8, 8, "BLINKING", platform::make_attribute(14 + 16, 1));
    s.print(20, 4, "Press keys; F2 switches Caps Lock; ESC twice ends.", normal);
    s.set_cursor(12, 40);
    s.show_cursor(true);
    int escapes = 0;
    int keys_read = 0;
    while (escapes < 2) {
      const Key k = pc_.keyboard().wait_key();
      ++keys_read;
      escapes = k == platform::keys::kEscape ? escapes + 1 : 0;
      const std::string text = k.is_extended() ? "EXTENDED " + std::to_string(k.code())
                                               : "CHARACTER " + std::to_string(k.code());
      s.clear_window(12, 2, 12, 79, normal);
      s.print(12, 30, "KEY: " + text, platform::make_attribute(14, 1));
      // F2 sets or clears Caps Lock as a program does: letters then arrive as capitals.
      if (k == platform::keys::kF2) pc_.keyboard().set_caps_lock(!pc_.keyboard().caps_lock());
      if (k == platform::keys::kInsert) {
        const bool insert = pc_.keyboard().insert();
        s.set_cursor_shape(insert ? 0 : 6, 7);
      }
      s.print(14, 30, std::string("FLAGS: ") + std::to_string(pc_.keyboard().flags()) + "   ",
              normal);
      s.print(16, 30, "KEYS READ: " + std::to_string(keys_read), normal);
      pc_.speaker().tone(600, 1);
    }
    s.show_cursor(false);
    return platform::HandOver::end();
  }

 private:
  platform::Machine& pc_;
  records::SharedVariables shared_;
};

int run_program(const std::string& name, const fs::path& install, const std::string& shared_in,
                const std::string& shared_out) {
  const outside::Installation installation = outside::Installation::load(install);
  outside::ProgramRegistry registry = outside::suite_programs();
  registry.add(outside::ProgramEntry{kKeyTestName,
                                     [](platform::Machine& pc, records::SharedVariables shared) {
                                       return std::make_unique<KeyTest>(pc, std::move(shared));
                                     },
                                     {},
                                     0});
  if (registry.find(name) == nullptr) {
    std::string known;
    for (const auto& n : registry.names()) known += " " + n;
    throw std::runtime_error("no program " + name + " in this build; there are:" + known);
  }
  records::SharedVariables shared =
      shared_in.empty()
          ? records::SharedVariables(outside::shared_count_of(name), installation.hand_off_block())
          : outside::read_shared_variables(shared_in);

  const SuiteRun run = run_suite_on_terminal(installation, registry, name, std::move(shared));
  if (!shared_out.empty()) outside::write_shared_variables(shared_out, run.result.shared);
  return report_suite_end(run);
}

}  // namespace

void add_run_command(CLI::App& app) {
  auto* run = app.add_subcommand("run", "start one program of an installation in the terminal");
  auto name = std::make_shared<std::string>();
  auto install = std::make_shared<std::string>(".");
  auto shared_in = std::make_shared<std::string>();
  auto shared_out = std::make_shared<std::string>();
  run->add_option("NAME", *name, "program to start (VLPREC, VLDEPREC, ... or KEYTEST)")->required();
  run->add_option("--install", *install, "installation folder holding INSTALL.CFG")
      ->capture_default_str();
  run->add_option("--shared", *shared_in, "shared variables to start the program with");
  run->add_option("--shared-out", *shared_out,
                  "write the shared variables of the last hand-over to this file");
  run->callback([=] {
    const int status = run_program(*name, *install, *shared_in, *shared_out);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace veldar::tools
