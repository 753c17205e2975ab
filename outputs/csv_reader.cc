// read_csv: a state machine over blocks of the stream, so that a file of any
// size is read in the memory of one block and one row. Runs of plain bytes
// are found with a table and appended to the cell at once; that keeps a
// 500 MB register to well under a second of parsing.
#include <array>
#include <string>

#include "outputs/table_reader.h"

namespace veldar::outputs {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// The most fields a row may have: a spreadsheet's last column is XFD, the
// 16,384th, so a longer row is no spreadsheet's.
constexpr std::size_t kMaxCsvFields = 16384;

// Bytes that end a run of plain text outside quotes (kUnquoted) and inside
// them (kQuoted): inside quotes a line end is text, but it counts a line.
constexpr std::array<bool, 256> special(const char* bytes) {
  std::array<bool, 256> out{};
  for (const char* b = bytes; *b != '\0'; ++b) out[static_cast<unsigned char>(*b)] = true;
  return out;
}
constexpr std::array<bool, 256> kEndsUnquoted = special(",\r\n");
constexpr std::array<bool, 256> kEndsQuoted = special("\"\r\n");

class CsvReader {
 public:
  CsvReader(std::istream& in, const RowSink& sink) : in_(in), sink_(sink) {}

  void run() {
    std::string block(kBlockBytes, '\0');
    bool first = true;
    while (!stopped_) {
      in_.read(block.data(), static_cast<std::streamsize>(block.size()));
      const auto n = static_cast<std::size_t>(in_.gcount());
      if (in_.bad()) fail(line_, "the file cannot be read");
      if (n == 0) break;
      const char* p = block.data();
      if (first && n >= 3 && block.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
      first = false;
      feed(p, block.data() + n);
    }
    if (!stopped_) finish();
  }

 private:
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteSeen, kAfterCr };

  [[noreturn]] static void fail(std::size_t line, const std::string& why) {
    throw TableError("line " + std::to_string(line) + ": " + why);
  }

  void feed(const char* p, const char* end) {
    while (p < end && !stopped_) {
      switch (state_) {
        case State::kAfterCr:
          // The LF of a CR LF; a CR alone ended its line too.
          state_ = State::kFieldStart;
          if (*p == '\n') ++p;
          break;
        case State::kFieldStart:
          begin_field();
          if (*p == '"') {
            quote_line_ = line_;
            state_ = State::kQuoted;
            ++p;
            break;
          }
          state_ = State::kUnquoted;
          [[fallthrough]];
        case State::kUnquoted: {
          const char* q = p;
          while (q < end && !kEndsUnquoted[static_cast<unsigned char>(*q)]) ++q;
          append(p, q);
          p = q;
          if (p < end) end_of_field(*p++);
          break;
        }
        case State::kQuoted: {
          const char* q = p;
          while (q < end && !kEndsQuoted[static_cast<unsigned char>(*q)]) ++q;
          if (q != p) quoted_cr_ = false;
          append(p, q);
          p = q;
          if (p == end) break;
          if (*p == '"') {
            state_ = State::kQuoteSeen;
          } else {
            // A CR LF inside quotes is one line, as it is outside.
            if (*p == '\r' || !quoted_cr_) ++line_;
            quoted_cr_ = *p == '\r';
            append(p, p + 1);
          }
          ++p;
          break;
        }
        case State::kQuoteSeen:
          if (*p == '"') {
            append(p, p + 1);  // a doubled quote is one quote of the text
            quoted_cr_ = false;
            state_ = State::kQuoted;
            ++p;
          } else if (*p == ',' || *p == '\r' || *p == '\n') {
            end_of_field(*p++);
          } else {
            fail(line_, "text after the closing quote of a field");
          }
          break;
      }
    }
  }

  // At the end of the stream: the last line may have no line end.
  void finish() {
    switch (state_) {
      case State::kQuoted:
        fail(quote_line_, "a quoted field is not closed");
      case State::kFieldStart:
        if (fields_ == 0) return;  // after a line end, or an empty file
        begin_field();             // after a comma: the empty last field
        [[fallthrough]];
      case State::kUnquoted:
      case State::kQuoteSeen:
        end_field();
        end_row();
        return;
      case State::kAfterCr:
        return;
    }
  }

  void begin_field() {
    if (fields_ == cells_.size()) cells_.emplace_back();
    Cell& cell = cells_[fields_];
    if (auto* text = std::get_if<std::string>(&cell)) {
      text->clear();  // keeps the string's storage from the row before
      field_ = text;
    } else {
      field_ = &cell.emplace<std::string>();
    }
  }

  void append(const char* from, const char* to) {
    row_bytes_ += static_cast<std::size_t>(to - from);
    if (row_bytes_ > kMaxCsvRowBytes) {
      if (state_ == State::kQuoted) {
        fail(quote_line_, "a quoted field runs on past 16 MiB: is its closing quote missing?");
      }
      fail(row_line_, "a row longer than 16 MiB");
    }
    field_->append(from, to);
  }

  // `c` is the comma or line end after the field.
  void end_of_field(char c) {
    end_field();
    if (c == ',') {
      state_ = State::kFieldStart;
      return;
    }
    end_row();
    ++line_;
    state_ = c == '\r' ? State::kAfterCr : State::kFieldStart;
  }

  void end_field() {
    if (field_->empty()) cells_[fields_] = std::monostate{};
    if (++fields_ > kMaxCsvFields) fail(row_line_, "a row of more than 16,384 fields");
  }

  void end_row() {
    cells_.resize(fields_);
    bool any = false;
    for (const Cell& c : cells_) any = any || !std::holds_alternative<std::monostate>(c);
    if (any && !sink_(row_number_, cells_)) stopped_ = true;
    ++row_number_;
    fields_ = 0;
    row_bytes_ = 0;
    row_line_ = line_ + 1;
  }

  std::istream& in_;
  const RowSink& sink_;
  State state_ = State::kFieldStart;
  std::vector<Cell> cells_;  // the row being read; [0, fields_) are its fields so far
  std::size_t fields_ = 0;
  std::string* field_ = nullptr;  // the text of the field being read
  std::size_t row_bytes_ = 0;
  std::size_t row_number_ = 1;
  std::size_t line_ = 1;        // the line being read
  std::size_t row_line_ = 1;    // the line the row began on
  std::size_t quote_line_ = 1;  // the line the quoted field began on
  bool quoted_cr_ = false;      // a CR was the last byte read inside quotes
  bool stopped_ = false;
};

}  // namespace

void read_csv(std::istream& in, const RowSink& row) { CsvReader(in, row).run(); }

}  // namespace veldar::outputs
