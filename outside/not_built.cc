#include "outside/not_built.h"

#include "common/ui/colours.h"
#include "outside/menu_screen.h"
#include "outside/not_built_texts.h"
#include "outside/vlmaint.h"
#include "outside/vlmenu.h"
#include "outside/vlpr1.h"

namespace veldar::outside {

namespace texts = not_built_texts;

platform::HandOver NotBuilt::run() {
  // Starting from the first row keeps the pointer valid for a name outside the table: such a
  // program gets the VLPREC wording and returns to VLMENU, with its own name in the parentheses.
  const texts::SuiteProgram* program = &texts::kPrograms[0];
  for (const texts::SuiteProgram& p : texts::kPrograms) {
    if (p.name == name_) program = &p;
  }
  const ui::ColourRoles colours = ui::colour_roles_of(block_of(shared_));
  // For VLUTILY this gives "The Utilities (VLUTILY)". The placed lines only view these strings, so
  // they need names that live until show_message is done.
  const std::string description = std::string(program->description) + " (" + name_ + ")";
  const std::string key_line = std::string(texts::kKeyLine) + std::string(program->menu_words);
  const ui::PlacedText lines[] = {
      {texts::kDescriptionRow, centred(description), description},
      {texts::kNotBuiltRow, centred(texts::kNotBuilt), texts::kNotBuilt},
  };
  ui::sound(pc_.speaker(), texts::kTone);
  show_message(pc_, colours, lines, {texts::kKeyRow, centred(key_line), key_line});
  return platform::HandOver::start(std::string(program->menu), 0, handed_on(shared_, 3).values());
}

void add_menus_and_stand_ins(ProgramRegistry& registry) {
  registry.add({kVlmenuName,
                [](platform::Machine& pc, records::SharedVariables shared) {
                  return std::make_unique<Vlmenu>(pc, std::move(shared));
                },
                {},
                records::SharedVariables::kShortCount});
  registry.add({kVlmaintName,
                [](platform::Machine& pc, records::SharedVariables shared) {
                  return std::make_unique<Vlmaint>(pc, std::move(shared));
                },
                {},
                records::SharedVariables::kShortCount});
  registry.add({kVlpr1Name,
                [](platform::Machine& pc, records::SharedVariables shared) {
                  return std::make_unique<Vlpr1>(pc, std::move(shared));
                },
                {},
                records::SharedVariables::kShortCount});
  for (const texts::SuiteProgram& p : texts::kPrograms) {
    if (registry.find(p.name) != nullptr) continue;
    // The factory runs after this loop has ended, so it captures its own copy of the name.
    const std::string name(p.name);
    registry.add({name,
                  [name](platform::Machine& pc, records::SharedVariables shared) {
                    return std::make_unique<NotBuilt>(pc, std::move(shared), name);
                  },
                  {},
                  0});
  }
}

}  // namespace veldar::outside
