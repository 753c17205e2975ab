// VLLIFE, the depreciation projection: started by the reporting menu VLPR1
// with three shared variables, it reads its run parameters from
// SEQUENCE.VLD, loads the user rate tables, asks for the data diskette and
// the mid-quarter convention, walks the asset register, projects every
// selected asset over its life for every kept book and lists it on the
// screen, the printer or both, takes further data diskettes of the company,
// ends the report and hands back to VLPR1 with `menu_return_code` " ".
//
// The program is a loop over its numbered steps (`current_step`, 1-18).
// A DosError goes to the shared error handler with the step; after its
// READY key the step under way is taken again where it stopped: a read of
// a record pair again, a printed listing at the line the printer refused.
// The built-in tables, the F1 / F10 traps and the start of the report
// belong to the first walk of the run; the mid-quarter question is asked
// for every data diskette.
//
// Where the run differs from the steps as first written:
// - The tables are loaded and the report started at the first data
//   diskette that is walked, not only at the very first one: after ESC at
//   the first diskette's mid-quarter question a further diskette would
//   otherwise be projected without its rate tables.
// - A screen listing that follows a printer error shows its heading again,
//   which the error display had covered.
// - The printer opened at the start stays open from one data diskette to
//   the next instead of being closed and opened again with the data files:
//   the report of a run is one printout (one PDF, one print job), and what
//   one diskette printed is not closed away where a failure to take it
//   could not be reported.
// - Where the printed report ends (and where a diskette not converted ends
//   a run that printed), the program waits for the printer to take every
//   byte: a printer that stops reading after the last line, or a PDF that
//   cannot be written, is a failure the user answers.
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
#include "common/records/sequence_file.h"
#include "common/records/shared_variables.h"
#include "common/ui/colours.h"
#include "projection/compute/book_projection.h"
#include "projection/compute/projection_input.h"
#include "projection/vllife/asset_ahead.h"
#include "projection/vllife/asset_walk.h"
#include "projection/vllife/printed_report.h"
#include "projection/vllife/report_layout.h"
#include "projection/vllife/screen_listing.h"

namespace veldar::projection::vllife {

inline constexpr char kVllifeName[] = "VLLIFE";

struct VllifeOptions {
  // Batch runs: a failure that would show the error display ends the
  // program at once instead (the failure is kept for the caller).
  bool stop_on_error = false;
  // Batch runs (stop_on_error) printing alone (output "P") whose walk goes
  // in record order: the records read, projected and their printouts made
  // ahead of the walk (a batch command's look-ahead); empty, or any other
  // run: the walk does it all itself. The printout is the same byte for byte.
  records::WorkAhead<AssetAhead> work_ahead = nullptr;
};

class Vllife : public platform::Program {
 public:
  // `current_step`: the run's steps.
  enum class Step {
    kStart = 1,
    kOpenPrinter = 2,
    kScreen = 3,
    kUserTables = 4,
    kCapsLock = 5,
    kSequence = 6,
    kDataDiskette = 7,
    kOpenCompany = 8,
    kReadCompany = 9,
    kOpenMasters = 10,
    kMidQuarter = 11,
    kFirstWalk = 12,
    kNextRecord = 13,
    kReadRecord = 14,
    kAsset = 15,
    kFurtherDiskette = 16,
    kEndReport = 17,
    kHandOver = 18,
  };

  Vllife(platform::Machine& pc, records::SharedVariables shared, VllifeOptions options = {});
  ~Vllife() override;

  platform::HandOver run() override;

  // After run(): the failure that stopped a batch run.
  const std::optional<errors::Failure>& failure() const { return failure_; }
  int current_step() const { return static_cast<int>(step_); }
  const PrintedReport& printed() const { return printed_; }

 private:
  // The stages of one asset's listing, each done once.
  enum class Stage { kHeading, kPrinted, kSending, kScreen, kDone };
  // Step 4 in its parts.
  enum class TablesStage { kTest, kRead, kDiskette2, kDone };

  void step_once();
  void handle_failure(int error_number);

  // Steps 1-12 (vllife_start.cc).
  void open_printer();
  void user_tables();
  void read_sequence();
  void data_diskette();
  void open_company();
  void read_company();
  void open_masters();
  void mid_quarter_question();
  void first_walk();

  // Steps 13-18 (vllife_walk.cc).
  void next_record();
  void read_record();
  bool looks_ahead() const;
  void read_ahead();
  void list_asset();
  void further_diskette_question();
  void end_report();
  void hand_over(std::string target, int diskette);

  bool prints() const { return output_code_ != "D"; }
  bool shows() const { return output_code_ != "P"; }
  // The company record and the master files; close_files() the printer too.
  void close_data_files();
  void close_files();
  void leave_quietly();

  platform::Machine& pc_;
  records::SharedVariables shared_;
  VllifeOptions options_;
  records::HandOffBlock block_;
  ui::ColourRoles colours_;
  records::CenturyWindow years_;
  errors::ErrorHandler handler_;
  diskette::CompanyDirectory directory_;
  PrintedReport printed_;
  ScreenListing screen_;

  Step step_ = Step::kStart;
  std::optional<platform::HandOver> hand_over_;
  std::optional<errors::Failure> failure_;

  // Start-up.
  TablesStage tables_stage_ = TablesStage::kTest;
  bool diskette_1_prompted_ = false;
  methods::UserRateTables user_tables_;
  std::string output_code_ = "D";

  // The data diskettes.
  bool further_diskette_ = false;
  bool walk_started_ = false;
  bool end_queued_ = false;
  bool mid_quarter_ = false;
  std::optional<methods::RateTables> rate_tables_;
  std::unique_ptr<platform::RecordFile> company_file_;
  records::CompanyRecord company_;
  std::optional<records::MasterFiles> masters_;
  std::optional<AssetWalk> walk_;
  compute::ProjectionSettings settings_;

  // The records worked ahead of the walk; closed with the data files.
  std::unique_ptr<records::WorkedAhead<AssetAhead>> worked_ahead_;

  // The asset being listed; the listing points into its projection. Worked
  // ahead, its printout is the look-ahead's (until the next record).
  compute::AssetProjection projection_;
  AssetListing listing_;
  const AssetPrintout* printout_ = nullptr;
  Headings headings_;
  Stage stage_ = Stage::kDone;
  bool heading_covered_ = false;
  // The calculating line stands on rows 24-25 as step 13 draws it.
  bool calculating_shown_ = false;
};

// For the dispatcher's registry: VLLIFE made afresh with its 3 variables,
// and the program-diskette prompt it shows while VLPR1.EXE is missing.
std::unique_ptr<platform::Program> make_vllife(platform::Machine& pc,
                                               records::SharedVariables shared);
void vllife_diskette_prompt(platform::Machine& pc, const records::SharedVariables& shared,
                            int diskette);

}  // namespace veldar::projection::vllife
