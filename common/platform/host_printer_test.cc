#include "common/platform/host_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/dos_error.h"
#include "common/platform/host_files.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;

class HostPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("printer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    files_.map_drive(0, dir_ / "a");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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

TEST_F(HostPrinterTest, CommandRouteReceivesTheBytes) {
  const fs::path out = dir_ / "from-command.txt";
  HostPrinter p({{"PRN", {PrinterRoute::Kind::kCommand, "cat > '" + out.string() + "'"}}},
                files_);
  p.open("PRN  ");
  p.write(std::string("LINE\r\n\x0c", 7));
  p.close();
  EXPECT_EQ(get(out), std::string("LINE\r\n\x0c", 7));
}

TEST_F(HostPrinterTest, FailuresCarryTheirNumbers) {
  HostPrinter p({{"LPT1", {PrinterRoute::Kind::kFile, (dir_ / "no" / "such" / "p.txt").string()}},
                 {"LPT3", {PrinterRoute::Kind::kFile, "/dev/full"}}},
                files_);
  EXPECT_EQ(error_of(p, "LPT1:"), 68);        // the route's folder is missing
  EXPECT_EQ(error_of(p, "LPT2:"), 68);        // a device the installation has not set up
  EXPECT_EQ(error_of(p, "LPT3:", "x"), 61);   // disk full
  EXPECT_EQ(error_of(p, "Q:RPT"), 68);        // a file on a drive that does not exist
}

TEST_F(HostPrinterTest, AnyOtherNameIsADosFile) {
  HostPrinter p({}, files_);
  p.open("rpt  ");
  p.write("REPORT\r\n");
  p.close();
  EXPECT_EQ(get(dir_ / "a" / "RPT"), "REPORT\r\n");
}

}  // namespace
}  // namespace veldar::platform
