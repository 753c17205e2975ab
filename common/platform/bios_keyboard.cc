/*
 * Sorts typed keys into two queues, pending traps and type-ahead, and hands each out oldest first.
 * A subclass's collect() feeds type(); wait_key, poll and take_trap call it only when their own
 * queue is empty, and one call may fill both.
 */
#include "common/platform/bios_keyboard.h"

#include <algorithm>

namespace veldar::platform {

// Loops because a collect may bring only trapped keys, which leave the buffer empty.
Key BiosKeyboard::wait_key() {
  while (buffer_.empty()) collect(true);
  Key key = buffer_.front();
  buffer_.pop_front();
  return key;
}

std::optional<Key> BiosKeyboard::poll() {
  if (buffer_.empty()) collect(false);
  if (buffer_.empty()) return std::nullopt;
  Key key = buffer_.front();
  buffer_.pop_front();
  return key;
}

void BiosKeyboard::arm_trap(Key key) {
  if (!trap_armed(key)) armed_.push_back(key);
}

void BiosKeyboard::disarm_trap(Key key) {
  std::erase(armed_, key);
  std::erase(pending_traps_, key);
}

bool BiosKeyboard::trap_armed(Key key) const {
  return std::find(armed_.begin(), armed_.end(), key) != armed_.end();
}

std::optional<Key> BiosKeyboard::take_trap() {
  if (pending_traps_.empty()) collect(false);
  if (pending_traps_.empty()) return std::nullopt;
  Key key = pending_traps_.front();
  pending_traps_.pop_front();
  return key;
}

std::optional<Key> BiosKeyboard::take_trap_pending() {
  if (pending_traps_.empty()) return std::nullopt;
  Key key = pending_traps_.front();
  pending_traps_.pop_front();
  return key;
}

void BiosKeyboard::type(Key key) {
  if (key == keys::kInsert) flags_ ^= keyboard_flags::kInsert;
  if (key.is_character() && (flags_ & keyboard_flags::kCapsLock) != 0) {
    // Both tests use the code as typed, so an "a" made "A" is not swapped back.
    const std::uint8_t c = key.code();
    if (c >= 'a' && c <= 'z') key = Key::character(static_cast<std::uint8_t>(c - 'a' + 'A'));
    if (c >= 'A' && c <= 'Z' && caps_lock_letters_ == CapsLockLetters::kSwapCase) {
      key = Key::character(static_cast<std::uint8_t>(c - 'A' + 'a'));
    }
  }
  // Tested after Caps Lock, so an armed "A" catches a typed "a", even with the buffer full.
  if (trap_armed(key)) {
    pending_traps_.push_back(key);
    return;
  }
  if (buffer_.size() < kBufferCapacity) buffer_.push_back(key);
}

}  // namespace veldar::platform
