#include "tools/report_file_machine.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "common/platform/dos_error.h"
#include "common/platform/forwarding_record_file.h"
#include "outputs/pdf_pages.h"

namespace veldar::tools {

namespace {

// A report file that did not take the printout is the printer's "disk full".
[[noreturn]] void report_not_written() {
  throw platform::DosError(platform::dos_errors::kDiskFull, "report file not written");
}

bool names_pdf(const std::string& file) {
  if (file.size() < 4) return false;
  std::string end = file.substr(file.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".pdf";
}

}  // namespace

ReportFileMachine::ReportFileMachine(platform::ScriptedMachine& inner,
                                     const std::string& report_file,
                                     outputs::PrinterControls controls)
    : inner_(inner),
      file_name_(report_file),
      printing_to_(names_pdf(report_file) ? report_file + ".printing" : report_file),
      controls_(std::move(controls)),
      out_(printing_to_) {}

ReportFileMachine::~ReportFileMachine() {
  if (printing_to_ != file_name_) {
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(printing_to_, ignored);
  }
}

void ReportFileMachine::FilePrinter::write(std::string_view bytes) {
  if (!open_) throw platform::DosError(platform::dos_errors::kBadFileNumber, "printer not open");
  if (!gathering_) {
    batch_.emplace_back();
    if (!room_.empty()) {
      batch_.back() = std::move(room_.back());
      room_.pop_back();
    }
    gathering_ = true;
  }
  batch_.back() += bytes;
  added(bytes.size());
}

void ReportFileMachine::FilePrinter::write_taking(std::string& bytes) {
  if (!open_) throw platform::DosError(platform::dos_errors::kBadFileNumber, "printer not open");
  const std::size_t size = bytes.size();
  batch_.push_back(std::move(bytes));
  bytes.clear();
  if (!room_.empty()) {
    bytes = std::move(room_.back());
    room_.pop_back();
  }
  gathering_ = false;
  added(size);
}

void ReportFileMachine::FilePrinter::added(std::size_t bytes) {
  batch_bytes_ += bytes;
  if (batch_bytes_ >= kBatchBytes || batch_.size() >= kBatchTexts) flush();
}

void ReportFileMachine::FilePrinter::flush() { hand_over(false); }

void ReportFileMachine::FilePrinter::flush_through() {
  hand_over(true);
  // Nothing gathered: what was handed over before must be in the file too.
  if (!out_.good()) {
    report_not_written();
  }
}

void ReportFileMachine::FilePrinter::hand_over(bool through) {
  if (batch_.empty()) return;
  const bool handed = through ? out_.write_through(batch_) : out_.write(batch_);
  batch_bytes_ = 0;
  gathering_ = false;
  // The texts of a batch written before make room for the lines to come.
  for (std::string& text : batch_) {
    if (room_.size() < kBatchTexts) room_.push_back(std::move(text));
  }
  batch_.clear();
  // A full disk under the report file (this batch's or an earlier one's) is
  // the printer's "disk full".
  if (!handed) {
    report_not_written();
  }
}

namespace {

// A data file whose records wait for the report: what was printed goes out
// before each store of records (with write-behind, a run of them), or before
// each write where the file cannot say when it stores.
class ReportFirstRecordFile : public platform::ForwardingRecordFile {
 public:
  ReportFirstRecordFile(std::unique_ptr<platform::RecordFile> inner,
                        const std::function<void()>& flush_report, platform::RecordStorer& storer)
      : ForwardingRecordFile(std::move(inner)), flush_report_(flush_report) {
    before_each_store_ = ForwardingRecordFile::before_storing(flush_report_);
    // Held runs are stored after the printout by the report's own thread;
    // the hook stays for the records written while nothing is held.
    if (before_each_store_) ForwardingRecordFile::store_by(&storer);
  }
  void write(std::uint32_t number, std::span<const std::uint8_t> bytes) override {
    if (!before_each_store_) flush_report_();
    ForwardingRecordFile::write(number, bytes);
  }
  bool before_storing(std::function<void()> hook) override {
    // The report first, then whoever else asks.
    before_each_store_ = ForwardingRecordFile::before_storing([report = flush_report_, hook] {
      report();
      hook();
    });
    return before_each_store_;
  }

 private:
  std::function<void()> flush_report_;
  bool before_each_store_ = false;
};

}  // namespace

std::unique_ptr<platform::RecordFile> ReportFileMachine::ReportFirstFiles::open_records(
    std::string_view path, std::size_t record_length) {
  return std::make_unique<ReportFirstRecordFile>(
      inner().open_records(path, record_length), [this] { m_.flush_report(); }, m_.storer_);
}

void ReportFileMachine::ReportStorer::store(Store store) {
  printer_.flush();
  if (!out_.store_after(std::move(store))) {
    report_not_written();
  }
}

void ReportFileMachine::ReportStorer::wait() {
  if (!out_.wait_stored()) {
    report_not_written();
  }
}

void ReportFileMachine::flush_report() { printer_.flush_through(); }

void ReportFileMachine::finish() {
  printer_.flush();
  if (!out_.good()) throw std::runtime_error(printing_to_ + ": not written completely");
  if (printing_to_ == file_name_) return;
  out_.close();
  std::ifstream in(printing_to_, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  outputs::write_pdf(outputs::read_printout(bytes, controls_), file_name_);
}

}  // namespace veldar::tools
