// VLLIFE's printout as a whole: one printout for the whole run, whatever the
// number of data diskettes, and a printer that has not taken the end of the
// report (it stopped reading, or its PDF cannot be written) is a failure the
// user is shown, not output lost without a word.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/platform/forwarding_machine.h"
#include "common/platform/host_printer.h"
#include "projection/vllife/vllife.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using testing_support::expect_at;
using testing_support::line_of;
using testing_support::office_desk;
using testing_support::VllifeTest;

// The scripted machine with a printer of the test's own.
class MachineWithPrinter : public platform::ForwardingMachine {
 public:
  MachineWithPrinter(platform::ScriptedMachine& inner, platform::Printer& printer)
      : ForwardingMachine(inner), printer_(printer) {}
  platform::Printer& printer() override { return printer_; }

 private:
  platform::Printer& printer_;
};

// The scripted machine's printer, whose wait for the device to take
// everything fails the first `failures` times with `error`.
class StallingPrinter : public platform::ForwardingPrinter {
 public:
  StallingPrinter(platform::Printer& inner, int error, int failures)
      : ForwardingPrinter(inner), error_(error), failures_(failures) {}
  void finish() override {
    if (failures_ > 0) {
      --failures_;
      throw platform::DosError(error_, "the printer has not taken the last lines");
    }
    ForwardingPrinter::finish();
  }

 private:
  int error_;
  int failures_;
};

const std::string kAssetLine = line_of({{1, "00001"}, {14, "A"}});

std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++n;
  }
  return n;
}

class VllifePrintoutTest : public VllifeTest {
 protected:
  // The host printer with LPT1 routed to a PDF; the writer keeps each
  // printout it is given, or fails while `pdf_fails` is set.
  std::unique_ptr<platform::HostPrinter> pdf_printer() {
    auto printer = std::make_unique<platform::HostPrinter>(
        std::map<std::string, platform::PrinterRoute>{
            {"LPT1", {platform::PrinterRoute::Kind::kPdf, (root_ / "report.pdf").string()}}},
        pc.files());
    printer->set_pdf_writer([this](std::string_view printout, const std::string&) {
      if (pdf_fails) throw std::runtime_error("the disk is full");
      pdfs.emplace_back(printout);
    });
    return printer;
  }

  platform::HandOver run_on(platform::Printer& printer) {
    write_files();
    MachineWithPrinter machine(pc, printer);
    return Vllife(machine, shared()).run();
  }

  bool pdf_fails = false;
  std::vector<std::string> pdfs;
};

TEST_F(VllifePrintoutTest, ARunOverTwoDataDiskettesIsOnePrintout) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  // No mid-quarter convention, a further diskette (the same one again), no
  // mid-quarter convention, no further diskette.
  pc.keys("NYxNN");
  const auto printer = pdf_printer();
  EXPECT_EQ(run_on(*printer).target, "VLPR1");
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(count_of(pdfs[0], kAssetLine), 2u);
  EXPECT_EQ(pdfs[0].substr(pdfs[0].size() - 5), "\f  \r\n");
}

TEST_F(VllifePrintoutTest, APdfThatCannotBeWrittenAtTheEndIsReported) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  pdf_fails = true;
  pc.keys("NN");
  on_screen([this] {
    expect_at(pc, 4, 26, " VELDAR PROJECTION PROGRAM  ");
    expect_at(pc, 9, 28, "906 - D I S K   F U L L");
    expect_at(pc, 21, 29, "PRESS ANY KEY TO RETURN TO MAIN MENU");
  });
  pc.keys("x");
  const auto printer = pdf_printer();
  EXPECT_EQ(run_on(*printer).target, "VLMENU");
  EXPECT_TRUE(pdfs.empty());
}

TEST_F(VllifePrintoutTest, APrinterThatHasNotTakenTheEndIsAnsweredByTheUser) {
  assets.push_back(office_desk().build());
  write_sequence(1, "", "P");
  write_files();
  const std::string clean = fault_free_printout("NN");

  struct Case {
    int error;
    std::string message;  // at row 9
    int column;
    std::string target;
  };
  const Case cases[] = {
      // Out of paper: READY, and the end of the report is waited for again.
      {27, "903 - C H E C K   P R I N T E R", 22, "VLPR1"},
      // A printer that stopped reading: EXIT to the main menu.
      {25, "910 - D E V I C E   F A U L T", 21, "VLMENU"},
      // One that takes nothing for the time-out: ABORT to the main menu.
      {24, "902 - D E V I C E   T I M E O U T", 23, "VLMENU"},
  };
  for (const Case& c : cases) {
    platform::ScriptedMachine machine;
    map_drives(machine);
    machine.keys("NN").idle(1).then([&] { expect_at(machine, 9, c.column, c.message); });
    machine.keys("x");
    StallingPrinter printer(machine.printer(), c.error, 1);
    MachineWithPrinter stalled(machine, printer);
    EXPECT_EQ(Vllife(stalled, shared()).run().target, c.target) << c.error;
    // Every line once, the end of the report included.
    EXPECT_EQ(machine.printer_output(), clean) << c.error;
  }
}

}  // namespace
}  // namespace veldar::projection::vllife
