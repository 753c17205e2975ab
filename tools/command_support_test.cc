// The months the batch commands take and the century window they read them
// through.
#include "tools/command_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace veldar::tools {
namespace {

// A month of 0 sends the case down the refusal branch, where `message` is looked for; accepted
// cases leave `message` empty because it is not read.
struct MonthCase {
  const char* text;
  bool slashed;
  int pivot;
  int month, year;  // 0, 0: refused
  const char* message;  // part of the refusal
};

TEST(TypedMonth, TwoAndFourDigitYearsThroughTheWindow) {
  // Pivot 50 reads the years 1950 to 2049, so 05 is 2005 and 99 is 1999. Pivot 20 reads 1920 to
  // 2019, which turns the 26 of "12/26" into 1926.
  const MonthCase cases[] = {
      {"12/05", true, 50, 12, 2005, ""},
      {"12/2026", true, 50, 12, 2026, ""},
      {"06/99", true, 50, 6, 1999, ""},
      {"12/1989", true, 50, 12, 1989, ""},
      {"0789", false, 50, 7, 1989, ""},
      {"072000", false, 50, 7, 2000, ""},
      {"12/26", true, 20, 12, 1926, ""},
      {"12/2019", true, 20, 12, 2019, ""},
      // A four-digit year the window does not read is refused, with the
      // window's range; nothing turns 12/2026 into 12/20.
      {"12/2075", true, 50, 0, 0, "the year 2075 is outside 1950-2049"},
      {"12/1949", true, 50, 0, 0, "outside 1950-2049"},
      {"12/2026", true, 20, 0, 0, "the year 2026 is outside 1920-2019"},
      {"13/05", true, 50, 0, 0, "not a month MM/YY or MM/YYYY"},
      {"00/05", true, 50, 0, 0, "not a month"},
      {"12/5", true, 50, 0, 0, "not a month"},
      {"12/205", true, 50, 0, 0, "not a month"},
      {"1205", true, 50, 0, 0, "not a month"},
      {"12-05", true, 50, 0, 0, "not a month"},
      {"12/05", false, 50, 0, 0, "not a month MMYY or MMYYYY"},
      {"12a5", false, 50, 0, 0, "not a month"},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.text);
    const records::CenturyWindow years(c.pivot);
    if (c.month != 0) {
      const TypedMonth m = typed_month("--as-of", c.text, c.slashed, years);
      EXPECT_EQ(m.month, c.month);
      EXPECT_EQ(m.year, c.year);
      continue;
    }
    // Caught by hand because the wording is checked as well as the type. ADD_FAILURE does not
    // throw, so a value wrongly accepted is reported once and the loop goes on.
    try {
      typed_month("--as-of", c.text, c.slashed, years);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // rfind() with position 0 matches only at the very start, so the refusal must open with the
      // option and the value as typed.
      EXPECT_EQ(what.rfind(std::string("--as-of ") + c.text + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

// The month keeps its leading zero and the year 2000 becomes "00", so the text stays four digits
// long.
TEST(TypedMonth, WrittenWithTwoDigits) {
  const TypedMonth m = typed_month("--as-of", "06/2000", true, records::CenturyWindow());
  EXPECT_EQ(m.mmyy(), "0600");
  EXPECT_EQ(m.slashed(), "06/00");
}

TEST(ShortYearBegin, HeldToTheSelectionsChecks) {
  const records::CenturyWindow years;
  const TypedMonth end = typed_month("--as-of", "06/00", true, years);
  // July 1999 to June 2000 is twelve months counting both ends, the longest short year accepted.
  EXPECT_EQ(short_year_begin("1299", end, years).year, 1999);
  EXPECT_EQ(short_year_begin("071999", end, years).mmyy(), "0799");
  // Against June 2000, "0600" is the ending month itself, "0700" lies after it, "0599" makes the
  // year too long, and "1302" has no valid month, so typed_month() refuses it before the check.
  for (const char* begin : {"0600", "0700", "0599", "1302"}) {
    SCOPED_TRACE(begin);
    EXPECT_THROW(short_year_begin(begin, end, years), std::runtime_error);
  }
}

TEST(CenturyWindow, OfAnInstallationFolder) {
  EXPECT_EQ(century_window("").pivot(), records::CenturyWindow::kDefaultPivot);
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veldar-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the setting is on disk before
  // century_window() reads it.
  std::ofstream(folder / "INSTALL.CFG") << "century_pivot = 20\n";
  EXPECT_EQ(century_window(folder.string()).pivot(), 20);
  std::filesystem::remove_all(folder);
  // The folder has just been removed: a folder that is named but cannot be read must raise and not
  // fall back to the default window.
  EXPECT_THROW(century_window(folder.string()), std::exception);
}

}  // namespace
}  // namespace veldar::tools
