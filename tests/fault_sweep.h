// What the fault sweeps and the interrupted-run tests share: a machine that
// counts every file and printer operation a program makes, a person at its
// keyboard who answers each screen as a user would, and a register with
// every method family.
//
// The person: when a program waits for a key, the screen is read. On an
// error display the person first puts things right (the diskette unprotected,
// the door shut, the paper loaded: the injected faults are cleared) and then
// presses a key: the READY display resumes, the ABORT display leaves for the
// menu. A person who cannot mend the fault takes ESC on the READY display
// instead, and mends it before starting the program again. On any other
// screen the program's own answerer chooses the key ("N" to the
// further-diskette question, any key to a pause).
//
// The counts are kept per file (its DOS name in capitals, "LPT1" for the
// printer) and operation as the Machine's fault injection counts them, so
// that "the k-th write of MASTER2.VLD" is the same operation for both. A hook
// before every operation lets a test end the process at a chosen one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/errors/error_messages.h"
#include "common/errors/error_profiles.h"
#include "common/errors/error_texts.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/dos_error.h"
#include "common/platform/dos_path.h"
#include "common/platform/file_faults.h"
#include "common/platform/forwarding_machine.h"
#include "common/platform/forwarding_record_file.h"
#include "common/platform/machine.h"
#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/master_records.h"
#include "common/records/mbf.h"
#include "common/records/shared_variables.h"
#include "common/ui/program_id.h"
#include "deprun/vldeprec/vldeprec.h"

namespace veldar::sweep {

namespace fs = std::filesystem;
using platform::FileOperation;
using platform::Key;

inline std::string upper_name(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
  return out;
}

// One kind of operation: a file (or the printer "LPT1") and what is done to it.
struct OperationKind {
  std::string file;
  FileOperation operation;
  friend auto operator<=>(const OperationKind&, const OperationKind&) = default;
};

inline std::string operation_name(FileOperation op) {
  switch (op) {
    case FileOperation::kOpen:
      return "open";
    case FileOperation::kRead:
      return "read";
    case FileOperation::kWrite:
      return "write";
    case FileOperation::kDelete:
      return "delete";
    case FileOperation::kPrintLine:
      return "printed line";
    case FileOperation::kStore:
      return "store";
  }
  return "?";
}

inline std::string describe(const OperationKind& kind) {
  return kind.file + " " + operation_name(kind.operation);
}

// What a waiting program is shown, as the person reads it.
enum class ScreenKind { kErrorReady, kErrorAbort, kErrorExit, kOther };

// The error display of `program`, recognised by its prompts.
inline ScreenKind read_error_display(const platform::ScriptedMachine& pc, ui::ProgramId program) {
  const errors::ErrorProfile& profile = errors::error_profile(program);
  const errors::PromptPiece& ready = profile.ready_prompt[0];
  if (ready.row > 0 &&
      pc.text_at(ready.row, ready.column, static_cast<int>(ready.text.size())) == ready.text) {
    return ScreenKind::kErrorReady;
  }
  const std::string_view code = errors::texts::kErrorCode;
  if (pc.text_at(profile.code_row, profile.code_column, static_cast<int>(code.size())) == code) {
    return ScreenKind::kErrorAbort;
  }
  const std::string_view exit = errors::texts::kPressKeyToExit;
  if (pc.text_at(20, profile.exit_column, static_cast<int>(exit.size())) == exit) {
    return ScreenKind::kErrorExit;
  }
  return ScreenKind::kOther;
}

// An error display the person met: its ending and the message at row 9.
struct ErrorSeen {
  ScreenKind ending;
  std::string message;
};

// The machine of a sweep: the scripted machine with counting files and
// printer and the person at the keyboard.
class SweepMachine : public platform::ForwardingMachine {
 public:
  // The key the person presses on a screen that is no error display:
  // `waiting` when the program waits for a key (a key must come), otherwise
  // the program polls (nothing = the person does nothing yet).
  using Answerer =
      std::function<std::optional<Key>(const platform::ScriptedMachine&, bool waiting)>;
  using Hook = std::function<void(const OperationKind&, int nth)>;

  SweepMachine(platform::ScriptedMachine& inner, ui::ProgramId program, Answerer answer)
      : ForwardingMachine(inner), inner_(inner), program_(program), answer_(std::move(answer)) {}

  platform::Keyboard& keyboard() override { return keyboard_; }
  platform::DosFiles& files() override { return files_; }
  platform::Printer& printer() override { return printer_; }

  // Operations of each kind since the counts were last reset.
  const std::map<OperationKind, int>& counts() const { return counts_; }
  void reset_counts() { counts_.clear(); }
  // Called before every counted operation, with its number among its kind.
  void set_hook(Hook hook) { hook_ = std::move(hook); }
  void set_answerer(Answerer answer) { answer_ = std::move(answer); }
  // Called when the person meets an error display, before anything else.
  void set_on_error(std::function<void()> on_error) { on_error_ = std::move(on_error); }
  const std::vector<ErrorSeen>& errors_seen() const { return errors_; }
  // The person answers a READY display with ESC, back to the menu, without
  // putting anything right first (what a user does who cannot mend it
  // there); the faults are put right once the program has ended.
  void set_escape_ready(bool escape) { escape_ready_ = escape; }
  // Whether the person took ESC since last asked.
  bool take_escaped() { return std::exchange(escaped_, false); }
  // After a program ended: an ABORT or EXIT display it left on the screen
  // without waiting for a key (VLDISP's ABORT stops the program) is met
  // too, and the person puts things right before starting it again.
  void note_unanswered_error() {
    const ScreenKind screen = read_error_display(inner_, program_);
    if (screen != ScreenKind::kErrorAbort && screen != ScreenKind::kErrorExit) return;
    const std::string message = inner_.row_text(9);
    if (!errors_.empty() && errors_.back().ending == screen && errors_.back().message == message &&
        answered_since_ == errors_.size()) {
      return;  // the display the person answered, still on the screen
    }
    errors_.push_back({screen, message});
    inner_.clear_faults();
    answered_since_ = errors_.size();
  }

 private:
  void count(const std::string& file, FileOperation op, int times = 1) {
    for (int i = 0; i < times; ++i) {
      const OperationKind kind{upper_name(file), op};
      const int nth = ++counts_[kind];
      if (hook_) hook_(kind, nth);
    }
  }

  class Person : public platform::ForwardingKeyboard {
   public:
    explicit Person(SweepMachine& m) : ForwardingKeyboard(m.inner_.keyboard()), m_(m) {}
    Key wait_key() override {
      const ScreenKind screen = read_error_display(m_.inner_, m_.program_);
      if (screen == ScreenKind::kOther) {
        const std::optional<Key> key = m_.answer_(m_.inner_, true);
        m_.inner_.press(key ? *key : platform::keys::kEscape);
      } else {
        if (m_.on_error_) m_.on_error_();
        m_.errors_.push_back({screen, m_.inner_.row_text(9)});
        m_.answered_since_ = m_.errors_.size();
        if (screen == ScreenKind::kErrorReady && m_.escape_ready_) {
          m_.escaped_ = true;
          m_.inner_.press(platform::keys::kEscape);
        } else {
          m_.inner_.clear_faults();  // the diskette put right, the paper loaded
          m_.inner_.press(Key::character('x'));
        }
      }
      return ForwardingKeyboard::wait_key();
    }
    std::optional<Key> poll() override {
      if (m_.inner_.keys_left() == 0 &&
          read_error_display(m_.inner_, m_.program_) == ScreenKind::kOther) {
        if (const std::optional<Key> key = m_.answer_(m_.inner_, false)) m_.inner_.press(*key);
      }
      return ForwardingKeyboard::poll();
    }

   private:
    SweepMachine& m_;
  };

  // A write of several records counts each.
  class CountingRecordFile : public platform::ForwardingRecordFile {
   public:
    CountingRecordFile(SweepMachine& m, std::unique_ptr<platform::RecordFile> inner,
                       std::string name)
        : ForwardingRecordFile(std::move(inner)), m_(m), name_(std::move(name)) {}
    void read(std::uint32_t number, std::span<std::uint8_t> out) override {
      m_.count(name_, FileOperation::kRead);
      ForwardingRecordFile::read(number, out);
    }
    void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
      m_.count(name_, FileOperation::kWrite,
               std::max(1, static_cast<int>(bytes.size() / record_length())));
      ForwardingRecordFile::write(number, bytes);
    }

   private:
    SweepMachine& m_;
    std::string name_;
  };

  class CountingSequentialFile : public platform::SequentialFile {
   public:
    CountingSequentialFile(SweepMachine& m, std::unique_ptr<platform::SequentialFile> inner,
                           std::string name)
        : m_(m), inner_(std::move(inner)), name_(std::move(name)) {}
    std::string read_line() override {
      if (!inner_->at_end()) m_.count(name_, FileOperation::kRead);
      return inner_->read_line();
    }
    bool at_end() override { return inner_->at_end(); }
    void write(std::string_view bytes) override {
      m_.count(name_, FileOperation::kWrite);
      inner_->write(bytes);
    }
    void close() override { inner_->close(); }

   private:
    SweepMachine& m_;
    std::unique_ptr<platform::SequentialFile> inner_;
    std::string name_;
  };

  class CountingFiles : public platform::ForwardingDosFiles {
   public:
    explicit CountingFiles(SweepMachine& m) : ForwardingDosFiles(m.inner_.files()), m_(m) {}
    std::unique_ptr<platform::RecordFile> open_records(std::string_view path,
                                                       std::size_t record_length) override {
      const std::string name = platform::dos_file_name(path);
      m_.count(name, FileOperation::kOpen);
      return std::make_unique<CountingRecordFile>(m_, inner().open_records(path, record_length),
                                                  name);
    }
    std::unique_ptr<platform::SequentialFile> open_sequential(std::string_view path,
                                                              platform::OpenMode mode) override {
      const std::string name = platform::dos_file_name(path);
      m_.count(name, FileOperation::kOpen);
      return std::make_unique<CountingSequentialFile>(m_, inner().open_sequential(path, mode),
                                                      name);
    }
    void remove(std::string_view path) override {
      m_.count(platform::dos_file_name(path), FileOperation::kDelete);
      inner().remove(path);
    }
    bool exists(std::string_view path) override {
      m_.count(platform::dos_file_name(path), FileOperation::kOpen);
      return inner().exists(path);
    }

   private:
    SweepMachine& m_;
  };

  class CountingPrinter : public platform::ForwardingPrinter {
   public:
    explicit CountingPrinter(SweepMachine& m) : ForwardingPrinter(m.inner_.printer()), m_(m) {}
    void open(std::string_view device) override {
      device_ = upper_name(device);
      m_.count(device_, FileOperation::kOpen);
      inner().open(device);
    }
    void write(std::string_view bytes) override {
      m_.count(device_, FileOperation::kWrite);
      m_.count(device_, FileOperation::kPrintLine,
               static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')));
      inner().write(bytes);
    }

   private:
    SweepMachine& m_;
    std::string device_;
  };

  platform::ScriptedMachine& inner_;
  ui::ProgramId program_;
  Answerer answer_;
  Hook hook_;
  std::function<void()> on_error_;
  std::map<OperationKind, int> counts_;
  std::vector<ErrorSeen> errors_;
  std::size_t answered_since_ = 0;  // errors_ held this many when the person last answered one
  bool escape_ready_ = false;
  bool escaped_ = false;
  Person keyboard_{*this};
  CountingFiles files_{*this};
  CountingPrinter printer_{*this};
};

// ------------------------------------------------------------ the register

inline std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written as a new file: truncating one that holds data would make some
// file systems (ext4) write it back to the disk at once, run after run.
inline void write_text(const fs::path& p, const std::string& bytes) {
  std::error_code ignored;
  fs::remove(p, ignored);
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The three files of a data diskette as bytes.
struct DisketteFiles {
  std::string company;
  std::string master1;
  std::string master2;
  friend bool operator==(const DisketteFiles&, const DisketteFiles&) = default;

  static DisketteFiles read(const fs::path& folder) {
    return {file_text(folder / "COMPANY1.VLD"), file_text(folder / "MASTER1.VLD"),
            file_text(folder / "MASTER2.VLD")};
  }
  void write(const fs::path& folder) const {
    write_text(folder / "COMPANY1.VLD", company);
    write_text(folder / "MASTER1.VLD", master1);
    write_text(folder / "MASTER2.VLD", master2);
  }
};

// The record numbers (from 1) whose bytes differ between two diskettes, for
// failure messages.
inline std::string differing_records(const DisketteFiles& a, const DisketteFiles& b) {
  std::string out;
  if (a.company != b.company) out += "COMPANY1 ";
  const auto records = [&out](const std::string& x, const std::string& y, std::size_t length,
                              const char* name) {
    // A record one file has and the other has not differs too (a register
    // that grew).
    const std::size_t n = std::max(x.size(), y.size()) / length;
    const auto record = [length](const std::string& s, std::size_t r) {
      return r * length < s.size() ? s.substr(r * length, length) : std::string();
    };
    for (std::size_t r = 0; r < n; ++r) {
      if (record(x, r) != record(y, r)) {
        out += std::string(name) + ":" + std::to_string(r + 1) + " ";
      }
    }
  };
  records(a.master1, b.master1, 320, "MASTER1");
  records(a.master2, b.master2, 400, "MASTER2");
  return out.empty() ? "none" : out;
}

// One book of a generated asset.
struct BookPlan {
  const char* method;
  const char* life;
  int db_percent = 0;
  const char* property_type = "P";
  const char* listed = " ";
  double sec179_or_salvage = 0;
  const char* life_months = "00";
};

// Every family the run computes: cost recovery tables (A, I, T), the
// automobile limits (L before 1987, Z with "A"), declining balance (C, D,
// U on personal property, Z at 200 and 150 per cent), straight line (H, M,
// S, V, U on real property, Z over 27.5 years), sum of the years' digits (X,
// Y), own amounts (O), no depreciation (N) and a user rate table ("1").
inline constexpr BookPlan kFamilies[] = {
    {"A", " 3"},
    {"A", " 5", 0, "P", " ", 5000},
    {"A", "19", 0, "R"},
    {"I", "15", 0, "H"},
    {"T", " 5"},
    {"L", " 3", 0, "P", "A"},
    {"C", " 7", 150},
    {"D", " 5", 200},
    {"H", " 5"},
    {"M", " 7"},
    {"S", "10", 0, "P", " ", 1000},
    {"V", "12"},
    {"X", " 5"},
    {"Y", " 7", 0, "P", " ", 500},
    {"U", " 5", 0, "P"},
    {"U", "19", 0, "R"},
    {"Z", " 3"},
    {"Z", " 5", 0, "P", "A"},
    {"Z", " 7", 0, "P", " ", 2000},
    {"Z", "10"},
    {"Z", "15"},
    {"Z", "20"},
    {"Z", "27", 0, "R", " ", 0, "06"},
    {"O", " 5"},
    {"N", " 5"},
    {"1", " 6"},
};

// A company with `count` assets numbered from 1, spread over the families
// and over what a run leaves out or treats apart: inactive and leased
// assets, assets not yet in service, assets disposed in June 1989. Books 1,
// 2 and 4 are kept; books 2 and 4 carry the plans shifted. Nothing has been
// depreciated yet: a test runs last year's final runs itself.
struct GeneratedRegister {
  records::CompanyRecord company = records::CompanyRecord::blank();
  std::vector<records::AssetRecords> assets;

  explicit GeneratedRegister(int count) {
    namespace cf = records::company_fields;
    company.set_text(cf::company_name, "SWEEP INDUSTRIES");
    company.set_text(cf::high_asset_number, "09999");
    company.set_text(cf::low_asset_number, "00001");
    company.set_text(cf::fiscal_year_end_month, "12");
    company.set_text(cf::converted_flag, "Y");
    company.set_text(cf::cents_flag, "N");
    company.set_text(cf::end_of_life_writeoff, "N");
    company.set_text(cf::book_kept, "YYNYN");
    company.set_text(cf::book_4_name, "BOOK IV");
    std::uint32_t lcg = 2024;
    const auto next = [&lcg](std::uint32_t n) {
      lcg = lcg * 1103515245U + 12345U;
      return (lcg >> 8) % n;
    };
    constexpr int kFamilyCount = static_cast<int>(std::size(kFamilies));
    for (int n = 1; n <= count; ++n) {
      records::AssetRecords a = records::AssetRecords::blank();
      std::string number = std::to_string(n);
      number.insert(0, 5 - number.size(), '0');
      a.first.set_asset_number(number);
      a.first.set_class_code(std::string(1, "ABCD"[next(4)]));
      a.first.set_text(records::master1_fields::description, "SWEPT ASSET " + std::to_string(n));
      a.first.set_location_code("LOC" + std::to_string(next(5)));
      const BookPlan& irs = kFamilies[(n - 1) % kFamilyCount];
      int year = 81 + static_cast<int>(next(9));
      if (irs.method[0] == 'L' || irs.method[0] == 'I') year = 84 + static_cast<int>(next(3));
      if (irs.method[0] == 'A' || irs.method[0] == 'T') year = 81 + static_cast<int>(next(6));
      if (irs.method[0] == 'Z') year = 87 + static_cast<int>(next(3));
      const int month = 1 + static_cast<int>(next(12));
      const int day = 1 + static_cast<int>(next(28));
      double acquired = month * 10000 + day * 100 + year;
      if (n % 41 == 0) acquired = 30590;  // not in service at 12/89
      a.first.set_acquisition_date(acquired);
      a.first.set_status(n % 29 == 0 ? "I" : "A");
      a.first.set_property_type(n % 31 == 0 ? "L" : irs.property_type);
      if (n % 23 == 0) a.first.set_disposal_date(60989);
      a.first.set_adjustment_flags_123("0");
      a.second.set_adjustment_flags_45("0");
      a.second.set_mid_quarter_flag(" ");
      const int shifts[] = {0, 7, 0, 13};
      for (int b = 1; b <= 4; ++b) {
        if (b == 3) continue;
        const BookPlan& plan = kFamilies[(n - 1 + shifts[b - 1]) % kFamilyCount];
        auto book = a.book(static_cast<records::BookNumber>(b));
        const double cost = 2000.0 + next(40000) + next(100) / 100.0;
        book.set_book_cost(cost);
        book.set_life_months_text(plan.life_months);
        auto block = book.block();
        block.set_method_code(plan.method);
        block.set_db_percent(plan.db_percent);
        block.set_listed_or_bonus(plan.listed);
        block.set_sec179_or_salvage(plan.sec179_or_salvage);
        block.set_life_years_text(plan.life);
      }
      // Bytes no field names, which every rewrite must keep.
      a.second.bytes()[350] = static_cast<std::uint8_t>(n);
      a.first.bytes()[319] = 0x5A;
      assets.push_back(a);
    }
  }

  DisketteFiles files() const {
    DisketteFiles f;
    f.company.assign(company.bytes().begin(), company.bytes().end());
    for (const records::AssetRecords& a : assets) {
      f.master1.append(a.first.bytes().begin(), a.first.bytes().end());
      f.master2.append(a.second.bytes().begin(), a.second.bytes().end());
    }
    return f;
  }
};

// VLDRIVE1.VLD with user rate table 1: six years of 20, 32, 19.2, 11.52,
// 11.52 and 5.76 per cent (the five-year half-year table), stored as
// thousandths of a per cent.
inline std::string vldrive1_with_table_1() {
  const int last = methods::user_table_second_record(1);
  std::string bytes(static_cast<std::size_t>(last) * methods::kVldrive1RecordLength, '\0');
  const double rates[] = {20000, 32000, 19200, 11520, 11520, 5760};
  const std::size_t at = static_cast<std::size_t>(methods::user_table_first_record(1) - 1) *
                         methods::kVldrive1RecordLength;
  for (std::size_t j = 0; j < std::size(rates); ++j) {
    const auto mbf = records::mbf::encode_single(rates[j]);
    std::copy(mbf.begin(), mbf.end(), bytes.begin() + static_cast<long>(at + 4 * j));
  }
  return bytes;
}

// The hand-off block of the sweeps: data on B:, fixed disk, printer LPT1:
// with form feed as page eject, condensed print off, user table 1 of six years.
inline std::string sweep_hand_off_block() {
  std::string b(200, ' ');
  const auto put = [&b](int position, const std::string& text) {
    b.replace(static_cast<std::size_t>(position - 1), text.size(), text);
  };
  put(2, "B:");
  put(7, "\f");
  put(10, "N");
  put(14, "070115120014");
  put(26, "0607");
  put(30, "Y");
  put(59, "06" + std::string(70, '0'));
  put(183, "LPT1:");
  return b;
}

// ------------------------------------------------------------ VLDEPREC

// The 19 shared variables VLPREC hands over for a run printed only:
// `run_type` "T" or "F", the book, the ending date MM/YY and the class
// selected (" " = all).
inline records::SharedVariables run_variables(const std::string& run_type, int book,
                                              const std::string& ending,
                                              const std::string& select_class = " ") {
  using S = records::SharedVariables;
  S s(S::kRunCount, records::HandOffBlock(sweep_hand_off_block()));
  s.set(S::kMidQuarterCode, "N");
  s.set(S::kOutputCode, "P");
  s.set(S::kRunType, run_type);
  s.set(S::kBookCode, std::to_string(book));
  s.set(S::kEndingDateMmyy, ending.substr(0, 2) + ending.substr(3, 2));
  s.set(S::kSelectionMethod, "1");
  s.set(S::kSelectionTitle,
        select_class == " " ? "FOR ALL CLASSIFICATIONS" : "FOR CLASSIFICATION " + select_class);
  s.set(S::kSelectClass, select_class);
  s.set(S::kSelectLocation, std::string(6, ' '));
  s.set(S::kSelectAssetNumber, "     ");
  s.set(S::kSelectTenField, std::string(10, ' '));
  s.set(S::kSelectTwentyField, std::string(20, ' '));
  s.set(S::kEndingDateText, ending);
  s.set(S::kShortYearFlag, "N");
  s.set(S::kShortYearBeginMmyy, "0000");
  return s;
}

// VLDEPREC's questions outside the error display: "N" to another data
// diskette, any key to a pause or a totals screen; nothing while it polls
// (its timed pauses run out).
inline std::optional<Key> answer_vldeprec(const platform::ScriptedMachine& pc, bool waiting) {
  if (!waiting) return std::nullopt;
  if (pc.text_at(7, 12, 15) == "Do you wish to ") return Key::character('N');
  return Key::character('x');
}

// A person typing the keys of a dialogue (keys() notation) one at a time
// as the program asks for them, from the first again at each start of the
// program; once they are used up, ESC when a key must come.
inline SweepMachine::Answerer dialogue(const std::string& script) {
  auto keys = std::make_shared<std::vector<Key>>(platform::parse_key_script(script));
  auto next = std::make_shared<std::size_t>(0);
  return [keys, next](const platform::ScriptedMachine&, bool waiting) -> std::optional<Key> {
    if (*next < keys->size()) return (*keys)[(*next)++];
    if (waiting) return platform::keys::kEscape;
    return std::nullopt;
  };
}

inline std::vector<std::string> lines_of(const std::string& printout) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < printout.size()) {
    std::size_t end = printout.find('\n', start);
    if (end == std::string::npos) end = printout.size();
    std::string line = printout.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// The asset lines of a depreciation report: a five-digit asset number, then
// a blank or the disposal marker.
inline std::vector<std::string> asset_lines(const std::string& printout) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(printout)) {
    if (line.size() > 6 &&
        std::all_of(line.begin(), line.begin() + 5, [](char c) { return c >= '0' && c <= '9'; }) &&
        (line[5] == ' ' || line[5] == '*')) {
      out.push_back(line);
    }
  }
  return out;
}

// A program diskette 1 (drive A, with VLDRIVE1.VLD) and a data diskette
// (drive B) in a temporary folder of their own.
class SweepFolders {
 public:
  explicit SweepFolders(const std::string& name)
      : root_(fs::temp_directory_path() /
              ("veldar-sweep-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
    write_text(root_ / "a" / "VLDRIVE1.VLD", vldrive1_with_table_1());
  }
  ~SweepFolders() { fs::remove_all(root_); }
  SweepFolders(const SweepFolders&) = delete;
  SweepFolders& operator=(const SweepFolders&) = delete;

  fs::path programs() const { return root_ / "a"; }
  fs::path data() const { return root_ / "b"; }

 private:
  fs::path root_;
};

// What became of one or more runs of a program.
struct Outcome {
  ui::ProgramId program = ui::ProgramId::kVldeprec;
  DisketteFiles files;                     // at the end
  std::vector<DisketteFiles> files_after;  // after each run of the program
  std::vector<std::string> printouts;      // one per run of the program
  std::vector<ErrorSeen> errors;
  std::map<OperationKind, int> counts;  // of the first run
};

using ProgramMaker = std::function<std::unique_ptr<platform::Program>(platform::Machine&)>;

// Puts `start` on the data diskette and runs the program `make` makes,
// with `fault` armed (lasting until the person puts it right) and `hook`
// before every operation; `person` gives the person's answers anew at each
// start of the program. After an ABORT or EXIT display, or ESC on a READY
// display (`escape_ready`), the person starts the program again, as from the
// menu, with the same answers.
inline Outcome run_program(const SweepFolders& folders, const DisketteFiles& start,
                           ui::ProgramId program, const ProgramMaker& make,
                           const std::function<SweepMachine::Answerer()>& person,
                           const std::optional<platform::Fault>& fault = std::nullopt,
                           SweepMachine::Hook hook = {}, std::function<void()> on_error = {},
                           bool escape_ready = false) {
  start.write(folders.data());
  platform::ScriptedMachine pc;
  pc.map_drive('A', folders.programs());
  pc.map_drive('B', folders.data());
  if (fault) pc.fail(*fault);
  SweepMachine m(pc, program, person());
  m.set_hook(std::move(hook));
  m.set_on_error(std::move(on_error));
  m.set_escape_ready(escape_ready);
  Outcome out;
  out.program = program;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::size_t printed = pc.printer_output().size();
    const std::size_t errors = m.errors_seen().size();
    m.set_answerer(person());
    make(m)->run();
    m.note_unanswered_error();
    if (attempt == 0) out.counts = m.counts();
    out.printouts.push_back(pc.printer_output().substr(printed));
    out.files_after.push_back(DisketteFiles::read(folders.data()));
    const auto& seen = m.errors_seen();
    bool left = std::any_of(seen.begin() + static_cast<long>(errors), seen.end(),
                            [](const ErrorSeen& e) { return e.ending != ScreenKind::kErrorReady; });
    if (m.take_escaped()) {
      pc.clear_faults();  // put right before the program is started again
      left = true;
    }
    if (!left) break;
  }
  out.errors = m.errors_seen();
  out.files = out.files_after.back();
  return out;
}

// VLDEPREC with the 19 shared variables `shared`, the person answering as
// answer_vldeprec does.
inline Outcome run_vldeprec(const SweepFolders& folders, const DisketteFiles& start,
                            const records::SharedVariables& shared,
                            const std::optional<platform::Fault>& fault = std::nullopt,
                            SweepMachine::Hook hook = {}, std::function<void()> on_error = {},
                            bool escape_ready = false) {
  return run_program(
      folders, start, ui::ProgramId::kVldeprec,
      [&shared](platform::Machine& m) {
        return std::make_unique<deprun::vldeprec::Vldeprec>(m, shared);
      },
      [] { return SweepMachine::Answerer(answer_vldeprec); }, fault, std::move(hook),
      std::move(on_error), escape_ready);
}

// The register as last year's final runs left it: books 1, 2 and 4 run
// through 12/88 for the assets of classes A and B; the others were never
// run, so this year's run catches up on them.
inline DisketteFiles after_last_year(const SweepFolders& folders, const DisketteFiles& start) {
  DisketteFiles files = start;
  for (int book : {1, 2, 4}) {
    for (const char* cls : {"A", "B"}) {
      files = run_vldeprec(folders, files, run_variables("F", book, "12/88", cls)).files;
    }
  }
  return files;
}

// One asset's record pair as `files` hold it; n from 1.
inline records::AssetRecords record_pair(const DisketteFiles& files, std::size_t n) {
  records::AssetRecords a = records::AssetRecords::blank();
  std::copy_n(files.master1.begin() + static_cast<long>((n - 1) * 320), 320,
              a.first.bytes().begin());
  std::copy_n(files.master2.begin() + static_cast<long>((n - 1) * 400), 400,
              a.second.bytes().begin());
  return a;
}

inline std::size_t record_count(const DisketteFiles& files) { return files.master1.size() / 320; }

// ------------------------------------------------------------ the sweep

// A fault the Machine raises and the number of the message that names it.
struct FaultKind {
  int number;
  const char* message;
};

namespace e = platform::dos_errors;
// What a diskette drive raises: write-protected, not ready, bad diskette,
// disk full, device input/output error.
inline const std::vector<FaultKind> kDiskFaults = {{e::kWriteProtected, "907"},
                                                   {e::kDiskNotReady, "908"},
                                                   {e::kDiskMediaError, "909"},
                                                   {e::kDiskFull, "906"},
                                                   {e::kDeviceIoError, "905"}};
// What the printer raises while printing: out of paper, time-out, fault,
// and a printer file's disk full or input/output error.
inline const std::vector<FaultKind> kPrinterFaults = {{e::kOutOfPaper, "903"},
                                                      {e::kDeviceTimeout, "902"},
                                                      {e::kDeviceFault, "910"},
                                                      {e::kDiskFull, "906"},
                                                      {e::kDeviceIoError, "905"}};

// The faults of one kind of operation, `count` of them in a run: every
// fault at each of the first four operations (the first records, with
// every position of an operation within a record's work) and at the last
// two, and one fault at each of about `samples` operations spread between,
// the faults taken in turn.
inline std::vector<std::pair<int, FaultKind>> sampled(int count,
                                                      const std::vector<FaultKind>& errors,
                                                      int samples) {
  std::vector<std::pair<int, FaultKind>> out;
  const auto every_fault = [&](int k) {
    for (const FaultKind& error : errors) out.push_back({k, error});
  };
  for (int k = 1; k <= std::min(count, 4); ++k) every_fault(k);
  std::size_t turn = 0;
  const int stride = std::max(1, (count - 6) / std::max(1, samples));
  for (int k = 5; k < count - 1; k += stride) out.push_back({k, errors[turn++ % errors.size()]});
  for (int k = std::max(5, count - 1); k <= count; ++k) every_fault(k);
  return out;
}

inline ScreenKind display_of(errors::Ending ending) {
  switch (ending) {
    case errors::Ending::kReady:
      return ScreenKind::kErrorReady;
    case errors::Ending::kExit:
      return ScreenKind::kErrorExit;
    case errors::Ending::kAbort:
      break;
  }
  return ScreenKind::kErrorAbort;
}

inline std::string display_name(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::kErrorReady:
      return "READY";
    case ScreenKind::kErrorAbort:
      return "ABORT";
    case ScreenKind::kErrorExit:
      return "EXIT";
    case ScreenKind::kOther:
      break;
  }
  return "no error display";
}

// What is wrong with the error displays a fault brought, or "". The fault
// lasts until the person answers, so it shows its message once, with the
// ending of the program's message table; a READY entry may show the ABORT
// display in a program with steps at which READY cannot resume. A display
// more (another failure after the person put things right) is a fault of
// its own, which the program started again must not hide. A person who
// took ESC left the fault as it was: the program may meet it again on its
// way out, and shows the same message.
inline std::string check_displays(const Outcome& out, const FaultKind& fault, bool escaped) {
  if (out.errors.empty()) return "the fault showed no error display";
  for (const ErrorSeen& seen : out.errors) {
    if (seen.message.find(fault.message) == std::string::npos) {
      return "message \"" + seen.message + "\"";
    }
  }
  if (!escaped && out.errors.size() != 1) {
    return std::to_string(out.errors.size()) + " error displays";
  }
  const ScreenKind expected =
      display_of(errors::error_message(out.program, fault.number, "B:", 0).ending);
  const ScreenKind seen = out.errors.front().ending;
  const errors::ErrorProfile& profile = errors::error_profile(out.program);
  const bool may_not_resume =
      profile.resume_needs_step ||
      std::any_of(profile.no_resume_steps.begin(), profile.no_resume_steps.end(),
                  [](int s) { return s != 0; });
  if (seen != expected &&
      !(expected == ScreenKind::kErrorReady && seen == ScreenKind::kErrorAbort && may_not_resume)) {
    return "the " + display_name(seen) + " display where the message table gives " +
           display_name(expected);
  }
  return "";
}

// `counts` with the stores of MASTER1.VLD and MASTER2.VLD: every record
// written reaches the host file once.
inline std::map<OperationKind, int> with_stores(std::map<OperationKind, int> counts) {
  for (const char* file : {"MASTER1.VLD", "MASTER2.VLD"}) {
    const auto writes = counts.find({file, FileOperation::kWrite});
    if (writes != counts.end()) counts[{file, FileOperation::kStore}] = writes->second;
  }
  return counts;
}

// Runs the sampled faults of `errors` at each kind of operation of
// `kinds` (`counts`: how many of each an uninterrupted run makes), each
// through `run` (a lasting Fault -> Outcome), and checks each ending with
// `check` (Outcome -> what is wrong, or ""). Returns the cases run.
template <typename Run, typename Check>
int sweep_faults(const std::map<OperationKind, int>& counts,
                 const std::vector<OperationKind>& kinds, const std::vector<FaultKind>& errors,
                 int samples, Run run, Check check, bool escaped = false) {
  int cases = 0;
  int failures = 0;
  for (const OperationKind& kind : kinds) {
    const auto found = counts.find(kind);
    if (found == counts.end()) {
      ADD_FAILURE() << describe(kind) << ": the uninterrupted run made no such operation";
      continue;
    }
    for (const auto& [k, error] : sampled(found->second, errors, samples)) {
      ++cases;
      const Outcome out = run(platform::Fault{kind.file, kind.operation, k, error.number, true});
      std::string what = check_displays(out, error, escaped);
      if (what.empty()) what = check(out);
      if (!what.empty() && ++failures <= 10) {
        ADD_FAILURE() << describe(kind) << " " << k << " of " << found->second << ", error "
                      << error.number << ": " << what;
      }
    }
  }
  EXPECT_EQ(failures, 0) << "cases that failed, of " << cases;
  return cases;
}

// What a final run started again after an interrupted one must leave.
//
// A final run is not idempotent for an asset whose new last-run date is
// before the run's month: an asset disposed within the run's period takes
// its disposal month, and an asset whose prior total had reached its basis
// keeps its date. An asset of either kind that the interrupted run had
// written is computed by the run started again, exactly as a second final
// run over the uninterrupted one computes it (run depreciation 0, the prior
// total its total; real property disposed in the year gets a current-year
// amount counted from the new last-run month). Every other record ends as
// the uninterrupted run leaves it: also one whose write stopped between its
// two parts, which the run started again computes and writes whole.
struct RunAgain {
  DisketteFiles files;             // the register at the end
  std::vector<std::string> lines;  // the asset lines of the second report
  std::set<std::string> written;   // assets the interrupted run wrote, wholly or in part
};

inline std::string asset_of(const std::string& line) { return line.substr(0, 5); }

// `after_first`: the register as the interrupted run left it; `reference`:
// one uninterrupted run from `start`; `twice`: the same run once more over
// what `reference` left; `month`: the run's month MMYY. For the IRS book.
inline RunAgain expected_run_again(const DisketteFiles& start, const DisketteFiles& after_first,
                                   const Outcome& reference, const Outcome& twice, int month) {
  RunAgain out;
  out.files = reference.files;
  std::set<std::string> run_again;  // computed by both runs
  std::set<std::string> done;       // run through `month` by the first
  for (std::size_t n = 1; n <= record_count(start); ++n) {
    const records::AssetRecords first = record_pair(after_first, n);
    if (first == record_pair(start, n)) continue;
    const std::string asset = first.first.asset_number();
    out.written.insert(asset);
    if (first.book(records::BookNumber::kIrs).block().last_dep_date() == month) {
      done.insert(asset);
    } else if (first == record_pair(reference.files, n)) {
      run_again.insert(asset);
      out.files.master1.replace((n - 1) * 320, 320, twice.files.master1, (n - 1) * 320, 320);
      out.files.master2.replace((n - 1) * 400, 400, twice.files.master2, (n - 1) * 400, 400);
    }
  }
  // The second report: every asset the first did not run through the
  // month, as the uninterrupted run lists it, except those computed again,
  // as the second run over the uninterrupted one lists them.
  std::map<std::string, std::string> again;
  for (const std::string& line : asset_lines(twice.printouts.back())) again[asset_of(line)] = line;
  for (const std::string& line : asset_lines(reference.printouts.back())) {
    const std::string asset = asset_of(line);
    if (run_again.count(asset)) {
      out.lines.push_back(again[asset]);
    } else if (!done.count(asset)) {
      out.lines.push_back(line);
    }
  }
  return out;
}

}  // namespace veldar::sweep
