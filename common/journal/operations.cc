/*
 * Folds the flat list of journal entries into one Operation per Begin, in journal order, matching
 * later entries to their Begin by id. A second pass then works out which operations stand taken
 * back, since that depends on the final states the first pass leaves. The lookups return pointers
 * into the caller's vector, valid only while it lives unchanged.
 */
#include "common/journal/operations.h"

#include <map>
#include <nlohmann/json.hpp>

namespace veldar::journal {

std::vector<Operation> operations_of(const std::vector<Entry>& entries) {
  std::vector<Operation> ops;
  std::map<std::uint64_t, std::size_t> index;
  // Goes through a position, as ops may move its elements while it grows. An id with no Begin
  // before it gives null, and its entry is dropped.
  const auto op_of = [&](std::uint64_t id) -> Operation* {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &ops[it->second];
  };
  for (const Entry& entry : entries) {
    if (const auto* b = std::get_if<Begin>(&entry)) {
      Operation op;
      op.begin = *b;
      // With exceptions off, text that is not JSON gives a discarded value, which is no object, so
      // undoes stays empty.
      const auto params = nlohmann::json::parse(b->parameters, nullptr, false);
      if (params.is_object() && params.contains("undoes") && params["undoes"].is_number_unsigned()) {
        op.undoes = params["undoes"].get<std::uint64_t>();
      }
      index[b->id] = ops.size();
      ops.push_back(std::move(op));
    } else if (const auto* c = std::get_if<Change>(&entry)) {
      if (Operation* op = op_of(c->id)) op->changes.push_back(*c);
    } else if (const auto* s = std::get_if<Size>(&entry)) {
      if (Operation* op = op_of(s->id)) op->sizes.push_back(*s);
    } else if (const auto* e = std::get_if<End>(&entry)) {
      if (Operation* op = op_of(e->id)) {
        op->state = Operation::State::kEnded;
        op->end = *e;
      }
    } else if (const auto* r = std::get_if<Rollback>(&entry)) {
      if (Operation* op = op_of(r->id)) op->state = Operation::State::kRolledBack;
    }
  }
  // Who took back whom, in the order the undos were made: an undo taken back
  // gives its operation back.
  for (Operation& op : ops) {
    // An undo left open or rolled back takes nothing back.
    if (op.state != Operation::State::kEnded || !op.undoes) continue;
    if (Operation* target = op_of(*op.undoes)) {
      target->undone_by = op.begin.id;
      if (target->undoes) {
        if (Operation* again = op_of(*target->undoes)) again->undone_by.reset();
      }
    }
  }
  return ops;
}

const Operation* last_undoable(const std::vector<Operation>& ops) {
  for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
    if (it->state == Operation::State::kEnded && !it->undoes && !it->undone_by) return &*it;
  }
  return nullptr;
}

const Operation* find_operation(const std::vector<Operation>& ops, std::uint64_t id) {
  for (const Operation& op : ops) {
    if (op.begin.id == id) return &op;
  }
  return nullptr;
}

}  // namespace veldar::journal
