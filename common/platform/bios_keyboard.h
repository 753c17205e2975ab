// The keyboard as the BIOS kept it, shared by the terminal and the scripted
// machines: the flag byte, the type-ahead buffer and the key traps.
//
// A machine brings newly typed keys in by calling type() from collect(); the
// BIOS effects happen there, at the moment of typing: Insert toggles the
// Insert flag, a letter typed while Caps Lock is set comes out as the
// keyboard's Caps Lock rule says (below), a key with an armed trap becomes a
// pending trap, every other key goes to the type-ahead buffer, which holds 15
// keys (further keys are dropped, as the BIOS beeped and dropped them).
//
// Caps Lock rules: the PC swapped the case of a letter typed with Caps Lock
// on, so Shift gave a small letter; its keyboard light told the user why.
// A terminal has no such light for the emulated flag, and the letters it
// delivers have already passed the terminal's own Shift and Caps Lock, so
// on a terminal a letter typed while a program holds Caps Lock on comes out
// as a capital whether or not Shift was held.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "common/platform/machine.h"

namespace veldar::platform {

// What a letter typed while Caps Lock is set becomes.
enum class CapsLockLetters {
  kSwapCase,  // as the PC did: "a" gives "A", Shift+"A" gives "a"
  kCapitals,  // always the capital letter
};

class BiosKeyboard : public Keyboard {
 public:
  static constexpr std::size_t kBufferCapacity = 15;

  explicit BiosKeyboard(CapsLockLetters caps_lock_letters = CapsLockLetters::kSwapCase)
      : caps_lock_letters_(caps_lock_letters) {}

  Key wait_key() override;
  std::optional<Key> poll() override;
  void flush_type_ahead() override { buffer_.clear(); }

  std::uint8_t flags() const override { return flags_; }
  void set_flags(std::uint8_t flags) override { flags_ = flags; }

  void arm_trap(Key key) override;
  void disarm_trap(Key key) override;
  bool trap_armed(Key key) const override;
  std::optional<Key> take_trap() override;

  // Keys typed but not yet read.
  std::size_t buffered() const { return buffer_.size(); }

 protected:
  // A key as the person typed it; applies the BIOS effects above.
  void type(Key key);
  // The oldest pending trap, without looking for newly typed keys.
  std::optional<Key> take_trap_pending();
  // Brings in keys typed since the last call; with `wait`, blocks (or lets
  // the machine's time pass) until at least one more key has been typed.
  virtual void collect(bool wait) = 0;

 private:
  CapsLockLetters caps_lock_letters_;
  std::uint8_t flags_ = 0;
  std::deque<Key> buffer_;
  std::vector<Key> armed_;
  std::deque<Key> pending_traps_;
};

}  // namespace veldar::platform
