/*
 * Turns journal operations into what a user reads, and a typed time into journal seconds. The
 * history of one asset is rebuilt backwards: the present record pair is copied, each operation's
 * earlier bytes are laid over it, and the pairs on either side of the operation are compared field
 * by field. This works only if the operations come in journal order and the pair given is the
 * current one. The remaining functions sum up a single operation, by its records, file lengths and
 * state.
 */
#include "tools/journal_view.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <utility>
#include <stdexcept>

namespace veldar::tools {

using journal::Operation;
using journal::RegisterFile;

std::string journal_time(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::int64_t typed_journal_time(const std::string& option, const std::string& text) {
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char rest = 0;
  // Both forms are tried, and the final %c catches anything left over. 2027-01-04 gives m == 3,
  // and 2027-01-04T09:30:00 gives n == 6; one more character makes these 4 and 7, and the text is
  // refused.
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &rest);
  const int m = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &rest);
  if (!(n == 6 || m == 3) || mo < 1 || mo > 12 || d < 1 || d > 31) {
    throw std::runtime_error(option + " '" + text + "': a date YYYY-MM-DD (or YYYY-MM-DDTHH:MM:SS) is needed");
  }
  if (n != 6) h = mi = s = 0;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // timegm reads the fields as UTC, where mktime would use the local zone, so a typed time agrees
  // with what journal_time prints.
  return static_cast<std::int64_t>(timegm(&tm));
}

std::vector<FieldChange> field_changes(const records::AssetRecords& before,
                                       const records::AssetRecords& after) {
  const std::vector<AssetFieldValue> was = asset_field_values(before);
  const std::vector<AssetFieldValue> now = asset_field_values(after);
  // The key holds the book as well as the name, since one field name can occur in several books.
  std::map<std::pair<int, std::string>, Json> old;
  for (const AssetFieldValue& v : was) old[{v.book, v.name}] = v.value;
  std::vector<FieldChange> out;
  for (const AssetFieldValue& v : now) {
    const auto it = old.find({v.book, v.name});
    // A field that the earlier pair lacks gets a null as its old value. The result keeps the order
    // of the later pair.
    const Json prior = it == old.end() ? Json() : it->second;
    if (prior != v.value) out.push_back({v.book, v.name, prior, v.value});
  }
  return out;
}

std::vector<AssetStep> asset_history(const std::vector<Operation>& ops, std::uint32_t record,
                                     const records::AssetRecords& now) {
  // Work back from the pair as it stands: each operation, last first, gives
  // its bytes before back.
  struct Step {
    const Operation* op;
    records::AssetRecords before, after;
  };
  std::vector<Step> steps;
  records::AssetRecords state = now;
  for (auto op = ops.rbegin(); op != ops.rend(); ++op) {
    if (op->state == Operation::State::kRolledBack) continue;
    bool touched = false;
    records::AssetRecords before = state;
    // The changes are undone last first as well. If one operation wrote a byte from 1 to 2 and
    // then from 2 to 3, going backwards ends at 1; going forwards would end at 2.
    for (auto c = op->changes.rbegin(); c != op->changes.rend(); ++c) {
      if (c->record != record || c->file == RegisterFile::kCompany) continue;
      auto bytes = c->file == RegisterFile::kMaster1 ? std::span<std::uint8_t>(before.first.bytes())
                                                     : std::span<std::uint8_t>(before.second.bytes());
      for (const journal::Range& r : c->ranges) {
        if (r.offset + r.before.size() > bytes.size()) continue;
        std::copy(r.before.begin(), r.before.end(), bytes.begin() + r.offset);
      }
      touched = true;
    }
    if (!touched) continue;
    // The step points into `ops`, and so does the result, so the caller must keep that vector
    // alive and unchanged while using the steps.
    steps.push_back({&*op, before, state});
    // What this operation found is what the next older one left.
    state = before;
  }
  std::reverse(steps.begin(), steps.end());
  std::vector<AssetStep> out;
  for (const Step& s : steps) out.push_back({s.op, field_changes(s.before, s.after)});
  return out;
}

std::string records_written(const Operation& op) {
  std::map<RegisterFile, std::set<std::uint32_t>> records;
  // A set counts a record once, however many changes the operation made to it.
  for (const journal::Change& c : op.changes) records[c.file].insert(c.record);
  std::string out;
  for (const auto& [file, numbers] : records) {
    if (!out.empty()) out += ", ";
    out += std::to_string(numbers.size()) + " of " + journal::file_name(file);
  }
  // A file grown or cut back: its length before the operation and after.
  std::map<RegisterFile, std::pair<std::uint32_t, std::uint32_t>> lengths;
  for (const journal::Size& s : op.sizes) {
    // The first entry for a file gives the length before, and later ones move only the length
    // after. So 13 -> 40 followed by 40 -> 13 becomes 13 -> 13 and is not shown.
    const auto [it, first] = lengths.try_emplace(s.file, s.before, s.after);
    if (!first) it->second.second = s.after;
  }
  for (const auto& [file, length] : lengths) {
    if (length.first == length.second) continue;
    if (!out.empty()) out += ", ";
    out += std::string(journal::file_name(file)) + " " + std::to_string(length.first) + " -> " +
           std::to_string(length.second) + " records";
  }
  return out.empty() ? "nothing" : out;
}

std::string state_of(const Operation& op) {
  switch (op.state) {
    case Operation::State::kOpen:
      return "open";
    case Operation::State::kRolledBack:
      return "rolled back";
    case Operation::State::kEnded:
      break;
  }
  // Only an ended operation gets this far, so open and rolled back take precedence over an undo's
  // number.
  if (op.undone_by) return "taken back by " + std::to_string(*op.undone_by);
  return "ended";
}

}  // namespace veldar::tools
