// A scripted machine whose printer is a host file: what the batch runs use,
// so that a report of 99,999 lines goes straight to its file instead of being
// kept in memory. Everything else (screen, keys, clock, DOS files) is the
// scripted machine's.
//
// A report file whose name ends in ".pdf" (any case) receives the printout as
// a PDF: the printer bytes go to a scratch file beside it, which finish()
// reads with the installation's control sequences and turns into the PDF.
//
// The printout is buffered, but what was printed reaches the file before
// any record of a data file does (before each store of records the data
// file holds back, or before each write): a run that dies (killed, the PC
// switched off) has its report up to the last asset it wrote, as a printer
// would have printed it, and a run started again lists the rest. A report
// file that cannot take the bytes fails that store with the printer's
// error, so the register does not move ahead of its report.
//
// The runs of records a data file holds back are stored by the report
// file's thread, after the printout handed over before them (ReportStorer):
// the run goes on working while both reach the disk. A store refused there
// reaches the program at its next store of records, or when it flushes its
// files, and nothing printed or held after it is written.
#pragma once

#include <string>
#include <vector>

#include "common/platform/machine.h"
#include "common/platform/record_storer.h"
#include "common/platform/scripted_machine.h"
#include "outputs/printout.h"
#include "tools/report_file.h"

namespace veldar::tools {

class ReportFileMachine : public platform::Machine {
 public:
  // Opens `report_file` for writing (truncated); std::runtime_error when it cannot.
  ReportFileMachine(platform::ScriptedMachine& inner, const std::string& report_file,
                    outputs::PrinterControls controls = outputs::PrinterControls::usual());
  ~ReportFileMachine() override;

  platform::Screen& screen() override { return inner_.screen(); }
  platform::Keyboard& keyboard() override { return inner_.keyboard(); }
  platform::Speaker& speaker() override { return inner_.speaker(); }
  platform::Clock& clock() override { return inner_.clock(); }
  platform::DosFiles& files() override { return files_; }
  platform::Printer& printer() override { return printer_; }
  platform::Programs& programs() override { return inner_.programs(); }
  int century_pivot() const override { return inner_.century_pivot(); }

  // Writes what is buffered (and the PDF); std::runtime_error when the file
  // could not take it.
  void finish();

 private:
  // The printer's bytes gathered into batches of about a megabyte, which
  // the report file's own thread writes: a report of a full diskette is
  // some hundred megabytes sent a line at a time, and a write per line
  // would cost more than the report's own work. A line the report is done
  // with (write_taking) goes into the batch as it is, not copied. A file
  // that cannot take a batch is the printer's "disk full", raised at the
  // next batch or at the next flush (the batches after it are dropped, and
  // every later write fails too). What is gathered also goes out, and is
  // waited for, before records reach a data file (ReportFirstFiles).
  class FilePrinter : public platform::Printer {
   public:
    static constexpr std::size_t kBatchBytes = std::size_t{1} << 20;
    static constexpr std::size_t kBatchTexts = 4096;
    explicit FilePrinter(ReportFile& out) : out_(out) {}
    void open(std::string_view) override { open_ = true; }
    void write(std::string_view bytes) override;
    void write_taking(std::string& bytes) override;
    // The batch run stops at the first failure: nothing is resumed.
    bool takes_lines_together() const override { return true; }
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    // Hands what is gathered to the file.
    void flush();
    // Writes what is gathered, and waits until all of it is in the file.
    void flush_through();

   private:
    void added(std::size_t bytes);
    // Gives the batch to the file's thread, or writes it here (`through`).
    void hand_over(bool through);

    ReportFile& out_;
    ReportFile::Batch batch_;
    std::size_t batch_bytes_ = 0;
    bool gathering_ = false;         // the batch's last text takes written bytes
    std::vector<std::string> room_;  // emptied texts of written batches, for taken ones
    bool open_ = false;
  };

  // The scripted machine's files, with the report written before records reach them.
  class ReportFirstFiles : public platform::DosFiles {
   public:
    explicit ReportFirstFiles(ReportFileMachine& m) : m_(m) {}
    int dos_major_version() const override { return inner().dos_major_version(); }
    int current_drive() const override { return inner().current_drive(); }
    void set_current_drive(int drive) override { inner().set_current_drive(drive); }
    std::string current_directory(int drive) const override {
      return inner().current_directory(drive);
    }
    int make_directory(std::string_view path) override { return inner().make_directory(path); }
    int change_directory(std::string_view path) override { return inner().change_directory(path); }
    int remove_directory(std::string_view path) override { return inner().remove_directory(path); }
    std::unique_ptr<platform::RecordFile> open_records(std::string_view path,
                                                       std::size_t record_length) override;
    std::unique_ptr<platform::SequentialFile> open_sequential(std::string_view path,
                                                              platform::OpenMode mode) override {
      return inner().open_sequential(path, mode);
    }
    void remove(std::string_view path) override { inner().remove(path); }
    bool exists(std::string_view path) override { return inner().exists(path); }

   private:
    platform::DosFiles& inner() const { return m_.inner_.files(); }
    ReportFileMachine& m_;
  };

  // Stores of held records on the report file's thread, after the printout
  // gathered so far.
  class ReportStorer : public platform::RecordStorer {
   public:
    ReportStorer(FilePrinter& printer, ReportFile& out) : printer_(printer), out_(out) {}
    void store(Store store) override;
    void wait() override;

   private:
    FilePrinter& printer_;
    ReportFile& out_;
  };

  // Writes the buffered printout to the file; DosError 61 when it cannot.
  void flush_report();

  platform::ScriptedMachine& inner_;
  ReportFirstFiles files_{*this};
  std::string file_name_;
  std::string printing_to_;  // the scratch file of a PDF report, else file_name_
  outputs::PrinterControls controls_;
  ReportFile out_;
  FilePrinter printer_{out_};
  ReportStorer storer_{printer_, out_};
};

}  // namespace veldar::tools
