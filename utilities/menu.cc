/*
 * Paints the menu through the session, then waits in a loop for a key that gives a result, taking
 * the function-key traps off again on either way out.
 */
#include "utilities/menu.h"

#include "common/ui/frame.h"

namespace veldar::utilities {

int run_menu(Session& s) {
  s.clear_work_area();
  s.reset_soft_keys();
  for (int n = 1; n <= 5; ++n) s.arm({platform::keys::function_key(n)});
  s.show_company_name();
  s.put(texts::kMenuTitle, Role::kHighlight);
  for (const texts::MenuChoice& choice : texts::kMenuChoices) {
    s.put(choice.row, texts::kMenuKeyColumn, choice.key, Role::kHighlight);
    s.put(choice.row, texts::kMenuTextColumn, choice.text);
  }
  s.put(texts::kMenuPrompt, Role::kHighlight);
  s.put(texts::kMenuEscPress);
  s.put(texts::kMenuEscKey, Role::kHighlight);
  s.put(texts::kMenuEscText);
  s.cursor(false);
  for (;;) {
    const platform::Key key = s.next_key();
    if (key == platform::keys::kEscape) break;
    // Trapped and ordinary keys arrive alike, so the number is found by comparing: F3 matches at n
    // = 3 and returns 3, while F6 matches nothing and sounds.
    for (int n = 1; n <= 5; ++n) {
      if (key == platform::keys::function_key(n)) {
        s.reset_soft_keys();
        return n;
      }
    }
    s.sound(texts::kRefusedKey);
  }
  s.reset_soft_keys();
  return 0;
}

}  // namespace veldar::utilities
