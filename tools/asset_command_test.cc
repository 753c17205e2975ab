// veldar asset add/set/remove/show and company set, run as a user runs them,
// on a small company: assets 101-120, the IRS and state books kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/command_test_support.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

// The low number 101 puts asset 103 in record 3 and 104 in record 4. Asset 103 has no depreciation
// stored, while 104 has a first year of 5,000 x 14.29 % = 714.50, which the removal test relies
// on. In "Y Y  " each position is a book, so books 1 and 3 are kept. Dates are plain numbers,
// which drops the leading zero: 10324 is 01/03/24.
constexpr const char* kCompany = R"({
  "company": {"company_name": "HARBOR LIGHT SUPPLY CO.", "low_asset_number": 101,
              "high_asset_number": 120, "fiscal_year_end_month": "12", "converted_flag": "Y",
              "cents_flag": "N", "end_of_life_writeoff": "N", "book_kept": "Y Y  "},
  "assets": [
    {"asset_number": "00103", "description": "DELIVERY VAN", "status": "A", "property_type": "P",
     "acquisition_date": 10324,
     "books": {"1": {"book_cost": 30000, "method_code": "Z", "life_years": " 5"},
               "3": {"book_cost": 30000, "method_code": "H", "life_years": " 5"}}},
    {"asset_number": "00104", "description": "SHELVING", "status": "A", "property_type": "P",
     "acquisition_date": 20123,
     "books": {"1": {"book_cost": 5000, "method_code": "Z", "life_years": " 7",
                     "ytd_depreciation": 714.5, "total_depreciation": 714.5, "last_dep_date": 1223}}}
  ]})";

// Each test gets its own freshly written folder, so none depends on what another changed. The
// tests judge the program by its exit code, its two output streams and the bytes of the register
// files.
class AssetCommands : public RegisterFolderTest {
 protected:
  void SetUp() override { write_register_folder("asset", kCompany); }

  // The folder goes in behind the first two words, so "asset show" becomes "asset show DIR"
  // followed by the arguments. The command must therefore have at least two words. The arguments
  // are added unsplit, which lets a value such as "description=DELIVERY VAN 2" hold blanks.
  Ran run(const std::string& command, const std::vector<std::string>& args) const {
    std::vector<std::string> all = words(command);
    all.insert(all.begin() + 2, folder_.string());
    all.insert(all.end(), args.begin(), args.end());
    return run_veldar(all);
  }
  // The three register files joined end to end; comparing two such copies shows whether a refused
  // command wrote anything at all.
  std::vector<char> files() const {
    std::vector<char> all;
    for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
      const std::vector<char> f = file_bytes(folder_ / name);
      all.insert(all.end(), f.begin(), f.end());
    }
    return all;
  }
  // Reads the asset back through the program itself, in a new process, so it sees what was really
  // written to the files.
  Json shown(int asset) const {
    const Ran r = run("asset show", {"--asset", std::to_string(asset)});
    EXPECT_TRUE(r.succeeded()) << r;
    return Json::parse(r.out);
  }
};

TEST_F(AssetCommands, SetChangesEachKindOfFieldAndSaysWhat) {
  // One field of each kind: a text with blanks, a date, an amount with a fraction and a one-letter
  // code.
  const Ran r = run("asset set", {"--asset", "103", "description=DELIVERY VAN 2",
                                  "acquisition_date=10424", "itc_amount=12.5", "status=I"});
  ASSERT_TRUE(r.succeeded()) << r;
  EXPECT_EQ(r.out,
            "asset 00103, description: \"DELIVERY VAN\" -> \"DELIVERY VAN 2\"\n"
            "asset 00103, acquisition_date: 10324 -> 10424\n"
            "asset 00103, itc_amount: 0.0 -> 12.5\n"
            "asset 00103, status: \"A\" -> \"I\"\n");
  const Ran b = run("asset set", {"--asset", "103", "--book", "1", "method_code=D",
                                  "db_percent=150", "life_years=7"});
  ASSERT_TRUE(b.succeeded()) << b;
  const Json a = shown(103);
  EXPECT_EQ(a["description"], "DELIVERY VAN 2");
  EXPECT_EQ(a["acquisition_date"], 10424);
  EXPECT_EQ(a["books"]["1"]["method_code"], "D");
  EXPECT_EQ(a["books"]["1"]["db_percent"], 150);
  // A text stands as typed, without the leading blank that the lives in the fixture have.
  EXPECT_EQ(a["books"]["1"]["life_years"], "7");
}

TEST_F(AssetCommands, RefusalsAreListedAllAtOnceAndNothingIsWritten) {
  const std::vector<char> before = files();
  // Mixes faults from different stages: an unknown field and a word for an amount fail while the
  // values are read, whereas the method is refused by the rules afterwards. All four must appear
  // in one run.
  const Ran r = run("asset set", {"--asset", "103", "--book", "1", "method_code=Q",
                                  "life_months=13", "no_such=1", "book_cost=lots"});
  EXPECT_EQ(r.exit_code, 1) << r;
  for (const char* text : {"life_months \"13\"", "method_code \"Q\"", "no field 'no_such'",
                           "'lots' is not a number"}) {
    EXPECT_NE(r.err.find(text), std::string::npos) << text << "\n" << r.err;
  }
  EXPECT_EQ(files(), before);
}

TEST_F(AssetCommands, TheRulesRefuseWhatNoProgramCouldUse) {
  const std::vector<char> before = files();
  const Ran r = run("asset set", {"--asset", "103", "--book", "1", "method_code=Q"});
  EXPECT_EQ(r.exit_code, 1) << r;
  EXPECT_NE(
      r.err.find("refused: asset 00103, book 1, method_code \"Q\": not a method of the catalogue"),
      std::string::npos)
      << r.err;
  // The stored method stays Z, so the life is judged together with a field this command does not
  // touch.
  const Ran life = run("asset set", {"--asset", "103", "--book", "1", "life_years=8"});
  EXPECT_NE(life.err.find("modified cost recovery has a life of"), std::string::npos) << life;
  EXPECT_EQ(files(), before);
}

TEST_F(AssetCommands, AddTakesAssetsOfTheRegistersJsonAndRefusesATakenNumber) {
  const fs::path json = folder_ / "new.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program reads it. One number is given as text and the other as a plain number; both forms
  // must be taken.
  std::ofstream(json) << R"([{"asset_number": "00110", "description": "FORKLIFT", "status": "A",
    "property_type": "P", "acquisition_date": 50626,
    "books": {"1": {"book_cost": 32000, "method_code": "Z", "life_years": "7", "listed_or_bonus": "F"}}},
    {"asset_number": 111, "description": "PALLET RACKS", "status": "A", "property_type": "P",
     "acquisition_date": 50726}])";
  const Ran r = run("asset add", {"--from", json.string()});
  ASSERT_TRUE(r.succeeded()) << r;
  // With low number 101, asset 110 is record 110 - 101 + 1 = 10, and 111 is record 11.
  EXPECT_EQ(r.out, "added asset 00110 (record 10)\nadded asset 00111 (record 11)\n");
  EXPECT_EQ(shown(110)["description"], "FORKLIFT");
  // The master files now reach record 11; the numbers between are blank.
  EXPECT_EQ(fs::file_size(folder_ / "MASTER1.VLD"), 11u * 320);
  // The second master file grows along with the first, to 11 x 400 = 4,400 bytes; the two must
  // hold the same number of records.
  EXPECT_EQ(fs::file_size(folder_ / "MASTER2.VLD"), 11u * 400);
  // The same file once more: both numbers are now taken, and both must be named, not just the
  // first.
  const Ran again = run("asset add", {"--from", json.string()});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.err.find("asset 00110 is already on the register"), std::string::npos) << again;
  EXPECT_NE(again.err.find("asset 00111 is already on the register"), std::string::npos) << again;
}

TEST_F(AssetCommands, RemoveWantsForceForAnAssetWithDepreciation) {
  const Ran refused = run("asset remove", {"--asset", "104"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("has depreciation stored"), std::string::npos) << refused;
  const Ran removed = run("asset remove", {"--asset", "104", "--force"});
  ASSERT_TRUE(removed.succeeded()) << removed;
  // Back to a blank pair, as a never-used number reads: the show finds none.
  EXPECT_EQ(run("asset show", {"--asset", "104"}).exit_code, 1);
  const std::vector<char> m1 = file_bytes(folder_ / "MASTER1.VLD");
  // Asset 104 is record 4, so three records of 320 bytes come before it and its bytes run from 960
  // to 1,279. The asset number is the first five bytes.
  const std::vector<char> blank_first(m1.begin() + 3 * 320, m1.begin() + 4 * 320);
  EXPECT_EQ(std::string(blank_first.begin(), blank_first.begin() + 5), "     ");
}

TEST_F(AssetCommands, AWidenedRangeExtendsTheFilesAndItsNumbersWorkInEveryProgram) {
  const Ran widened = run("company set", {"high_asset_number=150"});
  ASSERT_TRUE(widened.succeeded()) << widened;
  EXPECT_NE(widened.out.find("company high_asset_number: 120 -> 150"), std::string::npos)
      << widened;
  // 150 - 101 + 1 = 50 records, although the last asset in use is still 104.
  EXPECT_EQ(fs::file_size(folder_ / "MASTER1.VLD"), 50u * 320);
  EXPECT_EQ(fs::file_size(folder_ / "MASTER2.VLD"), 50u * 400);

  const fs::path json = folder_ / "new.json";
  std::ofstream(json) << R"({"asset_number": "00150", "description": "SERVER", "status": "A",
    "property_type": "P", "acquisition_date": 70125,
    "books": {"1": {"book_cost": 9000, "method_code": "Z", "life_years": "5"}}})";
  // Asset 150 takes record 50, the very last of the widened files, so the programs run below must
  // read right up to the new end.
  ASSERT_TRUE(run("asset add", {"--from", json.string()}).succeeded());
  // 5-year property, half-year convention: 9,000 x 20 % = 1,800.00 in 2025.
  const Ran computed = run_veldar({"compute", folder_.string(), "--book", "1", "--as-of", "12/25"});
  ASSERT_TRUE(computed.succeeded()) << computed;
  EXPECT_NE(computed.out.find("\"asset_number\":\"00150\""), std::string::npos) << computed.out;
  const Ran report = run_veldar({"depreciate", folder_.string(), "--book", "1", "--as-of", "12/25",
                                 "--final", "--report", (folder_ / "report.txt").string()});
  ASSERT_TRUE(report.succeeded()) << report;
  EXPECT_NE(file_text(folder_ / "report.txt").find("SERVER"), std::string::npos);
  // Read back from the register, so the depreciate run above must have stored the amount and not
  // just reported it.
  EXPECT_DOUBLE_EQ(shown(150)["books"]["1"]["ytd_depreciation"].get<double>(), 1800.0);
  const Ran projected = run_veldar({"project", folder_.string()});
  ASSERT_TRUE(projected.succeeded()) << projected;
  EXPECT_NE(projected.out.find("\"00150\""), std::string::npos);
  // A dry run is enough to show that the disposal accepts the new asset.
  const Ran disposed = run_veldar({"dispose", folder_.string(), "--asset", "150", "--date",
                                   "013026", "--method", "S", "--price", "5000", "--dry-run"});
  EXPECT_TRUE(disposed.succeeded()) << disposed;
}

TEST_F(AssetCommands, TheCompanysRangeCannotLeaveItsAssetsBehind) {
  const std::vector<char> before = files();
  // 103 itself stays inside the new range and 104 falls out, so the message names 104.
  const Ran narrowed = run("company set", {"high_asset_number=103"});
  EXPECT_EQ(narrowed.exit_code, 1);
  EXPECT_NE(narrowed.err.find(
                "asset 00104, asset_number \"00104\": outside this diskette's range 101..103"),
            std::string::npos)
      << narrowed;
  // Lowering the number by one would still cover both assets, but would look for each of them one
  // record too far on.
  const Ran low = run("company set", {"low_asset_number=100"});
  EXPECT_EQ(low.exit_code, 1);
  EXPECT_NE(low.err.find("every asset's record follows from it"), std::string::npos) << low;
  const Ran month = run("company set", {"fiscal_year_end_month=13"});
  EXPECT_NE(month.err.find("the fiscal year-end month must be 01-12"), std::string::npos) << month;
  // Compared once, after all three refusals: none of them may have written.
  EXPECT_EQ(files(), before);
}

TEST_F(AssetCommands, ABookNewlyKeptIsCheckedOnEveryAsset) {
  // Book 2 holds nothing on either asset: keeping it is accepted.
  EXPECT_TRUE(run("company set", {"book_kept=YYY  "}).succeeded());
  EXPECT_TRUE(run("asset set", {"--asset", "103", "--book", "5", "method_code=Q"}).succeeded())
      << "book 5 is not kept: not looked at";
  // The fifth position turns book 5 on, and the method Q accepted a moment ago is now refused. The
  // command changes no asset, so this shows that a company change has the stored assets checked as
  // well.
  const Ran keep5 = run("company set", {"book_kept=YYY Y"});
  EXPECT_EQ(keep5.exit_code, 1);
  EXPECT_NE(keep5.err.find("asset 00103, book 5, method_code \"Q\""), std::string::npos) << keep5;
}

}  // namespace
}  // namespace veldar::tools
