// `veldar data create` reading, checking and writing a register an asset at
// a time: the files are those the whole document gives, whatever the order
// of its parts; a refusal writes nothing and every finding is reported.
#include "tools/register_create.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/command_test_support.h"
#include "tools/register_assembly.h"
#include "tools/register_sax.h"

namespace veldar::tools {
namespace {

namespace fs = std::filesystem;

void write_text(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// The company with assets 101 to 110, books kept "YNNNN", and `assets`.
Json small_register(const Json& assets) {
  // With numbers from 101, an asset's record is its number less 100: 00103 is record 3. The
  // expected record numbers in the tests below rest on this.
  Json doc = Json::object();
  doc["company"] = Json::parse(R"({"company_name": "TEST CO", "low_asset_number": 101,
      "high_asset_number": 110, "fiscal_year_end_month": "12", "converted_flag": "Y",
      "book_kept": "YNNNN"})");
  doc["assets"] = assets;
  return doc;
}

// An asset with figures in book 1 alone, which still leaves its second record non-zero; the fault
// about master2 depends on that. Method "Z" is not refused by the rules, while "Q" is, so `method`
// decides whether the asset counts as a refusal.
Json lathe(const std::string& number, const std::string& method = "Z") {
  Json a = Json::parse(R"({"description": "LATHE", "acquisition_date": 10189, "status": "A",
      "property_type": "P", "books": {"1": {"book_cost": 1000.25, "life_years": "5",
      "life_months": "0", "last_dep_date": 1289}}})");
  a["asset_number"] = number;
  a["books"]["1"]["method_code"] = method;
  return a;
}

// The same document with its top-level keys in `order`.
Json reordered(const Json& doc, const std::vector<std::string>& order) {
  // A key that `order` leaves out is dropped, and one the document lacks is skipped, so the list
  // has to name each part that is wanted.
  Json out = Json::object();
  for (const std::string& key : order) {
    if (doc.contains(key)) out[key] = doc[key];
  }
  return out;
}

// Holds the test's files below base_: the JSON input, the registers made from it and "want", the
// register to compare with. err_ keeps the findings of the latest create() call only, so a search
// of it cannot match an earlier run.
class RegisterCreateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test_folder("veldar-create");
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Creates `folder` from `text` as `veldar data create` does; what it
  // reports goes to err_.
  void create(const fs::path& folder, const std::string& text, bool as_stored = true,
              bool replace = false) {
    const fs::path json = base_ / "register.json";
    write_text(json, text);
    CreateRequest request;
    request.folder = folder.string();
    request.from = json.string();
    request.as_stored = as_stored;
    request.replace = replace;
    err_.str("");
    create_register(request, err_);
  }

  // The message create() raises; "" when it raises none.
  std::string refusal(const fs::path& folder, const std::string& text, bool as_stored = true) {
    try {
      create(folder, text, as_stored);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // The yardstick is write_register, which works from a Register built whole; equal bytes show
  // that writing asset by asset changes nothing. "want" is removed first, so no file from an
  // earlier layout can stand in.
  void expect_files(const fs::path& folder, const Register& reg) {
    const fs::path want = base_ / "want";
    fs::remove_all(want);
    write_register(want.string(), reg, false);
    for (const char* name : {"COMPANY1.VLD", "MASTER1.VLD", "MASTER2.VLD"}) {
      EXPECT_EQ(file_bytes(folder / name), file_bytes(want / name)) << name;
    }
  }

  fs::path base_;
  std::ostringstream err_;
};

struct Layout {
  const char* name;
  Json doc;
};

TEST_F(RegisterCreateTest, TheFilesAreThoseOfTheWholeDocumentInAnyOrderOfItsParts) {
  const Json sample =
      Json::parse(file_text(fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json"));
  // Assets 103 and 105 end at record 5, so counts of 8 and 7 make both master files longer than
  // the assets need, and by different lengths.
  Json counted = small_register(Json::array({lathe("00103"), lathe("00105")}));
  counted["record_counts"] = {{"master1", 8}, {"master2", 7}};
  // Records 9, 2 and 5: the length of the files has to follow the highest record, not that of the
  // last asset read.
  Json backwards = small_register(Json::array({lathe("00109"), lathe("00102"), lathe("00105")}));
  Json leased = small_register(
      Json::array({lathe("00103"), Json::parse(R"({"asset_number": "00104", "property_type": "L",
                                       "lease_fee": 250, "lease_term_months": 36})")}));
  Json raw = small_register(Json::array({lathe("00103")}));
  raw["assets"][0]["raw_master1"] = {{"61", "07"}, {"262", "000000"}};
  raw["assets"][0]["raw_master2"] = {{"120", "010203"}};
  raw["company"]["raw"] = {{"130", "5a5a"}};
  Json numbered = small_register(Json::array({lathe("00103")}));
  // "X-1" cannot be turned into a record number, so this asset is accepted only because record 5
  // is given.
  numbered["assets"].push_back(Json::parse(R"({"record_number": 5, "asset_number": "X-1"})"));
  // The hard order is the one with the company late: record numbers depend on its low asset
  // number, so no asset can be placed until it has been found.
  const Layout layouts[] = {
      {"the sample register", sample},
      {"record counts after the assets", counted},
      {"record counts before the assets",
       reordered(counted, {"record_counts", "company", "assets"})},
      {"the company after the assets", reordered(counted, {"assets", "record_counts", "company"})},
      {"no company at all", Json::parse(R"({"assets": [{"asset_number": "00000"}]})")},
      {"assets out of record order", backwards},
      {"a leased asset", leased},
      {"raw bytes", raw},
      {"a record number given", numbered},
      {"no assets", small_register(Json::array())},
      {"nothing", Json::object()},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const fs::path folder = base_ / "made";
    fs::remove_all(folder);
    ASSERT_NO_THROW(create(folder, l.doc.dump(2)));
    expect_files(folder, register_from_json(l.doc));
  }
}

TEST_F(RegisterCreateTest, EveryRefusedValueIsReportedAndNothingIsWritten) {
  // Two assets whose IRS method the catalogue does not have, and one good.
  const Json doc =
      small_register(Json::array({lathe("00102", "Q"), lathe("00103"), lathe("00104", "Q")}));
  const fs::path folder = base_ / "never";
  // as_stored is false here, so refusals count. The good asset 00103 stands between the two bad
  // ones, and the finding for 00104 shows that checking goes on after writing has stopped.
  const std::string why = refusal(folder, doc.dump(), false);
  EXPECT_NE(why.find("2 values are refused by the register's rules (nothing written"),
            std::string::npos)
      << why;
  const std::string err = err_.str();
  EXPECT_NE(err.find("veldar: refused: asset 00102, book 1, method_code \"Q\""), std::string::npos)
      << err;
  EXPECT_NE(err.find("veldar: refused: asset 00104, book 1, method_code \"Q\""), std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(folder));

  // Over a register already there: it stays as it was.
  const Json older = small_register(Json::array({lathe("00103")}));
  create(folder, older.dump());
  const auto before = file_bytes(folder / "MASTER1.VLD");
  // Replacing is allowed here, so the refused values alone can be what keeps the old files in
  // place.
  EXPECT_THROW(create(folder, doc.dump(), false, true), RegisterError);
  EXPECT_EQ(file_bytes(folder / "MASTER1.VLD"), before);
  // Three entries, the company file and the two master files: the abandoned run has left no
  // partial file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);

  // Taken as it stands, the refusals are warnings and the register is written.
  create(folder, doc.dump(), true, true);
  EXPECT_NE(err_.str().find("veldar: warning: asset 00104, book 1, method_code \"Q\""),
            std::string::npos)
      << err_.str();
  expect_files(folder, register_from_json(doc));
}

// The document is kept as text because a cut-off one, or one with a key given twice, cannot be
// held in a Json value.
struct Fault {
  const char* name;
  std::string text;      // the document
  const char* expected;  // part of the message
};

TEST_F(RegisterCreateTest, TheRegistersFaultsAreReportedAsTheWholeDocumentsAreAndWriteNothing) {
  // `doc` is taken by value, so each fault starts from an unchanged `good`.
  const auto with = [](Json doc, const char* key, const Json& value) {
    doc[key] = value;
    return doc.dump();
  };
  const Json good = small_register(Json::array({lathe("00103")}));
  Json twice = small_register(Json::array({lathe("00103"), lathe("103")}));
  Json bad_field = good;
  bad_field["assets"][0]["colour"] = "red";
  Json bad_date = good;
  // Month 13: the date reads as 13-31-89.
  bad_date["assets"][0]["acquisition_date"] = 133189;
  Json low_above_high = good;
  low_above_high["company"]["low_asset_number"] = 120;
  // Asset 00103 is record 3 with a non-zero second record. A master1 of 2 is thus too short
  // whatever the record holds, while a master2 of 2 is refused for what the second record holds.
  const Fault faults[] = {
      {"not JSON", R"({"company": {}, "assets": [)", "register.json: not JSON: "},
      {"not an object", R"([1, 2])", "register.json: the register must be a JSON object"},
      {"unknown top-level key", with(good, "colour", "red"), "unknown top-level key 'colour'"},
      {"assets not a list", with(good, "assets", Json::object()), "assets: must be a list"},
      {"a second asset of the same number", twice.dump(),
       "asset 103: a second asset with the same number (record 3)"},
      {"unknown field", bad_field.dump(), "asset 00103: unknown field 'colour'"},
      {"malformed date", bad_date.dump(), "field acquisition_date: date 133189"},
      {"low above high", low_above_high.dump(),
       "company: low_asset_number 120 is above high_asset_number 110"},
      {"master1 count below the last asset",
       with(good, "record_counts", {{"master1", 2}, {"master2", 3}}),
       "record_counts: master1 2 is below the last asset's record 3"},
      {"master2 count dropping a second record",
       with(good, "record_counts", {{"master1", 3}, {"master2", 2}}),
       "record_counts: master2 2 would drop the second record of record 3"},
      {"record counts not an object", with(good, "record_counts", 5),
       "record_counts: must be an object"},
      {"a top-level key twice", R"({"company": {}, "assets": [], "assets": []})",
       "the top-level key 'assets' is given twice"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    const fs::path folder = base_ / "never";
    const std::string why = refusal(folder, f.text);
    EXPECT_NE(why.find(f.expected), std::string::npos) << why;
    // create_register words a parse error without "(nothing written)"; the folder's absence is
    // still checked for that fault.
    if (std::string(f.name) != "not JSON") {
      EXPECT_NE(why.find("(nothing written)"), std::string::npos) << why;
    }
    EXPECT_FALSE(fs::exists(folder));
  }
}

// The parts of a register as a pipe brings them, with a sink that notes each
// asset as it arrives.
class PipedRegister : public RegisterSink {
 public:
  void company(const records::CompanyRecord&) override {}
  void asset(std::uint32_t record_number, const records::AssetRecords&) override {
    // asset() runs on the reader's thread and wait_for() on the test's, so records_ is touched
    // only under the mutex.
    const std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record_number);
    arrived_.notify_all();
  }
  // True when `count` assets have arrived within a few seconds.
  bool wait_for(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is tested before waiting, so an asset that came earlier is not missed, and
    // after 10 seconds the wait gives false rather than hanging the test.
    return arrived_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return records_.size() >= count; });
  }
  std::vector<std::uint32_t> records() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return records_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::uint32_t> records_;
};

TEST(RegisterSaxTest, EachAssetIsHandedOnBeforeTheNextIsRead) {
  const std::string doc = small_register(Json::array({lathe("00103"), lathe("00105")})).dump();
  // The opening brace of the second asset, sought from the first one's number onwards; five bytes
  // more end inside its first key, so the first asset is whole and the second is not.
  const std::size_t second = doc.find(R"({"description")", doc.find("00103"));
  ASSERT_NE(second, std::string::npos);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  PipedRegister sink;
  RegisterAssembly assembly(sink);
  RecordCounts counts;
  // The reader has to wait whenever the pipe is empty, so it needs a thread of its own beside the
  // one that writes.
  std::thread reader([&] { counts = read_register_json(ends[0], assembly); });
  // The first asset and the start of the second; the rest only once the
  // first has been handed on.
  ASSERT_EQ(::write(ends[1], doc.data(), second + 5), static_cast<ssize_t>(second + 5));
  // Kept and judged after the join, so that a late first asset still lets the reader have the rest
  // of the document and finish.
  const bool first_arrived = sink.wait_for(1);
  ASSERT_EQ(::write(ends[1], doc.data() + second + 5, doc.size() - second - 5),
            static_cast<ssize_t>(doc.size() - second - 5));
  ::close(ends[1]);
  // The closed write end gives the reader its end of input, and the join makes `counts`, set on
  // that thread, ready to read here.
  reader.join();
  ::close(ends[0]);
  EXPECT_TRUE(first_arrived) << "the first asset waited for the rest of the document";
  EXPECT_EQ(sink.records(), (std::vector<std::uint32_t>{3, 5}));
  // No counts are given, so both files are as long as the last asset's record.
  EXPECT_EQ(counts.master1, 5u);
  EXPECT_EQ(counts.master2, 5u);
}

TEST_F(RegisterCreateTest, TheCommandReadsStandardInputAndSaysWhatItWrote) {
  const std::string text = file_text(fs::path(VELDAR_SOURCE_DIR) / "data/sample_register.json");
  const fs::path folder = base_ / "sample";
  RunOptions options;
  options.input = text;
  const Ran r = run_veldar({"data", "create", folder.string(), "--from", "-"}, options);
  ASSERT_TRUE(r.succeeded()) << r;
  // 13 assets, the last of them asset 00113 at record 113 - 101 + 1.
  EXPECT_NE(r.err.find("veldar: wrote 13 assets (13 records) to "), std::string::npos) << r.err;
  expect_files(folder, register_from_json(Json::parse(text)));

  // The same command again, without --force: the folder now holds a register, and that is enough
  // to refuse it.
  const Ran again = run_veldar({"data", "create", folder.string(), "--from", "-"}, options);
  EXPECT_EQ(again.exit_code, kRefused) << again;
  EXPECT_NE(again.err.find("exists: give --force to replace the register"), std::string::npos)
      << again;
}

}  // namespace
}  // namespace veldar::tools
