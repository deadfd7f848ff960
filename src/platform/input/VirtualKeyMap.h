#pragma once
// Windows virtual-key codes (the macro file's key codes) and Linux evdev key codes, both ways,
// plus the scan code MapVirtualKey returns. One table serves the synthesizers (vk -> evdev) and
// the recorder's keyboard grab (evdev -> vk); letters go through the keyboard layout first
// (KeyLayout.h).

#include <cstdint>
#include <optional>
#include <span>

namespace tamblo {

// An X keycode is the evdev code plus this offset (evdev keymap); X keycodes stop at 255.
inline constexpr int X_KEYCODE_OFFSET = 8;
inline constexpr int MAX_X_KEYCODE = 255;

struct VirtualKeyRow {
  uint8_t vk = 0;
  uint16_t evdev = 0;
  uint8_t scan = 0;          // set-1 scan code without the E0 prefix, as MapVirtualKey gives it
  bool extended = false;     // the key is an E0 key: the hook reports it with the extended flag
  bool flagSelects = false;  // the extended flag chooses between this row and its twin (Enter,
                             // Ctrl, Alt); elsewhere the flag does not change the key
};

struct VirtualKey {
  uint8_t vk = 0;
  bool extended = false;
  friend bool operator==(const VirtualKey&, const VirtualKey&) = default;
};

// Every row; a vk may have two rows (told apart by the extended flag), an evdev code several
// (the first is the one read back).
std::span<const VirtualKeyRow> VirtualKeyRows();

// The evdev key a keybd_event of vk (with or without KEYEVENTF_EXTENDEDKEY) presses; empty for
// codes without a Linux key.
std::optional<uint16_t> VirtualKeyToEvdev(uint8_t vk, bool extended);

// What the low-level keyboard hook would report for an evdev key: the side-specific modifier
// codes (LCONTROL, RMENU...) and the extended flag of E0 keys. Empty for keys without a code.
std::optional<VirtualKey> EvdevToVirtualKey(uint16_t evdev);

// MapVirtualKey with map type 0: the scan code of vk, 0 when it has none.
uint8_t MapVirtualKeyToScan(uint8_t vk);

}  // namespace tamblo
