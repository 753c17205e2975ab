// A headless PC for tests and batch runs.
//
// Keys come from a script that the person "types" as fast as the program
// looks at the keyboard; the clock is virtual and moves only while the
// program polls (one tick per empty poll) or waits, so a five-second pause
// costs no real time. Tones, printer bytes and the screen are kept for the
// test to examine; drives are host folders (usually a test's temporary
// folder); faults can be injected into files and the printer.
//
// Script notation for keys(): plain characters are typed as they stand;
// {Name} types a named key: Enter Esc Tab ShiftTab Bksp Ins Del Left Right Up
// Down Home End PgUp PgDn F1..F10 Alt1..Alt5; {{ types "{". Example:
// keys("Y0131{Enter}{F10}").
//
// Looking for key traps between two steps (take_trap) takes only a trapped
// key from the script and costs a millisecond of virtual time, so keys meant
// for later questions stay in the script and idle() before a trap key lets a
// number of steps pass first.
//
// When the program waits for a key and the script is used up, wait_key()
// raises ScriptExhausted: the test gave fewer keys than the program needed.
// A program that polls instead gets ScriptExhausted from poll() once it has
// polled for an hour of virtual time (about 65,000 polls) with the script used up.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/platform/bios_keyboard.h"
#include "common/platform/cp437.h"
#include "common/platform/file_faults.h"
#include "common/platform/host_files.h"
#include "common/platform/machine.h"
#include "common/platform/text_screen.h"
#include "common/platform/virtual_clock.h"

namespace veldar::platform {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script ran out while a key was awaited") {}
};

// Parses the keys() notation; std::invalid_argument on an unknown {Name}.
std::vector<Key> parse_key_script(std::string_view script);

struct ToneRecord {
  int hertz = 0;
  int ticks = 0;
  double at_seconds = 0;  // virtual time since the machine started
  friend bool operator==(const ToneRecord& a, const ToneRecord& b) {
    return a.hertz == b.hertz && a.ticks == b.ticks;
  }
};

class ScriptedMachine : public Machine {
 public:
  struct Options {
    DateTime start = DateTime{1990, 1, 2, 9, 0, 0};
    int dos_major_version = 3;
    int current_drive = 0;  // A
    int century_pivot = kDefaultCenturyPivot;
  };
  ScriptedMachine();
  explicit ScriptedMachine(Options options);
  ~ScriptedMachine() override;

  Screen& screen() override { return screen_; }
  Keyboard& keyboard() override;
  Speaker& speaker() override;
  Clock& clock() override { return clock_; }
  DosFiles& files() override { return files_; }
  Printer& printer() override;
  Programs& programs() override { return programs_; }
  int century_pivot() const override { return century_pivot_; }
  void set_century_pivot(int pivot) { century_pivot_ = pivot; }

  // --- the script
  ScriptedMachine& keys(std::string_view script);
  ScriptedMachine& type(std::string_view text);  // every byte a character key
  ScriptedMachine& press(Key key);
  // The person does nothing for `seconds` of virtual time before the next key.
  ScriptedMachine& idle(double seconds);
  // Runs `action` when the script reaches this point (after the keys before
  // it have been read): change a file, swap a diskette, clear a fault.
  ScriptedMachine& then(std::function<void()> action);
  // Keys already in the BIOS buffer before the program reads (flush discards them).
  ScriptedMachine& type_ahead(std::string_view script);
  // Script entries not yet reached.
  std::size_t keys_left() const;

  // --- the screen
  const TextScreen& text_screen() const { return screen_; }
  std::string row_text(int row) const { return screen_.row_text(row); }
  std::string text_at(int row, int column, int length) const {
    return screen_.text_at(row, column, length);
  }
  Attribute attribute_at(int row, int column) const { return screen_.cell(row, column).attribute; }
  // The whole screen as UTF-8 text with the PC's glyphs, for failure messages.
  std::string screen_utf8() const { return cp437_to_utf8(screen_.dump()); }
  // The screen text at every wait for a key, when recording is on.
  void record_snapshots(bool on) { record_snapshots_ = on; }
  const std::vector<std::string>& snapshots() const { return snapshots_; }
  // The screen text at every refresh(), when recording is on: what a
  // terminal would have been made to show at once, such as a notice put up
  // before a stretch of work that reads no key.
  void record_refreshes(bool on) { screen_.recording = on; }
  const std::vector<std::string>& refreshes() const { return screen_.refreshed; }

  // --- sound, printer, clock
  const std::vector<ToneRecord>& tones() const { return tones_; }
  void clear_tones() { tones_.clear(); }
  const std::string& printer_output() const { return printer_output_; }
  // The printer output cut at line feeds, without the "\r\n" or "\n".
  std::vector<std::string> printer_lines() const;
  // Every device name opened, in order.
  const std::vector<std::string>& printer_opens() const { return printer_opens_; }
  VirtualClock& virtual_clock() { return clock_; }

  // --- drives and faults
  HostDosFiles& host_files() { return files_; }
  void map_drive(char letter, std::filesystem::path folder);
  void fail(Fault fault) { faults_.add(std::move(fault)); }
  void clear_faults() { faults_.clear(); }

 private:
  class ScriptKeyboard;
  class RecordingSpeaker;
  class RecordingPrinter;
  using Entry = std::variant<Key, double, std::function<void()>>;

  struct RecordingScreen : TextScreen {
    void refresh() override {
      if (recording) refreshed.push_back(dump());
    }
    bool recording = false;
    std::vector<std::string> refreshed;
  };

  RecordingScreen screen_;
  VirtualClock clock_;
  FileFaults faults_;
  HostDosFiles files_;
  DosPrograms programs_;
  std::deque<Entry> script_;
  std::vector<ToneRecord> tones_;
  std::string printer_output_;
  std::vector<std::string> printer_opens_;
  bool record_snapshots_ = false;
  std::vector<std::string> snapshots_;
  std::unique_ptr<ScriptKeyboard> keyboard_;
  std::unique_ptr<RecordingSpeaker> speaker_;
  std::unique_ptr<RecordingPrinter> printer_;
  int century_pivot_;
};

}  // namespace veldar::platform
