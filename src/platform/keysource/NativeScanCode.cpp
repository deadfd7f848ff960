#include "platform/keysource/NativeScanCode.h"

#include <linux/input-event-codes.h>

#include "platform/input/VirtualKeyMap.h"

namespace tamblo {

std::optional<uint16_t> EvdevOfNativeScanCode(uint32_t nativeScanCode) {
  if (nativeScanCode <= static_cast<uint32_t>(X_KEYCODE_OFFSET)) return std::nullopt;
  const uint32_t evdev = nativeScanCode - X_KEYCODE_OFFSET;
  if (evdev > KEY_MAX) return std::nullopt;
  return static_cast<uint16_t>(evdev);
}

}  // namespace tamblo
