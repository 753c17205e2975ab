// The PC a program runs on: screen, keyboard, speaker, clock, DOS files,
// printer and program files, behind one interface.
//
// Every program receives a `Machine&` when it starts and talks to the PC only
// through it; nothing in a program calls the terminal, POSIX or the real clock.
// Two machines implement it: TerminalMachine (a real terminal, host folders,
// the real clock) and ScriptedMachine (headless, for tests and batch runs).
//
// Where the old programs poked a BIOS address or called a DOS function, the
// machine offers the effect: "set bit 6 of 0040:0017" is
// `keyboard().set_caps_lock(true)`; "DOS function 3Bh" is
// `files().change_directory(path)`.
//
// Contract shared by all parts:
// - Rows and columns count from 1 on the 80 x 25 screen.
// - Text is bytes of code page 437, one byte per screen cell.
// - Every failure of a file, a device or the printer raises DosError with the
//   number the BASIC run-time system would have raised (53 file not found,
//   61 disk full, 68 device unavailable, 70 write protected, 71 disk not
//   ready ...). The DOS directory functions instead return DOS's own result
//   code (0 = done), as the programs examine or ignore it themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/record_file.h"

namespace veldar::platform {

// ---------------------------------------------------------------- screen

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// A text attribute: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
using Attribute = std::uint8_t;

// The attribute of BASIC's COLOR foreground, background: foreground 0-15,
// 16-31 for the same colours blinking; background 0-7 (higher bits ignored).
constexpr Attribute make_attribute(int foreground, int background) {
  return static_cast<Attribute>(((foreground & 16) ? 0x80 : 0) | ((background & 7) << 4) |
                                (foreground & 15));
}
constexpr int foreground_of(Attribute a) { return a & 15; }
constexpr int background_of(Attribute a) { return (a >> 4) & 7; }
constexpr bool blinks(Attribute a) { return (a & 0x80) != 0; }

struct Cell {
  std::uint8_t code = ' ';  // code page 437
  Attribute attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  virtual ~Screen() = default;

  // Writes `text` (CP437 bytes) from (row, column) onwards in `attribute`.
  // Text reaching column 80 continues at column 1 of the next row; nothing is
  // written past row 25 column 80 and the screen never scrolls. The cursor is
  // left after the last character written, as PRINT ...; leaves it.
  virtual void print(int row, int column, std::string_view text, Attribute attribute) = 0;
  // Fills the rectangle (top, left)-(bottom, right), inclusive, with blanks in
  // `attribute`: the video BIOS's scroll-window call with 0 lines.
  virtual void clear_window(int top, int left, int bottom, int right, Attribute attribute) = 0;
  // The whole screen in `attribute`, cursor to (1, 1).
  virtual void clear(Attribute attribute) = 0;

  virtual void set_cursor(int row, int column) = 0;
  virtual int cursor_row() const = 0;
  virtual int cursor_column() const = 0;
  virtual void show_cursor(bool visible) = 0;
  virtual bool cursor_visible() const = 0;
  // Scan lines of the text cursor (0-7 on a colour adapter; start 0 = block).
  virtual void set_cursor_shape(int start_line, int stop_line) = 0;
  virtual int cursor_start_line() const = 0;
  virtual int cursor_stop_line() const = 0;
  // true: attribute bit 7 blinks the character (the adapter's default);
  // false: it selects a bright background instead.
  virtual void set_blink_enabled(bool enabled) = 0;
  virtual bool blink_enabled() const = 0;

  virtual Cell cell(int row, int column) const = 0;
  // Makes what was drawn visible (a terminal refreshes; headless screens do nothing).
  virtual void refresh() {}
};

// -------------------------------------------------------------- keyboard

// A key as the BIOS delivers it: one character, or an extended key (a NUL
// followed by its scan code).
class Key {
 public:
  constexpr Key() = default;
  static constexpr Key character(std::uint8_t code) { return Key(false, code); }
  static constexpr Key extended(std::uint8_t scan_code) { return Key(true, scan_code); }

  constexpr bool is_extended() const { return extended_; }
  constexpr bool is_character() const { return !extended_; }
  // The character, or the scan code of an extended key.
  constexpr std::uint8_t code() const { return code_; }
  constexpr bool is(char c) const { return !extended_ && code_ == static_cast<std::uint8_t>(c); }
  // The two-character INKEY$ form: "x" or "\0" + scan code.
  std::string inkey() const {
    return extended_ ? std::string{'\0', static_cast<char>(code_)}
                     : std::string(1, static_cast<char>(code_));
  }
  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  constexpr Key(bool extended, std::uint8_t code) : extended_(extended), code_(code) {}
  bool extended_ = false;
  std::uint8_t code_ = 0;
};

namespace keys {
inline constexpr Key kBackspace = Key::character(8);
inline constexpr Key kTab = Key::character(9);
inline constexpr Key kEnter = Key::character(13);
inline constexpr Key kEscape = Key::character(27);
inline constexpr Key kShiftTab = Key::extended(15);
inline constexpr Key kF1 = Key::extended(59);
inline constexpr Key kF2 = Key::extended(60);
inline constexpr Key kF3 = Key::extended(61);
inline constexpr Key kF4 = Key::extended(62);
inline constexpr Key kF5 = Key::extended(63);
inline constexpr Key kF6 = Key::extended(64);
inline constexpr Key kF7 = Key::extended(65);
inline constexpr Key kF8 = Key::extended(66);
inline constexpr Key kF9 = Key::extended(67);
inline constexpr Key kF10 = Key::extended(68);
inline constexpr Key kHome = Key::extended(71);
inline constexpr Key kUp = Key::extended(72);
inline constexpr Key kPageUp = Key::extended(73);
inline constexpr Key kLeft = Key::extended(75);
inline constexpr Key kRight = Key::extended(77);
inline constexpr Key kEnd = Key::extended(79);
inline constexpr Key kDown = Key::extended(80);
inline constexpr Key kPageDown = Key::extended(81);
inline constexpr Key kInsert = Key::extended(82);
inline constexpr Key kDelete = Key::extended(83);
inline constexpr Key kAlt1 = Key::extended(120);
inline constexpr Key kAlt2 = Key::extended(121);
inline constexpr Key kAlt3 = Key::extended(122);
inline constexpr Key kAlt4 = Key::extended(123);
inline constexpr Key kAlt5 = Key::extended(124);
// F1 .. F10 by number (1-10).
constexpr Key function_key(int n) { return Key::extended(static_cast<std::uint8_t>(58 + n)); }
}  // namespace keys

// Bits of the BIOS keyboard flag byte (0040:0017).
namespace keyboard_flags {
inline constexpr std::uint8_t kNumLock = 32;
inline constexpr std::uint8_t kCapsLock = 64;
inline constexpr std::uint8_t kInsert = 128;
}  // namespace keyboard_flags

// The keyboard as the BIOS keeps it. Keys are never echoed.
//
// The BIOS side of a key press is applied when the key is typed: the Insert
// key toggles the Insert flag (and is still delivered as extended 82), and a
// letter typed while Caps Lock is set arrives as a capital (on the scripted
// machine, as on the PC, with its case swapped; see bios_keyboard.h).
//
// Key traps: a program arms a trap for a key (F1, F10 ...). While armed, that
// key is taken out of the input and kept as a pending trap instead of being
// delivered by wait_key() or poll(); the program collects it with
// take_trap() between two of its steps, as BASIC ran ON KEY handlers between
// statements. Disarming a key drops any pending trap of it.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Waits until a key arrives (time passes on the machine's clock meanwhile).
  virtual Key wait_key() = 0;
  // A key if one is waiting, otherwise nothing; does not wait.
  virtual std::optional<Key> poll() = 0;
  // Empties the type-ahead buffer (the BIOS tail pointer set to its head).
  virtual void flush_type_ahead() = 0;

  virtual std::uint8_t flags() const = 0;
  virtual void set_flags(std::uint8_t flags) = 0;

  virtual void arm_trap(Key key) = 0;
  virtual void disarm_trap(Key key) = 0;
  virtual bool trap_armed(Key key) const = 0;
  // The oldest trapped key pressed since the last call, if any. Also looks
  // for newly typed keys, so a program computing without reading the
  // keyboard still sees its traps (a program that waits with traps armed
  // therefore polls and looks for traps in turn, as BASIC's INKEY$ loops did).
  virtual std::optional<Key> take_trap() = 0;

  bool num_lock() const { return (flags() & keyboard_flags::kNumLock) != 0; }
  bool caps_lock() const { return (flags() & keyboard_flags::kCapsLock) != 0; }
  bool insert() const { return (flags() & keyboard_flags::kInsert) != 0; }
  void set_num_lock(bool on) { set_flag(keyboard_flags::kNumLock, on); }
  void set_caps_lock(bool on) { set_flag(keyboard_flags::kCapsLock, on); }
  void set_insert(bool on) { set_flag(keyboard_flags::kInsert, on); }

 private:
  void set_flag(std::uint8_t bit, bool on) {
    set_flags(static_cast<std::uint8_t>(on ? (flags() | bit) : (flags() & ~bit)));
  }
};

// --------------------------------------------------------------- speaker

// A clock tick of the PC: 1/18.2 second.
inline constexpr double kTicksPerSecond = 18.2;

class Speaker {
 public:
  virtual ~Speaker() = default;
  // SOUND hertz, ticks.
  virtual void tone(int hertz, int ticks) = 0;
};

// ----------------------------------------------------------------- clock

struct DateTime {
  int year = 1990;  // four digits
  int month = 1;    // 1-12
  int day = 1;      // 1-31
  int hour = 0;     // 0-23
  int minute = 0;
  int second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // DATE$ and TIME$.
  virtual DateTime now() = 0;
  // TIMER: seconds since midnight, fractions included; wraps at midnight.
  virtual double seconds() = 0;
};

// ------------------------------------------------------------- DOS files

// Result codes of the DOS directory functions (make 39h, remove 3Ah, change 3Bh).
namespace dos_results {
inline constexpr int kDone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kCurrentDirectory = 16;  // attempt to remove the current directory
}  // namespace dos_results

// A sequential text file as OPEN ... FOR INPUT / OUTPUT / APPEND gave it.
class SequentialFile {
 public:
  virtual ~SequentialFile() = default;
  // LINE INPUT: the next line without its CR LF (or LF); DosError 62 past the end.
  virtual std::string read_line() = 0;
  // EOF().
  virtual bool at_end() = 0;
  // PRINT #: the bytes as given (the caller adds "\r\n" where a line ends).
  virtual void write(std::string_view bytes) = 0;
  virtual void close() = 0;
};

enum class OpenMode { kInput, kOutput, kAppend };

// DOS file names: "B:COMPANY1.VLD", "B:ACME", "..", "A:\\DIR\\FILE.EXT".
// A name without a drive means the current drive; a name without a leading
// backslash is relative to that drive's current directory. Letter case does
// not matter. A NUL ends the name (the programs pass ASCIIZ paths) and blanks
// at the end of a name component are dropped, as DOS pads names with blanks;
// longer names are cut to 8.3 as DOS cut them. A character DOS refuses in a
// name raises DosError 64.
//
// Drives are host folders (mapped by the installation settings). A drive with
// no folder mapped raises 68 (device unavailable) for files and gives result
// 15 (invalid drive) from the directory functions; a mapped folder that is
// missing acts as an empty drive: 71 (disk not ready), for the directory
// functions too. A missing directory inside a name raises 76.
class DosFiles {
 public:
  virtual ~DosFiles() = default;

  // DOS major version (function 30h); 0 = DOS 1, which has no directories.
  virtual int dos_major_version() const = 0;
  // The default drive (function 19h): 0 = A, 1 = B ...
  virtual int current_drive() const = 0;
  virtual void set_current_drive(int drive) = 0;
  // The current directory of `drive` without drive and leading backslash ("" = root).
  virtual std::string current_directory(int drive) const = 0;

  // DOS results (dos_results), not exceptions, for these three.
  virtual int make_directory(std::string_view path) = 0;
  virtual int change_directory(std::string_view path) = 0;
  virtual int remove_directory(std::string_view path) = 0;

  // OPEN ... AS #n LEN = record_length: read and write; a missing file is created empty.
  virtual std::unique_ptr<RecordFile> open_records(std::string_view path,
                                                   std::size_t record_length) = 0;
  // Input of a missing file raises 53; output creates or truncates; append creates or extends.
  virtual std::unique_ptr<SequentialFile> open_sequential(std::string_view path, OpenMode mode) = 0;
  // KILL: 53 when there is no such file.
  virtual void remove(std::string_view path) = 0;
  // Whether the file exists (an open for input that succeeds); raises only for
  // failures other than "not found" (71 not ready, 68 no such drive ...).
  virtual bool exists(std::string_view path) = 0;
};

// --------------------------------------------------------------- printer

// The printer as an output file opened by device name (the hand-off block's
// `printer_device`: "LPT1:", "PRN", or a file name). Bytes go out exactly as
// sent, control sequences included.
class Printer {
 public:
  virtual ~Printer() = default;
  // 68 when the device cannot be opened. Opening an open printer closes it first.
  virtual void open(std::string_view device) = 0;
  // 27 out of paper, 24/25 device time-out or fault, 61 disk full (a file).
  virtual void write(std::string_view bytes) = 0;
  // Waits until the device has taken everything written, as closing the
  // printer file waited for a printer's buffer: 24 when it takes nothing
  // for the time-out, 25 when it went away with bytes not taken (those go
  // out first at the next write). A program calls it where its report ends
  // and a failure can still be resumed.
  virtual void finish() {}
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  // The program that printed has ended (the hand-over calls it), as DOS
  // closed an ended program's files: what it printed, over however many
  // opens of the device, was one printout.
  virtual void end_of_program() { close(); }
};

// -------------------------------------------------------------- programs

class Programs {
 public:
  virtual ~Programs() = default;
  // The hand-over test: opens `file_name` ("VLDEPREC.EXE") for reading on the
  // current drive, in its current directory, and closes it again. false when
  // it is not there (53); other failures raise DosError.
  virtual bool program_file_exists(std::string_view file_name) = 0;
};

// ------------------------------------------------------ register journal

// The register's journal, which the PC never kept: the stand-in records
// every write of a data diskette's register with its bytes before and after
// (common/journal). A program names each operation that writes the register
// before it reads what it will change, with its parameters as a JSON
// object, and says when the operation is done; its writes in between are
// that operation. An operation not ended (the program stopped on a failure)
// is taken back at the next opening of the register. A machine that keeps
// no journal takes no notice.
//
// The maintenance menu offers the undo at the terminal: last_operation says
// what an undo of the register whose company record is `company_file` (a
// DOS name, "B:COMPANY1.VLD") would take back, and undo_last takes it back
// and says why it could not, if it could not.
struct LastOperation {
  std::uint64_t id = 0;
  std::string name;        // "final run"
  std::string time;        // "2027-01-04 09:30:00", UTC
  std::string parameters;  // as words: "asset 00104", "as_of 12/25, book 1"
};
class RegisterLog {
 public:
  virtual ~RegisterLog() = default;
  virtual void begin_operation(std::string_view name, std::string_view parameters_json) = 0;
  virtual void end_operation() = 0;
  // Nothing when the register keeps no journal or nothing can be taken back.
  virtual std::optional<LastOperation> last_operation(std::string_view company_file) = 0;
  // Empty when the operation `id` was taken back, else why not.
  virtual std::string undo_last(std::string_view company_file, std::uint64_t id) = 0;
};

// The log of a machine without a journal.
class NoRegisterLog : public RegisterLog {
 public:
  void begin_operation(std::string_view, std::string_view) override {}
  void end_operation() override {}
  std::optional<LastOperation> last_operation(std::string_view) override { return std::nullopt; }
  std::string undo_last(std::string_view, std::uint64_t) override {
    return "this machine keeps no journal";
  }
};

// ---------------------------------------------------------------- machine

// The installation's century window (INSTALL.CFG `century_pivot`): a stored
// two-digit year below the pivot is 20YY, any other 19YY (records/years.h).
inline constexpr int kDefaultCenturyPivot = 50;

class Machine {
 public:
  virtual ~Machine() = default;
  // Of the installation rather than of the PC: how the suite reads two-digit
  // years. It travels with the machine so that every program started on it
  // reads years alike, without a field of its own in the hand-off block.
  virtual int century_pivot() const = 0;
  virtual Screen& screen() = 0;
  virtual Keyboard& keyboard() = 0;
  virtual Speaker& speaker() = 0;
  virtual Clock& clock() = 0;
  virtual DosFiles& files() = 0;
  virtual Printer& printer() = 0;
  virtual Programs& programs() = 0;
  virtual RegisterLog& register_log() { return no_log_; }

 private:
  NoRegisterLog no_log_;
};

}  // namespace veldar::platform
