// VLDEPREC's start-up: program-diskette checks, the one-drive prompt, Caps
// Lock; and what a final run writes beyond the amounts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/file_faults.h"
#include "deprun/compute/record_writes.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vldeprec/vldeprec_test_support.h"

namespace veldar::deprun::vldeprec {
namespace {

using records::BookNumber;
using testing_support::BookFields;
using testing_support::office_desk;
using testing_support::RunSetup;
using testing_support::VldeprecTest;

std::string cells(const std::string& snapshot, int row, int column, std::size_t length) {
  return snapshot.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), length);
}

class VldeprecStartTest : public VldeprecTest {};

TEST_F(VldeprecStartTest, UserTablesAskForProgramDisketteOneUntilTheFileIsThere) {
  block.replace(58, 2, "05");  // user table 1: five years
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  // At the prompt the diskette goes in: VLDRIVE1.VLD with the table's records.
  pc.then([&] {
      std::ofstream(root_ / "a" / "VLDRIVE1.VLD", std::ios::binary) << std::string(128 * 6, '\0');
    }).keys("xNxx");
  EXPECT_EQ(run(RunSetup{}).target, "VLPREC");
  ASSERT_FALSE(pc.snapshots().empty());
  const std::string& prompt = pc.snapshots().front();
  EXPECT_EQ(cells(prompt, 12, 19, 47), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE  # 1 ");
  EXPECT_EQ(cells(prompt, 15, 29, 25), "Press Any Key to Continue");
  EXPECT_EQ(pc.tones().front(), (platform::ToneRecord{75, 6, 0}));
  EXPECT_EQ(std::filesystem::file_size(root_ / "a" / "VLDRIVE1.VLD"), 128U * 6);
  EXPECT_EQ(printed()[12].substr(0, 5), "00001");
}

TEST_F(VldeprecStartTest, MissingProjectionProgramAsksOnceForProgramDisketteTwo) {
  block.replace(29, 1, "N");  // programs on diskettes
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  pc.keys("xNxx");
  EXPECT_EQ(run(RunSetup{}).target, "VLPREC");
  const std::string& prompt = pc.snapshots().front();
  // The line of the hand-over prompt, which names the diskette the run needs:
  // "# " and the number printed with its leading and trailing blank.
  EXPECT_EQ(cells(prompt, 12, 19, 47), "121 - PLEASE LOAD VELDAR PROGRAM DISKETTE #  2 ");
  EXPECT_TRUE(pc.keyboard().caps_lock());
}

TEST_F(VldeprecStartTest, OneDriveAsksForTheDataDisketteFirst) {
  block.replace(1, 2, "A:");
  block.replace(29, 1, "N");
  pc.map_drive('A', root_ / "b");
  std::ofstream(root_ / "b" / "VLLIFE.EXE") << "M";
  assets.push_back(office_desk().build());
  pc.record_snapshots(true);
  pc.keys("xNxx");
  EXPECT_EQ(run(RunSetup{}).target, "VLPREC");
  const std::string& prompt = pc.snapshots().front();
  EXPECT_EQ(cells(prompt, 12, 19, 38), "120 - PLEASE LOAD VELDAR DATA DISKETTE");
  EXPECT_EQ(cells(prompt, 14, 29, 25), "Press Any Key To Continue");
}

TEST(RecordWritesTest, FinalRunSetsTheMidQuarterFlagAndTheCreditReduction) {
  records::AssetRecords asset = office_desk(BookNumber::kBook4).build();
  const records::AssetRecords before = asset;
  compute::ComputationResult r;
  r.ytd = 100;
  r.total = 250.5;
  r.prior_total = 150.5;
  r.run = 100;
  r.last_dep_date_new = 1289;
  r.mid_quarter_flag_new = 'M';
  r.itc_basis_reduction = 375.25;
  compute::write_final_run(asset, 4, r, 100);
  records::AssetRecords expected = before;
  auto book = expected.book(BookNumber::kBook4);
  book.block().set_ytd_depreciation(100);
  book.block().set_total_depreciation(250.5);
  book.block().set_last_dep_date(1289);
  book.set_run_depreciation(100);
  book.set_prior_total_depreciation(150.5);
  expected.second.set_mid_quarter_flag("M");
  expected.second.set_itc_basis_reduction(375.25);
  EXPECT_EQ(asset, expected);
  EXPECT_EQ(asset.first.bytes(), before.first.bytes());  // book 4 lives in MASTER2
}

TEST_F(VldeprecStartTest, AssetFinishedBeforeTheRunKeepsItsLastRunDate) {
  // Acquired 01/01/80 over 5 years: depreciated to its basis by 1984.
  assets.push_back(office_desk()
                       .acquired(10180)
                       .book(BookNumber::kIrs, BookFields().total(12000).ytd(0).last_dep_date(1288))
                       .build());
  pc.keys("Nxx");
  RunSetup setup;
  setup.run_type = "F";
  run(setup);
  const records::AssetRecords written = stored(1);
  const auto book = written.book(BookNumber::kIrs);
  EXPECT_EQ(book.block().last_dep_date(), 1288);
  EXPECT_EQ(book.block().total_depreciation(), 12000);
  EXPECT_EQ(book.run_depreciation(), 0);
  EXPECT_EQ(book.prior_total_depreciation(), 12000);
}

TEST_F(VldeprecStartTest, PrinterErrorInTheTotalsBlockResumesThere) {
  assets.push_back(office_desk().build());
  // Heading 12 lines, the asset, the subtotal page of 16 lines, then the
  // totals block: its first star line is line 32.
  pc.fail(platform::Fault{"LPT1", platform::FileOperation::kPrintLine, 32, 25, false});
  pc.keys("Nxxxx");
  EXPECT_EQ(run(RunSetup{}).target, "VLPREC");
  const auto lines = printed();
  std::size_t stars = 0;
  for (const auto& l : lines) stars += l == std::string(132, '*') ? 1 : 0;
  EXPECT_EQ(stars, 2U);
  ASSERT_GT(lines.size(), 34U);
  // Lines 30 and 31 are the block's two empty lines (from 1), the failed
  // star line comes after the recovery's empty line.
  EXPECT_EQ(lines[28].substr(0, 1), "A");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32], std::string(132, '*'));
  EXPECT_EQ(lines[33].substr(0, 13), "GRAND TOTALS:");
}

}  // namespace
}  // namespace veldar::deprun::vldeprec
