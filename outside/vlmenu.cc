/*
 * Shows the main menu, with the company's name when its record can be peeked at, and turns the
 * pressed key into a hand-over through the target table. A key without a table row ends the suite.
 */
#include "outside/vlmenu.h"

#include <string>
#include <vector>

#include "common/ui/colours.h"
#include "outside/dispatcher.h"
#include "outside/menu_screen.h"
#include "outside/vlmenu_texts.h"

namespace veldar::outside {

namespace texts = vlmenu_texts;

platform::HandOver Vlmenu::run() {
  const records::HandOffBlock block = block_of(shared_);
  const ui::ColourRoles colours = ui::colour_roles_of(block);
  std::string company;
  if (const auto record = peek_company(pc_, block)) {
    company = record->company_name();
    while (!company.empty() && company.back() == ' ') company.pop_back();
  }
  std::vector<ui::PlacedText> lines;
  // The placed line views the company string, which must stay unchanged until run_menu returns.
  if (!company.empty()) lines.push_back({texts::kCompanyRow, centred(company), company});

  const char key = run_menu(pc_, colours, texts::kPage, lines);
  for (const texts::Target& target : texts::kTargets) {
    if (target.key == key) {
      // The number of shared variables passed on depends on the program being started.
      return platform::HandOver::start(
          std::string(target.program), target.diskette,
          handed_on(shared_, shared_count_of(target.program)).values());
    }
  }
  // 5 or ESC: the suite ends here.
  pc_.screen().clear(colours.normal_attribute());
  return platform::HandOver::end();
}

}  // namespace veldar::outside
