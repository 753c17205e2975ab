/*
 * Builds a register record by record and streams it to three files: one company record, then a
 * pair of records per asset, the first half to MASTER1.VLD and the second to MASTER2.VLD. What
 * varies between assets comes from one generator whose state runs on through the loop, so adding,
 * removing or reordering a draw changes the assets after it.
 */
#include "bench/generated_register.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "common/records/company_record.h"
#include "common/records/master_records.h"

namespace veldar::bench {

namespace {

namespace fs = std::filesystem;
using records::AssetRecords;
using records::BookNumber;

// The life is text, two characters wide and padded on the left, and goes to the record unchanged.
// The percentage is 0 except in the declining-balance rows, D at 200 and C at 150.
struct Method {
  const char* code;
  const char* life;
  int db_percent;
  const char* listed_or_bonus;
};

// A year-end job's register: mostly modified cost recovery and straight
// line, the other methods a few per cent each.
constexpr Method kMix[] = {{"Z", " 5", 0, " "},   {"Z", " 7", 0, " "}, {"Z", " 3", 0, " "},
                           {"S", " 5", 0, " "},   {"S", "10", 0, " "}, {"A", " 5", 0, " "},
                           {"A", " 3", 0, " "},   {"D", " 5", 200, " "}, {"C", " 7", 150, " "},
                           {"H", " 7", 0, " "},   {"Y", " 5", 0, " "}, {"X", " 7", 0, " "},
                           {"L", " 5", 0, " "},   {"O", " 5", 0, " "}};

template <typename Record>
void put(std::ofstream& out, const Record& record) {
  // Raw bytes with no separator, so record n starts at (n - 1) times the record size.
  out.write(reinterpret_cast<const char*>(record.bytes().data()),
            static_cast<std::streamsize>(record.bytes().size()));
}

}  // namespace

void write_generated_register(const fs::path& folder, int assets) {
  fs::create_directories(folder);
  records::CompanyRecord c = records::CompanyRecord::blank();
  namespace cf = records::company_fields;
  char high[16];
  std::snprintf(high, sizeof high, "%05d", assets);
  c.set_text(cf::company_name, "BENCHMARK CORP.");
  c.set_text(cf::high_asset_number, high);
  c.set_text(cf::low_asset_number, "00001");
  c.set_text(cf::fiscal_year_end_month, "12");
  c.set_text(cf::converted_flag, "Y");
  c.set_text(cf::cents_flag, "N");
  c.set_text(cf::end_of_life_writeoff, "N");
  c.set_text(cf::book_kept, "YNNNN");
  std::ofstream company(folder / "COMPANY1.VLD", std::ios::binary | std::ios::trunc);
  put(company, c);
  std::ofstream m1(folder / "MASTER1.VLD", std::ios::binary | std::ios::trunc);
  std::ofstream m2(folder / "MASTER2.VLD", std::ios::binary | std::ios::trunc);
  std::uint32_t lcg = 12345;
  auto next = [&lcg](std::uint32_t n) {
    // Unsigned arithmetic wraps modulo 2^32. The low bits of such a generator repeat quickly, so
    // eight are dropped before the remainder, which lies in 0 to n - 1.
    lcg = lcg * 1103515245U + 12345U;
    return (lcg >> 8) % n;
  };
  const char* classes = "ABCDEFGH";
  for (int n = 1; n <= assets; ++n) {
    AssetRecords a = AssetRecords::blank();
    char number[16];
    std::snprintf(number, sizeof number, "%05d", n);
    a.first.set_asset_number(number);
    a.first.set_class_code(std::string(1, classes[next(8)]));
    a.first.set_text(records::master1_fields::description, "GENERATED ASSET");
    a.first.set_location_code("LOC" + std::to_string(next(20)));
    const int year = 81 + static_cast<int>(next(9));
    const int month = 1 + static_cast<int>(next(12));
    const int day = 1 + static_cast<int>(next(28));
    // Month, day and year packed in one number: 15 March 1984 gives 30000 + 1500 + 84 = 31584.
    // Days stop at 28, which every month has.
    a.first.set_acquisition_date(month * 10000 + day * 100 + year);
    a.first.set_status("A");
    a.first.set_property_type("P");
    a.first.set_adjustment_flags_123("0");
    a.second.set_adjustment_flags_45("0");
    a.second.set_mid_quarter_flag(" ");
    if (next(50) == 0) a.first.set_disposal_date(61589);
    const Method& m = kMix[next(sizeof kMix / sizeof kMix[0])];
    auto book = a.book(BookNumber::kIrs);
    book.set_book_cost(1000.0 + next(50000) + next(100) / 100.0);
    book.set_life_months_text("00");
    auto block = book.block();
    block.set_method_code(m.code);
    block.set_db_percent(m.db_percent);
    block.set_listed_or_bonus(m.listed_or_bonus);
    block.set_life_years_text(m.life);
    block.set_last_dep_date(year < 88 ? 1288 : 0);
    // Costs start at 1000, so the 500 already taken stays below the cost.
    block.set_total_depreciation(year < 88 ? 500 : 0);
    put(m1, a.first);
    put(m2, a.second);
  }
  // A buffered write may fail only when flushed, and the stream destructors would not report it,
  // so flush before testing.
  m1.flush();
  m2.flush();
  company.flush();
  if (!m1 || !m2 || !company) throw std::runtime_error(folder.string() + ": register not written");
}

}  // namespace veldar::bench
