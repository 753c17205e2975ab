#include "common/platform/host_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/platform/host_files.h"
#include "common/platform/host_test_support.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Lines "LINE 01 ..." of 40 bytes each, CR LF included.
std::string numbered_line(int n) {
  std::string line = "LINE " + std::to_string(100 + n).substr(1) + " ";
  line.resize(38, '-');
  return line + "\r\n";
}

using testing_support::eventually;

std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// A child of this process that has ended and was never waited for.
bool is_zombie_child(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const auto name_end = stat.rfind(')');
  if (name_end == std::string::npos) return false;
  char state = 0;
  pid_t parent = 0;
  if (std::sscanf(stat.c_str() + name_end + 1, " %c %d", &state, &parent) != 2) return false;
  return state == 'Z' && parent == ::getpid();
}

std::vector<pid_t> pids_in(const fs::path& file) {
  std::vector<pid_t> pids;
  std::ifstream in(file);
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

class HostPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("printer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    files_.map_drive(0, dir_ / "a");
  }
  void TearDown() override { fs::remove_all(dir_); }
  static std::string get(const fs::path& p) { return testing_support::file_contents(p); }
  // Writes `bytes`, sending them again after each printer error as a
  // program does after the user's key; the numbers of the errors met.
  static std::vector<int> write_until_taken(HostPrinter& p, std::string_view bytes) {
    std::vector<int> errors;
    for (;;) {
      try {
        p.write(bytes);
        return errors;
      } catch (const DosError& e) {
        errors.push_back(e.number());
        if (errors.size() > 100) return errors;
      }
    }
  }
  int error_of(HostPrinter& p, std::string_view device, std::string_view bytes = {}) {
    try {
      p.open(device);
      if (!bytes.empty()) p.write(bytes);
    } catch (const DosError& e) {
      return e.number();
    }
    return 0;
  }

  // Opens `device`, prints a line and ends the printout: the number of the
  // error that end raised (0: none).
  static int error_at_finish(HostPrinter& p, std::string_view device) {
    p.open(device);
    p.write("LINE\r\n");
    try {
      p.finish();
    } catch (const DosError& e) {
      return e.number();
    }
    return 0;
  }

  fs::path dir_;
  HostDosFiles files_;
};

TEST_F(HostPrinterTest, DeviceKeys) {
  EXPECT_EQ(printer_device_key("LPT1:"), "LPT1");
  EXPECT_EQ(printer_device_key("prn  "), "PRN");
  EXPECT_EQ(printer_device_key("lpt2"), "LPT2");
}

TEST_F(HostPrinterTest, FileRouteIsAppendedToWithBytesUnchanged) {
  const fs::path out = dir_ / "printer.txt";
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, out.string()}}}, files_);
  const std::string control{'\x1b', '\x0f', '\0', 'A', '\r', '\n', '\x0c'};
  p.open("LPT1:");
  EXPECT_TRUE(p.is_open());
  p.write(control);
  p.close();
  p.open("lpt1");
  p.write("MORE");
  p.close();
  EXPECT_EQ(get(out), control + "MORE");
}

// A PDF route hands each printout to its writer: at finish(), at close()
// when something came after. A printout is what one program prints, over
// however many opens; each gets a file of its own that takes no earlier
// one's place.
TEST_F(HostPrinterTest, PdfRouteWritesEachProgramsPrintoutToAFileOfItsOwn) {
  std::vector<std::pair<std::string, std::string>> written;  // printout, file
  HostPrinter p({{"LPT2", {PrinterRoute::Kind::kPdf, (dir_ / "reports.pdf").string()}}}, files_);
  p.set_pdf_writer([&](std::string_view printout, const std::string& path) {
    written.emplace_back(std::string(printout), path);
    std::ofstream(path) << printout;
  });
  const std::string first = (dir_ / "reports.pdf").string();
  p.open("LPT2:");
  p.write("PAGE 1\r\n");
  p.finish();
  p.write("PAGE 2\r\n");
  p.close();  // the second page came after finish(): written again, same file
  // A further data diskette: the program opens the printer again.
  p.open("LPT2");
  p.write("PAGE 3\r\n");
  p.close();
  p.end_of_program();
  // The next program's printout.
  p.open("LPT2");
  p.write("OTHER\r\n");
  p.end_of_program();
  p.open("LPT2");  // nothing printed: no file
  p.end_of_program();
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0], std::make_pair(std::string("PAGE 1\r\n"), first));
  EXPECT_EQ(written[1], std::make_pair(std::string("PAGE 1\r\nPAGE 2\r\n"), first));
  EXPECT_EQ(written[2], std::make_pair(std::string("PAGE 1\r\nPAGE 2\r\nPAGE 3\r\n"), first));
  EXPECT_EQ(written[3],
            std::make_pair(std::string("OTHER\r\n"), (dir_ / "reports-2.pdf").string()));
}

TEST_F(HostPrinterTest, PdfThatCannotBeWrittenIsADiskFullAtFinish) {
  HostPrinter p({{"LPT2", {PrinterRoute::Kind::kPdf, (dir_ / "reports.pdf").string()}}}, files_);
  int calls = 0;
  p.set_pdf_writer([&](std::string_view, const std::string&) {
    if (++calls == 1) throw std::runtime_error("disk full");
  });
  ASSERT_EQ(error_at_finish(p, "LPT2"), dos_errors::kDiskFull);
  p.finish();  // tried again after the user's key: written
  EXPECT_EQ(calls, 2);
  p.close();  // nothing new since: not written again
  EXPECT_EQ(calls, 2);
}

// A PDF route whose file name the host cannot even look at (a name too long):
// the printout's end is a failure the program answers, not an escape past it.
TEST_F(HostPrinterTest, PdfWhoseNameCannotBeLookedAtIsADiskFullAtFinish) {
  const fs::path pdf = dir_ / (std::string(300, 'R') + ".pdf");
  HostPrinter p({{"LPT2", {PrinterRoute::Kind::kPdf, pdf.string()}}}, files_);
  p.set_pdf_writer([](std::string_view printout, const std::string& path) {
    std::ofstream out(path);
    out << printout;
    if (!out) throw std::runtime_error("cannot write " + path);
  });
  ASSERT_EQ(error_at_finish(p, "LPT2"), dos_errors::kDiskFull);
}

TEST_F(HostPrinterTest, CommandRouteReceivesTheBytes) {
  const fs::path out = dir_ / "from-command.txt";
  HostPrinter p({{"PRN", {PrinterRoute::Kind::kCommand, "cat > '" + out.string() + "'"}}}, files_);
  p.open("PRN  ");
  p.write(std::string("LINE\r\n\x0c", 7));
  p.close();
  EXPECT_TRUE(eventually([&] { return get(out) == std::string("LINE\r\n\x0c", 7); })) << get(out);
}

TEST_F(HostPrinterTest, FailuresCarryTheirNumbers) {
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, (dir_ / "no" / "such" / "p.txt").string()}},
                 {"LPT3", {PrinterRoute::Kind::kFile, "/dev/full"}}},
                files_);
  EXPECT_EQ(error_of(p, "LPT1:"), 68);       // the route's folder is missing
  EXPECT_EQ(error_of(p, "LPT2:"), 68);       // a device the installation has not set up
  EXPECT_EQ(error_of(p, "LPT3:", "x"), 61);  // disk full
  EXPECT_EQ(error_of(p, "Q:RPT"), 68);       // a file on a drive that does not exist
}

TEST_F(HostPrinterTest, AnyOtherNameIsADosFile) {
  HostPrinter p({}, files_);
  p.open("rpt  ");
  p.write("REPORT\r\n");
  p.close();
  EXPECT_EQ(get(dir_ / "a" / "RPT"), "REPORT\r\n");
}

// A command that reads 300 bytes and goes away (case of a printer switched
// off mid-report): the next write is a device fault, not the end of the
// process; written again, it starts the command anew, which gets what the
// first never read, so the printout holds every line once.
TEST_F(HostPrinterTest, CommandThatStopsReadingIsAFaultAndIsStartedAgain) {
  const fs::path out = dir_ / "out.txt";
  const fs::path go = dir_ / "go";
  const fs::path first_gone = dir_ / "first-gone";
  // The first command reads once told to, and only 300 bytes.
  const std::string command = "if [ -e '" + first_gone.string() + "' ]; then exec cat >> '" +
                              out.string() + "'; fi; while [ ! -e '" + go.string() +
                              "' ]; do sleep 0.005; done; dd bs=1 count=300 status=none >> '" +
                              out.string() + "'; exec 0<&-; : > '" + first_gone.string() + "'";
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kCommand, command}}}, files_, 2s);
  p.open("LPT1:");
  std::string all;
  for (int n = 1; n <= 20; ++n) {
    all += numbered_line(n);
    EXPECT_TRUE(write_until_taken(p, numbered_line(n)).empty());
  }
  std::ofstream(go).put('\n');
  ASSERT_TRUE(eventually([&] { return fs::exists(first_gone); }));
  std::vector<int> errors;
  for (int n = 21; n <= 40; ++n) {
    all += numbered_line(n);
    for (int e : write_until_taken(p, numbered_line(n))) errors.push_back(e);
  }
  p.close();
  EXPECT_EQ(errors, std::vector<int>{dos_errors::kDeviceFault});
  EXPECT_TRUE(eventually([&] { return get(out).size() >= all.size(); }));
  EXPECT_EQ(get(out), all);
}

// A command that takes nothing for a while: the screen hook runs before the
// printer waits, the wait ends in a device time-out, and written again the
// bytes go on to the same command once it reads; nothing lost or doubled.
TEST_F(HostPrinterTest, StalledCommandTimesOutAfterTheHookAndGoesOnOnceItReads) {
  const fs::path out = dir_ / "out.txt";
  HostPrinter p(
      {{"LPT1", {PrinterRoute::Kind::kCommand, "sleep 0.3; exec cat > '" + out.string() + "'"}}},
      files_, 50ms);
  int waits = 0;
  int waits_at_first_error = -1;
  p.set_before_waiting([&] { ++waits; });
  p.open("LPT1");
  // Far more than a pipe holds (64 KiB on Linux), in report-line pieces.
  std::string all;
  std::vector<int> errors;
  for (int n = 0; n < 3000; ++n) {
    const std::string line = numbered_line(n % 100);
    all += line;
    for (int e : write_until_taken(p, line)) {
      if (waits_at_first_error < 0) waits_at_first_error = waits;
      errors.push_back(e);
    }
  }
  p.close();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), dos_errors::kDeviceTimeout);
  EXPECT_GE(waits_at_first_error, 1);
  EXPECT_TRUE(eventually([&] { return get(out).size() >= all.size(); }));
  EXPECT_EQ(get(out), all);
}

// A command that goes at once, started again after each fault: every one
// that has ended is waited for by the next start, and no descriptor stays
// open behind it.
TEST_F(HostPrinterTest, CommandStartedAgainAndAgainLeavesNoProcessOrDescriptorBehind) {
  const fs::path pids = dir_ / "pids";
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kCommand, "echo $$ >> '" + pids.string() + "'"}}},
                files_, 2s);
  const std::size_t descriptors = open_descriptors();
  p.open("LPT1");
  int faults = 0;
  for (int n = 0; faults < 20 && n < 20000; ++n) {
    try {
      p.write(numbered_line(n % 100));
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), dos_errors::kDeviceFault);
      ++faults;
    }
    std::this_thread::sleep_for(1ms);
  }
  p.close();
  EXPECT_EQ(faults, 20);
  EXPECT_EQ(open_descriptors(), descriptors);
  const std::vector<pid_t> started = pids_in(pids);
  EXPECT_GE(started.size(), 20U);
  // The last may still be running when the printer is closed, which does not wait for it.
  const auto zombies = std::count_if(started.begin(), started.end(), is_zombie_child);
  EXPECT_LE(zombies, 1);
}

// Closing never waits for a command: one that never ends keeps running.
TEST_F(HostPrinterTest, CloseDoesNotWaitForACommandThatNeverEnds) {
  const fs::path pid_file = dir_ / "pid";
  HostPrinter p(
      {{"LPT1",
        {PrinterRoute::Kind::kCommand, "echo $$ > '" + pid_file.string() + "'; exec sleep 60"}}},
      files_, 2s);
  p.open("LPT1");
  p.write(numbered_line(1));
  ASSERT_TRUE(eventually([&] { return pids_in(pid_file).size() == 1; }));
  p.close();
  const pid_t command = pids_in(pid_file).front();
  EXPECT_EQ(::kill(command, 0), 0) << "the command ended before close() returned";
  ::kill(command, SIGKILL);
  ::waitpid(command, nullptr, 0);
}

// A pipe takes a write only once its reader has read a whole page; a
// reader that reads, if slowly, is taking bytes and is no time-out. (The
// reader here is the test itself: a little at each wait of the printer.)
TEST_F(HostPrinterTest, ReaderThatReadsSlowlyIsNoTimeout) {
  const fs::path fifo = dir_ / "lp.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);  // one page
  std::string got;
  auto take = [&](std::size_t most) {
    char buffer[4096];
    const ssize_t n = ::read(reader, buffer, std::min(most, sizeof buffer));
    if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
    return n;
  };
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, fifo.string()}}}, files_, 200ms);
  p.set_before_waiting([&] { take(256); });  // a page in sixteen waits, longer than the time-out
  p.open("LPT1");
  std::string all;
  std::vector<int> errors;
  for (int n = 0; n < 150; ++n) {  // a page and a half
    all += numbered_line(n % 100);
    for (int e : write_until_taken(p, numbered_line(n % 100))) errors.push_back(e);
  }
  p.close();
  while (take(4096) > 0) {
  }
  ::close(reader);
  EXPECT_EQ(errors, std::vector<int>{});
  EXPECT_EQ(got, all);
}

// A reader may make its pipe larger than it was when the printer opened it;
// when it goes, the printer still has every byte it left unread.
TEST_F(HostPrinterTest, ReaderThatMadeItsPipeLargerLeavesNothingLostWhenItGoes) {
  const fs::path fifo = dir_ / "lp.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int first_reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(first_reader, 0);
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, fifo.string()}}}, files_, 2s);
  p.open("LPT1");
  std::string all = numbered_line(0);
  p.write(all);
  ASSERT_GT(::fcntl(first_reader, F_SETPIPE_SZ, 256 * 1024), 0);
  for (int n = 1; n <= 5000; ++n) {  // 200 KB, none of it read
    all += numbered_line(n % 100);
    p.write(numbered_line(n % 100));
  }
  ::close(first_reader);
  all += numbered_line(1);
  std::vector<int> errors;
  try {
    p.write(numbered_line(1));
  } catch (const DosError& e) {
    errors.push_back(e.number());
  }
  EXPECT_EQ(errors, std::vector<int>{dos_errors::kDeviceFault});
  // Sent again, once a new reader comes: what the first left comes first.
  std::string got;
  std::thread second_reader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
      got.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
  });
  EXPECT_EQ(write_until_taken(p, numbered_line(1)), std::vector<int>{});
  p.close();
  second_reader.join();
  EXPECT_EQ(got.size(), all.size());
  EXPECT_TRUE(got == all);
}

// A named pipe as the printer: opened while nobody reads it, it waits at the
// first write and times out; a reader that reads 300 bytes and goes makes
// the next write a device fault; a new reader gets every byte the first did
// not.
TEST_F(HostPrinterTest, NamedPipeWaitsForItsReaderAndIsOpenedAgainAfterOneGoes) {
  const fs::path fifo = dir_ / "lp.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, fifo.string()}}}, files_, 50ms);
  int waits = 0;
  p.set_before_waiting([&] { ++waits; });
  p.open("LPT1:");  // returns at once, reader or not
  EXPECT_EQ(error_of(p, "LPT1:", numbered_line(0)), dos_errors::kDeviceTimeout);
  EXPECT_GE(waits, 1);

  std::latch go(1);
  auto read_from_fifo = [&fifo, &go](std::size_t limit, std::string& into) {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    go.wait();
    char buffer[512];
    while (into.size() < limit) {
      const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - into.size()));
      if (n <= 0) break;
      into.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
  };
  std::string first;
  std::string second;
  std::thread first_reader(read_from_fifo, 300, std::ref(first));
  std::string all;
  for (int n = 1; n <= 20; ++n) {
    all += numbered_line(n);
    EXPECT_TRUE(write_until_taken(p, numbered_line(n)).empty());
  }
  go.count_down();
  first_reader.join();
  std::thread second_reader;
  std::vector<int> errors;
  for (int n = 21; n <= 40; ++n) {
    all += numbered_line(n);
    for (;;) {
      try {
        p.write(numbered_line(n));
        break;
      } catch (const DosError& e) {
        errors.push_back(e.number());
        if (!second_reader.joinable()) {
          second_reader = std::thread(read_from_fifo, std::string::npos, std::ref(second));
        }
      }
    }
  }
  p.close();
  if (second_reader.joinable()) second_reader.join();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), dos_errors::kDeviceFault);
  EXPECT_EQ(first.size(), 300U);
  EXPECT_EQ(first + second, all);
}

// The end of a report: finish() waits while the command reads, and tells
// when it took nothing for the time-out or went away with bytes unread;
// either way, finished again, the printout is whole and nothing doubled.
TEST_F(HostPrinterTest, FinishWaitsForTheCommandToReadEverything) {
  struct Case {
    const char* name;
    std::string command;  // {out}, {go}, {gone}: paths of the case
    int error;
  };
  const std::vector<Case> cases = {
      {"slow to start reading", "sleep 0.2; exec cat > '{out}'", dos_errors::kDeviceTimeout},
      {"gone after 300 bytes",
       "if [ -e '{gone}' ]; then exec cat >> '{out}'; fi; while [ ! -e '{go}' ]; do sleep 0.005; "
       "done; dd bs=1 count=300 status=none >> '{out}'; exec 0<&-; : > '{gone}'",
       dos_errors::kDeviceFault},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir_ / ("out" + std::to_string(index));
    const fs::path go = dir_ / ("go" + std::to_string(index));
    const fs::path gone = dir_ / ("gone" + std::to_string(index));
    ++index;
    std::string command = c.command;
    for (const auto& [name, path] : {std::pair{"{out}", out}, {"{go}", go}, {"{gone}", gone}}) {
      for (auto at = command.find(name); at != std::string::npos; at = command.find(name)) {
        command.replace(at, std::string(name).size(), path.string());
      }
    }
    HostPrinter p({{"LPT1", {PrinterRoute::Kind::kCommand, command}}}, files_, 50ms);
    p.open("LPT1");
    std::string all;
    for (int n = 1; n <= 20; ++n) all += numbered_line(n);
    p.write(all);  // a pipe holds it all
    std::ofstream(go).put('\n');
    if (c.error == dos_errors::kDeviceFault) {
      ASSERT_TRUE(eventually([&] { return fs::exists(gone); }));
    }
    std::vector<int> errors;
    for (;;) {
      try {
        p.finish();
        break;
      } catch (const DosError& e) {
        errors.push_back(e.number());
        if (errors.size() > 100) break;
      }
    }
    p.close();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), c.error);
    EXPECT_TRUE(eventually([&] { return get(out).size() >= all.size(); }));
    EXPECT_EQ(get(out), all);
  }
}

}  // namespace
}  // namespace veldar::platform
