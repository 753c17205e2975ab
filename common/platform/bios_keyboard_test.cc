#include "common/platform/bios_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace veldar::platform {
namespace {

// A keyboard whose person has typed `typed` before the program reads.
class TypedKeyboard : public BiosKeyboard {
 public:
  TypedKeyboard(CapsLockLetters rule, std::string typed)
      : BiosKeyboard(rule), typed_(std::move(typed)) {}

 protected:
  void collect(bool) override {
    for (char c : typed_) type(Key::character(static_cast<std::uint8_t>(c)));
    typed_.clear();
  }

 private:
  std::string typed_;
};

struct CapsCase {
  CapsLockLetters rule;
  bool caps_lock;
  const char* delivered;  // for "aZ1{" typed
};

TEST(BiosKeyboardTest, LettersUnderCapsLockByRule) {
  const CapsCase cases[] = {
      // Caps Lock off: letters as typed, under either rule.
      {CapsLockLetters::kSwapCase, false, "aZ1{"},
      {CapsLockLetters::kCapitals, false, "aZ1{"},
      // The PC swaps the case: Shift+Z gives "z".
      {CapsLockLetters::kSwapCase, true, "Az1{"},
      // The terminal's rule: a capital with or without Shift; digits and signs unchanged.
      {CapsLockLetters::kCapitals, true, "AZ1{"},
  };
  for (const CapsCase& c : cases) {
    TypedKeyboard kb(c.rule, "aZ1{");
    kb.set_caps_lock(c.caps_lock);
    std::string delivered;
    while (auto key = kb.poll()) delivered += static_cast<char>(key->code());
    EXPECT_EQ(delivered, c.delivered) << static_cast<int>(c.rule) << " " << c.caps_lock;
  }
}

}  // namespace
}  // namespace veldar::platform
