// VLDEPREC steps 1-12: start-up, opening a data diskette and choosing the mode.
#include <string>

#include "common/diskette/company_file.h"
#include "common/diskette/hand_over.h"
#include "common/ui/frame.h"
#include "common/ui/prompts.h"
#include "deprun/vldeprec/adjustment_pass.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vldeprec/vldeprec_texts.h"

namespace veldar::deprun::vldeprec {

namespace rp = restart_points;
using ui::ProgramId;

void Vldeprec::start() {
  // 1. The hand-off block is cut into the run parameters at construction.
  set_restart(rp::kStart, Step::kStart);
  continuation_ = false;
  multi_diskette_ = false;
  rate_tables_.reset();
  step_ = Step::kOpenPrinter;
}

void Vldeprec::open_printer() {
  // 2. The printer as file 5, line width 132.
  set_restart(rp::kStart, Step::kOpenPrinter);
  if (run_.prints()) pc_.printer().open(run_.block.printer_device());
  step_ = Step::kUserTables;
}

void Vldeprec::load_user_tables() {
  // 3. The user rate tables from VLDRIVE1.VLD, asking for program diskette 1
  // until the file is there.
  set_restart(rp::kUserTableLengths, Step::kUserTables);
  methods::UserTableLengths lengths{};
  for (int k = 1; k <= records::HandOffBlock::kRateTableSlots; ++k) {
    lengths[static_cast<std::size_t>(k - 1)] = run_.block.rate_table_length(k);
  }
  user_tables_ = methods::UserRateTables(lengths);
  if (!user_tables_.any_defined()) {
    step_ = Step::kProgramDiskette2;
    return;
  }
  set_restart(rp::kUserTableFirst, Step::kUserTables);
  auto file = pc_.files().open_records(texts::kVldrive1File, methods::kVldrive1RecordLength);
  const auto read = user_tables_.read_rates(*file);
  file.reset();
  if (read == methods::UserRateTables::ReadResult::file_empty) {
    pc_.files().remove(texts::kVldrive1File);
    diskette::show_program_diskette_prompt(pc_, colours_, diskette::kVldeprecDisketteChecks,
                                           ui::kStandardFrame, 1);
    return;  // the same step again
  }
  step_ = Step::kProgramDiskette2;
}

void Vldeprec::check_program_diskette_2() {
  // 4. Program diskette 2 back in the drive, proved by VLLIFE's program file.
  set_restart(rp::kAfterUserTables, Step::kProgramDiskette2);
  if (run_.block.fixed_disk_flag() != "Y" &&
      !pc_.programs().program_file_exists(texts::kVllifeFile)) {
    // The hand-over's line, which names diskette 2 as the one the run needs.
    diskette::show_program_diskette_prompt(pc_, colours_, diskette::kVldeprecProgramDiskette,
                                           ui::kStandardFrame, 2);
  }
  step_ = Step::kCapsLock;  // 5.
}

void Vldeprec::one_drive_prompt() {
  // 6. One drive for programs and data: the data diskette goes in first.
  set_restart(rp::kAfterUserTables, Step::kOneDrivePrompt);
  if (diskette::one_drive(run_.block, pc_.files())) {
    diskette::clear_for_prompt(pc_.screen(), colours_, diskette::kVldeprecDataDiskette.clear,
                               ui::kStandardFrame);
    for (const auto& line : diskette::kVldeprecDataDiskette.lines) {
      diskette::show_line(pc_.screen(), colours_, line);
    }
    pc_.keyboard().wait_key();
  }
  step_ = Step::kEnterDirectory;
}

void Vldeprec::enter_directory() {
  // 7.
  set_restart(rp::kOpenDiskette, Step::kEnterDirectory);
  if (!directory_.inside()) directory_.enter();
  step_ = Step::kOpenCompany;
}

void Vldeprec::open_company() {
  // 8. COMPANY1.VLD with the empty-file rule, then the conversion check.
  set_restart(rp::kReadCompany, Step::kOpenCompany);
  diskette::CompanyFile file = diskette::open_company_file(pc_, colours_, ProgramId::kVldeprec,
                                                           run_.block.data_drive(), directory_);
  if (file.escaped()) {
    set_restart(rp::kEmptyCompanyEscape, Step::kDone);
    leave_for_menu(false);
    return;
  }
  company_file_ = std::move(file.file);
  company_ = diskette::read_company_record(*company_file_);
  if (!diskette::conversion_accepted(ProgramId::kVldeprec, company_)) {
    diskette::show_not_converted(pc_, colours_, ProgramId::kVldeprec);
    set_restart(rp::kNotConverted, Step::kDone);
    close_files();
    directory_.leave();
    hand_over(std::string(texts::kMenuProgram), 1);
    return;
  }
  step_ = Step::kOpenMasters;
}

void Vldeprec::open_masters() {
  // 9.
  set_restart(rp::kOpenMasters, Step::kOpenMasters);
  worked_ahead_.reset();
  masters_.reset();
  const std::string drive = run_.block.data_drive();
  // A company record without its master files is not the data diskette:
  // opened, they would be created empty on it.
  if (!diskette::master_files_present(pc_.files(), drive)) {
    close_files();
    if (diskette::ask_for_diskette_with_masters(pc_, colours_, ProgramId::kVldeprec, directory_) ==
        diskette::PromptAnswer::kEscape) {
      set_restart(rp::kEmptyCompanyEscape, Step::kDone);
      leave_for_menu(false);
      return;
    }
    step_ = Step::kOpenCompany;
    return;
  }
  auto first = pc_.files().open_records(drive + std::string(texts::kMaster1File),
                                        records::MasterRecord1::kSize);
  auto second = pc_.files().open_records(drive + std::string(texts::kMaster2File),
                                         records::MasterRecord2::kSize);
  masters_.emplace(std::move(first), std::move(second));
  record_count_ = masters_->record_count();
  fye_ = company_.fiscal_year_end_month();
  report_.set_company(company_);
  step_ = Step::kChooseMode;
}

void Vldeprec::load_rate_tables() {
  if (!rate_tables_) rate_tables_.emplace(methods::RateTables::for_depreciation_run());
}

void Vldeprec::choose_mode() {
  single_asset_done_ = false;
  if (company_.adjust_first_record() >= 1 && !continuation_) {
    // 10. The pending adjustment pass, for the IRS books first.
    adjustment_pass_ = true;
    pc_.register_log().begin_operation(
        "adjustment pass", "{\"first_record\": " + std::to_string(company_.adjust_first_record()) +
                               ", \"last_record\": " + std::to_string(company_.adjust_last_record()) +
                               "}");
    run_.book = 1;
    record_ = static_cast<std::uint32_t>(company_.adjust_first_record() - 1);
    load_rate_tables();
    draw_adjustment_screen(pc_.screen(), colours_);
    ui::arm_run_keys(pc_.keyboard());
    step_ = Step::kAdjustmentNext;
    return;
  }
  if (continuation_) {
    // 11. A further diskette continues the report.
    record_ = 0;
    ui::arm_run_keys(pc_.keyboard());
    step_ = Step::kNextRecord;
    return;
  }
  step_ = Step::kRunStart;
}

void Vldeprec::start_run() {
  // 12. The first diskette of a normal run.
  set_restart(rp::kPageHeading, Step::kRunStart);
  // A final run holds the register from before it reads the first record;
  // the further diskettes of the run join the same operation.
  if (!run_.trial) pc_.register_log().begin_operation("final run", run_operation_parameters(run_));
  report_.set_company(company_);
  report_.start(!options_.stop_on_error);
  auto& screen = pc_.screen();
  ui::draw_frame(screen, colours_, ui::kStandardFrame);
  screen.print(21, 21, std::string(40, static_cast<char>(205)), colours_.normal_attribute());
  screen.print(22, 27, texts::kLoadingTables, colours_.normal_attribute());
  load_rate_tables();
  report_.show_computing();
  ui::arm_run_keys(pc_.keyboard());
  record_ = 0;
  step_ = Step::kNextRecord;
  if (run_.prints()) {
    print_restart_point_ = print_restart_points::kRunStart;
    report_.queue_condensed_on();
    report_.queue_page_heading(true);
    report_.flush();
  }
}

}  // namespace veldar::deprun::vldeprec
