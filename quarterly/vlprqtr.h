// VLPRQTR, the quarterly acquisitions report: how much acquisition cost of a
// fiscal year fell into each of its quarters, and whether the fourth quarter
// holds 40 % or more (the test of the mid-quarter convention).
//
// Started by the reporting menu VLPR1 with 3 shared variables. It asks for
// the data diskette when programs and data share one drive, reads the
// company record (an empty company file asks for the data diskette, a blank
// `converted_flag` sends the user back to VLPR1), asks for the year (preset
// "86"), walks every record of MASTER1.VLD adding the IRS cost of each
// counted asset to its quarter, asks whether a further data diskette of the
// company is to be included (never on a fixed disk), and shows the sums with
// their percentages and the 40 % warning. From the result screen "D" goes to
// VLPREC (program diskette 2), "P" prints the same table and returns to
// VLPR1, ESC returns to VLPR1 (program diskette 3).
//
// `current_step`, as the error handler knows it: 2 entering the company
// directory, 3 opening the company record, 4 reading it, 5 deleting an empty
// company file, 9 opening MASTER1.VLD (READY resumes the calculation from
// its start), 10 reading asset records (READY reads the current record
// again; the sums hold only the records before it), 11 printing (READY
// starts the printout again from the paper-alignment prompt), 14 leaving for
// VLMENU after a file not found (no resume), 15 after "Y" to a further
// diskette (READY takes that answer again). Before step 2 no resume exists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/errors/error_handler.h"
#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/platform/record_file.h"
#include "common/records/hand_off_block.h"
#include "common/records/shared_variables.h"
#include "common/records/years.h"
#include "common/ui/colours.h"
#include "common/ui/field_editor.h"
#include "quarterly/fiscal_year.h"
#include "quarterly/percentages.h"
#include "quarterly/quarter_sums.h"

namespace veldar::quarterly {

inline constexpr char kVlprqtrName[] = "VLPRQTR";

struct VlprqtrOptions {
  // Batch runs: a failure that would show the error display ends the
  // program at once instead (the failure is kept for the caller).
  bool stop_on_error = false;
};

class Vlprqtr : public platform::Program {
 public:
  Vlprqtr(platform::Machine& pc, records::SharedVariables shared, VlprqtrOptions options = {});
  ~Vlprqtr() override;

  platform::HandOver run() override;

  int current_step() const { return current_step_; }
  // What the result screen shows, once the report is computed.
  const QuarterSums& sums() const { return sums_; }
  const QuarterPercentages& percentages() const { return percentages_; }
  // The fiscal year as read (full year), with the year-end month of the
  // last company record read; 0 before the year is confirmed.
  int fiscal_year() const { return fiscal_year_; }
  int year_end_month() const { return year_end_month_; }
  // After run(): the failure that stopped a batch run.
  const std::optional<errors::Failure>& failure() const { return failure_; }

 private:
  enum class Step {
    kStart,
    kDataDiskette,
    kEnterDirectory,
    kOpenCompany,
    kDeleteEmptyCompany,
    kEmptyCompanyPrompt,
    kReadCompany,
    kYear,
    kCalculation,
    kReadAsset,
    kEndOfDiskette,
    kFurtherDiskette,
    kFurtherDisketteYes,
    kPercentages,
    kResult,
    kPrinting,
  };

  void step_once();
  void set_step(int code, Step resume);
  void handle_failure(int error_number);

  // Start and the company record (vlprqtr.cc).
  void start();
  void data_diskette();
  void enter_directory();
  void open_company();
  void delete_empty_company();
  void empty_company_prompt();
  void read_company();

  // The year and the calculation (vlprqtr_calculation.cc).
  void year_dialogue();
  void show_titles();
  void calculation();
  void read_assets();
  void end_of_diskette();
  void further_diskette();
  void further_diskette_yes();

  // Percentages, the result screen and the printout (vlprqtr_result.cc).
  void compute_percentages();
  void result_screen();
  void printing();

  void close_files();
  void hand_over(std::string_view target, int diskette);
  // After a failure's ending: files closed, the directory left if that can
  // be done (the next program enters its own), then the hand-over.
  void hand_over_quietly(std::string_view target, int diskette);

  platform::Machine& pc_;
  records::SharedVariables shared_;
  VlprqtrOptions options_;
  records::HandOffBlock block_;
  ui::ColourRoles colours_;
  records::CenturyWindow years_;
  errors::ErrorHandler handler_;
  diskette::CompanyDirectory directory_;
  ui::FieldEditor editor_;

  Step step_ = Step::kStart;
  Step resume_step_ = Step::kStart;
  int current_step_ = 0;
  std::optional<platform::HandOver> hand_over_;
  std::optional<errors::Failure> failure_;

  bool continuation_ = false;
  std::unique_ptr<platform::RecordFile> company_file_;
  std::unique_ptr<platform::RecordFile> master_file_;
  std::uint32_t record_count_ = 0;
  std::uint32_t record_ = 1;  // the next record to read
  std::string company_name_;
  std::string year_end_month_text_;
  int year_end_month_ = 0;
  std::string typed_year_;
  int fiscal_year_ = 0;
  QuarterEnds ends_;
  QuarterSums sums_;
  QuarterPercentages percentages_;
};

// For the dispatcher's registry: VLPRQTR made afresh with its 3 variables,
// and the program-diskette prompt it shows while a target's program file is missing.
std::unique_ptr<platform::Program> make_vlprqtr(platform::Machine& pc,
                                                records::SharedVariables shared);
void vlprqtr_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                             int diskette);

}  // namespace veldar::quarterly
