// VLDEPREC, the depreciation run: started by VLPREC with the 19 shared
// variables, it walks the data diskette's asset register, computes every
// selected asset for the run's set of books, produces the depreciation
// expense report, writes the results back in a final run, takes further data
// diskettes of the company, closes the report with its summaries and hands
// back to VLPREC. A diskette whose company record names a pending
// adjustment range gets the adjustment pass instead, which ends at VLMENU.
//
// The program is a loop over numbered steps. Before every step that can
// fail it records `restart_point` (and `print_restart_point` before a
// printing stage); a DosError goes to the shared error handler, whose answer
// the loop carries out: the step again, printing resumed where it stopped,
// or the way to the menu. An asset's work is itself split into stages
// (totals, printer line, screen line, write), each done once: an error in
// its write resumes at that write, after a key, without printing the line
// again or writing another asset twice.
//
// A final run writes each computed pair back at once, second part first. A
// refused write reaches the handler with the restart point of that write:
// resuming writes the refused record and goes on, and no asset is worked
// again. At the end of a diskette the master files are closed, so that a
// failure of what they had not stored yet is met there.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/diskette/company_directory.h"
#include "common/errors/error_handler.h"
#include "common/methods/rate_tables.h"
#include "common/methods/user_rate_tables.h"
#include "common/platform/machine.h"
#include "common/platform/program.h"
#include "common/records/company_record.h"
#include "common/records/master_files.h"
#include "common/records/shared_variables.h"
#include "common/ui/colours.h"
#include "deprun/compute/computation_input.h"
#include "deprun/compute/computation_result.h"
#include "deprun/vldeprec/asset_work.h"
#include "deprun/vldeprec/expense_report.h"
#include "deprun/vldeprec/report_line.h"
#include "deprun/vldeprec/run_parameters.h"
#include "deprun/vldeprec/worked_record.h"

namespace veldar::deprun::vldeprec {

// `restart_point` codes: where error recovery resumes.
namespace restart_points {
inline constexpr int kStart = 1;
inline constexpr int kUserTableLengths = 2;
inline constexpr int kUserTableFirst = 3;
inline constexpr int kUserTableSecond = 4;
inline constexpr int kAfterUserTables = 5;
inline constexpr int kOpenDiskette = 6;
inline constexpr int kReadCompany = 7;
inline constexpr int kNotConverted = 8;
inline constexpr int kOpenMasters = 9;
inline constexpr int kNextRecord = 10;
inline constexpr int kFurtherDiskette = 11;
inline constexpr int kPageHeading = 12;
inline constexpr int kToMenu = 13;
inline constexpr int kFlushThenMenu = 14;
inline constexpr int kEmptyCompanyPrompt = 15;
inline constexpr int kEmptyCompanyEscape = 16;
inline constexpr int kFinalTotals = 17;
inline constexpr int kAssetLine = 18;
}  // namespace restart_points

// `print_restart_point` codes: the printing stage a printer error interrupted.
namespace print_restart_points {
inline constexpr int kRunStart = 1;
inline constexpr int kAnswerCheck = 2;
inline constexpr int kSubtotalEject = 3;
inline constexpr int kSubtotalHeading = 4;
inline constexpr int kSubtotalTitles = 5;
inline constexpr int kSubtotalCategory = 6;
inline constexpr int kSubtotalAmounts = 7;
inline constexpr int kHeadingFirstLines = 8;
inline constexpr int kAssetPageBreak = 9;
inline constexpr int kAssetPrinting = 11;
inline constexpr int kHeadingWithTitles = 12;
}  // namespace print_restart_points

struct VldeprecOptions {
  // Batch runs: a failure that would show the error display ends the
  // program at once instead (the failure is kept for the caller).
  bool stop_on_error = false;
  // Batch runs: the records worked ahead of the record loop (a batch
  // command's look-ahead), for a run that shows nothing on the screen;
  // empty: the loop works each record itself.
  RecordsWorkedAhead work_ahead = nullptr;
};

class Vldeprec : public platform::Program {
 public:
  Vldeprec(platform::Machine& machine, records::SharedVariables shared,
           VldeprecOptions options = {});
  ~Vldeprec() override;

  platform::HandOver run() override;

  // After run(): the failure that stopped a batch run.
  const std::optional<errors::Failure>& failure() const { return failure_; }
  // What the failure said of itself (the file, the record).
  const std::string& failure_detail() const { return failure_detail_; }
  int restart_point() const { return restart_point_; }
  int print_restart_point() const { return print_restart_point_; }
  const ExpenseReport& report() const { return report_; }

 private:
  enum class Step {
    kStart,
    kOpenPrinter,
    kUserTables,
    kProgramDiskette2,
    kCapsLock,
    kOneDrivePrompt,
    kEnterDirectory,
    kOpenCompany,
    kOpenMasters,
    kChooseMode,
    kRunStart,
    kNextRecord,
    kReadRecord,
    kAsset,
    kEndOfDiskette,
    kFurtherDiskette,
    kSubtotalReport,
    kSubtotalScreens,
    kTotalsBlock,
    kNoAssets,
    kTotalsScreens,
    kAdjustmentNext,
    kAdjustmentBook,
    kAdjustmentEnd,
    kDone,
  };

  // The stages of one asset's work, each done once.
  enum class AssetStage { kTotals, kPrinterLine, kScreenLine, kWrite, kDone };

  void step_once();
  void handle_failure(int error_number);
  void set_restart(int code, Step resume);

  // Start-up and the data diskette (vldeprec_start.cc).
  void start();
  void open_printer();
  void load_user_tables();
  void check_program_diskette_2();
  void one_drive_prompt();
  void enter_directory();
  void open_company();
  void open_masters();
  void choose_mode();
  void start_run();
  void load_rate_tables();

  // The record loop (vldeprec_loop.cc).
  void next_record();
  void read_record();
  AssetWorkRules work_rules(bool make_printer_lines) const;
  bool looks_ahead() const;
  void work_asset();
  compute::RunInput run_input(int book, bool adjustment_pass) const;

  // End of a diskette, the summaries and the ways out (vldeprec_end.cc).
  void end_of_diskette();
  void further_diskette_question();
  void subtotal_report();
  void subtotal_screens();
  void totals_block();
  void no_assets();
  void totals_screens();
  void close_files();
  // Files closed and the directory left, a failure of the leaving ignored.
  void leave_quietly();
  // The master files closed; a failure of what they had not stored is raised.
  void close_masters();
  void leave_for_menu(bool clear_adjustment_range);
  void hand_over(std::string target, int diskette);

  // The adjustment pass (vldeprec_adjust.cc).
  void adjustment_next();
  void adjustment_book();
  void adjustment_end();
  void clear_adjustment_range();

  platform::Machine& pc_;
  records::SharedVariables shared_;
  VldeprecOptions options_;
  RunParameters run_;
  ui::ColourRoles colours_;
  errors::ErrorHandler handler_;
  diskette::CompanyDirectory directory_;
  ExpenseReport report_;

  Step step_ = Step::kStart;
  Step resume_step_ = Step::kStart;
  int restart_point_ = restart_points::kStart;
  int print_restart_point_ = 0;
  std::optional<platform::HandOver> hand_over_;
  std::optional<errors::Failure> failure_;
  std::string failure_detail_;

  // Run state.
  bool continuation_ = false;
  bool multi_diskette_ = false;
  bool adjustment_pass_ = false;
  std::optional<methods::RateTables> rate_tables_;
  methods::UserRateTables user_tables_;
  std::unique_ptr<platform::RecordFile> company_file_;
  records::CompanyRecord company_;
  int fye_ = 12;  // the company's fiscal year-end month
  std::optional<records::MasterFiles> masters_;
  std::uint32_t record_count_ = 0;
  std::uint32_t record_ = 0;
  bool single_asset_done_ = false;
  platform::Key last_answer_;

  // The asset being worked: asset_, or the copy of the pair worked ahead
  // (which lives until the loop takes the next record).
  records::AssetRecords asset_;
  records::AssetRecords* walked_ = &asset_;
  compute::ComputationResult result_;  // of the adjustment pass
  // Of the run: the computation, the report line. Held by pointer, so that
  // a record worked ahead hands one over without copying.
  std::unique_ptr<AssetWork> work_ = std::make_unique<AssetWork>();
  AssetStage stage_ = AssetStage::kDone;
  std::vector<int> adjustment_books_;
  std::size_t adjustment_index_ = 0;
  // A book of the record was written with its flags still set.
  bool adjustment_flags_kept_ = false;

  // Last, so that its workers stop before anything they read goes.
  std::unique_ptr<records::WorkedAhead<WorkedRecord>> worked_ahead_;
};

inline constexpr char kVldeprecName[] = "VLDEPREC";

// For the dispatcher's registry: VLDEPREC made afresh with its 19 variables,
// and the program-diskette prompt it shows at a hand-over while the target's
// program file is missing.
std::unique_ptr<platform::Program> make_vldeprec(platform::Machine& pc,
                                                 records::SharedVariables shared);
void vldeprec_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                              int diskette);

}  // namespace veldar::deprun::vldeprec
