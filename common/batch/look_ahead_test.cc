// The look-ahead: every record of the range is given in order, read once and
// worked once, whatever the shape of its runs and pieces and however many
// workers; a record that cannot be read, or whose work fails, raises at its
// own take, after every record before it was given.
#include "common/batch/look_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/dos_error.h"
#include "common/records/master_records.h"

namespace veldar::batch {
namespace {

using platform::DosError;

// A master file in memory: record n holds n in its first two bytes; the
// read of record `fail_at` raises 71.
class MemoryMaster : public platform::RecordFile {
 public:
  MemoryMaster(std::size_t length, std::uint32_t count, std::atomic<int>& reads,
               std::uint32_t fail_at = 0)
      : length_(length), count_(count), reads_(reads), fail_at_(fail_at) {}
  std::size_t record_length() const override { return length_; }
  std::uint32_t record_count() const override { return count_; }
  void read(std::uint32_t number, std::span<std::uint8_t> out) override {
    if (number == fail_at_) throw DosError(71, "drive door open");
    if (number > count_) throw DosError(62, "past the end");
    std::fill(out.begin(), out.end(), 0);
    out[0] = static_cast<std::uint8_t>(number & 0xff);
    out[1] = static_cast<std::uint8_t>(number >> 8);
    ++reads_;
  }
  void write(std::uint32_t, std::span<const std::uint8_t>) override {}
  const std::string& name() const override { return name_; }
  void close() override {}

 private:
  std::size_t length_;
  std::uint32_t count_;
  std::atomic<int>& reads_;
  std::uint32_t fail_at_;
  std::string name_ = "MASTER1.VLD";
};

struct Entry {
  records::AssetRecords asset;
  std::exception_ptr failure;
  std::uint32_t number = 0;  // what the work read
  int worked = 0;            // times the work ran on this entry's record
};

std::uint32_t number_of(const records::AssetRecords& a) {
  return a.first.bytes()[0] | static_cast<std::uint32_t>(a.first.bytes()[1]) << 8;
}

// The order of records first..last of a register of `count` pairs.
records::WorkAheadOrder<Entry> order(std::uint32_t count, std::uint32_t first, std::uint32_t last,
                                     std::atomic<int>& reads, std::uint32_t fail_read_at = 0,
                                     std::uint32_t fail_work_at = 0) {
  records::MasterFiles files(
      std::make_unique<MemoryMaster>(records::MasterRecord1::kSize, count, reads, fail_read_at),
      std::make_unique<MemoryMaster>(records::MasterRecord2::kSize, count, reads));
  return {std::move(files), first, last,
          [fail_work_at](Entry& e) {
            e.number = number_of(e.asset);
            e.worked = 1;
            if (e.number == fail_work_at) throw std::runtime_error("work failed");
          },
          nullptr};
}

struct Shape {
  const char* name;
  LookAheadShape shape;
  int workers;
};

class LookAheadShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(LookAheadShapes, GivesEveryRecordInOrderReadAndWorkedOnce) {
  std::atomic<int> reads{0};
  constexpr std::uint32_t kCount = 203;
  LookAhead<Entry> ahead(order(kCount, 5, kCount, reads), GetParam().workers, GetParam().shape);
  for (std::uint32_t n = 5; n <= kCount; ++n) {
    Entry& e = ahead.take(n);
    EXPECT_EQ(e.number, n);
    EXPECT_EQ(number_of(e.asset), n);
    EXPECT_EQ(e.worked, 1);
    e.worked = 0;  // an entry used again is worked again
  }
  // Past the last: input past end.
  try {
    ahead.take(kCount + 1);
    ADD_FAILURE() << "a record past the end was given";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 62);
  }
  // Each pair read once: two files, records 5..203.
  EXPECT_EQ(reads.load(), 2 * static_cast<int>(kCount - 4));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LookAheadShapes,
                         ::testing::Values(Shape{"OneRecordRunsOneWorker", {1, 1, 1}, 1},
                                           Shape{"SmallRunsSmallPieces", {16, 3, 5}, 3},
                                           Shape{"PiecesLargerThanRuns", {8, 2, 64}, 2},
                                           Shape{"TheUsualShape", LookAheadShape{}, 3}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param.name);
                         });

TEST(LookAhead, AReadThatFailsRaisesAtItsRecordAfterTheRecordsBeforeIt) {
  std::atomic<int> reads{0};
  LookAhead<Entry> ahead(order(100, 1, 100, reads, 40), 2, {16, 3, 5});
  for (std::uint32_t n = 1; n < 40; ++n) EXPECT_EQ(ahead.take(n).number, n);
  try {
    ahead.take(40);
    ADD_FAILURE() << "record 40 was given";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 71);
  }
}

TEST(LookAhead, WorkThatFailsRaisesAtItsRecord) {
  std::atomic<int> reads{0};
  LookAhead<Entry> ahead(order(50, 1, 50, reads, 0, 17), 3, {8, 2, 3});
  for (std::uint32_t n = 1; n < 17; ++n) EXPECT_EQ(ahead.take(n).number, n);
  EXPECT_THROW(ahead.take(17), std::runtime_error);
}

TEST(LookAhead, RecordsAreTakenInOrderOnly) {
  std::atomic<int> reads{0};
  LookAhead<Entry> ahead(order(10, 1, 10, reads), 1);
  ahead.take(1);
  EXPECT_THROW(ahead.take(3), std::logic_error);
}

TEST(LookAhead, GoneBeforeItsLastRecordItStopsItsThreads) {
  std::atomic<int> reads{0};
  {
    LookAhead<Entry> ahead(order(5000, 1, 5000, reads), 3, {16, 3, 5});
    ahead.take(1);
  }
  // Read no further than its runs ahead of the walk.
  EXPECT_LE(reads.load(), 2 * 16 * 5);
}

TEST(LookAhead, TheWorkAheadOfABatchRunMakesOne) {
  std::atomic<int> reads{0};
  const records::WorkAhead<Entry> work_ahead = look_ahead<Entry>(2, {4, 1, 2});
  const std::unique_ptr<records::WorkedAhead<Entry>> ahead = work_ahead(order(9, 3, 9, reads));
  for (std::uint32_t n = 3; n <= 9; ++n) EXPECT_EQ(ahead->take(n).number, n);
}

}  // namespace
}  // namespace veldar::batch
