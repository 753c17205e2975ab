// Faults at every file operation of the maintenance program, answered as a
// user answers them: READY once the fault is put right, or, after an ABORT
// display, VLMAST started again from the maintenance menu with the same
// keys. The register must end as one uninterrupted session leaves it: an
// asset added past the end of the files and another changed; an asset
// removed; the company's range widened.
#include <gtest/gtest.h>

#include <iostream>

#include "common/register/rule_codes.h"
#include "maintenance/vlmast.h"
#include "tests/fault_sweep.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;
constexpr int kSamples = 6;

std::string enters(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "{Enter}";
  return out;
}

class VlmastSweepTest : public ::testing::Test {
 protected:
  VlmastSweepTest() : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    // Last year's register, its range ending at its last asset.
    DisketteFiles files = after_last_year(folders_, GeneratedRegister(kAssets).files());
    records::CompanyRecord company = records::CompanyRecord::blank();
    std::copy(files.company.begin(), files.company.end(), company.bytes().begin());
    company.set_text(records::company_fields::high_asset_number, "00250");
    files.company.assign(company.bytes().begin(), company.bytes().end());
    start_ = files;
  }

  // VLMAST started from the maintenance menu for `function`, the person typing `keys`.
  Outcome run(const std::string& function, const std::string& keys,
              const std::optional<platform::Fault>& fault = {}) {
    return run_program(
        folders_, start_, ui::ProgramId::kVlmast,
        [function](platform::Machine& m) {
          records::SharedVariables shared(records::SharedVariables::kShortCount,
                                          records::HandOffBlock(sweep_hand_off_block()));
          shared.set(2, function);
          return std::make_unique<maintenance::Vlmast>(m, shared);
        },
        [keys] { return dialogue(keys); }, fault);
  }

  int sweep(const std::string& function, const std::string& keys,
            const std::vector<OperationKind>& kinds, const std::string& changed) {
    const Outcome reference = run(function, keys);
    EXPECT_TRUE(reference.errors.empty());
    EXPECT_EQ(differing_records(reference.files, start_), changed);
    return sweep_faults(
        reference.counts, kinds, kDiskFaults, kSamples,
        [&](const platform::Fault& fault) { return run(function, keys, fault); },
        [&](const Outcome& out) -> std::string {
          if (out.files == reference.files) return "";
          return "records differ from the uninterrupted session: " +
                 differing_records(out.files, reference.files);
        });
  }

  SweepFolders folders_;
  DisketteFiles start_;
};

TEST_F(VlmastSweepTest, EveryFaultOfAnAdditionAndAChangeEndsAsOneUninterruptedSession) {
  // Asset 245 added past the end of the files (records 241-244 blank pairs):
  // the IRS, internal and book-4 books; then asset 5's description changed;
  // ESC at the entry.
  const std::string keys = "245{Enter}ASWEEP LATHE{Enter}" + enters(3) + "070189P" + enters(9) +
                           "12000{Enter}Z{Enter}7{Enter}" + enters(9) + "12000{Enter}S{Enter}10" +
                           enters(9) + "12000{Enter}Z{Enter}5{Enter}" + enters(9) + "Y" +
                           "5{Enter}{Enter}CHANGED BY THE SWEEP{Enter}" + enters(14) + enters(39) +
                           "Y{Esc}";
  std::string changed = "MASTER1:5 ";
  for (int n = 241; n <= 245; ++n) changed += "MASTER1:" + std::to_string(n) + " ";
  // The description lies in the first record: the second is written back as read.
  for (int n = 241; n <= 245; ++n) changed += "MASTER2:" + std::to_string(n) + " ";
  const int cases = sweep("A", keys,
                          {{"COMPANY1.VLD", FileOperation::kOpen},
                           {"COMPANY1.VLD", FileOperation::kRead},
                           {"MASTER1.VLD", FileOperation::kOpen},
                           {"MASTER2.VLD", FileOperation::kOpen},
                           {"MASTER1.VLD", FileOperation::kRead},
                           {"MASTER2.VLD", FileOperation::kRead},
                           {"MASTER1.VLD", FileOperation::kWrite},
                           {"MASTER2.VLD", FileOperation::kWrite}},
                          changed);
  std::cout << "asset entry faults injected: " << cases << "\n";
}

TEST_F(VlmastSweepTest, EveryFaultOfARemovalEndsAsOneUninterruptedRemoval) {
  // The first asset that last year's runs depreciated, removed after the
  // second question.
  std::size_t n = 1;
  while (n <= record_count(start_) &&
         !register_rules::has_depreciation_stored(record_pair(start_, n))) {
    ++n;
  }
  ASSERT_LE(n, record_count(start_));
  const std::string number = std::to_string(n);
  const int cases = sweep("R", number + "{Enter}YY{Esc}",
                          {{"MASTER1.VLD", FileOperation::kRead},
                           {"MASTER2.VLD", FileOperation::kRead},
                           {"MASTER1.VLD", FileOperation::kWrite},
                           {"MASTER2.VLD", FileOperation::kWrite}},
                          "MASTER1:" + number + " MASTER2:" + number + " ");
  std::cout << "removal faults injected: " << cases << "\n";
}

TEST_F(VlmastSweepTest, EveryFaultOfAWiderRangeEndsAsOneUninterruptedSetUp) {
  // The highest number from 00250 to 00260: the master files to 260 pairs.
  std::string changed = "COMPANY1 ";
  for (const char* file : {"MASTER1", "MASTER2"}) {
    for (int r = 241; r <= 260; ++r) changed += std::string(file) + ":" + std::to_string(r) + " ";
  }
  const int cases = sweep("C", "{Enter}{Enter}260{Enter}" + enters(25) + "Yx",
                          {{"COMPANY1.VLD", FileOperation::kOpen},
                           {"COMPANY1.VLD", FileOperation::kRead},
                           {"COMPANY1.VLD", FileOperation::kWrite},
                           {"MASTER1.VLD", FileOperation::kRead},
                           {"MASTER1.VLD", FileOperation::kWrite},
                           {"MASTER2.VLD", FileOperation::kWrite}},
                          changed);
  std::cout << "company set-up faults injected: " << cases << "\n";
}

}  // namespace
}  // namespace veldar::sweep
