// `veldar history DIR [--asset N] [--since DATE] [--json] [--trim-before DATE]`
// and `veldar undo DIR [--operation ID] [--dry-run]`: the register's journal
// read back, and an operation taken back.
//
// The undo takes back the last operation that is neither an undo nor taken
// back (repeated, the one before it), or the one --operation names (an undo
// among them, which makes its operation again). It first checks that every
// record the operation wrote still holds the bytes it left there, and
// refuses, naming the records that differ, when one does not: a later
// change or a program that keeps no journal wrote it since. The undo is an
// operation of the journal itself.
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/journal/journal_file.h"
#include "common/journal/operations.h"
#include "common/journal/restore.h"
#include "common/journal/undo.h"
#include "common/records/master_files.h"
#include "tools/commands.h"
#include "tools/journal_view.h"
#include "tools/register_edit.h"
#include "tools/register_session.h"

namespace veldar::tools {
namespace {

using journal::Operation;

// Holds the options of both commands. A negative number or an empty string stands for an option
// that was not given.
struct JournalOptions {
  std::string folder;
  long asset = -1;
  std::string since;
  std::string trim_before;
  bool json = false;
  long operation = -1;
  bool dry_run = false;
  bool wait = false;
};

// Called before the session is opened, so a wrong folder is refused with a message that names the
// file it lacks. Only the company file is looked for.
void require_register(const std::string& folder) {
  if (!records::DataFolder::exists(folder, records::DataFolder::kCompanyFile)) {
    throw RegisterError(folder + ": no " + records::DataFolder::kCompanyFile +
                        " (not the folder of a data diskette)");
  }
}

// The false argument turns off parse exceptions: text that is not JSON comes back as a discarded
// value and is replaced by an empty object, so one unreadable entry does not stop the listing.
Json parameters_of(const Operation& op) {
  Json p = Json::parse(op.begin.parameters, nullptr, false);
  return p.is_discarded() ? Json::object() : p;
}

Json operation_json(const Operation& op) {
  Json out = Json::object();
  out["id"] = op.begin.id;
  out["time"] = journal_time(op.begin.time);
  out["operation"] = op.begin.operation;
  out["parameters"] = parameters_of(op);
  out["state"] = state_of(op);
  out["records"] = records_written(op);
  return out;
}

// Shared by history and undo, so an operation reads the same in both. Empty parameters are left
// out instead of printing as {}.
std::string operation_line(const Operation& op) {
  std::string params = parameters_of(op).dump();
  if (params == "{}") params.clear();
  return std::to_string(op.begin.id) + "  " + journal_time(op.begin.time) + "  " +
         op.begin.operation + (params.empty() ? "" : " " + params) + "  [" + records_written(op) +
         "; " + state_of(op) + "]";
}

// Drops a run of operations from the start of the journal and rewrites the file with the remaining
// entries in their old order. An operation made exactly at the given time is kept.
void trim(RegisterSession& session, const std::string& folder, std::int64_t before) {
  journal::JournalFile file(folder);
  const std::vector<journal::Entry> entries = file.entries();
  const std::vector<Operation> ops = journal::operations_of(entries);
  std::set<std::uint64_t> dropped;
  for (const Operation& op : ops) {
    // Both tests break and do not skip ahead, so what is dropped is an unbroken run. If operations
    // 1, 2 and 3 all precede the date but 2 is still open, only 1 is dropped; nothing newer than a
    // kept operation goes.
    if (op.begin.time >= before) break;
    if (op.state == Operation::State::kOpen) break;
    dropped.insert(op.begin.id);
  }
  std::vector<journal::Entry> kept;
  for (const journal::Entry& e : entries) {
    // The generic lambda needs an id member in each kind of entry the variant can hold. Selecting
    // by id removes all entries of a dropped operation together, so no change is left without its
    // beginning.
    const std::uint64_t id = std::visit([](const auto& x) { return x.id; }, e);
    if (!dropped.contains(id)) kept.push_back(e);
  }
  file.rewrite(kept);
  std::cout << "trimmed " << dropped.size() << " operations before "
            << journal_time(before) << "; " << ops.size() - dropped.size() << " kept\n";
  (void)session;
}

// Works in one of three ways: trim the journal, list its operations, or follow one asset.
// --trim-before comes first, and the asset, since and JSON options are then not looked at.
void history(const JournalOptions& o) {
  require_register(o.folder);
  // Listing needs only read access; trimming rewrites the journal and so asks for write access.
  RegisterSession session(o.folder, o.wait,
                          o.trim_before.empty() ? RegisterSession::Access::kRead
                                                : RegisterSession::Access::kWrite);
  session.report(std::cerr);
  if (!o.trim_before.empty()) {
    session.begin("trim", {{"before", o.trim_before}});
    trim(session, o.folder, typed_journal_time("--trim-before", o.trim_before));
    session.end();
    return;
  }
  const std::vector<Operation> ops = journal::operations_of(journal::JournalFile(o.folder).entries());
  // Without --since the bound is 0, the start of the Unix epoch. The bound is inclusive, as
  // operations are skipped only when their time is below it.
  const std::int64_t since = o.since.empty() ? 0 : typed_journal_time("--since", o.since);
  if (o.asset < 0) {
    for (const Operation& op : ops) {
      if (op.begin.time < since) continue;
      std::cout << (o.json ? operation_json(op).dump() : operation_line(op)) << "\n";
    }
    // Depends on the journal being empty, not on the filter: a --since that matches nothing prints
    // nothing. With --json the note is left out so that the output stays parseable line by line.
    if (ops.empty() && !o.json) std::cout << "(no operation in the journal)\n";
    return;
  }
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  // Turns the asset number into a record number using the range in the company record; the journal
  // and the master files are both addressed by record number.
  const auto place = records::record_number_for(static_cast<double>(o.asset), company);
  if (place.check != records::AssetNumberCheck::kInRange) {
    throw RegisterError("asset " + five_digit_number(o.asset) + " lies outside this diskette's range");
  }
  records::MasterFiles masters = session.open_masters();
  // A record number past the end of the master files is in range but has nothing stored yet, so a
  // blank pair stands in for it.
  const records::AssetRecords now = place.record_number <= masters.record_count()
                                        ? masters.read(place.record_number)
                                        : records::AssetRecords::blank();
  masters.close();
  // asset_history is given the full list of operations along with the present record, and --since
  // is applied only to the steps it returns. Filtering the list beforehand would change what it
  // works from.
  for (const AssetStep& step : asset_history(ops, place.record_number, now)) {
    if (step.operation->begin.time < since) continue;
    if (o.json) {
      Json line = operation_json(*step.operation);
      Json changes = Json::array();
      for (const FieldChange& c : step.changes) {
        changes.push_back({{"book", c.book}, {"field", c.field}, {"before", c.before}, {"after", c.after}});
      }
      line["changes"] = changes;
      std::cout << line.dump() << "\n";
      continue;
    }
    std::cout << operation_line(*step.operation) << "\n";
    for (const FieldChange& c : step.changes) {
      // Book 0 marks a field that belongs to no book, so the prefix is left out. The values are
      // dumped as JSON, which keeps text in quotes and tells it from numbers.
      std::cout << "    " << (c.book ? "book " + std::to_string(c.book) + " " : "") << c.field
                << ": " << c.before.dump() << " -> " << c.after.dump() << "\n";
    }
  }
}

// The asset record pairs an operation wrote, by record number.
std::set<std::uint32_t> pairs_written(const Operation& op) {
  std::set<std::uint32_t> out;
  // The company record is passed over because it belongs to no asset. The set merges changes to
  // the two master files under the same record number, so each asset is shown once.
  for (const journal::Change& c : op.changes) {
    if (c.file != journal::RegisterFile::kCompany) out.insert(c.record);
  }
  return out;
}

// Plans the undo, reports the records that stand in its way, and only then reads the old values,
// writes, and reads the new ones. The old values must be read before make_undo, since afterwards
// the files no longer hold them.
void undo(const JournalOptions& o) {
  require_register(o.folder);
  RegisterSession session(o.folder, o.wait,
                          o.dry_run ? RegisterSession::Access::kRead
                                    : RegisterSession::Access::kWrite);
  session.report(std::cerr);
  // The register held from before the checks to the last write.
  session.begin("undo", Json::object());
  const std::vector<Operation> ops = journal::operations_of(journal::JournalFile(o.folder).entries());
  // An empty optional leaves the choice of operation to plan_undo; a number given with --operation
  // is passed on as the one to take back.
  const journal::UndoPlan plan = journal::plan_undo(
      o.folder, ops,
      o.operation >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(o.operation))
                       : std::nullopt);
  // The messages below read plan.target, so a plan that lists differences must also name its
  // target, even though it is about to be refused.
  if (!plan.differences.empty()) {
    const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
    for (const journal::Difference& d : plan.differences) {
      std::cerr << "veldar: refused: record " << d.record << " of " << journal::file_name(d.file);
      if (d.file != journal::RegisterFile::kCompany) {
        // Records are counted from 1, hence the - 1: with a low asset number of 101, record 4 is
        // asset 104.
        std::cerr << " (asset " << five_digit_number(company.low_asset_number() + d.record - 1) << ")";
      }
      std::cerr << " no longer holds what operation " << plan.target->begin.id << " wrote (byte "
                << d.offset << " differs)\n";
    }
  }
  // The refusal text alone decides whether to stop. It is thrown after the differences are
  // printed, so the user sees every record listed before the command fails.
  if (!plan.refusal.empty()) {
    throw RegisterError(plan.refusal + (plan.differences.empty() ? "" : " (nothing written)"));
  }
  const Operation* target = plan.target;

  // What the undo changes, shown asset by asset.
  const records::CompanyRecord company = records::DataFolder::read_company(o.folder);
  // Keyed by record number in ascending order, which also sets the order in which the changes are
  // printed after the undo.
  std::map<std::uint32_t, records::AssetRecords> before;
  {
    records::MasterFiles masters = session.open_masters();
    for (std::uint32_t n : pairs_written(*target)) {
      // A record beyond the end of the files counts as blank, here and in the second reading, so
      // the comparison has two sides even if the undo alters the number of records.
      before[n] = n <= masters.record_count() ? masters.read(n) : records::AssetRecords::blank();
    }
    // Closed before anything is written; the files are opened again after make_undo to read the
    // new state.
    masters.close();
  }
  std::cout << (o.dry_run ? "would take back " : "taking back ") << operation_line(*target) << "\n";
  // A dry run has passed the same checks as a real undo by now and leaves before make_undo.
  if (o.dry_run) return;
  // Ends the operation begun above before make_undo is handed the session's journal. The session
  // object itself lives on to the end of the function.
  session.end();
  journal::make_undo(session.journal(), *target);
  records::MasterFiles masters = session.open_masters();
  for (const auto& [n, pair] : before) {
    const records::AssetRecords after =
        n <= masters.record_count() ? masters.read(n) : records::AssetRecords::blank();
    write_changes(std::cout, "asset " + five_digit_number(company.low_asset_number() + n - 1), pair,
                  after);
  }
  masters.close();
}

}  // namespace

// CLI11 keeps references to the option fields and parses after this function has returned, so the
// options live in a shared_ptr that both callbacks copy. The two commands bind the same folder and
// wait fields.
void add_journal_commands(CLI::App& app) {
  auto o = std::make_shared<JournalOptions>();
  CLI::App* h = app.add_subcommand("history", "The operations of the register's journal");
  h->add_option("DIR", o->folder, "Folder of the data diskette")->required();
  h->add_option("--asset", o->asset, "Every change of this asset's fields");
  h->add_option("--since", o->since, "Only operations from this date (YYYY-MM-DD, UTC)");
  h->add_flag("--json", o->json, "JSON lines, one an operation, instead of the table");
  h->add_option("--trim-before", o->trim_before,
                "Drop the operations made before this date from the journal (they can no longer be "
                "taken back)");
  h->add_flag("--wait", o->wait, "Wait for another program that holds the register");
  // Runs during parsing, so a RegisterError thrown by the command passes out through the parse
  // call to whoever made it.
  h->callback([o] { history(*o); });

  CLI::App* u = app.add_subcommand("undo", "Take back the register's last operation");
  u->add_option("DIR", o->folder, "Folder of the data diskette")->required();
  u->add_option("--operation", o->operation,
                "The operation to take back (its number in the history); an undo's number makes its "
                "operation again");
  u->add_flag("--dry-run", o->dry_run, "Check and say what would be taken back, write nothing");
  u->add_flag("--wait", o->wait, "Wait for another program that holds the register");
  u->callback([o] { undo(*o); });
}

}  // namespace veldar::tools
