// `veldar asset add|set|remove|show` and `veldar company set`: one asset or
// the company record changed through the register's rules and written as the
// programs write (RegisterEdit). Every command checks its whole change
// before it writes; a refusal lists every value refused and writes nothing.
// What changed goes to standard output, one line a change.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/records/fields.h"
#include "common/records/layout.h"
#include "common/register/rule_codes.h"
#include "tools/command_support.h"
#include "tools/commands.h"
#include "tools/register_checks.h"
#include "tools/register_edit.h"
#include "tools/register_json.h"

namespace veldar::tools {
namespace {

using records::FieldDef;
using records::FieldKind;

// The five commands share one path: open a RegisterEdit on the folder, work on copies of the
// records, put the changed copies into the edit, and let check_and_commit refuse or write; the
// lines saying what changed come last. The remove command goes to the commit without the rules'
// check, and show stops after reading. This struct carries the parsed command line to all of them.
// A command reads just the members its options fill, and the rest keep the defaults given here, so
// book 0 means the asset's own fields.
struct AssetOptions {
  std::string folder;
  std::string from;
  long asset = -1;
  int book = 0;
  std::vector<std::string> assignments;
  bool force = false;
  bool dry_run = false;
  bool wait = false;
  std::string install;
};

// Both sources are read whole; the file is opened in binary so that its bytes reach the JSON
// parser unchanged.
std::string read_text(const std::string& from) {
  if (from == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  std::ifstream in(from, std::ios::binary);
  if (!in) throw RegisterError(from + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A value typed on the command line as the register's JSON holds it for a
// field of this kind: texts as they stand, numbers read in full.
Json typed_value(const FieldDef& f, const std::string& text, const std::string& where) {
  const std::string name(f.name);
  if (f.kind == FieldKind::kText) return text;
  const char* begin = text.c_str();
  char* end = nullptr;
  if (f.kind == FieldKind::kSingle || f.kind == FieldKind::kDouble) {
    const double v = std::strtod(begin, &end);
    // The empty text needs its own test, since strtod stops at once on it and finds the
    // terminating zero, just as after a full number. "12x" stops at the x and is refused; "inf",
    // "nan" and "1e999" read to the end but are not finite.
    if (text.empty() || *end != '\0' || !std::isfinite(v)) {
      throw RegisterError(where + ": field " + name + ": '" + text + "' is not a number");
    }
    return v;
  }
  // Base 10 is fixed so that leading zeros do not mean octal: "010424" is 10424. "12.5" stops at
  // the point and is refused rather than cut to 12.
  const long v = std::strtol(begin, &end, 10);
  if (text.empty() || *end != '\0') {
    throw RegisterError(where + ": field " + name + ": '" + text + "' is not a whole number");
  }
  return v;
}

struct Assignment {
  std::string field;
  std::string value;
};

// Splits at the first equals sign, so "description=A=B" gives the value "A=B", and "description="
// gives an empty value. A word without a field name throws at once and is not gathered with the
// other faults, because there is no field to report on.
std::vector<Assignment> assignments(const std::vector<std::string>& given) {
  std::vector<Assignment> out;
  for (const std::string& a : given) {
    const auto eq = a.find('=');
    if (eq == std::string::npos || eq == 0) {
      throw RegisterError("'" + a + "' is not FIELD=VALUE");
    }
    out.push_back({a.substr(0, eq), a.substr(eq + 1)});
  }
  return out;
}

std::string book_label(int book) { return book == 0 ? "" : ", book " + std::to_string(book); }

// A record whose number is all blanks, or empty, is a free place on the register; the commands use
// this to tell whether an asset exists.
bool is_blank_number(const records::AssetRecords& pair) {
  return pair.first.asset_number().find_first_not_of(' ') == std::string::npos;
}

// Reports the faults met while the change was made and the rules' findings
// on it, all of them, and writes unless anything was refused or the run is
// dry.
void check_and_commit(RegisterEdit& edit, const std::vector<std::string>& faults,
                      const AssetOptions& o) {
  for (const std::string& f : faults) std::cerr << "veldar: refused: " << f << "\n";
  // The edit must already hold the whole change here, because the rules judge what was put into
  // it. Their findings are printed by report_findings and added to the caller's faults, so two
  // faults and one finding give "3 values are refused".
  const std::size_t refused =
      faults.size() + report_findings(edit.check(century_window(o.install)), false, std::cerr);
  if (refused > 0) {
    throw RegisterError(edit.folder() + ": " + std::to_string(refused) +
                        (refused == 1 ? " value is" : " values are") +
                        " refused (nothing written)");
  }
  // A dry run returns normally after the full check, so the caller goes on to print the changes it
  // would have made.
  if (o.dry_run) {
    std::cout << "(dry run: nothing written)\n";
    return;
  }
  // Setting a field to the value it already has leaves nothing to commit.
  if (edit.changes_anything()) edit.commit();
}

// The assets of `doc`: {"assets": [...]}, a list, or one asset.
std::vector<Json> assets_of(const Json& doc) {
  if (doc.is_object() && doc.contains("assets")) {
    const Json& list = doc["assets"];
    if (!list.is_array()) throw RegisterError("assets: must be a list");
    return std::vector<Json>(list.begin(), list.end());
  }
  if (doc.is_array()) return std::vector<Json>(doc.begin(), doc.end());
  // An object without "assets" counts as one asset. Any other value also ends up here and is left
  // to asset_from_json to judge.
  return {doc};
}

void add(const AssetOptions& o) {
  const std::string name = o.from == "-" ? "standard input" : o.from;
  Json doc;
  try {
    // The text is read and parsed before the register is opened, so a missing or malformed file
    // ends the command without holding the register.
    doc = Json::parse(read_text(o.from));
  } catch (const Json::parse_error& e) {
    throw RegisterError(name + ": not JSON: " + e.what());
  }
  RegisterEdit edit(o.folder, "asset add", {{"from", name}}, o.wait);
  std::vector<std::string> faults;
  // Records claimed earlier in this same input. They catch a number given twice in one list, which
  // the register as stored cannot show.
  std::set<std::uint32_t> taken;
  // Kept aside until the commit is done, so that a refusal prints no "added" line.
  std::vector<std::pair<std::uint32_t, std::string>> added;
  const std::vector<Json> assets = assets_of(doc);
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const std::string where = "asset #" + std::to_string(i + 1) + " of " + name;
    // Each asset has its own try block: a bad one is noted and the loop goes on, so one run names
    // the faults of the whole list.
    try {
      if (assets[i].is_object() && assets[i].contains("record_number")) {
        throw RegisterError(where +
                            ": record_number: an added asset takes the record of its number");
      }
      const records::AssetRecords pair = asset_from_json(assets[i], where);
      const std::string number = pair.first.asset_number();
      // Must come before the number is turned into a value below: only digits and blanks may pass,
      // and at least one digit. Text such as "12A" is refused here instead of being read as some
      // other asset's number.
      if (number.find_first_not_of(' ') == std::string::npos ||
          number.find_first_not_of("0123456789 ") != std::string::npos) {
        throw RegisterError(where + ": asset_number: every asset needs its number, in digits");
      }
      const std::uint32_t record = edit.record_of(static_cast<long>(records::basic_val(number)));
      // The blank test runs first, so a record already in use is refused without being entered in
      // the set.
      if (!is_blank_number(edit.asset(record)) || !taken.insert(record).second) {
        throw RegisterError(where + ": asset " + number +
                            " is already on the register (asset set changes it)");
      }
      edit.put_asset(record, pair);
      added.emplace_back(record, number);
    } catch (const RegisterError& e) {
      faults.push_back(e.what());
    }
  }
  check_and_commit(edit, faults, o);
  for (const auto& [record, number] : added) {
    std::cout << "added asset " << number << " (record " << record << ")\n";
  }
}

void set(const AssetOptions& o) {
  // 0 passes, being the default that stands for the asset's own fields.
  if (o.book < 0 || o.book > records::kBookCount) throw RegisterError("--book must be 1-5");
  RegisterEdit edit(o.folder, "asset set",
                    {{"asset", five_digit_number(o.asset)}, {"book", o.book}, {"fields", o.assignments}},
                    o.wait);
  const std::uint32_t record = edit.record_of(o.asset);
  const records::AssetRecords before = edit.asset(record);
  // This command never creates an asset; an unused number is refused before any field is looked
  // at.
  if (is_blank_number(before)) {
    throw RegisterError("asset " + five_digit_number(o.asset) +
                        " is not on the register (asset add enters it)");
  }
  // The untouched copy in before stays for the comparison printed at the end; the assignments
  // build up in after.
  records::AssetRecords after = before;
  std::vector<Assignment> given = assignments(o.assignments);
  // A change of property type decides which fields a leased asset has.
  std::stable_partition(given.begin(), given.end(),
                        [](const Assignment& a) { return a.field == "property_type"; });
  const std::string where = "asset " + five_digit_number(o.asset) + book_label(o.book);
  std::vector<std::string> faults;
  for (const Assignment& a : given) {
    try {
      // The record follows from the number, so a new number written in place would leave the asset
      // in a record that belongs to another number.
      if (a.field == "asset_number") {
        throw RegisterError(where +
                            ": asset_number: the number is the asset's place; remove "
                            "the asset and add it under the new number");
      }
      // Looked up against after, not before, and anew for each assignment, so that a property type
      // set earlier in this loop counts for the fields behind it.
      const auto place = asset_field_place(a.field, o.book, after.first.leased());
      if (!place) {
        throw RegisterError(
            where + ": no field '" + a.field + "'" +
            (o.book == 0 ? " of the asset (a book's field needs --book)" : " of a book"));
      }
      put_asset_field(after, *place, typed_value(place->def, a.value, where), where);
    } catch (const RegisterError& e) {
      faults.push_back(e.what());
    }
  }
  // Put even when some assignments failed: the rules then also check the values that were
  // accepted, and their findings join the same list. Nothing reaches the disk, since a single
  // fault stops the commit.
  edit.put_asset(record, after);
  check_and_commit(edit, faults, o);
  // Reached only when nothing was refused, as check_and_commit throws otherwise.
  write_changes(std::cout, "asset " + five_digit_number(o.asset), before, after);
}

void remove(const AssetOptions& o) {
  RegisterEdit edit(o.folder, "asset remove", {{"asset", five_digit_number(o.asset)}}, o.wait);
  const std::uint32_t record = edit.record_of(o.asset);
  const records::AssetRecords before = edit.asset(record);
  // A number can be valid for the company and still lie beyond the records stored so far; such an
  // asset counts as absent too.
  if (is_blank_number(before) || record > edit.record_count()) {
    throw RegisterError("asset " + five_digit_number(o.asset) + " is not on the register");
  }
  // Tested before the dry run is considered, so a dry run without --force is refused in the same
  // way.
  if (register_rules::has_depreciation_stored(before) && !o.force) {
    throw RegisterError("asset " + five_digit_number(o.asset) +
                        " has depreciation stored; --force removes it all the same (nothing "
                        "written)");
  }
  // The place is blanked, not closed up: the other assets keep their records, which follow from
  // their numbers.
  edit.put_asset(record, records::AssetRecords::blank());
  if (o.dry_run) {
    std::cout << "(dry run: nothing written)\n";
  } else {
    edit.commit();
  }
  std::cout << "removed asset " << five_digit_number(o.asset) << " (record " << record
            << " back to blank)\n";
}

void show(const AssetOptions& o) {
  // Opened through the same class as the changing commands, so --wait works alike, but nothing is
  // put or committed.
  RegisterEdit edit(o.folder, "", nlohmann::json::object(), o.wait);
  const std::uint32_t record = edit.record_of(o.asset);
  const records::AssetRecords pair = edit.asset(record);
  if (is_blank_number(pair) || record > edit.record_count()) {
    throw RegisterError("asset " + five_digit_number(o.asset) + " is not on the register");
  }
  std::cout << asset_to_json(pair, record, edit.company()).dump(2) << "\n";
}

void company_set(const AssetOptions& o) {
  RegisterEdit edit(o.folder, "company set", {{"fields", o.assignments}}, o.wait);
  const records::CompanyRecord before = edit.company();
  records::CompanyRecord after = before;
  std::vector<std::string> faults;
  const std::vector<Assignment> given = assignments(o.assignments);
  for (const Assignment& a : given) {
    try {
      // The definition is needed for its kind, which decides how typed_value reads the text. An
      // unknown name is a fault like the others, and the loop goes on.
      const FieldDef* field = nullptr;
      for (const FieldDef& f : records::layout::company::fields) {
        if (f.name == a.field) field = &f;
      }
      if (!field) throw RegisterError("company: unknown field '" + a.field + "'");
      put_company_field(after, a.field, typed_value(*field, a.value, "company"));
    } catch (const RegisterError& e) {
      faults.push_back(e.what());
    }
  }
  // A record is the number less the low number plus one. With low 101 asset 103 is record 3; with
  // low 100 it would be looked for in record 4. The first asset found settles the matter, so the
  // fault is reported once.
  if (after.low_asset_number() != before.low_asset_number()) {
    for (std::uint32_t n = 1; n <= edit.record_count(); ++n) {
      if (!is_blank_number(edit.asset(n))) {
        faults.push_back(
            "company: low_asset_number: every asset's record follows from it; it "
            "can change only on a diskette without assets");
        break;
      }
    }
  }
  edit.put_company(after);
  const long low = after.low_asset_number();
  const long high = after.high_asset_number();
  const std::uint32_t stored = edit.record_count();
  // A range of 101 to 150 needs 150 - 101 + 1 = 50 records. The files only grow here, and a
  // narrower range leaves their length alone. The test of high against low keeps a reversed range
  // from becoming a huge unsigned count; the rules get to see the range as given.
  if (high >= low && high - low + 1 > static_cast<long>(stored)) {
    edit.extend_to(static_cast<std::uint32_t>(high - low + 1));
  }
  check_and_commit(edit, faults, o);
  // Compared as JSON, so just the fields whose values differ are printed; a field that had no
  // entry before shows as null.
  const Json was = company_to_json(before);
  const Json now = company_to_json(after);
  for (const auto& [key, value] : now.items()) {
    if (!was.contains(key) || was[key] != value) {
      std::cout << "company " << key << ": " << (was.contains(key) ? was[key].dump() : "null")
                << " -> " << value.dump() << "\n";
    }
  }
  // The count was taken before extend_to, so this shows the growth; in a dry run it is the growth
  // that would have been made.
  if (edit.record_count() > stored) {
    std::cout << "master files extended with blank records from " << stored << " to "
              << edit.record_count() << " records\n";
  }
}

// The options are bound by reference, so the struct must live until parsing is over. DIR is
// declared here, before any FIELD=VALUE words, and therefore takes the first positional word.
void add_common(CLI::App* c, AssetOptions& o) {
  c->add_option("DIR", o.folder, "Folder of the data diskette")->required();
  c->add_flag("--wait", o.wait, "Wait for another program that holds the register, instead of refusing");
  c->add_option("--install", o.install,
                "Installation folder whose INSTALL.CFG gives the century pivot of the dates");
}

}  // namespace

void add_asset_commands(CLI::App& app) {
  // Parsing and the callbacks happen after this function has returned. The callbacks each hold a
  // copy of this pointer, which keeps the bound options alive until then. One struct serves all
  // the commands, as a single run carries out one of them.
  auto o = std::make_shared<AssetOptions>();
  CLI::App* asset =
      app.add_subcommand("asset", "Add, change, remove or show one asset of a register");
  asset->require_subcommand(1);

  CLI::App* a =
      asset->add_subcommand("add", "Add assets from JSON, as the register's JSON gives them");
  add_common(a, *o);
  a->add_option("--from", o->from,
                "JSON file: one asset, a list, or {\"assets\": [...]}; - for standard input")
      ->required();
  a->add_flag("--dry-run", o->dry_run, "Check and show, write nothing");
  a->callback([o] { add(*o); });

  CLI::App* s = asset->add_subcommand("set", "Change fields of one asset: FIELD=VALUE ...");
  add_common(s, *o);
  s->add_option("--asset", o->asset, "Asset number")->required();
  s->add_option("--book", o->book,
                "The book (1-5) whose fields are given; without it, the asset's own");
  // A name without dashes makes this positional: the remaining words gather in the list, in the
  // order typed.
  s->add_option("FIELD=VALUE", o->assignments,
                "Fields as the register's JSON names them; dates MMDDYY, months MMYY")
      ->required();
  s->add_flag("--dry-run", o->dry_run, "Check and show, write nothing");
  s->callback([o] { set(*o); });

  CLI::App* r = asset->add_subcommand("remove", "Put one asset's records back to blank");
  add_common(r, *o);
  r->add_option("--asset", o->asset, "Asset number")->required();
  r->add_flag("--force", o->force, "Remove an asset that has depreciation stored");
  r->add_flag("--dry-run", o->dry_run, "Check and show, write nothing");
  r->callback([o] { remove(*o); });

  CLI::App* w = asset->add_subcommand("show", "One asset as the register's JSON");
  add_common(w, *o);
  w->add_option("--asset", o->asset, "Asset number")->required();
  w->callback([o] { show(*o); });

  CLI::App* company = app.add_subcommand("company", "Change the company record of a register");
  // Without a subcommand "company" is a usage error, as "asset" is above.
  company->require_subcommand(1);
  CLI::App* cs =
      company->add_subcommand("set", "Change fields of the company record: FIELD=VALUE ...");
  add_common(cs, *o);
  cs->add_option("FIELD=VALUE", o->assignments, "Fields as the register's JSON names them")
      ->required();
  cs->add_flag("--dry-run", o->dry_run, "Check and show, write nothing");
  cs->callback([o] { company_set(*o); });
}

}  // namespace veldar::tools
