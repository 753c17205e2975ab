/*
 * Sends printer bytes straight to the report or, for a PDF, to a scratch file converted once at
 * the end. Only finish() makes the PDF; the destructor just removes the scratch file, so an
 * abandoned run makes none.
 */
#include "tools/report_file_machine.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "outputs/pdf_pages.h"

namespace veldar::tools {

namespace {

bool names_pdf(const std::string& file) {
  // For a shorter name size() - 4 would wrap round and substr would throw.
  if (file.size() < 4) return false;
  std::string end = file.substr(file.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".pdf";
}

}  // namespace

std::string ReportFileMachine::printing_file(const std::string& report_file) {
  // "Q1.PDF" prints to "Q1.PDF.printing"; "q1.txt" prints to itself.
  return names_pdf(report_file) ? report_file + ".printing" : report_file;
}

// The base is built before the members, so it cannot be given printing_to_ and calls the static
// printing_file() instead.
ReportFileMachine::ReportFileMachine(platform::Machine& inner,
                                     const std::string& report_file,
                                     outputs::PrinterControls controls)
    : BatchMachine(inner, printing_file(report_file)),
      file_name_(report_file),
      printing_to_(printing_file(report_file)),
      controls_(std::move(controls)) {}

ReportFileMachine::~ReportFileMachine() {
  // Equal names mean a plain report, which must not be removed.
  if (printing_to_ != file_name_) {
    close_report();
    std::error_code ignored;
    std::filesystem::remove(printing_to_, ignored);
  }
}

void ReportFileMachine::finish() {
  BatchMachine::finish();
  if (printing_to_ == file_name_) return;
  close_report();
  std::ifstream in(printing_to_, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  outputs::write_pdf(outputs::read_printout(bytes, controls_), file_name_);
}

}  // namespace veldar::tools
