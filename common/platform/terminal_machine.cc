#include "common/platform/terminal_machine.h"

#define NCURSES_WIDECHAR 1
// Without this, curses.h defines macros such as clear and refresh, which would rewrite the methods
// of the same name below.
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/platform/bios_keyboard.h"
#include "common/platform/cp437.h"
#include "common/platform/system_clock.h"
#include "common/platform/terminal_colours.h"
#include "common/platform/terminal_keys.h"
#include "common/platform/text_screen.h"

namespace veldar::platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The terminal is process-wide state: the signal handlers must find out
// whether it is taken over. These are the only statics of the machine layer.
std::atomic<bool> g_terminal_taken{false};
// Every signal whose default action ends the process and that can be caught.
constexpr int kFatalSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                 SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                 SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};
constexpr std::size_t kFatalSignalCount = std::size(kFatalSignals);
struct sigaction g_previous_actions[kFatalSignalCount];
// What a signal handler may do to give the terminal back: the terminal modes
// as they were before, and the bytes that leave the alternate screen and
// show the cursor, both made ready while the terminal is taken over.
termios g_saved_modes{};
// False when the modes could not be read; the handler then leaves them alone rather than apply
// zeroes.
bool g_modes_saved = false;
char g_restore_bytes[256];
std::size_t g_restore_length = 0;

constexpr char kCursorDefault[] = "\x1b[0 q";
constexpr char kCursorBlock[] = "\x1b[2 q";
constexpr char kCursorUnderline[] = "\x1b[4 q";

void write_out(const char* bytes) {
  std::size_t n = 0;
  while (bytes[n] != '\0') ++n;
  [[maybe_unused]] const ssize_t ignored = ::write(STDOUT_FILENO, bytes, n);
}

// A null result means the terminal lacks the capability, and -1 that the name is no string
// capability; both add nothing.
void append_restore(const char* capability) {
  if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return;
  for (const char* c = capability; *c != '\0'; ++c) {
    if (g_restore_length + 1 >= sizeof g_restore_bytes) return;
    g_restore_bytes[g_restore_length++] = *c;
  }
}

// The terminal's own bytes for attributes off, cursor shown, alternate screen left.
void prepare_restore_bytes() {
  // Starts over for a machine opened after an earlier one was closed. The terminal description
  // must be loaded already, so initscr() comes first.
  g_restore_length = 0;
  append_restore(::tigetstr("sgr0"));
  append_restore(::tigetstr("cnorm"));
  append_restore(::tigetstr("rmcup"));
  append_restore(kCursorDefault);
  append_restore("\r\n");
}

void give_terminal_back() {
  // The exchange lets one caller through: after the destructor has run, the exit handler finds
  // false and does nothing.
  if (!g_terminal_taken.exchange(false)) return;
  write_out(kCursorDefault);
  ::endwin();
}

// Only async-signal-safe calls: the program may be anywhere, ncurses included.
void on_fatal_signal(int signal_number) {
  if (g_terminal_taken.exchange(false)) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(STDOUT_FILENO, g_restore_bytes, g_restore_length);
    if (g_modes_saved) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
  }
  // The handler was reset on entry: the signal now ends the process as it would have.
  ::raise(signal_number);
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND brings back the default action on entry and SA_NODEFER leaves the signal
  // unblocked, so raise() inside the handler ends the process at once.
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
    ::sigaction(kFatalSignals[i], &action, &g_previous_actions[i]);
  }
}

void restore_signal_handlers() {
  for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
    ::sigaction(kFatalSignals[i], &g_previous_actions[i], nullptr);
  }
}

std::string too_small_message(int rows, int columns) {
  return "VELDAR needs a terminal of at least 80 columns and 25 rows; this one has " +
         std::to_string(columns) + " x " + std::to_string(rows) + ". Please make it larger.";
}

// ---------------------------------------------------------------- screen

class TerminalScreen : public TextScreen {
 public:
  // Runs after initscr() and before the first draw: start_color() sets COLORS and COLOR_PAIRS, on
  // which pair_for() depends.
  void setup_colours() {
    has_colour_ = ::has_colors();
    if (!has_colour_) return;
    ::start_color();
    wide_colours_ = COLORS >= 16;
    // The highest pair with bright backgrounds is 1 + 15 * 16 + 15 = 256, so 257 pairs must exist,
    // counting pair 0.
    bright_backgrounds_ = wide_colours_ && COLOR_PAIRS > 256;
    initialised_.assign(static_cast<std::size_t>(COLOR_PAIRS > 0 ? COLOR_PAIRS : 1), false);
  }

  void print(int row, int column, std::string_view text, Attribute attribute) override {
    TextScreen::print(row, column, text, attribute);
    changed();
  }
  void clear_window(int top, int left, int bottom, int right, Attribute attribute) override {
    TextScreen::clear_window(top, left, bottom, right, attribute);
    changed();
  }
  void clear(Attribute attribute) override {
    TextScreen::clear(attribute);
    changed();
  }
  void set_cursor(int row, int column) override {
    TextScreen::set_cursor(row, column);
    dirty_ = true;
  }
  void show_cursor(bool visible) override {
    TextScreen::show_cursor(visible);
    dirty_ = true;
  }
  void set_cursor_shape(int start_line, int stop_line) override {
    TextScreen::set_cursor_shape(start_line, stop_line);
    dirty_ = true;
  }
  void set_blink_enabled(bool enabled) override {
    TextScreen::set_blink_enabled(enabled);
    dirty_ = true;
  }
  void refresh() override { draw(Cursor::kPlaced); }

  // Draws when something changed, at most every 40 ms unless `now`.
  void update(bool now) {
    if (!dirty_) return;
    if (!now && too_soon()) return;
    draw(Cursor::kPlaced);
  }
  void force_redraw() {
    dirty_ = true;
    ::clearok(stdscr, TRUE);
    draw(Cursor::kPlaced);
  }

 private:
  // Where a draw puts the terminal's cursor. A print moves the PC's cursor
  // (PRINT leaves it after the text) and a program then places it again
  // (LOCATE) where the user types: a draw in between would show it where the
  // print left it. So only the draws made while the program looks at the
  // keyboard, waits for the printer or asks for one show the cursor as the
  // program has it; a draw made while it prints keeps the cursor shown before.
  enum class Cursor { kPlaced, kAsShown };
  struct ShownCursor {
    bool visible = false;
    int row = 1;
    int column = 1;
    friend bool operator==(const ShownCursor&, const ShownCursor&) = default;
  };

  bool too_soon() const { return SteadyClock::now() - last_draw_ < std::chrono::milliseconds(40); }
  ShownCursor placed_cursor() const { return {cursor_visible(), cursor_row(), cursor_column()}; }

  void changed() {
    dirty_ = true;
    // A long computation that prints as it goes is still seen progressing.
    if (!too_soon()) draw(Cursor::kAsShown);
  }

  // Gives the ncurses pair for a look and defines it on first use. Pair 0, the terminal's own
  // colours, serves when there is no colour or the number is out of range.
  short pair_for(const TerminalLook& look) {
    if (!has_colour_) return 0;
    int fg = look.foreground;
    int bg = look.background;
    int pair = 0;
    if (wide_colours_) {
      if (!bright_backgrounds_) bg &= 7;
      pair = 1 + bg * 16 + fg;
    } else {
      fg &= 7;
      bg &= 7;
      // Foreground 14 is cut to 6, so on background 1 the pair is 1 + 8 + 6 = 15; draw() makes up
      // for the lost brightness with bold.
      pair = 1 + bg * 8 + fg;
    }
    if (pair >= COLOR_PAIRS) return 0;
    if (!initialised_[static_cast<std::size_t>(pair)]) {
      ::init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
      initialised_[static_cast<std::size_t>(pair)] = true;
    }
    return static_cast<short>(pair);
  }

  void draw(Cursor cursor) {
    last_draw_ = SteadyClock::now();
    dirty_ = false;
    const int rows = ::getmaxy(stdscr);
    const int columns = ::getmaxx(stdscr);
    if (rows < kScreenRows || columns < kScreenColumns) {
      ::werase(stdscr);
      ::wattrset(stdscr, A_NORMAL);
      ::mvwaddstr(stdscr, 0, 0, too_small_message(rows, columns).c_str());
      ::curs_set(0);
      ::wrefresh(stdscr);
      return;
    }
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell cell = TextScreen::cell(r, c);
        const TerminalLook look = terminal_look(cell.attribute, blink_enabled());
        attr_t attrs = A_NORMAL;
        if (look.blink) attrs |= A_BLINK;
        if (!wide_colours_ && look.foreground >= 8) attrs |= A_BOLD;
        wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.code)), L'\0'};
        if (cell.code == 255) glyph[0] = L' ';
        cchar_t cc;
        ::setcchar(&cc, glyph, attrs, pair_for(look), nullptr);
        ::mvwadd_wch(stdscr, r - 1, c - 1, &cc);
      }
    }
    if (cursor == Cursor::kPlaced) {
      shown_cursor_ = placed_cursor();
    } else if (placed_cursor() != shown_cursor_) {
      dirty_ = true;  // the next draw that places the cursor shows it
    }
    if (shown_cursor_.visible) {
      ::wmove(stdscr, shown_cursor_.row - 1, shown_cursor_.column - 1);
      ::curs_set(cursor_start_line() == 0 ? 2 : 1);
    } else {
      ::curs_set(0);
    }
    ::wrefresh(stdscr);
    const bool block = cursor_start_line() == 0;
    if (block != block_cursor_) {
      block_cursor_ = block;
      write_out(block ? kCursorBlock : kCursorUnderline);
    }
  }

  bool has_colour_ = false;
  bool wide_colours_ = false;
  bool bright_backgrounds_ = false;
  std::vector<bool> initialised_;
  bool dirty_ = true;
  ShownCursor shown_cursor_;
  bool block_cursor_ = false;
  SteadyClock::time_point last_draw_{};
};

// -------------------------------------------------------------- keyboard

class TerminalKeyboard : public BiosKeyboard {
 public:
  explicit TerminalKeyboard(TerminalScreen& screen)
      : BiosKeyboard(CapsLockLetters::kCapitals), screen_(screen) {}

  // Counts empty polls that follow each other within 20 ms. From the 101st on, each one sleeps 1
  // ms, which is short enough to keep the streak alive; a key or a longer gap starts the count
  // again.
  std::optional<Key> poll() override {
    auto key = BiosKeyboard::poll();
    const auto now = SteadyClock::now();
    if (key || now - last_empty_poll_ > std::chrono::milliseconds(20)) empty_polls_ = 0;
    if (!key) {
      last_empty_poll_ = now;
      // A program waiting in a polling loop must not take the whole
      // processor; a program that polls now and then between its work never
      // reaches the streak and is not slowed.
      if (++empty_polls_ > kFreeEmptyPolls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return key;
  }

  // Brings in what was typed so far, as the keyboard interrupt did while DOS
  // waited for the printer: a key with an armed trap becomes the waiting
  // program's trap, any other goes to the type-ahead buffer.
  void take_typed() { collect(false); }

  std::optional<Key> take_trap() override {
    if (auto key = take_trap_pending()) return key;
    // Programs look for traps between every two steps; the terminal is read
    // at most every 10 ms for them.
    const auto now = SteadyClock::now();
    if (now - last_trap_look_ < std::chrono::milliseconds(10)) return std::nullopt;
    last_trap_look_ = now;
    collect(false);
    return take_trap_pending();
  }

 protected:
  // Moves terminal input into the BIOS keyboard. With `wait` it draws pending changes at once and
  // stays until a key has been typed; without it, it makes one pass and draws only if 40 ms have
  // gone by.
  void collect(bool wait) override {
    screen_.update(wait);
    for (;;) {
      watch_size();
      // A wait is cut into 100 ms turns so that a resize is noticed even when no key comes.
      read_available(wait ? 100 : 0);
      decode(true);
      // Only an escape sequence cut off between two reads waits, and briefly.
      if (!pending_.empty() && !read_available(30)) decode(false);
      // Bytes that arrived within the 30 ms are joined to the earlier ones and decoded together.
      if (!pending_.empty()) decode(true);
      if (typed_ || !wait) {
        typed_ = false;
        return;
      }
    }
  }

 private:
  // True only when bytes were added to pending_; a timeout or an interrupted call counts as no
  // input.
  bool read_available(int timeout_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Readable with nothing to read means end of input; going on would make a waiting collect()
    // loop forever.
    if (n == 0) throw std::runtime_error("the terminal has gone away");
    if (n < 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  void decode(bool more_may_follow) {
    if (pending_.empty()) return;
    const DecodedKeys d = decode_terminal_keys(pending_, more_may_follow);
    // Bytes not consumed stay in front, for the next read to complete.
    pending_.erase(0, d.consumed);
    for (Key k : d.keys) {
      type(k);
      typed_ = true;
    }
  }

  void watch_size() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return;
    // rows_ and columns_ start at 0, so the first look adopts the size the terminal reports.
    if (ws.ws_row == rows_ && ws.ws_col == columns_) return;
    rows_ = ws.ws_row;
    columns_ = ws.ws_col;
    ::resizeterm(rows_, columns_);
    screen_.force_redraw();
  }

  static constexpr int kFreeEmptyPolls = 100;
  TerminalScreen& screen_;
  int empty_polls_ = 0;
  SteadyClock::time_point last_empty_poll_{};
  std::string pending_;
  bool typed_ = false;
  unsigned short rows_ = 0;
  unsigned short columns_ = 0;
  SteadyClock::time_point last_trap_look_{};
};

// --------------------------------------------------------------- speaker

class BellSpeaker : public Speaker {
 public:
  explicit BellSpeaker(const std::filesystem::path& log) {
    if (!log.empty()) log_.open(log, std::ios::app);
  }
  void tone(int hertz, int ticks) override {
    ::beep();
    if (log_) log_ << hertz << ' ' << ticks << '\n' << std::flush;
  }

 private:
  std::ofstream log_;
};

}  // namespace

struct TerminalMachine::Terminal {
  explicit Terminal(const std::filesystem::path& tone_log) : keyboard(screen), speaker(tone_log) {}
  // Declared before the keyboard, which keeps a reference to it: members are built in this order
  // and destroyed in reverse.
  TerminalScreen screen;
  TerminalKeyboard keyboard;
  BellSpeaker speaker;
  SystemClock clock;
};

std::unique_ptr<TerminalMachine> TerminalMachine::open(const Options& options) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw std::runtime_error("the suite needs a terminal on standard input and output");
  }
  // One machine at a time, because the saved modes and signal actions exist once per process.
  if (g_terminal_taken.load()) throw std::runtime_error("the terminal is already in use");
  return std::unique_ptr<TerminalMachine>(new TerminalMachine(options));
}

TerminalMachine::TerminalMachine(const Options& options)
    : files_(options.dos_major_version),
      printer_(options.printers, files_, options.printer_timeout),
      programs_(files_),
      century_pivot_(options.century_pivot) {
  for (const auto& [drive, folder] : options.drives) files_.map_drive(drive, folder);
  files_.set_current_drive(options.current_drive);
  printer_.set_pdf_writer(options.pdf_writer);

  std::setlocale(LC_ALL, "");
  g_modes_saved = ::tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  ::initscr();
  prepare_restore_bytes();
  g_terminal_taken = true;
  install_signal_handlers();
  // A way out past the destructor (exit() from anywhere) gives the terminal back too.
  static const bool at_exit_registered = std::atexit(give_terminal_back) == 0;
  (void)at_exit_registered;
  ::raw();
  ::noecho();
  ::nonl();
  ::keypad(stdscr, FALSE);
  ::curs_set(0);
  terminal_ = std::make_unique<Terminal>(options.tone_log);
  terminal_->screen.setup_colours();
  terminal_->screen.force_redraw();
  // A printer that makes the program wait finds the screen showing where the
  // program is, and the keys pressed meanwhile kept for that program: left in
  // the terminal, a key the program traps (F1 of the blank forms) would reach
  // the next screen as a plain key.
  printer_.set_before_waiting([this] {
    terminal_->screen.update(true);
    terminal_->keyboard.take_typed();
  });
}

TerminalMachine::~TerminalMachine() {
  // The callback uses terminal_, which is destroyed before printer_ because it is declared after
  // it.
  printer_.set_before_waiting({});
  give_terminal_back();
  // Last, so that a signal during the restore still meets the handler, which finds the flag
  // cleared and only ends the process.
  restore_signal_handlers();
}

Screen& TerminalMachine::screen() { return terminal_->screen; }
Keyboard& TerminalMachine::keyboard() { return terminal_->keyboard; }
Speaker& TerminalMachine::speaker() { return terminal_->speaker; }
Clock& TerminalMachine::clock() { return terminal_->clock; }

}  // namespace veldar::platform
