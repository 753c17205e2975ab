// Printer lines built back to back in one string: each line padded to the
// column of the next item, ended with CR LF, and where each line (or
// control sequence) ends marked, so that they can go to the printer one at
// a time. The string keeps its capacity when the lines are taken away.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veldar::projection::vllife {

class PrinterLines {
 public:
  // Pads the line being built to `column` (1 = its first position); then appends.
  std::string& to_column(int column) {
    const auto want = line_start_ + static_cast<std::size_t>(column - 1);
    if (text_.size() < want) text_.append(want - text_.size(), ' ');
    return text_;
  }
  void at(int column, std::string_view text) { to_column(column) += text; }
  // CR LF: the line being built is done.
  void end_line() {
    text_ += "\r\n";
    ends_.push_back(text_.size());
    line_start_ = text_.size();
  }
  // Lines made elsewhere (`ends` marked from the start of `text`, the last
  // line of `text` open at `open_line`), appended at the start of a line.
  void append_lines(std::string_view text, const std::vector<std::size_t>& ends,
                    std::size_t open_line) {
    const std::size_t base = text_.size();
    text_ += text;
    for (const std::size_t end : ends) ends_.push_back(base + end);
    line_start_ = base + open_line;
  }

  // Everything built, the ends of the lines done (the line after the last
  // end is still open), and where the open line starts.
  std::string& text() { return text_; }
  const std::string& text() const { return text_; }
  const std::vector<std::size_t>& ends() const { return ends_; }
  std::size_t line_start() const { return line_start_; }

  // Every line done is taken: they leave, the open line moves to the front.
  void drop_ended() {
    if (ends_.empty()) return;
    text_.erase(0, ends_.back());
    line_start_ -= ends_.back();
    ends_.clear();
  }
  void clear() {
    text_.clear();
    ends_.clear();
    line_start_ = 0;
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
  std::size_t line_start_ = 0;
};

}  // namespace veldar::projection::vllife
