// `veldar form4562`: the Form 4562 summary of a register of a dozen assets
// line by line, the summary against the expense report of the same run, a
// year without new assets, a year before 1990, the printed page and the
// refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// A calendar-year company of 2024 (Section 179: 1,220,000 above 3,050,000):
//  00001 laptop, 5-year "Z", 179 of 2,000, the allowance at 50 % ("5")
//  00002 furniture, 7-year          00003 computer of 2023, 5-year
//  00004 rental building, 27.5 years    00005 warehouse, 39 years
//  00006 sedan with the allowance ("C"), 179 of 5,000
//  00007 van of 2022 ("A")          00008 shelving of 2021, "H" 10 years
//  00009 tooling, "S" 5 years       00010 fixtures, ADS 12 years
//  00011 water main, "Z" 25 years (no rule computes it)
//  00012 appraised, "O" (its own 700)    00013 server, 3-year, mid-quarter
const char* kDozen = R"({
  "company": {"company_name": "DOZEN TOOLS", "low_asset_number": 1, "high_asset_number": 99,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "cents_flag": "N",
              "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "description": "LAPTOP", "acquisition_date": 31524,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "sec179_or_salvage": 2000, "listed_or_bonus": "5"}}},
    {"asset_number": "00002", "description": "FURNITURE", "acquisition_date": 60124,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 14000, "method_code": "Z", "life_years": " 7"}}},
    {"asset_number": "00003", "description": "COMPUTER", "acquisition_date": 21023,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 5000, "method_code": "Z", "life_years": " 5"}}},
    {"asset_number": "00004", "description": "RENTAL", "acquisition_date": 70124,
     "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 275000, "method_code": "Z", "life_years": "27",
                     "life_months": " 6"}}},
    {"asset_number": "00005", "description": "WAREHOUSE", "acquisition_date": 11524,
     "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 390000, "method_code": "Z", "life_years": "39"}}},
    {"asset_number": "00006", "description": "SEDAN", "acquisition_date": 40124,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 50000, "method_code": "Z", "life_years": " 5",
                     "sec179_or_salvage": 5000, "listed_or_bonus": "C"}}},
    {"asset_number": "00007", "description": "VAN", "acquisition_date": 60122,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 30000, "method_code": "Z", "life_years": " 5",
                     "listed_or_bonus": "A"}}},
    {"asset_number": "00008", "description": "SHELVING", "acquisition_date": 50121,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 6000, "method_code": "H", "life_years": "10"}}},
    {"asset_number": "00009", "description": "TOOLING", "acquisition_date": 10124,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 12000, "method_code": "S", "life_years": " 5"}}},
    {"asset_number": "00010", "description": "FIXTURES", "acquisition_date": 80124,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 12000, "method_code": "V", "life_years": "12"}}},
    {"asset_number": "00011", "description": "WATER MAIN", "acquisition_date": 90124,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 25000, "method_code": "Z", "life_years": "25"}}},
    {"asset_number": "00012", "description": "APPRAISED", "acquisition_date": 30120,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 8000, "method_code": "O", "life_years": " 7",
                     "ytd_depreciation": 700, "total_depreciation": 700}}},
    {"asset_number": "00013", "description": "SERVER", "acquisition_date": 110124,
     "status": "A", "property_type": "P", "mid_quarter_flag": "M",
     "books": {"1": {"book_cost": 9000, "method_code": "Z", "life_years": " 3"}}}
  ]
})";

// A calendar-year company of 1988: a 5-year "Z" of the year with 1,000 of
// Section 179, a 31.5-year building of the year and a 5-year ACRS asset of 1985.
const char* kLate1980s = R"({
  "company": {"company_name": "EIGHTIES CO", "low_asset_number": 1, "high_asset_number": 99,
              "fiscal_year_end_month": "12", "converted_flag": "Y", "cents_flag": "N",
              "book_kept": "YNNNN"},
  "assets": [
    {"asset_number": "00001", "description": "LATHE", "acquisition_date": 30188,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 10000, "method_code": "Z", "life_years": " 5",
                     "sec179_or_salvage": 1000}}},
    {"asset_number": "00002", "description": "OFFICES", "acquisition_date": 70188,
     "status": "A", "property_type": "R",
     "books": {"1": {"book_cost": 63000, "method_code": "Z", "life_years": "31",
                     "life_months": " 6"}}},
    {"asset_number": "00003", "description": "PRESS", "acquisition_date": 40185,
     "status": "A", "property_type": "P",
     "books": {"1": {"book_cost": 20000, "method_code": "A", "life_years": " 5"}}}
  ]
})";

std::string with_whole_units(std::string json) {
  const std::string cents = R"("cents_flag": "N")";
  json.replace(json.find(cents), cents.size(), R"("cents_flag": "Y")");
  return json;
}

// The amount of a printed report line from `column` (1-based), as far as the blanks.
double printed_amount(const std::string& line, int column) {
  return std::stod(line.substr(static_cast<std::size_t>(column - 1), 12));
}

std::string report_line(const std::string& report, const std::string& label) {
  const std::size_t at = report.find("\n" + label);
  if (at == std::string::npos) return "";
  return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

std::vector<std::string> list(const Json& assets) {
  std::vector<std::string> out;
  for (const Json& a : assets) out.push_back(a.get<std::string>());
  return out;
}

const Json& row(const Json& part, const char* lines, const char* line) {
  for (const Json& r : part[lines]) {
    if (r["line"] == line) return r;
  }
  static const Json none;
  return none;
}

class Form4562Command : public RegisterFolderTest {
 protected:
  Json summary(const std::string& year, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--year", year};
    args.insert(args.end(), more.begin(), more.end());
    const Ran r = veldar("form4562", args);
    EXPECT_TRUE(r.succeeded()) << r;
    return r.succeeded() ? Json::parse(r.out) : Json();
  }
};

TEST_F(Form4562Command, TheDozenAssetsLineByLine) {
  write_register_folder("veldar-form4562", kDozen);
  const Json s = summary("2024");
  EXPECT_EQ(s["tax_year"], 2024);
  EXPECT_EQ(s["as_of"], "12/24");

  const Json& p1 = s["part_1"];
  EXPECT_EQ(p1["line_1"], 1220000.0);
  // The year's personal property: 10,000 + 14,000 + 50,000 + 12,000 +
  // 12,000 + 9,000 = 107,000 (the buildings are real property, 00011 is
  // not computed).
  EXPECT_EQ(p1["line_2"], 107000.0);
  EXPECT_EQ(list(p1["line_2_assets"]),
            (std::vector<std::string>{"00001", "00002", "00006", "00009", "00010", "00013"}));
  EXPECT_EQ(p1["line_3"], 3050000.0);
  EXPECT_EQ(p1["line_4"], 0.0);
  EXPECT_EQ(p1["line_5"], 1220000.0);
  ASSERT_EQ(p1["line_6"].size(), 1u);
  EXPECT_EQ(p1["line_6"][0]["asset_number"], "00001");
  EXPECT_EQ(p1["line_6"][0]["elected"], 2000.0);
  // The sedan's 5,000 is listed property; 2,000 + 5,000 = 7,000.
  EXPECT_EQ(p1["line_7"], 5000.0);
  EXPECT_EQ(p1["line_8"], 7000.0);
  EXPECT_EQ(p1["line_9"], 7000.0);
  EXPECT_EQ(p1["line_12"], 7000.0);
  EXPECT_EQ(p1["above_limit"], false);

  // Line 14: the laptop's 50 % of 10,000 - 2,000 = 4,000 (the sedan's goes to 25).
  const Json& p2 = s["part_2"];
  EXPECT_EQ(p2["line_14"], 4000.0);
  EXPECT_EQ(list(p2["line_14_assets"]), std::vector<std::string>{"00001"});
  // Line 16: the shelving's 6,000 / 10 = 600 and the tooling's 12,000 / 5
  // = 2,400 (placed in service on 1 January: twelve months), 3,000.
  EXPECT_EQ(p2["line_16"], 3000.0);
  EXPECT_EQ(list(p2["line_16_assets"]), (std::vector<std::string>{"00008", "00009"}));

  // Line 17: the computer's second year, 2/5 of the 4,000 left after the
  // half year's 1,000: 1,600.
  const Json& p3 = s["part_3"];
  EXPECT_EQ(p3["line_17"], 1600.0);
  EXPECT_EQ(list(p3["line_17_assets"]), std::vector<std::string>{"00003"});
  // 19a: 9,000 at 2/3, placed in service in the fourth quarter (1.5 of 12
  // months): 750.
  const Json& a = row(p3, "line_19", "19a");
  EXPECT_EQ(a["basis"], 9000.0);
  EXPECT_EQ(a["convention"], "MQ");
  EXPECT_EQ(a["deduction"], 750.0);
  // 19b: the laptop's 4,000 left after 179 and the allowance, at 2/5 for
  // half a year: 800.
  const Json& b = row(p3, "line_19", "19b");
  EXPECT_EQ(b["basis"], 4000.0);
  EXPECT_EQ(b["convention"], "HY");
  EXPECT_EQ(b["method"], "200DB");
  EXPECT_EQ(b["deduction"], 800.0);
  // 19c: 14,000 at 2/7 for half a year: 2,000.
  EXPECT_EQ(row(p3, "line_19", "19c")["deduction"], 2000.0);
  // 19h: 275,000 / 27.5 = 10,000 a year, July counting half: 5.5 / 12, 4,583.33.
  const Json& h = row(p3, "line_19", "19h");
  EXPECT_EQ(h["basis"], 275000.0);
  EXPECT_EQ(h["period"], "27.5 YRS");
  EXPECT_EQ(h["convention"], "MM");
  EXPECT_EQ(h["deduction"], 4583.33);
  // 19i: 390,000 / 39 = 10,000 a year, January counting half: 11.5 / 12, 9,583.33.
  EXPECT_EQ(row(p3, "line_19", "19i")["deduction"], 9583.33);
  // The classes without assets of the year are there and empty.
  EXPECT_EQ(row(p3, "line_19", "19g")["deduction"], 0.0);
  EXPECT_TRUE(row(p3, "line_19", "19g")["assets"].empty());
  // 750 + 800 + 2,000 + 4,583.33 + 9,583.33 = 17,716.66.
  EXPECT_EQ(p3["line_19_total"], 17716.66);
  // 20b: 12,000 / 12 for half a year: 500.
  const Json& ads = row(p3, "line_20", "20b");
  EXPECT_EQ(ads["deduction"], 500.0);
  EXPECT_EQ(list(ads["assets"]), std::vector<std::string>{"00010"});
  EXPECT_EQ(p3["line_20_total"], 500.0);

  // Part V. The sedan: 45,000 after its 179, 60 % of it (27,000) the
  // allowance, and the 2024 year-1 cap with the allowance, 20,400, less the
  // 5,000 of Section 179, lets 15,400 through, all of it allowance. Its
  // basis for depreciation is what the allowance left, 18,000. The van's
  // third year: 2/5 of the 14,400 left after 6,000 and 9,600, 5,760.
  const Json& p5 = s["part_5"];
  EXPECT_EQ(p5["line_25"], 15400.0);
  ASSERT_EQ(p5["line_26"].size(), 2u);
  const Json& sedan = p5["line_26"][0];
  EXPECT_EQ(sedan["asset_number"], "00006");
  EXPECT_EQ(sedan["placed_in_service"], "04/01/24");
  EXPECT_EQ(sedan["basis"], 18000.0);
  EXPECT_EQ(sedan["method"], "200DB-HY");
  EXPECT_EQ(sedan["deduction"], 0.0);
  EXPECT_EQ(sedan["section179"], 5000.0);
  const Json& van = p5["line_26"][1];
  EXPECT_EQ(van["asset_number"], "00007");
  EXPECT_EQ(van["deduction"], 5760.0);
  EXPECT_EQ(van["section179"], 0.0);
  // 15,400 + 0 + 5,760.
  EXPECT_EQ(p5["line_28"], 21160.0);
  EXPECT_EQ(p5["line_29"], 5000.0);

  // Line 22: 7,000 + 4,000 + 3,000 + 1,600 + 17,716.66 + 500 + 21,160.
  EXPECT_EQ(s["part_4"]["line_21"], 21160.0);
  EXPECT_EQ(s["part_4"]["line_22"], 54976.66);

  // What the form has no line for, and what the run did not compute.
  ASSERT_EQ(s["unplaced"].size(), 1u);
  EXPECT_EQ(s["unplaced"][0]["asset_number"], "00012");
  EXPECT_EQ(s["unplaced"][0]["ytd"], 700.0);
  EXPECT_EQ(s["unplaced_ytd"], 700.0);
  ASSERT_EQ(s["not_computed"].size(), 1u);
  EXPECT_EQ(s["not_computed"][0]["asset_number"], "00011");
  EXPECT_EQ(s["not_computed"][0]["reason"], "life outside the method's rules");

  // Every computed asset and where it went.
  std::vector<std::string> lines;
  for (const Json& asset : s["assets"]) lines.push_back(asset["line"].get<std::string>());
  EXPECT_EQ(lines, (std::vector<std::string>{"19b", "19c", "17", "19h", "19i", "26", "26", "16",
                                             "16", "20b", "none", "19a"}));
  // The report's own grand totals: the year-to-date of the twelve, 48,676.66
  // (line 22 less the 7,000 of Section 179, with 00012's 700), the 7,000,
  // and the allowance of lines 14 and 25, 19,400.
  EXPECT_EQ(s["expense_report"]["current_ytd"], 48676.66);
  EXPECT_EQ(s["expense_report"]["current_section179"], 7000.0);
  EXPECT_EQ(s["expense_report"]["special_allowance"], 19400.0);
}

TEST_F(Form4562Command, TheSummaryIsTheExpenseReportsTotals) {
  for (const std::string& json : {std::string(kDozen), with_whole_units(kDozen)}) {
    write_register_folder("veldar-form4562", json.c_str());
    const fs::path report = folder_ / "report.txt";
    const Ran run =
        veldar("depreciate", {"--book", "1", "--as-of", "12/24", "--report", report.string()});
    ASSERT_TRUE(run.succeeded()) << run;
    const std::string printed = file_text(report);
    const std::string grand = report_line(printed, "GRAND TOTALS:");
    const std::string allowance = report_line(printed, "SPECIAL ALLOW:");
    ASSERT_FALSE(grand.empty());
    ASSERT_FALSE(allowance.empty());
    const double ytd = printed_amount(grand, 107);
    const double section179 = printed_amount(grand, 37);

    const Json s = summary("2024");
    // Line 22 holds the year's Section 179 (line 12) besides the
    // depreciation; what has no line is the rest of the report's year.
    const double line_22 = s["part_4"]["line_22"].get<double>();
    const double unplaced = s["unplaced_ytd"].get<double>();
    EXPECT_NEAR(line_22 + unplaced, ytd + section179, 0.001) << json.substr(0, 200);
    EXPECT_NEAR(s["part_1"]["line_12"].get<double>(), section179, 0.001);
    EXPECT_NEAR(s["expense_report"]["current_ytd"].get<double>(), ytd, 0.001);
    EXPECT_NEAR(s["part_2"]["line_14"].get<double>() + s["part_5"]["line_25"].get<double>(),
                printed_amount(allowance, 107), 0.001);
  }
  // Whole units: 4,583.33 and 9,583.33 each become 4,583 and 9,583, so the
  // year-to-date is 48,676 and line 22 54,976.
  const Json whole = summary("2024");
  EXPECT_EQ(whole["expense_report"]["current_ytd"], 48676.0);
  EXPECT_EQ(whole["part_4"]["line_22"], 54976.0);
}

TEST_F(Form4562Command, AYearWithoutNewAssets) {
  write_register_folder("veldar-form4562", kDozen);
  const Json s = summary("2025");
  // Nothing placed in service: no Section 179, no allowance, no class row.
  EXPECT_EQ(s["part_1"]["line_2"], 0.0);
  EXPECT_TRUE(s["part_1"]["line_6"].empty());
  EXPECT_EQ(s["part_1"]["line_12"], 0.0);
  EXPECT_EQ(s["part_2"]["line_14"], 0.0);
  EXPECT_EQ(s["part_3"]["line_19_total"], 0.0);
  EXPECT_EQ(s["part_3"]["line_20_total"], 0.0);
  for (const Json& r : s["part_3"]["line_19"]) EXPECT_TRUE(r["assets"].empty()) << r["line"];
  // Line 17, second and later years: the laptop 2/5 of the 3,200 left,
  // 1,280; the furniture 2/7 of 12,000, 3,428.57; the computer 2/5 of
  // 2,400, 960; the two buildings 10,000 each; the fixtures 1,000; the
  // server 2/3 of 8,250, 5,500. 32,168.57 in all.
  EXPECT_EQ(s["part_3"]["line_17"], 32168.57);
  EXPECT_EQ(
      list(s["part_3"]["line_17_assets"]),
      (std::vector<std::string>{"00001", "00002", "00003", "00004", "00005", "00010", "00013"}));
  EXPECT_EQ(s["part_2"]["line_16"], 3000.0);
  // The sedan's second year on the 18,000 the allowance left, 2/5 of
  // 14,400 after 3,600: 5,760 (under the 19,800 cap); the van's fourth
  // year, 2/5 of 8,640: 3,456.
  EXPECT_EQ(s["part_5"]["line_25"], 0.0);
  EXPECT_EQ(s["part_5"]["line_26"][0]["deduction"], 5760.0);
  EXPECT_EQ(s["part_5"]["line_26"][1]["deduction"], 3456.0);
  EXPECT_EQ(s["part_5"]["line_28"], 9216.0);
  // 32,168.57 + 3,000 + 9,216.
  EXPECT_EQ(s["part_4"]["line_22"], 44384.57);
}

TEST_F(Form4562Command, AYearBefore1990HasOnlyTheLinesOfItsLaw) {
  write_register_folder("veldar-form4562", kLate1980s);
  const Json s = summary("1988");
  // 1988: 10,000 above 200,000; the lathe's 10,000 is the year's property.
  EXPECT_EQ(s["part_1"]["line_1"], 10000.0);
  EXPECT_EQ(s["part_1"]["line_2"], 10000.0);
  EXPECT_EQ(s["part_1"]["line_5"], 10000.0);
  EXPECT_EQ(s["part_1"]["line_12"], 1000.0);
  // No special allowance before 2001: empty, not 0.
  EXPECT_TRUE(s["part_2"]["line_14"].is_null());
  EXPECT_TRUE(s["part_5"]["line_25"].is_null());
  // No 25-year, 39-year or 30-year ADS class yet.
  for (const char* line : {"19g", "19i"}) {
    EXPECT_EQ(row(s["part_3"], "line_19", line)["in_law"], false) << line;
    EXPECT_TRUE(row(s["part_3"], "line_19", line)["deduction"].is_null()) << line;
  }
  EXPECT_EQ(row(s["part_3"], "line_20", "20c")["in_law"], false);
  // The lathe: 9,000 after 179, at 2/5 for half a year: 1,800.
  EXPECT_EQ(row(s["part_3"], "line_19", "19b")["deduction"], 1800.0);
  // The press, ACRS 5-year property in its fourth year: 21 % of 20,000, 4,200.
  EXPECT_EQ(s["part_2"]["line_16"], 4200.0);
  // The 31.5-year building of the year has no line: 63,000 / 31.5 = 2,000 a
  // year, July counting half, 916.67.
  ASSERT_EQ(s["unplaced"].size(), 1u);
  EXPECT_EQ(s["unplaced"][0]["asset_number"], "00002");
  EXPECT_EQ(s["unplaced"][0]["ytd"], 916.67);
  // 1,000 + 4,200 + 1,800.
  EXPECT_EQ(s["part_4"]["line_22"], 7000.0);

  // Before 1987 there is no limit to give, and no MACRS.
  const Json early = summary("1986");
  EXPECT_TRUE(early["part_1"]["line_1"].is_null());
  EXPECT_TRUE(early["part_1"]["line_5"].is_null());
  EXPECT_TRUE(early["part_3"]["line_17"].is_null());
  // The press in its second year: 22 % of 20,000.
  EXPECT_EQ(early["part_2"]["line_16"], 4400.0);
}

TEST_F(Form4562Command, ThePrintedPageAndItsPdf) {
  write_register_folder("veldar-form4562", kDozen);
  const fs::path text = folder_ / "summary.txt";
  const Json s = summary("2024", {"--report", text.string()});
  const std::string printed = file_text(text);
  EXPECT_NE(printed.find("FORM 4562 SUMMARY"), std::string::npos);
  const std::string total = report_line(printed, "  22  TOTAL");
  ASSERT_FALSE(total.empty());
  EXPECT_EQ(printed_amount(total, 107), 54976.66);
  EXPECT_NE(printed.find("OWN AMOUNTS: THE METHOD NAMES NO LINE OF THE FORM"), std::string::npos);
  EXPECT_NE(printed.find("LIFE OUTSIDE THE METHOD'S RULES"), std::string::npos);

  const fs::path pdf = folder_ / "summary.pdf";
  summary("2024", {"--report", pdf.string()});
  const Ran r = run_program("pdftotext", {"-layout", pdf.string(), "-"});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_NE(r.out.find("FORM 4562 SUMMARY"), std::string::npos);
  EXPECT_NE(r.out.find("54976.66"), std::string::npos);
}

TEST_F(Form4562Command, WritesNothing) {
  write_register_folder("veldar-form4562", kDozen);
  const std::vector<char> first = file_bytes(folder_ / "MASTER1.VLD");
  const std::vector<char> second = file_bytes(folder_ / "MASTER2.VLD");
  summary("2024");
  EXPECT_EQ(file_bytes(folder_ / "MASTER1.VLD"), first);
  EXPECT_EQ(file_bytes(folder_ / "MASTER2.VLD"), second);
}

TEST_F(Form4562Command, Refusals) {
  write_register_folder("veldar-form4562", kDozen);
  const Answer answers[] = {
      {"--year 2075", kRefused, "--year 2075: outside the years 1950-2049"},
      {"--year 24x", kRefused, "--year 24x: a year YY or YYYY"},
      {"", kOptionMissing, "--year"},
  };
  for (const Answer& a : answers) EXPECT_TRUE(answered(veldar("form4562", words(a.args)), a));

  std::string unconverted = kDozen;
  const std::string converted = R"("converted_flag": "Y")";
  unconverted.replace(unconverted.find(converted), converted.size(), R"("converted_flag": "N")");
  write_register_folder("veldar-form4562", unconverted.c_str());
  EXPECT_TRUE(answered(veldar("form4562", words("--year 2024")),
                       Answer{"--year 2024", kRefused, "the data diskette is not converted"}));
}

}  // namespace
}  // namespace veldar::tools
