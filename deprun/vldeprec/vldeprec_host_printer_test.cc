// The depreciation run printing through the host's printer, on a device
// that goes away in the middle of the report or at its end: the device fault
// is shown with its READY lines, and after the key the device is opened
// again and the report goes on at the line that failed, every line printed
// once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <map>
#include <string>
#include <thread>

#include "common/platform/host_printer.h"
#include "common/platform/host_test_support.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vldeprec/vldeprec_test_support.h"

namespace veldar::deprun::vldeprec {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

// A scripted PC whose printer is the host's.
class HostPrinterMachine : public platform::ScriptedMachine {
 public:
  explicit HostPrinterMachine(std::map<std::string, platform::PrinterRoute> routes)
      : printer_(std::move(routes), files(), 2s) {}
  platform::Printer& printer() override { return printer_; }

 private:
  platform::HostPrinter printer_;
};

using platform::testing_support::eventually;
const auto& contents = platform::testing_support::file_contents;

class VldeprecHostPrinterTest : public VldeprecTest {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 3; ++n) {
      assets.push_back(office_desk().number(n).build());
    }
    // The report as a printer that never fails gets it, and how much of it
    // stands before the answer to the further-diskette question (the idle
    // minute keeps the script's actions from running between the run's steps).
    pc.idle(60).then([&] { before_answer_ = pc.printer_output().size(); });
    pc.keys("Nxx");
    run(RunSetup{});
    report_ = pc.printer_output();
    ASSERT_GT(before_answer_, 300U);
    ASSERT_GT(report_.size(), before_answer_);
  }

  static bool fault_shown(const HostPrinterMachine& host) {
    for (const std::string& s : host.snapshots()) {
      if (s.substr(8 * 81 + 20, 29) == "910 - D E V I C E   F A U L T") return true;
    }
    return false;
  }

  std::string report_;
  std::size_t before_answer_ = 0;
};

TEST_F(VldeprecHostPrinterTest, CommandThatGoesAwayIsStartedAgainAndTheReportResumes) {
  // The command: its first run reads 300 bytes once told to and goes away;
  // every later run takes the rest.
  const fs::path out = root_ / "printed.txt";
  const fs::path go = root_ / "go";
  const fs::path gone = root_ / "gone";
  const std::string command = "if [ -e '" + gone.string() + "' ]; then exec cat >> '" +
                              out.string() + "'; fi; " + "while [ ! -e '" + go.string() +
                              "' ]; do sleep 0.005; done; " + "dd bs=1 count=300 status=none >> '" +
                              out.string() + "'; exec 0<&-; : > '" + gone.string() + "'";
  HostPrinterMachine host({{"LPT1", {platform::PrinterRoute::Kind::kCommand, command}}});
  host.map_drive('A', root_ / "a");
  host.map_drive('B', root_ / "b");
  host.record_snapshots(true);
  host.idle(60).then([&] {
    std::ofstream(go).put('\n');
    ASSERT_TRUE(eventually([&] { return fs::exists(gone); }));
  });
  // N: the subtotal report meets the fault; x: READY; then the subtotal and totals screens.
  host.keys("Nxxx");
  Vldeprec program(host, shared(RunSetup{}));
  EXPECT_EQ(program.run().target, "VLPREC");

  EXPECT_TRUE(fault_shown(host));
  // Every line once; the one empty line is where printing resumed.
  const std::string expected =
      report_.substr(0, before_answer_) + "\r\n" + report_.substr(before_answer_);
  EXPECT_TRUE(eventually([&] { return contents(out).size() >= expected.size(); }));
  EXPECT_EQ(contents(out), expected);
}

// A reader of a named pipe that takes 300 bytes and goes away once the whole
// report waits in the pipe: no write fails, the report's end notices it.
TEST_F(VldeprecHostPrinterTest, ReaderGoneWithTheReportUnreadIsAFaultAtTheReportsEnd) {
  const fs::path fifo = root_ / "lp.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string first;
  std::string second;
  std::latch back(1);  // the reader comes back once the fault is on the screen
  std::thread reader([&] {
    int fd = ::open(fifo.c_str(), O_RDONLY);
    char buffer[512];
    while (first.size() < 300) {
      const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, 300 - first.size()));
      if (n <= 0) break;
      first.append(buffer, static_cast<std::size_t>(n));
    }
    eventually([&] {
      int unread = 0;
      ::ioctl(fd, FIONREAD, &unread);
      return static_cast<std::size_t>(unread) == report_.size() - 300;
    });
    ::close(fd);
    back.wait();
    fd = ::open(fifo.c_str(), O_RDONLY);  // the printer opened again after READY
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
      second.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
  });
  HostPrinterMachine host({{"LPT1", {platform::PrinterRoute::Kind::kFile, fifo.string()}}});
  host.map_drive('A', root_ / "a");
  host.map_drive('B', root_ / "b");
  host.record_snapshots(true);
  // N, x: the subtotal screen; the report's end waits for the reader, who
  // goes; x: READY; x: the totals screen.
  host.idle(60).keys("Nx").then([&] { back.count_down(); }).keys("xx");
  Vldeprec program(host, shared(RunSetup{}));
  EXPECT_EQ(program.run().target, "VLPREC");
  back.count_down();
  reader.join();

  EXPECT_TRUE(fault_shown(host));
  EXPECT_EQ(first + second, report_ + "\r\n");
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
