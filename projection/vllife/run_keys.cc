/*
 * Sends the run's F1 and F10 traps through one check, both between steps and during a wait for a
 * key.
 */
#include "projection/vllife/run_keys.h"

namespace veldar::projection::vllife {

ui::RunKey check_keys(platform::Machine& pc, const ui::ColourRoles& colours) {
  return ui::check_run_keys(pc, colours, ui::kVllifePause);
}

std::optional<platform::Key> wait_key_or_abort(platform::Machine& pc,
                                               const ui::ColourRoles& colours) {
  platform::Keyboard& keyboard = pc.keyboard();
  if (!keyboard.trap_armed(platform::keys::kF10) && !keyboard.trap_armed(platform::keys::kF1)) {
    return keyboard.wait_key();
  }
  // A pause is not kAbort, so after it the loop goes on to poll the keyboard and keeps waiting.
  for (;;) {
    if (check_keys(pc, colours) == ui::RunKey::kAbort) return std::nullopt;
    if (const std::optional<platform::Key> key = keyboard.poll()) return key;
  }
}

}  // namespace veldar::projection::vllife
