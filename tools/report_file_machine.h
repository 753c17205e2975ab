// A scripted machine whose printer is a host file: what the batch runs use,
// so that a report of 99,999 lines goes straight to its file instead of being
// kept in memory. Everything else (screen, keys, clock, DOS files) is the
// scripted machine's.
#pragma once

#include <fstream>
#include <string>

#include "common/platform/machine.h"
#include "common/platform/scripted_machine.h"

namespace veldar::tools {

class ReportFileMachine : public platform::Machine {
 public:
  // Opens `report_file` for writing (truncated); std::runtime_error when it cannot.
  ReportFileMachine(platform::ScriptedMachine& inner, const std::string& report_file);

  platform::Screen& screen() override { return inner_.screen(); }
  platform::Keyboard& keyboard() override { return inner_.keyboard(); }
  platform::Speaker& speaker() override { return inner_.speaker(); }
  platform::Clock& clock() override { return inner_.clock(); }
  platform::DosFiles& files() override { return inner_.files(); }
  platform::Printer& printer() override { return printer_; }
  platform::Programs& programs() override { return inner_.programs(); }
  int century_pivot() const override { return inner_.century_pivot(); }

  // Writes what is buffered; std::runtime_error when the file could not take it.
  void finish();

 private:
  class FilePrinter : public platform::Printer {
   public:
    explicit FilePrinter(std::ofstream& out) : out_(out) {}
    void open(std::string_view) override { open_ = true; }
    void write(std::string_view bytes) override;
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }

   private:
    std::ofstream& out_;
    bool open_ = false;
  };

  platform::ScriptedMachine& inner_;
  std::string file_name_;
  std::ofstream out_;
  FilePrinter printer_{out_};
};

}  // namespace veldar::tools
