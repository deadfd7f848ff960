#pragma once
// A letter's virtual-key code ('A'..'Z') names the key that types that letter in the active keyboard
// layout, not a place on the keyboard: Ctrl+Z is undo on a QWERTZ keyboard too. Every other code is a
// position (that of a US keyboard). KeyLayout answers which key types a letter now; the rest of this
// file is the choice around it, kept free of X so it can be tested without a display.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tamblo {

// 'a'..'z' for the letter codes 'A'..'Z'; empty for every other code.
std::optional<char> LetterOfVirtualKey(uint8_t vk);
// 'a'..'z' for the keysyms of the Latin letters (either case); empty for any other keysym.
std::optional<char> LetterOfKeysym(uint32_t keysym);

class KeyLayout {
 public:
  virtual ~KeyLayout() = default;
  // The evdev code of the key that types letter ('a'..'z') without modifiers in the active layout;
  // empty when no key does or the layout cannot be read.
  virtual std::optional<uint16_t> letterKey(char letter) = 0;
};

// The keysym an evdev key types without modifiers in the active group (0: unknown), for the recorder.
class KeysymSource {
 public:
  virtual ~KeysymSource() = default;
  virtual uint32_t unmodifiedKeysym(uint16_t evdev) = 0;
};

// Which key types each letter, chosen from the keysyms keys type without modifiers in one group,
// indexed by evdev code. Only keys the virtual-key table knows are chosen: the uinput keyboard has no
// others. When several keys type a letter, its US position wins if among them, else the lowest code.
class LetterKeys {
 public:
  LetterKeys() = default;  // no key types any letter
  explicit LetterKeys(std::span<const uint32_t> keysymByEvdev);

  std::optional<uint16_t> keyOf(char letter) const;

 private:
  std::array<uint16_t, 26> keys_{};  // 0: no key
};

// The evdev key a keybd_event of vk presses: a letter goes to the key the layout types it with, when
// there is a layout and it knows one; everything else, and every letter without one, by position.
std::optional<uint16_t> KeyForVirtualKey(uint8_t vk, bool extended, KeyLayout* layout);

// The virtual-key code the recorder stores for an evdev key that types keysym without modifiers in
// the group it was pressed in (0: unknown). A key typing a letter is that letter, so a macro recorded
// on one layout types the same letters on another; other keys by position. Empty for keys without a
// code.
std::optional<uint8_t> RecordedVirtualKey(uint16_t evdev, uint32_t keysym);

}  // namespace tamblo
