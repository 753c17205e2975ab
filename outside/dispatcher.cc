/*
 * Runs programs one after another, each chosen by the hand-over of the one before. ProgramRegistry
 * keeps the factories under upper-case names, suite_programs() fills it, and Dispatcher::run()
 * loops: look up the name, fit the shared variables to the program, make, run and destroy it, then
 * check the target's program file. The shared variables travel in one local variable that a
 * hand-over replaces, and each return from the loop moves them into the result.
 */
#include "outside/dispatcher.h"

#include <cctype>

#include "common/platform/scripted_machine.h"
#include "deprun/vldeprec/vldeprec.h"
#include "deprun/vlprec/vlprec.h"
#include "disposal/vldisp.h"
#include "maintenance/vlmast.h"
#include "outside/not_built.h"
#include "projection/vllife/vllife.h"
#include "quarterly/vlprqtr.h"
#include "utilities/vlutily.h"

namespace veldar::outside {

namespace {
std::string upper(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

void ProgramRegistry::add(ProgramEntry entry) {
  entry.name = upper(entry.name);
  // A copy for the key: the entry itself is moved into the map and must keep its name, which run()
  // puts on the trail.
  std::string name = entry.name;
  entries_.insert_or_assign(std::move(name), std::move(entry));
}

// Null when the name is not held. Adding other programs does not move an entry in a std::map, so
// the pointer stays valid meanwhile.
const ProgramEntry* ProgramRegistry::find(std::string_view name) const {
  const auto it = entries_.find(upper(name));
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

ProgramRegistry suite_programs() {
  ProgramRegistry registry;
  registry.add({deprun::vlprec::kVlprecName, deprun::vlprec::make_vlprec,
                deprun::vlprec::vlprec_diskette_prompt, 19});
  registry.add({deprun::vldeprec::kVldeprecName, deprun::vldeprec::make_vldeprec,
                deprun::vldeprec::vldeprec_diskette_prompt, 19});
  registry.add({projection::vllife::kVllifeName, projection::vllife::make_vllife,
                projection::vllife::vllife_diskette_prompt, 3});
  registry.add(
      {quarterly::kVlprqtrName, quarterly::make_vlprqtr, quarterly::vlprqtr_diskette_prompt, 3});
  registry.add({utilities::kVlutilyName, utilities::make_vlutily,
                utilities::vlutily_diskette_prompt, records::SharedVariables::kShortCount});
  registry.add({disposal::kVldispName, disposal::make_vldisp, disposal::vldisp_diskette_prompt,
                records::SharedVariables::kShortCount});
  registry.add({maintenance::kVlmastName, maintenance::make_vlmast,
                maintenance::vlmast_diskette_prompt, records::SharedVariables::kShortCount});
  // Each program of the suite adds its entry above this line; the menus come
  // last, with a stand-in screen for every program not yet in the build.
  add_menus_and_stand_ins(registry);
  return registry;
}

// The counts must agree with those in suite_programs(). A name not known here gets the short
// count.
std::size_t shared_count_of(std::string_view program) {
  const std::string name = upper(program);
  return name == "VLPREC" || name == "VLDEPREC" ? records::SharedVariables::kRunCount
                                                : records::SharedVariables::kShortCount;
}

// The machine and the registry are held by reference and must outlive the dispatcher.
Dispatcher::Dispatcher(platform::Machine& pc, const ProgramRegistry& registry,
                       DispatchOptions options)
    : pc_(pc), registry_(registry), options_(std::move(options)) {}

DispatchResult Dispatcher::run(std::string_view first, records::SharedVariables shared) {
  DispatchResult result;
  std::string next = upper(first);
  for (;;) {
    // `next` is in capitals, so the names in stop_before must be too. The first program is tested
    // as well, which can end the run with an empty trail.
    if (options_.stop_before.contains(next)) {
      result.stopped = true;
      result.last_target = next;
      result.shared = std::move(shared);
      return result;
    }
    const ProgramEntry* entry = registry_.find(next);
    if (entry == nullptr) {
      result.missing_program = next;
      result.last_target = next;
      result.shared = std::move(shared);
      return result;
    }
    // Done before the program is made. The factory takes its list by value, so `shared` still
    // holds what was handed over if the program passes nothing on.
    if (entry->shared_count != 0) shared = shared.resized(entry->shared_count);
    result.trail.push_back(entry->name);
    platform::HandOver hand_over;
    try {
      // The program lives only for its run: its destructor closes what it left open.
      std::unique_ptr<platform::Program> program = entry->make(pc_, shared);
      hand_over = program->run();
      // Destroyed before the printer hears of the end, so the program's own closing comes first.
      program.reset();
      pc_.printer().end_of_program();
    } catch (const platform::ScriptExhausted&) {
      result.script_ran_out = true;
      result.shared = std::move(shared);
      return result;
    }
    result.last_target = upper(hand_over.target);
    if (hand_over.ends()) {
      result.ended_after_failure = hand_over.after_failure;
      // A program ending the suite may pass nothing on: the list it was handed stands.
      if (!hand_over.shared_variables.empty()) {
        shared = records::SharedVariables(std::move(hand_over.shared_variables));
      }
      result.shared = std::move(shared);
      return result;
    }
    // Unlike an ending program, one that hands over replaces the list even with an empty one.
    shared = records::SharedVariables(std::move(hand_over.shared_variables));
    if (hand_over.diskette != 0) {
      try {
        ensure_program_file(pc_, hand_over.target, hand_over.diskette, shared,
                            entry->diskette_prompt, result.diskette_prompts);
      } catch (const platform::ScriptExhausted&) {
        result.script_ran_out = true;
        result.shared = std::move(shared);
        return result;
      }
    }
    // A suite that ended has returned above, so a target is still waiting here: with a limit of 1,
    // the first program runs and last_target names the second, which is not started.
    if (options_.max_programs != 0 &&
        static_cast<int>(result.trail.size()) >= options_.max_programs) {
      result.stopped = true;
      result.shared = std::move(shared);
      return result;
    }
    next = upper(hand_over.target);
  }
}

}  // namespace veldar::outside
