// VLLIFE's batch run with its records worked ahead on other threads: the
// printout is byte for byte the one the walk makes by itself, whatever the
// selection, and a record that cannot be read stops the run at that record.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/batch/look_ahead.h"
#include "common/platform/file_faults.h"
#include "projection/vllife/vllife.h"
#include "projection/vllife/vllife_test_support.h"

namespace veldar::projection::vllife {
namespace {

using records::BookNumber;
using testing_support::AssetBuilder;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::straight_line_book;
using testing_support::VllifeTest;

// Assets of every kind the walk meets: books 1 and 3 kept with different
// methods and lives (long ones run over a page), inactive, leased and "T"
// assets passed over, one left out by the arithmetic (a method outside the
// dispatch), disposed ones, two classes and two locations.
AssetBuilder varied(int n) {
  static const char* const kMethods[] = {"S", "D", "Y", "A", "S", "H"};
  AssetBuilder d = office_desk().number(n);
  d.class_code(n % 2 == 0 ? "A" : "B");
  d.location(n % 3 == 0 ? "DOCK  " : "NYC   ");
  d.acquired(10000 * (1 + n % 12) + 100 * (1 + n % 28) + 81 + n % 9);
  BookFields irs = straight_line_book();
  irs.cost(1000 + 37.25 * n);
  irs.method(kMethods[n % 6]);
  irs.life_years(n % 5 == 0 ? "31" : " 7");
  BookFields state = irs;
  state.method("S");
  state.life_years(n % 4 == 0 ? "40" : " 5");
  d.book(BookNumber::kIrs, irs).book(BookNumber::kState, state);
  if (n % 17 == 0) d.status("I");
  if (n % 19 == 0) d.property_type("L");
  if (n % 29 == 0) d.property_type("T");
  if (n % 31 == 0) d.book(BookNumber::kIrs, BookFields().method("?"));
  if (n % 23 == 0) d.disposal_date(61589);
  return d;
}

// Small runs, so that a small register goes through many of them.
constexpr batch::LookAheadShape kShape{.run = 16, .runs_ahead = 3, .piece = 5};

class VllifeLookAheadTest : public VllifeTest {
 protected:
  VllifeLookAheadTest() {
    company.set_text(records::company_fields::book_kept, "YNYNN");
    for (int n = 1; n <= static_cast<int>(kShape.run * (kShape.runs_ahead + 4) + 7); ++n) {
      assets.push_back(varied(n).build());
    }
  }

  struct Result {
    std::string printed;
    std::string target;
    std::optional<errors::Failure> failure;
  };

  // The batch run as the command makes it (printer alone, stopping at the
  // first failure), with `workers` working ahead (0: none).
  Result batch(int kind, const std::string& value, int workers,
               const std::optional<platform::Fault>& fault = {}) {
    write_sequence(kind, value, "P");
    write_files();
    pc.clear_faults();
    if (fault) pc.fail(*fault);
    pc.keys("NN");
    const std::size_t printed_before = pc.printer_output().size();
    VllifeOptions options{.stop_on_error = true};
    if (workers > 0) options.work_ahead = batch::look_ahead<AssetAhead>(workers, kShape);
    Vllife program(pc, shared(), std::move(options));
    Result r;
    r.target = program.run().target;
    r.failure = program.failure();
    r.printed = pc.printer_output().substr(printed_before);
    return r;
  }
};

TEST_F(VllifeLookAheadTest, PrintsWhatTheWalkPrintsByItself) {
  const struct {
    int kind;
    std::string value;
  } selections[] = {{1, ""}, {3, "DOCK  "}, {5, "A"}, {4, "00042"}};
  for (const auto& s : selections) {
    const Result alone = batch(s.kind, s.value, 0);
    const Result ahead = batch(s.kind, s.value, 3);
    EXPECT_EQ(alone.target, "VLPR1") << s.kind;
    EXPECT_FALSE(alone.failure.has_value()) << s.kind;
    EXPECT_FALSE(ahead.failure.has_value()) << s.kind;
    EXPECT_EQ(ahead.target, alone.target) << s.kind;
    EXPECT_NE(alone.printed.find("00042 "), std::string::npos) << s.kind;
    EXPECT_EQ(ahead.printed, alone.printed) << s.kind;
  }
  // Passed over or left out: never printed, worked ahead or not.
  const Result ahead = batch(1, "", 2);
  for (const char* number : {"00017 ", "00019 ", "00029 ", "00031 "}) {
    EXPECT_EQ(ahead.printed.find(number), std::string::npos) << number;
  }
}

TEST_F(VllifeLookAheadTest, ARecordThatCannotBeReadStopsTheRunAtIt) {
  // The 60th read of MASTER2.VLD, record 60's, is refused: read ahead long
  // before the walk gets there, the failure still comes at record 60, after
  // the listing of the assets before it.
  const platform::Fault fault{"MASTER2.VLD", platform::FileOperation::kRead, 60, 71, false};
  const Result alone = batch(1, "", 0, fault);
  const Result ahead = batch(1, "", 3, fault);
  ASSERT_TRUE(alone.failure.has_value());
  ASSERT_TRUE(ahead.failure.has_value());
  EXPECT_EQ(alone.failure->error_number, 71);
  EXPECT_EQ(ahead.failure->error_number, 71);
  EXPECT_EQ(ahead.failure->current_step, alone.failure->current_step);
  EXPECT_NE(alone.printed.find("00059 "), std::string::npos);
  EXPECT_EQ(alone.printed.find("00060 "), std::string::npos);
  EXPECT_EQ(ahead.printed, alone.printed);
}

}  // namespace
}  // namespace veldar::projection::vllife
