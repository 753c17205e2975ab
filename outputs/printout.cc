/*
 * Splits a raw printer stream into lines and feeds them one by one to a Reader, which strips
 * control sequences, tracks condensed print and gathers text into pages. Lines collect in the
 * current page until an eject or the end of input closes it. The condensed state outlives both
 * lines and pages, so lines must arrive in order, and finish comes once, last, because it moves
 * the pages out.
 */
#include "outputs/printout.h"

#include <algorithm>

namespace veldar::outputs {

namespace {

constexpr char kFormFeed = 12;
constexpr char kShiftIn = 15;  // SI: condensed print on
constexpr char kDc2 = 18;      // condensed print off
constexpr char kEscape = 27;

// A hand-off block item is blank-padded: the sequence is what precedes the
// padding.
std::string sequence_of(std::string_view item) {
  while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
  return std::string(item);
}

enum class Effect { kPageEject, kCondensedOn, kCondensedOff };

struct Sequence {
  std::string bytes;
  Effect effect;
};

class Reader {
 public:
  explicit Reader(const PrinterControls& controls) {
    add(controls.page_eject, Effect::kPageEject);
    add(controls.condensed_on_long, Effect::kCondensedOn);
    add(controls.condensed_on, Effect::kCondensedOn);
    add(controls.condensed_off_long, Effect::kCondensedOff);
    // Longest first, so that ESC SI is not read as ESC and then SI.
    std::stable_sort(
        sequences_.begin(), sequences_.end(),
        [](const Sequence& a, const Sequence& b) { return a.bytes.size() > b.bytes.size(); });
  }

  void line(std::string_view raw) {
    std::string text;
    bool controlled = false;
    std::size_t i = 0;
    while (i < raw.size()) {
      // The installation's sequences go first, since they may begin with ESC or another byte the
      // branches below would take apart.
      if (const Sequence* s = sequence_at(raw, i)) {
        apply(s->effect, text);
        controlled = true;
        i += s->bytes.size();
        continue;
      }
      const char c = raw[i];
      const auto code = static_cast<unsigned char>(c);
      if (c == kFormFeed) {
        apply(Effect::kPageEject, text);
        controlled = true;
      } else if (c == kShiftIn) {
        apply(Effect::kCondensedOn, text);
        controlled = true;
      } else if (c == kDc2) {
        apply(Effect::kCondensedOff, text);
        controlled = true;
      } else if (c == kEscape) {
        controlled = true;
        // With the step below this moves two bytes; an ESC ending the line puts i one past the
        // end, which the loop test still handles.
        ++i;  // the command byte goes with it
      } else if (code < 32 || code == 127) {
        controlled = true;
      } else {
        text.push_back(c);
      }
      ++i;
    }
    // On an all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    if (controlled && text.empty()) return;
    // The flag is the state at the line's end, so a switch in mid-line marks the whole line.
    current_.lines.push_back(PrintedLine{std::move(text), condensed_});
  }

  std::vector<PrintedPage> finish() {
    end_page();
    return std::move(pages_);
  }

 private:
  void add(const std::string& item, Effect effect) {
    std::string bytes = sequence_of(item);
    // An empty sequence would match at every position and advance by nothing, so the loop in line
    // would never end.
    if (!bytes.empty()) sequences_.push_back(Sequence{std::move(bytes), effect});
  }

  const Sequence* sequence_at(std::string_view raw, std::size_t i) const {
    for (const Sequence& s : sequences_) {
      if (raw.substr(i, s.bytes.size()) == s.bytes) return &s;
    }
    return nullptr;
  }

  // Text already on the line before a page eject stays on the old page.
  void apply(Effect effect, std::string& text) {
    switch (effect) {
      case Effect::kPageEject:
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty()) current_.lines.push_back(PrintedLine{text, condensed_});
        text.clear();
        end_page();
        break;
      case Effect::kCondensedOn:
        condensed_ = true;
        break;
      case Effect::kCondensedOff:
        condensed_ = false;
        break;
    }
  }

  void end_page() {
    auto& lines = current_.lines;
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    // Ejects in a row add no empty pages: a page with no text left is not stored.
    if (!lines.empty()) pages_.push_back(std::move(current_));
    current_ = PrintedPage{};
  }

  std::vector<Sequence> sequences_;
  std::vector<PrintedPage> pages_;
  PrintedPage current_;
  bool condensed_ = false;
};

}  // namespace

PrinterControls PrinterControls::usual() {
  return PrinterControls{"\f", "\x0f", "\x1b\x0f", "\x12"};
}

bool PrintedPage::wide() const {
  return longest_line() > 80 ||
         std::any_of(lines.begin(), lines.end(), [](const PrintedLine& l) { return l.condensed; });
}

std::size_t PrintedPage::longest_line() const {
  std::size_t n = 0;
  for (const PrintedLine& l : lines) n = std::max(n, l.text.size());
  return n;
}

std::vector<PrintedPage> read_printout(std::string_view bytes, const PrinterControls& controls) {
  Reader reader(controls);
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    reader.line(bytes.substr(start, i - start));
    // CR LF counts as one ending; without the skip each such line would be followed by an empty
    // one.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) reader.line(bytes.substr(start));
  return reader.finish();
}

}  // namespace veldar::outputs
