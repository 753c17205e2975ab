// read_xlsx through the render module, and the day numbers of workbooks.
#include "outputs/table_reader.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "outputs/render_api.h"

namespace veldar::outputs {

void read_xlsx(const std::filesystem::path& file, const RowSink& row, bool* date_1904) {
  // Nothing may be thrown across the module's edge: the caller's exception
  // is kept, the reading stopped, and the exception thrown again here.
  std::exception_ptr thrown;
  const RowSink guarded = [&](std::size_t number, std::vector<Cell>& cells) noexcept {
    try {
      return row(number, cells);
    } catch (...) {
      thrown = std::current_exception();
      return false;
    }
  };
  bool own_1904 = false;
  std::string error;
  bool read = false;
  try {
    read = render_functions().read_xlsx(file.string(), guarded,
                                        date_1904 != nullptr ? *date_1904 : own_1904, error);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  if (thrown) std::rethrow_exception(thrown);
  if (!read) throw TableError(file.string() + ": " + error);
}

Date date_of_serial(double serial, bool date_1904) {
  using std::chrono::days;
  using std::chrono::sys_days;
  using namespace std::chrono_literals;
  // The latest day either system counts: 31 December 9999.
  constexpr double kLast1900 = 2958465;
  constexpr double kLast1904 = kLast1900 - 1462;
  const double last = date_1904 ? kLast1904 : kLast1900;
  const double first = date_1904 ? 0 : 1;
  if (!(serial >= first && serial < last + 1)) {
    throw TableError("the day number " + number_text(serial) + " is not a date from " +
                     (date_1904 ? "1904" : "1900") + " to 9999");
  }
  const auto day = static_cast<long>(std::floor(serial));
  sys_days base;
  if (date_1904) {
    base = sys_days{1904y / 1 / 1};
  } else if (day >= 61) {
    base = sys_days{1899y / 12 / 30};  // 29 February 1900 counted, so one day earlier
  } else if (day <= 59) {
    base = sys_days{1899y / 12 / 31};
  } else {
    throw TableError("the day number 60 is 29 February 1900, a day that never was");
  }
  const std::chrono::year_month_day ymd{base + days{day}};
  return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace veldar::outputs
