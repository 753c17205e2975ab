// A PC for the quarterly report's tests: drive A the program diskette, drive
// B the data diskette with a company record and asset register of the
// test's making, the hand-off block of a two-drive installation in the
// colours 7 on 1 (highlight 15, warning 12), and VLPRQTR
// run on it until it hands over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/program.h"
#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/data_files_fixture.h"
#include "common/records/master_records.h"
#include "common/records/register_fixture.h"
#include "common/records/shared_variables.h"
#include "common/ui/screen_test_support.h"
#include "quarterly/vlprqtr.h"

namespace veldar::quarterly::testing {

namespace fields = records::layout::company;

// These four must agree with the colours make_block() writes into the block: the program draws
// with the block's colours and the tests compare with these.
inline constexpr platform::Attribute kNormal = platform::make_attribute(7, 1);
inline constexpr platform::Attribute kHighlight = platform::make_attribute(15, 1);
inline constexpr platform::Attribute kReverse = platform::make_attribute(1, 7);
inline constexpr platform::Attribute kWarning = platform::make_attribute(12, 1);

using ui::testing::expect_texts;
using ui::testing::ScreenText;

// The texts go into fixed places of the block, so the drive needs two characters and the directory
// eight, padded with blanks. A shorter directory would pull the printer name forward. Only the
// first character of fixed_disk is used.
struct BlockOptions {
  std::string data_drive = "B:";
  std::string fixed_disk = "Y";
  std::string data_directory = "        ";
};

inline records::HandOffBlock make_block(const BlockOptions& o = {}) {
  // Starts as blanks, so a field not set below reads as blank. Offsets count from 0, and each
  // piece replaces as many characters as it has, which keeps the later fields in place.
  std::string raw(records::HandOffBlock::kLength, ' ');
  raw.replace(1, 2, o.data_drive);
  // The page eject sequence: a form feed and two blanks, found again at the end of the printout.
  raw.replace(6, 3, "\x0c  ");
  raw.replace(13, 16, "0701151200140607");
  raw[29] = o.fixed_disk[0];
  raw.replace(50, 8, o.data_directory);
  // The block holds the device with its colon; the printer is opened as LPT1 without it.
  raw.replace(182, 5, "LPT1:");
  return records::HandOffBlock(raw);
}

using records::testing::acme_tool_company;

// An asset of a quarterly case: when it was acquired (MMDDYY), its IRS cost
// and its property type; owned and active.
struct Asset {
  double acquisition_date;
  double irs_cost;
  std::string property_type = "P";
};

inline records::MasterRecord1 asset_record(const Asset& a, int number) {
  return records::testing::AssetBuilder()
      .number(number)
      .acquired(a.acquisition_date)
      .property_type(a.property_type)
      .status("A")
      .book(records::BookNumber::kIrs, records::testing::BookFields().cost(a.irs_cost))
      .build()
      .first;
}

class VlprqtrRig {
 public:
  // Must be built inside a running test, since the folder is named after it. The name keeps tests
  // apart, and the folder is emptied first in case an earlier run left files behind.
  explicit VlprqtrRig(const BlockOptions& options = {}) : block_(make_block(options)) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("vlprqtr_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "programs");
    std::filesystem::create_directories(folder_ / "data");
    pc_.map_drive('A', folder_ / "programs");
    pc_.map_drive('B', folder_ / "data");
  }
  ~VlprqtrRig() { std::filesystem::remove_all(folder_); }
  // A copy would share the folder, and the first of the two to be destroyed would delete it under
  // the other.
  VlprqtrRig(const VlprqtrRig&) = delete;
  VlprqtrRig& operator=(const VlprqtrRig&) = delete;

  platform::ScriptedMachine& pc() { return pc_; }
  const records::HandOffBlock& block() const { return block_; }
  std::filesystem::path data_folder() const { return folder_ / "data"; }
  // A further data diskette's folder.
  std::filesystem::path folder(const std::string& name) const {
    std::filesystem::create_directories(folder_ / name);
    return folder_ / name;
  }

  // COMPANY1.VLD, and an empty MASTER1.VLD when there is none yet: a data
  // diskette set up without assets.
  void write_company(const records::CompanyRecord& company) {
    write_company(data_folder(), company);
  }
  static void write_company(const std::filesystem::path& folder,
                            const records::CompanyRecord& company) {
    records::testing::write_company_file(folder, company);
    if (!std::filesystem::exists(folder / "MASTER1.VLD")) write_assets(folder, {});
  }
  void write_assets(const std::vector<Asset>& assets, std::size_t extra_bytes = 0) {
    write_assets(data_folder(), assets, extra_bytes);
  }
  // MASTER1.VLD with one record per asset; `extra_bytes` cuts the last one
  // to that many bytes (0: whole).
  static void write_assets(const std::filesystem::path& folder, const std::vector<Asset>& assets,
                           std::size_t extra_bytes = 0) {
    std::ofstream out(folder / "MASTER1.VLD", std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < assets.size(); ++i) {
      const records::MasterRecord1 r = asset_record(assets[i], static_cast<int>(100 + i));
      const bool cut = extra_bytes != 0 && i + 1 == assets.size();
      out.write(reinterpret_cast<const char*>(r.bytes().data()),
                static_cast<std::streamsize>(cut ? extra_bytes : r.bytes().size()));
    }
  }

  records::SharedVariables menu_shared() const {
    return records::SharedVariables(records::SharedVariables::kShortCount, block_);
  }

  // Runs VLPRQTR with `keys` typed; the keys must take it to a hand-over.
  platform::HandOver run(std::string_view keys) {
    // These keys go behind any queued earlier with pc().keys(), so checks placed between keys must
    // be set up before this call.
    pc_.keys(keys);
    program_ = std::make_unique<Vlprqtr>(pc_, menu_shared());
    return program_->run();
  }
  // Runs it until it waits for a key after `keys`, to look at the screen there.
  void run_out(std::string_view keys) {
    pc_.keys(keys);
    // The program is kept after it stops, so that a test can read its sums and year; each run
    // starts with a new one.
    program_ = std::make_unique<Vlprqtr>(pc_, menu_shared());
    EXPECT_THROW(program_->run(), platform::ScriptExhausted) << "VLPRQTR handed over";
  }
  // Valid only after run() or run_out(), as there is no program before.
  const Vlprqtr& program() const { return *program_; }

  // Looks through the tones of all runs on this PC since they were last cleared, and both pitch
  // and length must match.
  bool sounded(int hertz, int ticks) const {
    for (const auto& t : pc_.tones()) {
      if (t.hertz == hertz && t.ticks == ticks) return true;
    }
    return false;
  }

 private:
  platform::ScriptedMachine pc_;
  records::HandOffBlock block_;
  std::filesystem::path folder_;
  // Declared last and so destroyed first, while the PC it was built on still exists.
  std::unique_ptr<Vlprqtr> program_;
};

}  // namespace veldar::quarterly::testing
