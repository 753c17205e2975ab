// Faults at every kind of file and printer operation of VLDEPREC's final run
// and of its adjustment pass, answered as a user answers them: the register
// must end as one uninterrupted run leaves it, and the report must list
// every asset once.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "common/platform/dos_error.h"
#include "tests/fault_sweep.h"

namespace veldar::sweep {
namespace {

constexpr int kAssets = 240;

std::vector<std::string> totals_lines(const std::string& printout) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(printout)) {
    if (line.find("TOTAL") != std::string::npos) out.push_back(line);
  }
  return out;
}

class VldeprecSweepTest : public ::testing::Test {
 protected:
  VldeprecSweepTest()
      : folders_(::testing::UnitTest::GetInstance()->current_test_info()->name()), reg_(kAssets) {}

  // Runs the sampled faults of `errors` at each kind of operation of a
  // final run or pass from `start`; returns the cases.
  template <typename Check>
  int sweep(const DisketteFiles& start, const records::SharedVariables& shared,
            const std::map<OperationKind, int>& counts, const std::vector<OperationKind>& kinds,
            const std::vector<FaultKind>& errors, int samples, Check check) {
    return sweep_faults(
        counts, kinds, errors, samples,
        [&](const platform::Fault& fault) { return run_vldeprec(folders_, start, shared, fault); },
        check);
  }

  SweepFolders folders_;
  GeneratedRegister reg_;
};

// ------------------------------------------------------------ the final run

class FinalRunSweepTest : public VldeprecSweepTest {
 protected:
  void SetUp() override {
    start_ = after_last_year(folders_, reg_.files());
    reference_ = run_vldeprec(folders_, start_, shared_);
    ASSERT_TRUE(reference_.errors.empty());
    ASSERT_EQ(reference_.printouts.size(), 1U);
    lines_ = asset_lines(reference_.printouts[0]);
    // The same final run once more over what the first left.
    twice_ = run_vldeprec(folders_, reference_.files, shared_);
  }

  // Checks an ending against the uninterrupted run.
  std::string check(const Outcome& out, bool printer) const {
    if (out.printouts.size() == 1) {
      // READY: the run went on from where the failure stopped it.
      if (out.files != reference_.files) {
        return "records differ from the uninterrupted run: " +
               differing_records(out.files, reference_.files);
      }
      if (!printer) {
        return out.printouts[0] == reference_.printouts[0] ? "" : "the printout differs";
      }
      // A printer error adds an empty line where printing resumed, so the
      // pages break elsewhere; the asset lines and the totals stay.
      if (asset_lines(out.printouts[0]) != lines_) return "asset lines differ";
      if (totals_lines(out.printouts[0]) != totals_lines(reference_.printouts[0])) {
        return "totals differ";
      }
      return "";
    }
    if (out.printouts.size() != 2) return std::to_string(out.printouts.size()) + " runs";
    return check_run_again(out);
  }

  // ABORT: the program left for the menu and the person started the same
  // final run again.
  std::string check_run_again(const Outcome& out) const {
    const RunAgain expected =
        expected_run_again(start_, out.files_after[0], reference_, twice_, 1289);
    if (out.files != expected.files) {
      return "records differ from what the rules give: " +
             differing_records(out.files, expected.files);
    }
    const std::vector<std::string> first = asset_lines(out.printouts[0]);
    if (first.size() > lines_.size() || !std::equal(first.begin(), first.end(), lines_.begin())) {
      return "the first report is not the beginning of the uninterrupted one";
    }
    // Nothing written unreported.
    std::set<std::string> reported;
    for (const std::string& line : first) reported.insert(line.substr(0, 5));
    for (const std::string& asset : expected.written) {
      if (!reported.count(asset)) return "asset " + asset + " written but not reported";
    }
    if (asset_lines(out.printouts[1]) != expected.lines) {
      return "the second report does not list exactly the assets left to it";
    }
    return "";
  }

  const records::SharedVariables shared_ = run_variables("F", 1, "12/89");
  DisketteFiles start_;
  Outcome reference_;
  Outcome twice_;
  std::vector<std::string> lines_;
};

// Between the first and the last operation of a kind, faults at about this
// many operations taken in turn.
constexpr int kSamples = 12;

TEST_F(FinalRunSweepTest, FaultsOpeningAndReadingTheMasterFilesEndAsAnUninterruptedRun) {
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kOpen},
                                            {"MASTER2.VLD", FileOperation::kOpen},
                                            {"MASTER1.VLD", FileOperation::kRead},
                                            {"MASTER2.VLD", FileOperation::kRead}};
  const int cases = sweep(start_, shared_, reference_.counts, kinds, kDiskFaults, kSamples,
                          [this](const Outcome& out) { return check(out, false); });
  std::cout << "faults injected opening and reading the master files: " << cases << "\n";
}

TEST_F(FinalRunSweepTest, FaultsWritingTheMasterFilesEndAsAnUninterruptedRun) {
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kWrite},
                                            {"MASTER2.VLD", FileOperation::kWrite}};
  const int cases = sweep(start_, shared_, reference_.counts, kinds, kDiskFaults, kSamples,
                          [this](const Outcome& out) { return check(out, false); });
  std::cout << "faults injected writing the master files: " << cases << "\n";
}

TEST_F(FinalRunSweepTest, FaultsStoringRecordsOnTheDiskEndAsAnUninterruptedRun) {
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kStore},
                                            {"MASTER2.VLD", FileOperation::kStore}};
  const int cases = sweep(start_, shared_, with_stores(reference_.counts), kinds, kDiskFaults,
                          kSamples, [this](const Outcome& out) { return check(out, false); });
  std::cout << "faults injected storing records on the disk: " << cases << "\n";
}

TEST_F(FinalRunSweepTest, EveryFaultOfTheCompanyRecordAndTheRateTablesEndsAsAnUninterruptedRun) {
  const std::vector<OperationKind> kinds = {{"COMPANY1.VLD", FileOperation::kOpen},
                                            {"COMPANY1.VLD", FileOperation::kRead},
                                            {"VLDRIVE1.VLD", FileOperation::kOpen},
                                            {"VLDRIVE1.VLD", FileOperation::kRead}};
  const int cases = sweep(start_, shared_, reference_.counts, kinds, kDiskFaults, kSamples,
                          [this](const Outcome& out) { return check(out, false); });
  std::cout << "company and rate-table faults injected: " << cases << "\n";
}

TEST_F(FinalRunSweepTest, EveryPrinterFaultEndsAsAnUninterruptedRun) {
  const auto printer = [this](const Outcome& out) { return check(out, true); };
  int cases = sweep(start_, shared_, reference_.counts, {{"LPT1", FileOperation::kOpen}},
                    {{e::kDeviceUnavailable, "910"}}, 1, printer);
  cases += sweep(start_, shared_, reference_.counts, {{"LPT1", FileOperation::kWrite}},
                 kPrinterFaults, kSamples, printer);
  // Out of paper after a number of lines, until paper is loaded.
  cases += sweep(start_, shared_, reference_.counts, {{"LPT1", FileOperation::kPrintLine}},
                 {{e::kOutOfPaper, "903"}}, kSamples, printer);
  std::cout << "printer faults injected: " << cases << "\n";
}

TEST_F(FinalRunSweepTest, ReadyDisplaysAnsweredWithEscapeEndAsTheRunStartedAgainGives) {
  // The person cannot put the diskette right and takes ESC back to the
  // menu; the run leaves with the fault as it was (the records it still
  // holds refused once more), the person mends it and starts the same run
  // again.
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kRead},
                                            {"MASTER1.VLD", FileOperation::kStore},
                                            {"MASTER2.VLD", FileOperation::kStore}};
  const std::vector<FaultKind> ready = {kDiskFaults[0], kDiskFaults[1], kDiskFaults[2]};
  const int cases = sweep_faults(
      with_stores(reference_.counts), kinds, ready, kSamples / 2,
      [&](const platform::Fault& fault) {
        return run_vldeprec(folders_, start_, shared_, fault, {}, {}, true);
      },
      [this](const Outcome& out) {
        return out.printouts.size() == 2 ? check_run_again(out)
                                         : std::to_string(out.printouts.size()) + " runs";
      },
      true);
  std::cout << "READY displays answered with ESC: " << cases << "\n";
}

// ------------------------------------------------------------ the adjustment pass

class AdjustmentPassSweepTest : public VldeprecSweepTest {
 protected:
  void SetUp() override {
    DisketteFiles last_year = after_last_year(folders_, reg_.files());
    // Adjustments entered since: records 5 to 230 of the range, flagged for
    // the IRS book, the internal book, both, or none, and about one in
    // three for book 4 as well; each flagged book adjusted as of 12/88,
    // some with 100.00 more booked than the schedule gives.
    records::CompanyRecord company = records::CompanyRecord::blank();
    std::copy(last_year.company.begin(), last_year.company.end(), company.bytes().begin());
    company.set_adjust_first_record(5);
    company.set_adjust_last_record(230);
    last_year.company.assign(company.bytes().begin(), company.bytes().end());
    for (std::size_t n = 1; n <= record_count(last_year); ++n) {
      records::AssetRecords a = record_pair(last_year, n);
      const char* flags_123[] = {"0", "1", "2", "3", "5"};
      a.first.set_adjustment_flags_123(flags_123[n % 5]);
      a.second.set_adjustment_flags_45(n % 3 == 0 ? "1" : "0");
      for (int book : {1, 2, 4}) {
        auto b = a.book(static_cast<records::BookNumber>(book));
        b.set_adjustment_date(1288);
        if (n % 4 == 0) b.block().set_total_depreciation(b.block().total_depreciation() + 100);
      }
      last_year.master1.replace((n - 1) * 320, 320,
                                std::string(a.first.bytes().begin(), a.first.bytes().end()));
      last_year.master2.replace((n - 1) * 400, 400,
                                std::string(a.second.bytes().begin(), a.second.bytes().end()));
    }
    start_ = last_year;
    reference_ = run_vldeprec(folders_, start_, shared_);
    ASSERT_TRUE(reference_.errors.empty());
    ASSERT_NE(reference_.files, start_);
  }

  // The pass has no report; whether it went on (READY) or was started again
  // after the menu (ABORT), the register ends as one uninterrupted pass
  // leaves it, its range cleared.
  std::string check(const Outcome& out) const {
    if (out.files == reference_.files) return "";
    return "records differ from the uninterrupted pass: " +
           differing_records(out.files, reference_.files);
  }

  // What VLPREC hands over when it finds the pending range.
  const records::SharedVariables shared_ = run_variables("F", 1, "12/89");
  DisketteFiles start_;
  Outcome reference_;
};

TEST_F(AdjustmentPassSweepTest, FaultsOpeningReadingAndClearingTheRangeEndAsAnUninterruptedPass) {
  const std::vector<OperationKind> kinds = {
      {"COMPANY1.VLD", FileOperation::kOpen},  {"COMPANY1.VLD", FileOperation::kRead},
      {"COMPANY1.VLD", FileOperation::kWrite}, {"MASTER1.VLD", FileOperation::kOpen},
      {"MASTER2.VLD", FileOperation::kOpen},   {"MASTER1.VLD", FileOperation::kRead},
      {"MASTER2.VLD", FileOperation::kRead}};
  const int cases = sweep(start_, shared_, reference_.counts, kinds, kDiskFaults, kSamples,
                          [this](const Outcome& out) { return check(out); });
  std::cout << "adjustment-pass faults injected opening and reading: " << cases << "\n";
}

TEST_F(AdjustmentPassSweepTest, FaultsWritingTheMasterFilesEndAsAnUninterruptedPass) {
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kWrite},
                                            {"MASTER2.VLD", FileOperation::kWrite}};
  const int cases = sweep(start_, shared_, reference_.counts, kinds, kDiskFaults, kSamples,
                          [this](const Outcome& out) { return check(out); });
  std::cout << "adjustment-pass faults injected writing the master files: " << cases << "\n";
}

TEST_F(AdjustmentPassSweepTest, FaultsStoringRecordsOnTheDiskEndAsAnUninterruptedPass) {
  const std::vector<OperationKind> kinds = {{"MASTER1.VLD", FileOperation::kStore},
                                            {"MASTER2.VLD", FileOperation::kStore}};
  const int cases = sweep(start_, shared_, with_stores(reference_.counts), kinds, kDiskFaults,
                          kSamples, [this](const Outcome& out) { return check(out); });
  std::cout << "adjustment-pass faults injected storing records on the disk: " << cases << "\n";
}

}  // namespace
}  // namespace veldar::sweep
