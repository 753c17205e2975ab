// Today's company of the demo: written and booked through 12/25, so that a
// run as of 12/26 finds each asset's stored total where the law put it.
#include "tools/demo_registers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/records/master_files.h"
#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

TEST(DemoRegisters, TodaysCompanyIsBookedThroughTheLastClosedYear) {
  const fs::path folder =
      fs::temp_directory_path() / ("veldar-today-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  write_current_company(folder, false);
  records::MasterFiles masters = records::DataFolder::open_masters(folder.string());
  // The IRS book's total through 12/25, worked by hand:
  const std::map<std::string, double> totals = {
      // 7,200 of 2024 at 60 %: 4,320; 2,880 left: 576 and 921.60.
      {"00001", 5817.60},
      // Placed in service in 2026: nothing booked yet.
      {"00002", 0},
      // 100 % in 2022.
      {"00003", 12000},
      // A "C" sedan of 2023: 20,200, then 3,328 and 1,996.80 (the regular
      // amounts on the 10,400 the 80 % allowance left).
      {"00006", 25524.80},
      // 780,000 / 39 = 20,000 a year; July 2020 5.5 months, then five years.
      {"00008", 109166.67},
      // 550,000 / 27.5 = 20,000; October 2019 2.5 months, then six years.
      {"00009", 124166.67},
      // Improvements of March 2025 (after 19 January): 100 %.
      {"00010", 90000},
      // A server of 10 January 2025: 40 %, 6,000; 9,000 left at 20 %: 1,800.
      {"00012", 7800},
  };
  for (std::uint32_t n = 1; n <= masters.record_count(); ++n) {
    const records::AssetRecords a = masters.read(n);
    const std::string number = a.first.asset_number().substr(0, 5);
    const auto block = a.book(records::BookNumber::kIrs).block();
    const auto expected = totals.find(number);
    if (expected == totals.end()) continue;
    EXPECT_NEAR(block.total_depreciation(), expected->second, 0.005) << number;
    EXPECT_EQ(block.last_dep_date(), expected->second == 0 ? 0 : 1225) << number;
  }
  // A run as of 12/26 takes the workstation's 100 %.
  const Ran r = run_veldar({"compute", folder.string(), "--book", "1", "--as-of", "12/26"});
  ASSERT_TRUE(r.succeeded()) << r;
  const std::vector<Json> lines = json_lines(r.out);
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[1]["asset_number"], "00002");
  EXPECT_EQ(lines[1]["special_allowance"], 6500.0);
  EXPECT_EQ(lines[1]["run"], 6500.0);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace veldar::tools
