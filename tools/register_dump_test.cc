// `veldar data dump` written as the register is read: the same JSON, byte
// for byte, and the same table, cell for cell, as the register read whole
// gives.
#include "tools/register_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "outputs/table.h"
#include "outputs/workbook_cells.h"
#include "tools/command_test_support.h"
#include "tools/register_table.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// The low number 101 makes asset 101 record 1 and asset 105 record 5, which the record counts
// below rely on. book_kept has one letter for each book, so YNNYN keeps books 1 and 4.
Json small_company(const char* books_kept = "YNNNN") {
  Json c = Json::parse(R"({"company_name": "TEST CO", "low_asset_number": 101,
      "high_asset_number": 199, "fiscal_year_end_month": "12", "converted_flag": "Y",
      "book_4_name": "FRANCH", "caption_custom_text_1": "DEPARTMENT"})");
  c["book_kept"] = books_kept;
  return c;
}

// Carries figures for books 1 and 4 whatever the company keeps, so the same asset serves with one
// book kept and with all. The number is text with its leading zeros, as the records hold it.
Json owned(const std::string& number) {
  Json a = Json::parse(R"({"description": "LATHE", "acquisition_date": 10189, "status": "A",
      "property_type": "P", "custom_text_1": "SHOP", "book_digits_123": 100,
      "books": {"1": {"book_cost": 1000.25, "method_code": "Z", "life_years": "5",
                      "last_dep_date": 1289},
                "4": {"book_cost": 800, "method_code": "S", "life_years": "7"}}})");
  a["asset_number"] = number;
  return a;
}

// Has no books and no book digits, so a leased asset brings columns an owned one lacks, and the
// reverse.
Json leased(const std::string& number) {
  Json a = Json::parse(R"({"description": "COPIER", "status": "A", "property_type": "L",
      "lease_fee": 250.5, "lease_term_months": 36, "lease_expiry_date": 123191})");
  a["asset_number"] = number;
  return a;
}

Register register_of(const Json& company, const Json& assets) {
  Json doc = Json::object();
  doc["company"] = company;
  doc["assets"] = assets;
  return register_from_json(doc);
}

// A register whose bytes no field carries: an MBF double's low bits, a
// date of exponent 0, a CP437 letter, a malformed date, reserved bytes, the
// company's unused bytes; texts JSON must escape; trailing blank
// records of different counts; an asset whose number does not give its
// record.
Register odd_register() {
  Register reg = register_of(small_company("YYYYY"), Json::array({owned("00103")}));
  // Number 00103 lies in record 103 - 101 + 1 = 3.
  records::AssetRecords& a = reg.assets.at(3);
  a.first.bytes()[61] = 0x07;
  a.first.bytes()[262] = 0x55;
  a.first.bytes()[258 + 1] = 0x19;
  a.first.bytes()[258 + 2] = 0x82;
  a.first.bytes()[258 + 3] = 0x91;
  a.second.bytes()[120] = 0x01;
  a.second.bytes()[28 + 4] = 0x7F;
  a.first.set_text(records::master1_fields::description, "BLDG \"A\" \\ WING");
  a.first.set_text(records::master1_fields::location_code, "C:\\DIR");
  // The number 00104 agrees with record 4, so only the byte 0xC9 in this otherwise blank pair is
  // unusual.
  records::AssetRecords cp437 = records::AssetRecords::blank();
  cp437.first.set_asset_number("00104");
  cp437.first.bytes()[6] = 0xC9;
  reg.assets.emplace(4, cp437);
  // X-1 gives no place in the range, so the dump has to state record 6 for this asset itself.
  // Records 1, 2 and 5 stay blank.
  records::AssetRecords moved = records::AssetRecords::blank();
  moved.first.set_asset_number("X-1");
  reg.assets.emplace(6, moved);
  reg.company.bytes()[130] = 'Z';
  // The last asset is in record 6, so these lengths leave three and two blank records after it and
  // force record_counts into the JSON.
  reg.master1_count = 9;
  reg.master2_count = 8;
  return reg;
}

class RegisterDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test_folder("veldar-dump");
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path folder(const Register& reg) {
    const fs::path d = base_ / ("register-" + std::to_string(++made_));
    write_register(d.string(), reg, false);
    return d;
  }

  std::string streamed(const fs::path& d, std::size_t* pieces = nullptr) {
    RegisterWalk walk(d.string());
    std::string text;
    std::size_t calls = 0;
    // The pieces are joined in the order they arrive. Each must be copied at once, as the dump
    // clears its buffer after the call.
    dump_register_json(walk, [&](std::string_view piece) {
      text += piece;
      ++calls;
    });
    if (pieces != nullptr) *pieces = calls;
    return text;
  }

  fs::path base_;
  int made_ = 0;
};

struct Case {
  const char* name;
  Register reg;
};

TEST_F(RegisterDumpTest, TheStreamedJsonIsTheWholeDocumentsDump) {
  // Assets 102 and 105 fill records 2 and 5, so lengths of 8 and 7 differ both from the last asset
  // and from each other.
  Register counted = register_of(small_company(), Json::array({owned("00102"), owned("00105")}));
  counted.master1_count = 8;
  counted.master2_count = 7;
  // No asset sets a last record here, so the list closes as [] and the three blank records still
  // call for record_counts.
  Register blank_records = register_of(small_company(), Json::array());
  blank_records.master1_count = 3;
  blank_records.master2_count = 3;
  const Case cases[] = {
      {"the sample register", register_from_json(Json::parse(file_text(
                                  fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json")))},
      {"record counts", counted},
      {"raw bytes", odd_register()},
      {"a leased asset",
       register_of(small_company("YYYYY"), Json::array({leased("00101"), owned("00102")}))},
      {"an empty register", register_of(small_company(), Json::array())},
      {"blank records only", blank_records},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path d = folder(c.reg);
    // Both sides read the same folder, so a difference comes from the dumping and not from how the
    // register was stored.
    EXPECT_EQ(streamed(d), register_to_json(read_register(d.string())).dump(2) + "\n");
  }
  // The raw bytes are there, and the escaped description.
  const std::string odd = streamed(folder(odd_register()));
  // Equality alone would also hold if both dumps dropped these parts, so their presence is checked
  // separately.
  EXPECT_NE(odd.find("\"raw_master1\": {"), std::string::npos);
  EXPECT_NE(odd.find(R"("description": "BLDG \"A\" \\ WING")"), std::string::npos);
  EXPECT_NE(odd.find("\"record_number\": 6"), std::string::npos);
}

TEST_F(RegisterDumpTest, TheJsonGoesOutInPiecesAsTheAssetsAreRead) {
  Json assets = Json::array();
  for (int n = 101; n <= 199; ++n) assets.push_back(owned("00" + std::to_string(n)));
  const fs::path d = folder(register_of(small_company(), assets));
  std::size_t pieces = 0;
  const std::string text = streamed(d, &pieces);
  // 99 assets of some 3,600 characters each, in pieces of about 64 KiB.
  EXPECT_GT(text.size(), 99u * 3000);
  // A piece goes out once it reaches 65,536 characters, checked after each asset, so it overshoots
  // by less than one asset: about 65,536 + 3,600 = 69,136, under the 70,000 used here.
  EXPECT_GE(pieces, text.size() / 70000);
  EXPECT_GT(pieces, 3u);
}

TEST_F(RegisterDumpTest, OneAssetIsTheCompanyAndThatAsset) {
  const Register reg = odd_register();
  const fs::path d = folder(reg);
  RegisterWalk walk(d.string());
  std::string text;
  dump_register_asset(walk, 104, [&](std::string_view piece) { text += piece; });
  // The expected text is built from the register in memory, so this also covers writing the
  // records and reading them back.
  Json doc = Json::object();
  doc["company"] = company_to_json(reg.company);
  doc["assets"] = Json::array({asset_to_json(reg.assets.at(4), 4, reg.company)});
  EXPECT_EQ(text, doc.dump(2) + "\n");

  // Gives the error's message, or an empty text when nothing is raised, so a missing refusal fails
  // the comparison. One walk serves every call.
  const auto refused = [&](long number) {
    try {
      dump_register_asset(walk, number, [](std::string_view) {});
    } catch (const RegisterError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(refused(100), "asset 100 is below this diskette's lowest 101");
  EXPECT_EQ(refused(200), "asset 200 is above this diskette's highest 199");
  // Record 2 is a blank gap before the first asset, and record 10 lies past both files, which hold
  // 9 and 8 records; the two cases share one message.
  EXPECT_EQ(refused(102), "asset 102: record 2 is blank or past the end");
  EXPECT_EQ(refused(110), "asset 110: record 10 is blank or past the end");
}

// The table of the register read whole, as write_csv and write_xlsx write it.
struct WholeTable {
  std::string csv;
  fs::path xlsx;
};

// An XLSX file is a ZIP archive; unzip -p writes the one member to standard output, so the test
// needs that program installed.
std::string zip_text(const fs::path& zip, const std::string& member) {
  return run_program("unzip", {"-p", zip.string(), member}).out;
}

TEST_F(RegisterDumpTest, TheStreamedTableHasTheWholeTablesColumnsAndCells) {
  struct TableCase {
    const char* name;
    Register reg;
    long only;
  };
  const Json mixed = Json::array({owned("00101"), leased("00102"), owned("00103")});
  const TableCase cases[] = {
      {"owned assets, one book", register_of(small_company(), mixed), -1},
      {"a leased asset first, every book",
       register_of(small_company("YYYYY"),
                   Json::array({leased("00101"), owned("00102"), leased("00103")})),
       -1},
      {"owned first, books 1 and 4",
       register_of(small_company("YNNYN"), Json::array({owned("00101"), leased("00105")})), -1},
      {"one asset asked for", register_of(small_company("YYYYY"), mixed), 102},
      {"an asset that is not there", register_of(small_company(), mixed), 150},
      {"raw bytes", odd_register(), -1},
      {"no assets", register_of(small_company(), Json::array()), -1},
  };
  const records::CenturyWindow years;
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path d = folder(c.reg);
    Register whole = read_register(d.string());
    // The same choice that only makes in the dump, applied before the table is built, so that the
    // columns too come from the kept assets alone.
    if (c.only >= 0) {
      std::erase_if(whole.assets, [&](const auto& a) {
        return records::basic_val(a.second.first.asset_number()) != static_cast<double>(c.only);
      });
    }
    const outputs::Table table = register_table(whole, years);
    std::ostringstream want_csv;
    outputs::write_csv(table, want_csv);
    const fs::path want_xlsx = base_ / "whole.xlsx";
    outputs::write_xlsx(table, want_xlsx);

    RegisterWalk walk(d.string());
    std::ostringstream csv;
    const fs::path xlsx = base_ / "streamed.xlsx";
    dump_register_table(walk, years, c.only, TableFiles{"-", xlsx.string()}, csv);
    EXPECT_EQ(csv.str(), want_csv.str());

    const std::string sheet = zip_text(xlsx, "xl/worksheets/sheet1.xml");
    const std::string want_sheet = zip_text(want_xlsx, "xl/worksheets/sheet1.xml");
    // Cells are compared rather than the sheets' XML, since the whole workbook's texts are
    // resolved through its shared strings part.
    EXPECT_EQ(
        outputs::testing::workbook_cells(sheet, ""),
        outputs::testing::workbook_cells(want_sheet, zip_text(want_xlsx, "xl/sharedStrings.xml")));
    EXPECT_EQ(zip_text(xlsx, "xl/styles.xml"), zip_text(want_xlsx, "xl/styles.xml"));
    EXPECT_EQ(outputs::testing::xml_element(sheet, "<cols>", "</cols>"),
              outputs::testing::xml_element(want_sheet, "<cols>", "</cols>"));
    EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
  }
}

TEST_F(RegisterDumpTest, TheColumnsOfAKindComeWhereItsFirstAssetBringsThem) {
  // Owned first: the lease fee and term come after every field an owned
  // asset has; leased first: the book digits and the IRS cost after.
  const auto headings = [](const Json& assets) {
    RegisterColumns columns(register_of(small_company(), assets).company);
    // Only the kinds matter here, in the order the assets are listed, so no folder is written.
    for (const Json& a : assets) columns.add_kind(a["property_type"] == "L");
    std::vector<std::string> out;
    for (const auto& c : columns.columns()) out.push_back(c.heading);
    return out;
  };
  const std::vector<std::string> owned_first =
      headings(Json::array({owned("00101"), leased("00102")}));
  const std::vector<std::string> leased_first =
      headings(Json::array({leased("00101"), owned("00102")}));
  ASSERT_GE(owned_first.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(owned_first.end() - 2, owned_first.end()),
            (std::vector<std::string>{"lease_term_months", "lease_fee"}));
  EXPECT_EQ(std::vector<std::string>(leased_first.end() - 2, leased_first.end()),
            (std::vector<std::string>{"book_digits_123", "IRS book_cost"}));
  // The order of the kinds may move columns but must not change how many there are.
  EXPECT_EQ(owned_first.size(), leased_first.size());
  EXPECT_EQ(owned_first[0], "asset_number");
  // The company's caption for custom_text_1 has to appear as a heading.
  EXPECT_NE(std::find(owned_first.begin(), owned_first.end(), "DEPARTMENT"), owned_first.end());
}

}  // namespace
}  // namespace veldar::tools
