// How the suite reads the two-digit years of its files.
//
// Every date and month field holds a two-digit year (MMDDYY, MMYY), and so do
// the years a user types. The suite reads them all through one rule, the
// installation's century window: a year below the pivot (INSTALL.CFG
// `century_pivot`, 50 unless set) is 2000 + year, any other 1900 + year. It
// writes year mod 100, so a file stays as the old programs wrote it, and a
// file they wrote reads the same for every year from the pivot to 99.
// Comparisons of dates and months are made on full years: a month index is
// 12 x full year + month.
#pragma once

#include <optional>

#include "common/platform/machine.h"

namespace veldar::records {

class CenturyWindow {
 public:
  static constexpr int kDefaultPivot = platform::kDefaultCenturyPivot;

  constexpr CenturyWindow() = default;
  // `pivot` 0-99; outside that range it is held at the nearer end.
  explicit constexpr CenturyWindow(int pivot) : pivot_(pivot < 0 ? 0 : pivot > 99 ? 99 : pivot) {}
  // The window of the installation the program runs on.
  static CenturyWindow of(const platform::Machine& pc) { return CenturyWindow(pc.century_pivot()); }

  constexpr int pivot() const { return pivot_; }
  // The first and last full years the window reads: 1900 + pivot .. 1999 + pivot.
  constexpr int first_year() const { return 1900 + pivot_; }
  constexpr int last_year() const { return 1999 + pivot_; }

  // The full year of a stored or typed two-digit year. A value outside 0-99
  // (a damaged field) is taken mod 100 first, so every input reads as a year
  // of the window.
  constexpr int full_year(int two_digit_year) const {
    int yy = two_digit_year % 100;
    if (yy < 0) yy += 100;
    return yy < pivot_ ? 2000 + yy : 1900 + yy;
  }
  // What is stored for a full year: year mod 100.
  static constexpr int two_digit_year(int full_year) {
    const int yy = full_year % 100;
    return yy < 0 ? yy + 100 : yy;
  }
  constexpr bool covers(int full_year) const {
    return full_year >= first_year() && full_year <= last_year();
  }

  // 12 x full year + month, for comparing months across the century.
  constexpr int month_index(int two_digit_year, int month) const {
    return 12 * full_year(two_digit_year) + month;
  }
  // A date MMDDYY as the number YYYYMMDD with the full year; 0 stays 0 (no date).
  constexpr long full_date_key(long mmddyy) const {
    if (mmddyy <= 0) return 0;
    const long mm = mmddyy / 10000 % 100;
    const long dd = mmddyy / 100 % 100;
    return (static_cast<long>(full_year(static_cast<int>(mmddyy % 100))) * 100 + mm) * 100 + dd;
  }
  // A year typed by a user: two digits read through the window, four digits
  // taken as they stand when the window covers them. nullopt for anything
  // else (a four-digit year outside the window included).
  std::optional<int> typed_year(int value, int digits) const;

  friend constexpr bool operator==(CenturyWindow, CenturyWindow) = default;

 private:
  int pivot_ = kDefaultPivot;
};

}  // namespace veldar::records
