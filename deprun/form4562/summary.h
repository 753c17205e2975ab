// The Form 4562 summary of one fiscal year of the IRS book, added up from
// the assets a depreciation run of the year computes.
//
// Every amount of an asset is what the depreciation expense report of the
// same run adds to its grand totals for it (AssetEntry, made by
// year_run.h): its year-to-date depreciation, the part of it that is the
// special allowance, its current-year Section 179, its cost and basis, in
// cents or in whole units as the report adds them. The lines are sums of
// those amounts over the assets placement.h puts there, so that
//   line 22 + the year-to-date of the assets with no line
//     = the report's grand CURRENT YTD + its grand current-year 179,
//   line 14 + line 25 + the allowance of the assets with no line
//     = the report's SPECIAL ALLOW total.
//
// Part I: line 2 is the cost of the year's Section 179 property (every
// asset placed in service in the year except buildings and other real
// property, whatever its method, and any asset of the year that carries a
// Section 179 amount); lines 6 and 7 are the Section 179 the
// year's assets carry, cars apart (line 7 = line 29); line 8 their sum;
// lines 1 and 3 the limit and threshold of the tax year, line 4 the
// investment above the threshold, line 5 the limit less it (at least 0),
// line 9 the smaller of lines 5 and 8. Line 12 is the Section 179 the books
// took (line 8): the register keeps neither the carryover of line 10 nor
// the business income of line 11, and the books deducted what was elected;
// `above_limit` says when that is more than line 5. Line 22 = lines 12 +
// 14 + 16 + 17 + 19 + 20 + 21.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deprun/form4562/placement.h"
#include "deprun/form4562/year_law.h"

namespace veldar::deprun::form4562 {

// One asset the run computed, with the amounts the expense report adds for it.
struct AssetEntry {
  std::string asset_number;
  std::string description;
  double acquisition_date = 0;  // MMDDYY
  std::string report_name;      // the method's name on the expense report
  std::string life;             // "YR MO" as the report prints them: " 5 00"
  AssetFacts facts;
  double cost = 0;
  double basis = 0;              // the depreciable basis
  double special_allowance = 0;  // the asset's allowance, off its basis before the regular
                                 // depreciation (a car's whole allowance, not what it took)
  double ytd = 0;                // the year's depreciation, the allowance included
  double allowance_in_ytd = 0;   // the part of ytd that is the special allowance
  double section179 = 0;         // current-year Section 179 (0 for earlier years' assets)
};

// An asset the run left out for a reason of its own (already depreciated
// through the year-end, a life outside the method's rules, ...).
struct NotComputed {
  std::string asset_number;
  std::string description;
  std::string reason;  // compute::skip_reason_text
};

struct LineSum {
  double amount = 0;
  std::vector<std::string> assets;
};

struct ClassRow {
  const texts::ClassLine* line = nullptr;
  bool in_law = true;
  double basis = 0;  // for depreciation: after Section 179 and the special allowance
  double deduction = 0;
  std::string period;      // the class's, or (class life) the assets' when they share one
  std::string convention;  // the class's, the assets', or HY/MQ when they differ
  std::vector<std::string> assets;
};

struct Section179Item {
  std::string asset_number;
  std::string description;
  double acquisition_date = 0;
  double cost = 0;
  double elected = 0;
};

struct CarRow {
  std::string asset_number;
  std::string description;
  double acquisition_date = 0;
  double cost = 0;
  double basis = 0;  // for depreciation
  std::string period;
  std::string method;            // with the convention: "200DB-HY"
  double deduction = 0;          // the year's depreciation without the special allowance
  double special_allowance = 0;  // of the year (line 25)
  double section179 = 0;         // elected in the year (line 29)
};

struct UnplacedRow {
  std::string asset_number;
  std::string description;
  double acquisition_date = 0;
  std::string report_name;
  std::string life;
  std::string reason;
  double ytd = 0;
  double section179 = 0;
};

// Where one asset went, for the JSON's list.
struct AssetPlacement {
  std::string asset_number;
  std::string line;  // line_name()
  bool in_year = false;
  bool section_179_property = false;
  double ytd = 0;
  double allowance_in_ytd = 0;
  double section179 = 0;
};

// The expense report's grand totals of the same run, as the summary's own check.
struct ReportCheck {
  double current_ytd = 0;
  double current_section179 = 0;
  double special_allowance = 0;
};

struct Summary {
  YearLaw law;
  bool mid_quarter_run = false;
  // Part I (lines 1, 3, 4, 5 and 9 only with the limits of the tax year).
  std::optional<double> line_1, line_3, line_4, line_5, line_9;
  LineSum line_2;
  std::vector<Section179Item> line_6;
  double line_6_total = 0;
  double line_7 = 0;
  double line_8 = 0;
  double line_12 = 0;
  bool above_limit = false;
  // Part II (line 14 only in a year of the special allowance).
  std::optional<LineSum> line_14;
  LineSum line_16;
  // Part III (only in a year of MACRS).
  std::optional<LineSum> line_17;
  std::array<ClassRow, 9> line_19;
  std::array<ClassRow, 4> line_20;
  double line_19_total = 0;
  double line_20_total = 0;
  // Part IV.
  double line_21 = 0;
  double line_22 = 0;
  // Part V (line 25 only in a year of the special allowance).
  std::optional<double> line_25;
  std::vector<CarRow> line_26;
  double line_28 = 0;
  double line_29 = 0;
  // What has no line.
  std::vector<UnplacedRow> unplaced;
  double unplaced_ytd = 0;
  std::vector<NotComputed> not_computed;
  std::vector<AssetPlacement> assets;
  ReportCheck report;
};

// Adds the assets up, in the order they come (the register's order).
class SummaryBuilder {
 public:
  explicit SummaryBuilder(const YearLaw& law, bool mid_quarter_run = false);

  void add(const AssetEntry& asset);
  void add(NotComputed asset);
  // The report's grand totals, as the run added them.
  void set_report_check(const ReportCheck& check) { summary_.report = check; }
  // The lines added up and the form's arithmetic done.
  Summary finish() const;

 private:
  // What the assets of a class row showed, to tell a shared convention
  // and period from a mix.
  struct RowSeen {
    unsigned conventions = 0;  // bit 0 HY, 1 MQ, 2 MM
    bool any = false;
    std::string period;
    bool periods_differ = false;
  };
  void add_to_class(ClassRow& row, RowSeen& seen, const AssetEntry& asset,
                    const Placement& placement);
  static void finish_row(ClassRow& row, const RowSeen& seen, bool in_law);

  Summary summary_;
  LineSum line_14_;
  LineSum line_17_;
  double line_25_ = 0;
  std::array<RowSeen, 9> seen_19_{};
  std::array<RowSeen, 4> seen_20_{};
};

// Whether an asset of the year is Section 179 property for line 2.
bool section_179_property(const AssetEntry& asset);

}  // namespace veldar::deprun::form4562
