/*
 * Opens the company file and both master files for a utilities session, looping until one diskette
 * passes the checks or the user leaves. Each pass opens and reads the company record, tests its
 * conversion state and looks for the master files, and only a full pass fills s.company and
 * s.masters. The other ways out close what the pass opened before returning their Flow, so callers
 * may use the files only after kContinue.
 */
#include "utilities/data_files.h"

#include <string>

#include "common/diskette/company_file.h"
#include "common/diskette/diskette_prompts.h"
#include "common/ui/frame.h"
#include "utilities/vlutily_steps.h"

namespace veldar::utilities {

namespace {
constexpr ui::ProgramId kProgram = ui::ProgramId::kVlutily;
}  // namespace

Flow open_data_files(Session& s, bool first_use) {
  auto& files = s.pc.files();
  if (first_use && diskette::one_drive(s.block, files)) {
    diskette::show_data_diskette_prompt(s.pc, s.colours,
                                        diskette::start_data_diskette_prompt(kProgram),
                                        ui::kStandardFrame, s.directory);
  }
  s.perform(steps::kEnterDirectory, [&] {
    if (!s.directory.inside()) s.directory.enter();
  });
  const std::string drive = s.block.data_drive();
  const std::string company_name = drive + std::string(diskette::kCompanyFileName);
  records::CompanyRecord company;
  for (;;) {
    auto file = s.perform(steps::kOpenCompany, [&] {
      return files.open_records(company_name, records::layout::kCompanySize);
    });
    if (file->record_count() == 0) {
      // No data diskette, or the wrong one: the empty file the open made goes again.
      file.reset();
      // The handle is released before the delete, so the file is not removed while still open
      // here.
      s.perform(steps::kDeleteEmptyCompany, [&] { files.remove(company_name); });
      const diskette::PromptAnswer answer = diskette::show_data_diskette_prompt(
          s.pc, s.colours, diskette::empty_company_file_prompt(kProgram), ui::kStandardFrame,
          s.directory);
      if (answer == diskette::PromptAnswer::kEscape) return Flow::kEscapePath;
      continue;
    }
    // From here the session owns the file, so the exits below go through close_data_files.
    s.company_file = std::move(file);
    company = s.perform(steps::kReadCompany,
                        [&] { return diskette::read_company_record(*s.company_file); });
    // Checked before the master files are looked for, so an unconverted diskette gets its own
    // message and not the request for another diskette.
    if (!diskette::conversion_accepted(kProgram, company)) {
      diskette::show_not_converted(s.pc, s.colours, kProgram);
      close_data_files(s);
      s.perform(steps::kLeaveAfterNotConverted, [&] { s.directory.leave(); });
      s.current_step = steps::kMenuAfterNotConverted;
      return Flow::kMainMenu;
    }
    // A company record without its master files is not the data diskette:
    // opened, they would be created empty on it.
    const bool masters = s.perform(steps::kOpenMaster1, [&] {
      return files.exists(drive + std::string(texts::kMaster1File));
    }) && s.perform(steps::kOpenMaster2, [&] {
      return files.exists(drive + std::string(texts::kMaster2File));
    });
    if (masters) break;
    close_data_files(s);
    if (diskette::ask_for_diskette_with_masters(s.pc, s.colours, kProgram, s.directory) ==
        diskette::PromptAnswer::kEscape) {
      return Flow::kEscapePath;
    }
  }
  // Both handles stay in locals until both opens have succeeded, so s.masters never holds one file
  // without the other.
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
  return Flow::kContinue;
}

void close_data_files(Session& s) {
  // Either member may be empty: the calls in the loop above come before s.masters is filled.
  s.masters.reset();
  s.company_file.reset();
}

}  // namespace veldar::utilities
