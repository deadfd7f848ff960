#include "platform/input/KeyLayout.h"

#include <X11/keysym.h>

#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

constexpr int LETTERS = 26;

}  // namespace

std::optional<char> LetterOfVirtualKey(uint8_t vk) {
  if (vk < 'A' || vk > 'Z') return std::nullopt;
  return static_cast<char>(vk - 'A' + 'a');
}

std::optional<char> LetterOfKeysym(uint32_t keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<char>(keysym - XK_a + 'a');
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<char>(keysym - XK_A + 'a');
  return std::nullopt;
}

LetterKeys::LetterKeys(std::span<const uint32_t> keysymByEvdev) {
  for (size_t code = 1; code < keysymByEvdev.size(); ++code) {
    const std::optional<char> letter = LetterOfKeysym(keysymByEvdev[code]);
    if (!letter) continue;
    const auto evdev = static_cast<uint16_t>(code);
    if (!EvdevToVirtualKey(evdev)) continue;
    uint16_t& chosen = keys_[*letter - 'a'];
    const bool usPosition = VirtualKeyToEvdev(static_cast<uint8_t>(*letter - 'a' + 'A'), false) == evdev;
    if (chosen == 0 || usPosition) chosen = evdev;
  }
}

std::optional<uint16_t> LetterKeys::keyOf(char letter) const {
  if (letter < 'a' || letter >= 'a' + LETTERS || keys_[letter - 'a'] == 0) return std::nullopt;
  return keys_[letter - 'a'];
}

std::optional<uint16_t> KeyForVirtualKey(uint8_t vk, bool extended, KeyLayout* layout) {
  if (const std::optional<char> letter = LetterOfVirtualKey(vk); letter && layout) {
    if (std::optional<uint16_t> key = layout->letterKey(*letter)) return key;
  }
  return VirtualKeyToEvdev(vk, extended);
}

std::optional<uint8_t> RecordedVirtualKey(uint16_t evdev, uint32_t keysym) {
  if (const std::optional<char> letter = LetterOfKeysym(keysym))
    return static_cast<uint8_t>(*letter - 'a' + 'A');
  if (const std::optional<VirtualKey> key = EvdevToVirtualKey(evdev)) return key->vk;
  return std::nullopt;
}

}  // namespace tamblo
