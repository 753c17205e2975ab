#include "maintenance/vlmast.h"

#include <string>
#include <utility>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/diskette/hand_over.h"
#include "common/platform/dos_error.h"
#include "common/ui/frame.h"
#include "maintenance/asset_entry.h"
#include "maintenance/asset_removal.h"
#include "maintenance/company_setup.h"
#include "maintenance/vlmast_steps.h"
#include "maintenance/vlmast_texts.h"

namespace veldar::maintenance {

using platform::HandOver;
using records::SharedVariables;

namespace {
constexpr ui::ProgramId kProgram = ui::ProgramId::kVlmast;
}  // namespace

Vlmast::Vlmast(platform::Machine& pc, SharedVariables shared)
    : shared_(shared.size() == SharedVariables::kShortCount
                  ? std::move(shared)
                  : shared.resized(SharedVariables::kShortCount)),
      session_(pc, shared_.hand_off_block()) {}

HandOver Vlmast::run() {
  try {
    return proceed();
  } catch (const ErrorEnding&) {
    return after_error();
  }
}

HandOver Vlmast::proceed() {
  Session& s = session_;
  if (diskette::ask_for_data_diskette(s.pc, s.colours, kProgram, s.block, s.directory) ==
      diskette::PromptAnswer::kEscape) {
    return closing_path();
  }
  s.perform(steps::kEnterDirectory, [&] { s.directory.enter(); });
  const std::string& function = shared_.get(2);
  const char chosen = function.empty() ? texts::kFunctionAssets : function[0];
  if (chosen == texts::kFunctionCompany) {
    CompanySetup(s).run();
    return closing_path();
  }
  if (!open_files()) return closing_path();
  if (chosen == texts::kFunctionRemove) {
    AssetRemoval(s).run();
  } else {
    AssetEntry(s).run();
  }
  return closing_path();
}

bool Vlmast::open_files() {
  Session& s = session_;
  auto& files = s.pc.files();
  const std::string drive = s.block.data_drive();
  const std::string company_name = drive + std::string(diskette::kCompanyFileName);
  for (;;) {
    auto file = s.perform(steps::kOpenCompany, [&] {
      return files.open_records(company_name, records::layout::kCompanySize);
    });
    if (file->record_count() > 0) {
      s.company_file = std::move(file);
      break;
    }
    // No data diskette, or the wrong one: the empty file the open made goes again.
    file.reset();
    s.perform(steps::kDeleteEmptyCompany, [&] { files.remove(company_name); });
    if (diskette::show_data_diskette_prompt(
            s.pc, s.colours, diskette::empty_company_file_prompt(kProgram), ui::kStandardFrame,
            s.directory) == diskette::PromptAnswer::kEscape) {
      return false;
    }
  }
  const records::CompanyRecord company = s.perform(
      steps::kReadCompany, [&] { return diskette::read_company_record(*s.company_file); });
  if (!diskette::conversion_accepted(kProgram, company)) {
    // New-layout records written into an old-layout diskette would corrupt
    // it: refused before the master files are opened.
    diskette::show_not_converted(s.pc, s.colours, kProgram);
    return false;
  }
  auto first = s.perform(steps::kOpenMaster1, [&] {
    return files.open_records(drive + std::string(texts::kMaster1File),
                              records::MasterRecord1::kSize);
  });
  auto second = s.perform(steps::kOpenMaster2, [&] {
    return files.open_records(drive + std::string(texts::kMaster2File),
                              records::MasterRecord2::kSize);
  });
  s.company = company;
  s.masters.emplace(std::move(first), std::move(second));
  return true;
}

HandOver Vlmast::closing_path() {
  Session& s = session_;
  s.perform(steps::kClosing, [&] {
    // CLOSE: what a file has not stored yet goes out now, and a failure of
    // it is reported here, while the READY key can still store it.
    if (s.masters) s.masters->close();
    if (s.company_file) s.company_file->close();
  });
  s.masters.reset();
  s.company_file.reset();
  s.perform(steps::kLeavingForMenu, [&] { s.directory.leave(); });
  return HandOver::start(std::string(texts::kMaintenanceMenu), texts::kMaintenanceMenuDiskette,
                         shared_.values());
}

HandOver Vlmast::after_error() {
  Session& s = session_;
  s.disarm_browse_keys();
  s.masters.reset();
  s.company_file.reset();
  try {
    s.directory.leave();
  } catch (const platform::DosError&) {
    // On the way out after a failure: the next program enters its directory itself.
  }
  return HandOver::start(std::string(texts::kMaintenanceMenu), texts::kMaintenanceMenuDiskette,
                         shared_.values());
}

std::unique_ptr<platform::Program> make_vlmast(platform::Machine& pc, SharedVariables shared) {
  return std::make_unique<Vlmast>(pc, std::move(shared));
}

void vlmast_diskette_prompt(platform::Machine& pc, const SharedVariables& shared, int diskette) {
  diskette::show_program_diskette_prompt(pc, kProgram, shared.hand_off_block(), diskette);
}

}  // namespace veldar::maintenance
