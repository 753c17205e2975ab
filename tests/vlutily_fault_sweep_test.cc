// Faults at every kind of file operation of VLUTILY's two walks over the
// register, the global field change and the zeroing of depreciation
// amounts, answered as a user answers them: the register must end as one
// uninterrupted walk leaves it.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/fault_sweep.h"
#include "utilities/vlutily.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;
constexpr int kSamples = 12;

class VlutilySweepTest : public ::testing::Test {
 protected:
  VlutilySweepTest() : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    // Last year's register, its range ending at its last asset so that the
    // global change reads every record once.
    DisketteFiles files = after_last_year(folders_, GeneratedRegister(kAssets).files());
    records::CompanyRecord company = records::CompanyRecord::blank();
    std::copy(files.company.begin(), files.company.end(), company.bytes().begin());
    company.set_text(records::company_fields::high_asset_number, "00240");
    files.company.assign(company.bytes().begin(), company.bytes().end());
    start_ = files;
  }

  // VLUTILY started from the main menu, the person typing `keys`.
  Outcome run(const std::string& keys, const std::optional<platform::Fault>& fault = {}) {
    return run_program(
        folders_, start_, ui::ProgramId::kVlutily,
        [](platform::Machine& m) {
          records::SharedVariables shared(records::SharedVariables::kShortCount,
                                          records::HandOffBlock(sweep_hand_off_block()));
          shared.set(3, "2");
          return std::make_unique<utilities::Vlutily>(m, shared);
        },
        [keys] { return dialogue(keys); }, fault);
  }

  // Sweeps the faults of `kinds` through the walk `keys` types.
  int sweep(const std::string& keys, const std::vector<OperationKind>& kinds) {
    const Outcome reference = run(keys);
    EXPECT_TRUE(reference.errors.empty());
    EXPECT_NE(reference.files, start_) << "the walk changed nothing";
    return sweep_faults(
        reference.counts, kinds, kDiskFaults, kSamples,
        [&](const platform::Fault& fault) { return run(keys, fault); },
        [&](const Outcome& out) -> std::string {
          // READY repeats the failed read or write; after ABORT the person
          // starts VLUTILY again and walks once more, which finds the
          // changed records changed already.
          if (out.files == reference.files) return "";
          return "records differ from the uninterrupted walk: " +
                 differing_records(out.files, reference.files);
        });
  }

  SweepFolders folders_;
  DisketteFiles start_;
};

TEST_F(VlutilySweepTest, EveryFaultOfTheGlobalFieldChangeEndsAsAnUninterruptedChange) {
  // F3, classification, from "A" to "Z"; ENTER ends the pause after the
  // count; ESC to the utilities menu and ESC to the main menu.
  const int cases = sweep("{F3}1AZ{Enter}{Esc}{Esc}", {{"COMPANY1.VLD", FileOperation::kOpen},
                                                       {"COMPANY1.VLD", FileOperation::kRead},
                                                       {"MASTER1.VLD", FileOperation::kOpen},
                                                       {"MASTER2.VLD", FileOperation::kOpen},
                                                       {"MASTER1.VLD", FileOperation::kRead},
                                                       {"MASTER1.VLD", FileOperation::kWrite}});
  std::cout << "global-change faults injected: " << cases << "\n";
}

TEST_F(VlutilySweepTest, EveryFaultOfTheZeroingEndsAsAnUninterruptedZeroing) {
  // F5; the IRS book and book 4 ("Y" for IRS, "N" internal and state, "Y"
  // book 4; book 5 has no name), confirmed; by classification "B",
  // confirmed; any key after the count, then ESC twice.
  const int cases = sweep("{F5}YNNYy1BYx{Esc}{Esc}", {{"MASTER1.VLD", FileOperation::kRead},
                                                      {"MASTER2.VLD", FileOperation::kRead},
                                                      {"MASTER1.VLD", FileOperation::kWrite},
                                                      {"MASTER2.VLD", FileOperation::kWrite}});
  std::cout << "zero-depreciation faults injected: " << cases << "\n";
}

}  // namespace
}  // namespace veldar::sweep
