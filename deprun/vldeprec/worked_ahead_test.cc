#include <gtest/gtest.h>

#include <string>

#include "common/batch/look_ahead.h"
#include "common/platform/dos_error.h"
#include "common/platform/file_faults.h"
#include "deprun/vldeprec/vldeprec_test_support.h"
#include "deprun/vldeprec/worked_record.h"

namespace veldar::deprun::vldeprec {
namespace {

using platform::Fault;
using platform::FileOperation;
using testing_support::AssetBuilder;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

// Assets of every kind the loop meets: methods computed, one skipped (a
// code outside the catalogue), inactive and leased assets left out, disposed
// ones, costs and dates all different.
AssetBuilder varied(int n) {
  static const char* const kMethods[] = {"S", "Z", "D", "A", "Y", "X", "H", "O", "Q"};
  AssetBuilder d = office_desk().number(n);
  d.class_code(std::string(1, static_cast<char>('A' + n % 3)));
  d.book(records::BookNumber::kIrs, BookFields()
                                        .method(kMethods[n % 9])
                                        .life_years(n % 2 == 0 ? " 5" : " 7")
                                        .cost(1000 + 37.25 * n));
  d.acquired(10000 * (1 + n % 12) + 100 * (1 + n % 28) + 81 + n % 9);
  if (n % 17 == 0) d.status("I");
  if (n % 19 == 0) d.property_type("L");
  if (n % 23 == 0) d.disposal_date(61589);
  return d;
}

// Small runs, so that a small register goes through many of them.
constexpr batch::LookAheadShape kShape{.run = 16, .runs_ahead = 3, .piece = 5};

// Records worked ahead on `workers` threads; 0: none, the loop works each record.
RecordsWorkedAhead work_ahead(int workers) {
  if (workers == 0) return nullptr;
  return batch::look_ahead<WorkedRecord>(workers, kShape);
}

class LookAheadRunTest : public VldeprecTest {
 protected:
  void fill(int count) {
    company.set_text(records::company_fields::high_asset_number, "09999");
    for (int n = 1; n <= count; ++n) assets.push_back(varied(n).build());
  }

  struct Result {
    std::string printed;
    std::string master1, master2;
    std::string target;
    std::optional<errors::Failure> failure;
  };

  // A batch run (no screen, stopping at the first failure) with and without
  // the look-ahead, each on the register as `fill` made it.
  Result batch(const RunSetup& setup, int workers, const std::optional<Fault>& fault = {}) {
    write_files();
    pc.clear_faults();
    if (fault) pc.fail(*fault);
    // As the batch command answers: no further diskette, each pause a key.
    pc.keys("N");
    for (int i = 0; i < 8; ++i) pc.idle(6).keys("x");
    const std::size_t printed_before = pc.printer_output().size();
    Vldeprec program(pc, shared(setup),
                     VldeprecOptions{.stop_on_error = true, .work_ahead = work_ahead(workers)});
    Result r;
    r.target = program.run().target;
    r.failure = program.failure();
    r.printed = pc.printer_output().substr(printed_before);
    r.master1 = file("MASTER1.VLD");
    r.master2 = file("MASTER2.VLD");
    return r;
  }
};

TEST_F(LookAheadRunTest, RunsWithAndWithoutItWriteTheSameReportAndFiles) {
  // More records than several runs read ahead, so that runs are read,
  // worked, consumed and used again.
  fill(static_cast<int>(kShape.run * (kShape.runs_ahead + 4) + 7));
  for (const char* type : {"T", "F"}) {
    RunSetup setup;
    setup.run_type = type;
    const Result alone = batch(setup, 0);
    const Result ahead = batch(setup, 3);
    EXPECT_EQ(alone.target, "VLPREC");
    EXPECT_EQ(ahead.target, alone.target);
    EXPECT_NE(alone.printed.find("GRAND TOTALS"), std::string::npos);
    EXPECT_EQ(ahead.printed, alone.printed) << type;
    EXPECT_EQ(ahead.master1, alone.master1) << type;
    EXPECT_EQ(ahead.master2, alone.master2) << type;
  }
}

TEST_F(LookAheadRunTest, AReadFailingAheadStopsTheRunAtItsRecord) {
  fill(100);
  RunSetup setup;
  setup.run_type = "F";
  // The 60th read of MASTER2.VLD (its record 60) is refused: read ahead
  // before the loop gets there, the failure still comes at record 60, after
  // the lines and the writes of the records before it.
  const Fault fault{"MASTER2.VLD", FileOperation::kRead, 60, 71, false};
  const Result alone = batch(setup, 0, fault);
  const Result ahead = batch(setup, 2, fault);
  ASSERT_TRUE(alone.failure.has_value());
  ASSERT_TRUE(ahead.failure.has_value());
  EXPECT_EQ(ahead.failure->error_number, 71);
  EXPECT_EQ(ahead.failure->current_step, alone.failure->current_step);
  EXPECT_NE(alone.printed.find("00059 "), std::string::npos);
  EXPECT_EQ(alone.printed.find("00060 "), std::string::npos);
  EXPECT_EQ(ahead.printed, alone.printed);
  EXPECT_EQ(ahead.master1, alone.master1);
  EXPECT_EQ(ahead.master2, alone.master2);
}

TEST_F(LookAheadRunTest, GivesEachRecordAsReadAndWorkedAndRaisesAFailedReadAtItsRecord) {
  fill(40);
  write_files();
  pc.fail(Fault{"MASTER1.VLD", FileOperation::kRead, 30, 71, false});
  records::MasterFiles masters(
      pc.files().open_records("B:MASTER1.VLD", records::MasterRecord1::kSize),
      pc.files().open_records("B:MASTER2.VLD", records::MasterRecord2::kSize));
  const RunParameters run = RunParameters::from_shared(shared(RunSetup{}));
  const methods::RateTables tables = methods::RateTables::for_depreciation_run();
  const methods::UserRateTables user;
  AssetWorkRules rules;
  rules.run = &run;
  rules.company = &company;
  rules.rate_tables = &tables;
  rules.user_tables = &user;
  rules.input.as_of_month = 12;
  rules.input.as_of_year = 89;
  const std::unique_ptr<records::WorkedAhead<WorkedRecord>> ahead =
      work_ahead(2)(work_ahead_order(std::move(masters), 1, 40, rules));
  for (std::uint32_t n = 1; n < 30; ++n) {
    WorkedRecord& e = ahead->take(n);
    EXPECT_EQ(e.asset, assets[n - 1]) << n;
    AssetWork inline_work;
    work_out_asset(e.asset, rules, inline_work);
    EXPECT_EQ(e.work->taken, inline_work.taken) << n;
    if (inline_work.taken) {
      EXPECT_EQ(printer_asset_line(e.work->line, AmountMasks::for_cents_flag("N")),
                printer_asset_line(inline_work.line, AmountMasks::for_cents_flag("N")))
          << n;
    }
  }
  try {
    ahead->take(30);
    ADD_FAILURE() << "record 30 was read";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number(), 71);
  }
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
