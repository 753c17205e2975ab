// Faults at every file operation of a disposal, answered as a user answers
// them: VLDISP stops at a failing read or write of the asset (its error
// display cannot resume there), the user starts it again from the
// maintenance menu and disposes of the asset once more; the register must
// end as one uninterrupted disposal leaves it.
#include <gtest/gtest.h>

#include <iostream>

#include "disposal/vldisp.h"
#include "tests/fault_sweep.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;

class VldispSweepTest : public ::testing::Test {
 protected:
  VldispSweepTest() : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    start_ = after_last_year(folders_, GeneratedRegister(kAssets).files());
  }

  // An active owned asset acquired before 1989 and depreciated through
  // 12/88, so that a disposal on 30 June 1989 passes every check.
  std::string disposable_asset() const {
    for (std::size_t n = 1; n <= record_count(start_); ++n) {
      const records::AssetRecords a = record_pair(start_, n);
      const int acquired_year = static_cast<int>(a.first.acquisition_date()) % 100;
      if (a.first.status() == "A" && a.first.property_type() == "P" && !a.first.disposed() &&
          acquired_year < 89 && a.book(records::BookNumber::kIrs).block().last_dep_date() == 1288) {
        return a.first.asset_number();
      }
    }
    return "";
  }

  // VLDISP started from the maintenance menu, the person typing `keys`.
  Outcome run(const std::string& keys, const std::optional<platform::Fault>& fault = {}) {
    return run_program(
        folders_, start_, ui::ProgramId::kVldisp,
        [](platform::Machine& m) {
          return std::make_unique<disposal::Vldisp>(
              m, records::SharedVariables(records::SharedVariables::kShortCount,
                                          records::HandOffBlock(sweep_hand_off_block())));
        },
        [keys] { return dialogue(keys); }, fault);
  }

  SweepFolders folders_;
  DisketteFiles start_;
};

TEST_F(VldispSweepTest, EveryFaultOfADisposalEndsAsAnUninterruptedDisposal) {
  const std::string asset = disposable_asset();
  ASSERT_FALSE(asset.empty());
  // The asset; disposed 30 June 1989, method "S", sold for 1,500.50; the
  // proposed recapture taken; confirmed; ESC back to the maintenance menu.
  const std::string keys =
      std::to_string(std::stoi(asset)) + "{Enter}063089S1500.5{Enter}{Enter}Y{Esc}";
  const Outcome reference = run(keys);
  ASSERT_TRUE(reference.errors.empty());
  const std::size_t n = static_cast<std::size_t>(std::stoi(asset));
  ASSERT_EQ(record_pair(reference.files, n).first.disposal_date(), 63089);
  ASSERT_EQ(differing_records(reference.files, start_),
            "MASTER1:" + std::to_string(n) + " MASTER2:" + std::to_string(n) + " ");
  const int cases = sweep_faults(
      reference.counts,
      {{"COMPANY1.VLD", FileOperation::kOpen},
       {"COMPANY1.VLD", FileOperation::kRead},
       {"MASTER1.VLD", FileOperation::kOpen},
       {"MASTER2.VLD", FileOperation::kOpen},
       {"MASTER1.VLD", FileOperation::kRead},
       {"MASTER2.VLD", FileOperation::kRead},
       {"MASTER1.VLD", FileOperation::kWrite},
       {"MASTER2.VLD", FileOperation::kWrite}},
      kDiskFaults, 4, [&](const platform::Fault& fault) { return run(keys, fault); },
      [&](const Outcome& out) -> std::string {
        if (out.files == reference.files) return "";
        return "records differ from the uninterrupted disposal: " +
               differing_records(out.files, reference.files);
      });
  std::cout << "disposal faults injected: " << cases << "\n";
}

}  // namespace
}  // namespace veldar::sweep
