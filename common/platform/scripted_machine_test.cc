#include "common/platform/scripted_machine.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "common/platform/dos_error.h"

namespace veldar::platform {
namespace {

namespace fs = std::filesystem;

class ScriptedMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("scripted_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
    pc_.map_drive('A', dir_ / "a");
    pc_.map_drive('B', dir_ / "b");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  ScriptedMachine pc_;
};

TEST(KeyScriptTest, NamedKeysAndPlainCharacters) {
  const std::vector<Key> want = {Key::character('Y'), keys::kEnter, keys::kF10,   keys::kShiftTab,
                                 Key::character('{'), keys::kAlt5,  keys::kDelete};
  EXPECT_EQ(parse_key_script("Y{Enter}{F10}{ShiftTab}{{{Alt5}{Del}"), want);
  EXPECT_THROW(parse_key_script("{Nope}"), std::invalid_argument);
  EXPECT_THROW(parse_key_script("{Enter"), std::invalid_argument);
}

TEST_F(ScriptedMachineTest, KeysArriveInScriptOrder) {
  pc_.keys("ab{Left}{Esc}");
  Keyboard& kb = pc_.keyboard();
  EXPECT_EQ(kb.wait_key(), Key::character('a'));
  EXPECT_EQ(kb.poll(), Key::character('b'));
  EXPECT_EQ(kb.wait_key(), keys::kLeft);
  EXPECT_EQ(kb.wait_key(), keys::kEscape);
  EXPECT_EQ(kb.poll(), std::nullopt);
  EXPECT_THROW(kb.wait_key(), ScriptExhausted);
}

TEST_F(ScriptedMachineTest, FiveSecondPauseCostsOnlyVirtualTime) {
  // A pause that polls until five seconds have passed or a key is pressed.
  pc_.idle(10).keys("x");
  Clock& clock = pc_.clock();
  const double start = clock.seconds();
  int polls = 0;
  bool key_pressed = false;
  while (clock.seconds() - start < 5.0) {
    if (pc_.keyboard().poll()) {
      key_pressed = true;
      break;
    }
    ++polls;
  }
  EXPECT_FALSE(key_pressed);
  // One tick of 1/18.2 s per empty poll: five seconds take 91 polls (5 * 18.2), give or
  // take the millisecond each clock reading costs.
  EXPECT_NEAR(polls, 91, 1);
  // The key after the idle period arrives once ten seconds have passed.
  EXPECT_EQ(pc_.keyboard().wait_key(), Key::character('x'));
  EXPECT_GE(pc_.virtual_clock().elapsed(), 10.0);
}

TEST_F(ScriptedMachineTest, PollingForeverWithTheScriptUsedUpEnds) {
  pc_.keys("a");
  EXPECT_EQ(pc_.keyboard().poll(), Key::character('a'));
  long polls = 0;
  EXPECT_THROW(
      for (;;) {
        pc_.keyboard().poll();
        ++polls;
      },
      ScriptExhausted);
  // An hour of ticks of 1/18.2 s.
  EXPECT_NEAR(polls, 3600 * 18.2, 2);
}

TEST_F(ScriptedMachineTest, ClockDateAndTimeRollOverMidnight) {
  ScriptedMachine pc(ScriptedMachine::Options{DateTime{1989, 12, 31, 23, 59, 58}});
  EXPECT_EQ(pc.clock().now(), (DateTime{1989, 12, 31, 23, 59, 58}));
  pc.virtual_clock().advance(3);
  EXPECT_EQ(pc.clock().now(), (DateTime{1990, 1, 1, 0, 0, 1}));
  EXPECT_NEAR(pc.clock().seconds(), 1.0, 0.01);
}

TEST_F(ScriptedMachineTest, ArmedTrapKeysBecomePendingTrapsNotInput) {
  Keyboard& kb = pc_.keyboard();
  kb.arm_trap(keys::kF1);
  kb.arm_trap(keys::kF10);
  pc_.keys("{F1}a{F10}b");
  EXPECT_EQ(kb.wait_key(), Key::character('a'));  // F1 went to the traps
  EXPECT_EQ(kb.take_trap(), keys::kF1);
  // Looking for traps takes a trapped key from the script, but no other key.
  EXPECT_EQ(kb.take_trap(), keys::kF10);
  EXPECT_EQ(kb.take_trap(), std::nullopt);
  EXPECT_EQ(pc_.keys_left(), 1u);
  EXPECT_EQ(kb.wait_key(), Key::character('b'));
  pc_.keys("x{F10}");
  EXPECT_EQ(kb.take_trap(), std::nullopt);
  EXPECT_EQ(pc_.keys_left(), 2u);  // 'x' stays for the question that wants it
  EXPECT_EQ(kb.wait_key(), Key::character('x'));
  EXPECT_EQ(kb.take_trap(), keys::kF10);
  // Disarmed, F1 is an ordinary key again; disarming drops a pending trap.
  kb.disarm_trap(keys::kF1);
  pc_.keys("{F1}{F10}");
  EXPECT_EQ(kb.wait_key(), keys::kF1);
  EXPECT_EQ(kb.take_trap(), keys::kF10);
  pc_.keys("{F10}");
  kb.poll();
  kb.disarm_trap(keys::kF10);
  EXPECT_EQ(kb.take_trap(), std::nullopt);
}

TEST_F(ScriptedMachineTest, TrapsReachAProgramThatNeverReadsTheKeyboard) {
  Keyboard& kb = pc_.keyboard();
  kb.arm_trap(keys::kF10);
  pc_.keys("{F10}");
  EXPECT_EQ(kb.take_trap(), keys::kF10);
  // Each look between two steps costs a millisecond: F10 after half a second
  // of idling arrives at the 500th look or so.
  pc_.idle(0.5).keys("{F10}");
  int looks = 1;
  while (!kb.take_trap()) ++looks;
  EXPECT_NEAR(looks, 500, 2);
}

TEST_F(ScriptedMachineTest, BiosFlagsAndTheirKeyEffects) {
  Keyboard& kb = pc_.keyboard();
  kb.set_num_lock(true);
  EXPECT_EQ(kb.flags(), 32);
  kb.set_caps_lock(true);
  EXPECT_EQ(kb.flags(), 32 + 64);
  kb.set_num_lock(false);
  EXPECT_EQ(kb.flags(), 64);
  // With Caps Lock set, letters arrive with their case swapped; other keys do not change.
  pc_.keys("aZ1{Ins}");
  EXPECT_EQ(kb.wait_key(), Key::character('A'));
  EXPECT_EQ(kb.wait_key(), Key::character('z'));
  EXPECT_EQ(kb.wait_key(), Key::character('1'));
  // Insert toggles the Insert bit and still arrives as extended 82.
  EXPECT_FALSE(kb.insert());
  EXPECT_EQ(kb.wait_key(), keys::kInsert);
  EXPECT_TRUE(kb.insert());
  EXPECT_EQ(kb.flags(), 64 + 128);
  kb.set_flags(0);
  EXPECT_FALSE(kb.caps_lock());
}

TEST_F(ScriptedMachineTest, FlushDiscardsTypeAheadButNotLaterKeys) {
  pc_.type_ahead("xyz");
  pc_.keys("k");
  pc_.keyboard().flush_type_ahead();
  EXPECT_EQ(pc_.keyboard().wait_key(), Key::character('k'));
}

TEST_F(ScriptedMachineTest, TypeAheadBufferHoldsFifteenKeys) {
  pc_.type_ahead("ABCDEFGHIJKLMNOPQ");  // 17 keys: the last two are dropped
  std::string got;
  while (auto k = pc_.keyboard().poll()) got.push_back(static_cast<char>(k->code()));
  EXPECT_EQ(got, "ABCDEFGHIJKLMNO");
}

TEST_F(ScriptedMachineTest, ActionsRunWhenTheScriptReachesThem) {
  int reached = 0;
  pc_.keys("1").then([&] { ++reached; }).keys("2");
  EXPECT_EQ(pc_.keyboard().wait_key(), Key::character('1'));
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(pc_.keyboard().wait_key(), Key::character('2'));
  EXPECT_EQ(reached, 1);
}

TEST_F(ScriptedMachineTest, SnapshotsShowTheScreenAtEachWait) {
  pc_.record_snapshots(true);
  pc_.keys("ab");
  pc_.screen().print(1, 1, "FIRST", 0x07);
  pc_.keyboard().wait_key();
  pc_.screen().print(1, 1, "SECOND", 0x07);
  pc_.keyboard().wait_key();
  ASSERT_EQ(pc_.snapshots().size(), 2u);
  EXPECT_EQ(pc_.snapshots()[0].substr(0, 6), "FIRST ");
  EXPECT_EQ(pc_.snapshots()[1].substr(0, 6), "SECOND");
}

TEST_F(ScriptedMachineTest, RefreshesAreRecordedWhenAsked) {
  pc_.screen().print(1, 1, "UNSEEN", 0x07);
  pc_.screen().refresh();
  pc_.record_refreshes(true);
  pc_.screen().print(1, 1, "SHOWN ", 0x07);
  pc_.screen().refresh();
  pc_.screen().print(1, 1, "LATER ", 0x07);
  ASSERT_EQ(pc_.refreshes().size(), 1u);
  EXPECT_EQ(pc_.refreshes()[0].substr(0, 6), "SHOWN ");
}

TEST_F(ScriptedMachineTest, ScreenAsUtf8ShowsTheFrameGlyphs) {
  pc_.screen().print(1, 1, "\xC9\xCD\xBB", 0x17);
  EXPECT_EQ(pc_.screen_utf8().substr(0, 9), "\u2554\u2550\u2557");
}

TEST_F(ScriptedMachineTest, TonesAreRecorded) {
  pc_.speaker().tone(75, 6);
  pc_.speaker().tone(600, 5);
  EXPECT_EQ(pc_.tones(), (std::vector<ToneRecord>{{75, 6}, {600, 5}}));
}

TEST_F(ScriptedMachineTest, ThirdWriteToMaster1FailsWithDiskNotReady) {
  pc_.fail(Fault{"MASTER1.VLD", FileOperation::kWrite, 3, dos_errors::kDiskNotReady});
  auto file = pc_.files().open_records("B:master1.vld", 4);
  const std::array<std::uint8_t, 4> bytes{1, 2, 3, 4};
  file->write(1, bytes);
  file->write(2, bytes);
  try {
    file->write(3, bytes);
    FAIL() << "the third write went through";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 71);
  }
  // A fault that does not last strikes once; the write is then retried successfully.
  file->write(3, bytes);
  EXPECT_EQ(file->record_count(), 3u);
  // Writes to another file were never affected.
  auto other = pc_.files().open_records("B:MASTER2.VLD", 4);
  for (std::uint32_t n = 1; n <= 4; ++n) other->write(n, bytes);
}

TEST_F(ScriptedMachineTest, PrinterOutOfPaperAfterFortyLines) {
  pc_.fail(Fault{"LPT1", FileOperation::kPrintLine, 41, dos_errors::kOutOfPaper, true});
  Printer& printer = pc_.printer();
  printer.open("LPT1:");
  EXPECT_EQ(pc_.printer_opens(), std::vector<std::string>{"LPT1"});
  for (int line = 1; line <= 40; ++line) printer.write("LINE " + std::to_string(line) + "\r\n");
  try {
    printer.write("LINE 41\r\n");
    FAIL() << "line 41 printed";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 27);
  }
  // Out of paper lasts until the paper is put back.
  EXPECT_THROW(printer.write("\x0c"), DosError);
  pc_.clear_faults();
  printer.write("LINE 41\r\n");
  const auto lines = pc_.printer_lines();
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[39], "LINE 40");
  EXPECT_EQ(lines[40], "LINE 41");
}

TEST_F(ScriptedMachineTest, PrinterBytesGoOutAsSent) {
  Printer& printer = pc_.printer();
  EXPECT_THROW(printer.write("x"), DosError);  // not open: 52
  printer.open("PRN  ");
  const std::string control{'\x1b', '\x0f', '\0', '\x0c', '\xff'};
  printer.write(control);
  EXPECT_EQ(pc_.printer_output(), control);
  printer.close();
  EXPECT_FALSE(printer.is_open());
}

TEST_F(ScriptedMachineTest, PrinterThatCannotBeOpened) {
  pc_.fail(Fault{"LPT1", FileOperation::kOpen, 1, dos_errors::kDeviceUnavailable});
  try {
    pc_.printer().open("LPT1:");
    FAIL();
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 68);
  }
  EXPECT_FALSE(pc_.printer().is_open());
}

TEST_F(ScriptedMachineTest, ProgramFileTestOnTheCurrentDrive) {
  EXPECT_FALSE(pc_.programs().program_file_exists("VLDEPREC.EXE"));
  std::ofstream(dir_ / "a" / "vldeprec.exe").put('M');
  EXPECT_TRUE(pc_.programs().program_file_exists("VLDEPREC.EXE"));
  pc_.files().set_current_drive(1);
  EXPECT_FALSE(pc_.programs().program_file_exists("VLDEPREC.EXE"));
}

}  // namespace
}  // namespace veldar::platform
