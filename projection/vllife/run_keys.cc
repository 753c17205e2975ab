#include "projection/vllife/run_keys.h"

#include "common/ui/prompts.h"

namespace veldar::projection::vllife {

bool abort_requested(platform::Machine& pc, const ui::ColourRoles& colours) {
  return ui::check_run_keys(pc, colours, ui::kVllifePause) == ui::RunKey::kAbort;
}

std::optional<platform::Key> wait_key_or_abort(platform::Machine& pc,
                                               const ui::ColourRoles& colours) {
  platform::Keyboard& keyboard = pc.keyboard();
  if (!keyboard.trap_armed(platform::keys::kF10) && !keyboard.trap_armed(platform::keys::kF1)) {
    return keyboard.wait_key();
  }
  for (;;) {
    if (abort_requested(pc, colours)) return std::nullopt;
    if (const std::optional<platform::Key> key = keyboard.poll()) return key;
  }
}

}  // namespace veldar::projection::vllife
