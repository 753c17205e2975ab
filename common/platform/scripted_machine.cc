/*
 * Plays a queued script of keys, idle times and actions to a program as its user would, on a
 * virtual clock, and records the tones and print it sends out. The script builders append to one
 * queue, and the keyboard takes entries from its front when the program waits, polls or looks for
 * a trapped key, so an entry has no effect until those before it are used up. Keyboard, speaker
 * and printer each keep a reference to the machine and share its clock, faults and records through
 * it.
 */
#include "common/platform/scripted_machine.h"

#include <cctype>
#include <map>
#include <optional>

#include "common/platform/dos_error.h"

namespace veldar::platform {

namespace {

// Names match by exact case, so "{enter}" is unknown. The transparent std::less<> lets find() take
// a string_view without building a string.
const std::map<std::string, Key, std::less<>>& named_keys() {
  static const std::map<std::string, Key, std::less<>> names = {
      {"Enter", keys::kEnter},   {"Esc", keys::kEscape},    {"Tab", keys::kTab},
      {"ShiftTab", keys::kShiftTab}, {"Bksp", keys::kBackspace}, {"Ins", keys::kInsert},
      {"Del", keys::kDelete},    {"Left", keys::kLeft},     {"Right", keys::kRight},
      {"Up", keys::kUp},         {"Down", keys::kDown},     {"Home", keys::kHome},
      {"End", keys::kEnd},       {"PgUp", keys::kPageUp},   {"PgDn", keys::kPageDown},
      {"F1", keys::kF1},         {"F2", keys::kF2},         {"F3", keys::kF3},
      {"F4", keys::kF4},         {"F5", keys::kF5},         {"F6", keys::kF6},
      {"F7", keys::kF7},         {"F8", keys::kF8},         {"F9", keys::kF9},
      {"F10", keys::kF10},       {"Alt1", keys::kAlt1},     {"Alt2", keys::kAlt2},
      {"Alt3", keys::kAlt3},     {"Alt4", keys::kAlt4},     {"Alt5", keys::kAlt5},
  };
  return names;
}

// Brings the spellings of a device to one form: "lpt1: " becomes "LPT1". The cast to unsigned char
// is needed because toupper is undefined for negative char values.
std::string normalized_device(std::string_view device) {
  std::string out;
  for (char c : device) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
  return out;
}

}  // namespace

// "A{{{Enter}" gives three keys: A, a literal brace, Enter. A "}" without an opening brace is an
// ordinary character, and "{}" fails as an unknown key.
std::vector<Key> parse_key_script(std::string_view script) {
  std::vector<Key> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c != '{') {
      out.push_back(Key::character(static_cast<std::uint8_t>(c)));
      continue;
    }
    // Tested before the search for "}", which would otherwise take the second brace as part of a
    // key name.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      out.push_back(Key::character('{'));
      ++i;
      continue;
    }
    const auto close = script.find('}', i);
    if (close == std::string_view::npos) {
      throw std::invalid_argument("key script: \"{\" without \"}\"");
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    const auto found = named_keys().find(name);
    if (found == named_keys().end()) {
      throw std::invalid_argument("key script: unknown key {" + std::string(name) + "}");
    }
    out.push_back(found->second);
    // Leaves i on the closing brace; the loop's own increment steps past it.
    i = close;
  }
  return out;
}

// ----------------------------------------------------------------- keyboard

class ScriptedMachine::ScriptKeyboard : public BiosKeyboard {
 public:
  explicit ScriptKeyboard(ScriptedMachine& m) : m_(m) {}

  Key wait_key() override {
    // Taken before the key is fetched, so the snapshot shows the screen as it stood when the
    // program asked.
    if (m_.record_snapshots_) m_.snapshots_.push_back(m_.screen_.dump());
    return BiosKeyboard::wait_key();
  }

  std::optional<Key> poll() override {
    auto key = BiosKeyboard::poll();
    if (key) {
      polling_empty_since_.reset();
      return key;
    }
    // A poll that finds nothing costs one tick of virtual time, so a polling loop by itself brings
    // an idle() to its end.
    m_.clock_.advance(1.0 / kTicksPerSecond);
    if (!m_.script_.empty()) {
      polling_empty_since_.reset();
      return key;
    }
    // A program polling for an hour with the script used up waits for a key
    // that will never come.
    if (!polling_empty_since_) polling_empty_since_ = m_.clock_.elapsed();
    // Measured from the first empty poll after the script ran out; a key found, or new script
    // entries, starts the count again.
    if (m_.clock_.elapsed() - *polling_empty_since_ > kGiveUpSeconds) throw ScriptExhausted();
    return key;
  }

  // Between two steps only a trapped key is taken from the script: keys meant
  // for later questions stay in the script instead of waiting in the BIOS
  // buffer, where a flush would lose them. Each look costs a millisecond of
  // virtual time, so idle() before a trap key lets some steps pass first.
  std::optional<Key> take_trap() override {
    m_.clock_.advance(0.001);
    for (;;) {
      if (auto trapped = BiosKeyboard::take_trap_pending()) return trapped;
      if (m_.script_.empty()) return std::nullopt;
      Entry& front = m_.script_.front();
      if (auto* action = std::get_if<std::function<void()>>(&front)) {
        // Moved out and removed before it runs: popping destroys the entry, and the action may
        // itself change the script.
        auto run = std::move(*action);
        m_.script_.pop_front();
        run();
        continue;
      }
      if (auto* seconds = std::get_if<double>(&front)) {
        // The end is fixed once, when the idle entry is first met at the front. collect() uses the
        // same idle_until_, so an idle begun in one is carried on by the other.
        if (!idle_until_) idle_until_ = m_.clock_.elapsed() + *seconds;
        if (m_.clock_.elapsed() < *idle_until_) return std::nullopt;
        idle_until_.reset();
        m_.script_.pop_front();
        continue;
      }
      // An untrapped key at the front also holds back any trap key behind it. An armed one is
      // typed, and the next pass picks it up as pending.
      if (!trap_armed(std::get<Key>(front))) return std::nullopt;
      type(std::get<Key>(front));
      m_.script_.pop_front();
    }
  }

  void put_ahead(Key key) { type(key); }

 protected:
  // Moves at most one key from the script per call, first running the actions and finished idles
  // ahead of it. With `wait` false, an unfinished idle or an empty script ends the call without a
  // key.
  void collect(bool wait) override {
    for (;;) {
      if (m_.script_.empty()) {
        if (wait) throw ScriptExhausted();
        return;
      }
      Entry& front = m_.script_.front();
      if (auto* action = std::get_if<std::function<void()>>(&front)) {
        auto run = std::move(*action);
        m_.script_.pop_front();
        run();
        continue;
      }
      if (auto* seconds = std::get_if<double>(&front)) {
        if (!idle_until_) idle_until_ = m_.clock_.elapsed() + *seconds;
        if (m_.clock_.elapsed() < *idle_until_) {
          if (!wait) return;
          // Waiting jumps over the rest of the idle: with 2 of 5 seconds gone, the clock moves on
          // by 3.
          m_.clock_.advance(*idle_until_ - m_.clock_.elapsed());
        }
        idle_until_.reset();
        m_.script_.pop_front();
        continue;
      }
      type(std::get<Key>(front));
      m_.script_.pop_front();
      return;
    }
  }

 private:
  static constexpr double kGiveUpSeconds = 3600;
  ScriptedMachine& m_;
  std::optional<double> idle_until_;
  std::optional<double> polling_empty_since_;
};

// ------------------------------------------------------------------ speaker

class ScriptedMachine::RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(ScriptedMachine& m) : m_(m) {}
  // Returns without moving the clock, so tones sounded in a row can carry the same time.
  void tone(int hertz, int ticks) override {
    m_.tones_.push_back(ToneRecord{hertz, ticks, m_.clock_.elapsed()});
  }

 private:
  ScriptedMachine& m_;
};

// ------------------------------------------------------------------ printer

class ScriptedMachine::RecordingPrinter : public Printer {
 public:
  explicit RecordingPrinter(ScriptedMachine& m) : m_(m) {}
  void open(std::string_view device) override {
    // Closing first means that an open refused by a fault leaves no device open, not the earlier
    // one.
    close();
    const std::string name = normalized_device(device);
    m_.faults_.check(name, FileOperation::kOpen);
    m_.printer_opens_.push_back(name);
    device_ = name;
  }
  void write(std::string_view bytes) override {
    if (!device_) throw DosError(dos_errors::kBadFileNumber, "printer not open");
    // Both checks come before the append, so a refused write adds nothing to the output.
    m_.faults_.check_print(*device_, bytes);
    m_.faults_.check(*device_, FileOperation::kWrite);
    m_.printer_output_.append(bytes);
  }
  void close() override { device_.reset(); }
  bool is_open() const override { return device_.has_value(); }

 private:
  ScriptedMachine& m_;
  std::optional<std::string> device_;
};

// ------------------------------------------------------------------ machine

ScriptedMachine::ScriptedMachine() : ScriptedMachine(Options{}) {}

// The devices are built while the machine is still under construction; their constructors only
// store the reference and must not use the machine yet.
ScriptedMachine::ScriptedMachine(Options options)
    : clock_(options.start),
      files_(options.dos_major_version, &faults_),
      programs_(files_),
      keyboard_(std::make_unique<ScriptKeyboard>(*this)),
      speaker_(std::make_unique<RecordingSpeaker>(*this)),
      printer_(std::make_unique<RecordingPrinter>(*this)),
      century_pivot_(options.century_pivot) {
  files_.set_current_drive(options.current_drive);
}

// Defined here because unique_ptr needs the complete device classes to delete them.
ScriptedMachine::~ScriptedMachine() = default;

Keyboard& ScriptedMachine::keyboard() { return *keyboard_; }
Speaker& ScriptedMachine::speaker() { return *speaker_; }
Printer& ScriptedMachine::printer() { return *printer_; }

// The script is parsed whole before the first key is queued, so a malformed one adds nothing.
ScriptedMachine& ScriptedMachine::keys(std::string_view script) {
  for (Key k : parse_key_script(script)) script_.emplace_back(k);
  return *this;
}

// Braces have no special meaning here: "{F1}" queues four characters.
ScriptedMachine& ScriptedMachine::type(std::string_view text) {
  for (char c : text) script_.emplace_back(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

ScriptedMachine& ScriptedMachine::press(Key key) {
  script_.emplace_back(key);
  return *this;
}

ScriptedMachine& ScriptedMachine::idle(double seconds) {
  script_.emplace_back(seconds);
  return *this;
}

// The action runs inside the keyboard call that reaches it, so an exception it throws comes out of
// that call.
ScriptedMachine& ScriptedMachine::then(std::function<void()> action) {
  script_.emplace_back(std::move(action));
  return *this;
}

// These keys bypass the script and go in at once, ahead of entries already queued.
ScriptedMachine& ScriptedMachine::type_ahead(std::string_view script) {
  for (Key k : parse_key_script(script)) keyboard_->put_ahead(k);
  return *this;
}

// Counts idles and actions as well as keys: keys("A").idle(2) leaves 2.
std::size_t ScriptedMachine::keys_left() const { return script_.size(); }

// "A\r\nB" gives "A" and "B". Text without a final newline still counts as a line, while a final
// newline adds no empty one.
std::vector<std::string> ScriptedMachine::printer_lines() const {
  std::vector<std::string> lines;
  std::string current;
  for (char c : printer_output_) {
    if (c == '\n') {
      if (!current.empty() && current.back() == '\r') current.pop_back();
      lines.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

void ScriptedMachine::map_drive(char letter, std::filesystem::path folder) {
  // Drives are numbered from A as 0, so 'c' and 'C' both give 2.
  files_.map_drive(std::toupper(static_cast<unsigned char>(letter)) - 'A', std::move(folder));
}

}  // namespace veldar::platform
