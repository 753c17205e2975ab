// A PC for the selection's tests: drive A the program diskette, drive B the
// data diskette with a company record of the test's making, the hand-off
// block of a two-drive installation in the colours 7 on 1 (highlight 15,
// warning 12), and VLPREC run on it until it hands over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/platform/program.h"
#include "common/platform/scripted_machine.h"
#include "common/records/company_record.h"
#include "common/records/data_files_fixture.h"
#include "common/records/register_fixture.h"
#include "common/records/shared_variables.h"
#include "common/ui/screen_test_support.h"
#include "deprun/vlprec/vlprec.h"

namespace veldar::deprun::vlprec::testing {

namespace fields = records::layout::company;

inline constexpr platform::Attribute kNormal = platform::make_attribute(7, 1);
inline constexpr platform::Attribute kHighlight = platform::make_attribute(15, 1);
inline constexpr platform::Attribute kReverse = platform::make_attribute(1, 7);
inline constexpr platform::Attribute kWarning = platform::make_attribute(12, 1);

using ui::testing::expect_texts;
using ui::testing::ScreenText;

struct BlockOptions {
  std::string data_drive = "B:";
  std::string fixed_disk = "Y";
  bool short_years = false;
  std::string data_directory = "        ";
};

inline records::HandOffBlock make_block(const BlockOptions& o = {}) {
  std::string raw(records::HandOffBlock::kLength, ' ');
  raw.replace(1, 2, o.data_drive);
  raw.replace(13, 16, "0701151200140607");
  raw[29] = o.fixed_disk[0];
  raw.replace(50, 8, o.data_directory);
  raw.replace(182, 5, "LPT1:");
  raw[199] = o.short_years ? 'Y' : 'N';
  return records::HandOffBlock(raw);
}

// ACME with assets 100 to 250, converted, IRS and state books kept, books 4
// and 5 named, no adjustment pass pending.
inline records::CompanyRecord make_company() {
  return records::testing::acme_tool_company()
      .cents_flag("N")
      .caption(1, "DEPARTMENT")
      .caption(2, "SUPPLIER")
      .book_names("BOOK 4", "LEASE")
      .books_kept("YNYNN")
      .end_of_life_writeoff("N")
      .adjustment_range(0, 0)
      .build();
}

class VlprecRig {
 public:
  explicit VlprecRig(const BlockOptions& options = {}) : block_(make_block(options)) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("vlprec_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "programs");
    std::filesystem::create_directories(folder_ / "data");
    pc_.map_drive('A', folder_ / "programs");
    pc_.map_drive('B', folder_ / "data");
  }
  ~VlprecRig() { std::filesystem::remove_all(folder_); }
  VlprecRig(const VlprecRig&) = delete;
  VlprecRig& operator=(const VlprecRig&) = delete;

  platform::ScriptedMachine& pc() { return pc_; }
  const records::HandOffBlock& block() const { return block_; }
  std::filesystem::path data_folder() const { return folder_ / "data"; }

  void write_company(const records::CompanyRecord& company) {
    records::testing::write_company_file(data_folder(), company);
  }

  // The variables a menu hands over: the block first, the rest empty.
  records::SharedVariables menu_shared() const {
    return records::SharedVariables(records::SharedVariables::kRunCount, block_);
  }

  // Runs VLPREC with `keys` typed; the keys must take it to a hand-over.
  platform::HandOver run(std::string_view keys) { return run(keys, menu_shared()); }
  platform::HandOver run(std::string_view keys, records::SharedVariables shared) {
    pc_.keys(keys);
    Vlprec program(pc_, std::move(shared));
    return program.run();
  }

  // Runs VLPREC until it waits for a key after `keys` are used up, to look
  // at the screen where it stopped.
  void run_out(std::string_view keys) { run_out(keys, menu_shared()); }
  void run_out(std::string_view keys, records::SharedVariables shared) {
    pc_.keys(keys);
    Vlprec program(pc_, std::move(shared));
    EXPECT_THROW(program.run(), platform::ScriptExhausted) << "VLPREC handed over";
  }

  // Whether a tone of `hertz` for `ticks` sounded.
  bool sounded(int hertz, int ticks) const {
    for (const auto& t : pc_.tones()) {
      if (t.hertz == hertz && t.ticks == ticks) return true;
    }
    return false;
  }

  // The variable n (from 1) of a hand-over.
  static std::string variable(const platform::HandOver& h, std::size_t n) {
    return n <= h.shared_variables.size() ? h.shared_variables[n - 1] : "<missing>";
  }

 private:
  platform::ScriptedMachine pc_;
  records::HandOffBlock block_;
  std::filesystem::path folder_;
};

}  // namespace veldar::deprun::vlprec::testing
