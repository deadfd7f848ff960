#pragma once
// Qt's native scan code of a key event, on xcb and on Wayland alike, is the XKB keycode of the key:
// the Linux evdev code plus 8. The recorder's keys are evdev codes, as the X keyboard grab reads them.

#include <cstdint>
#include <optional>

namespace tamblo {

// The evdev code of the key a native scan code names; empty for codes below the offset (0 when the
// platform gives none) or beyond the last evdev key.
std::optional<uint16_t> EvdevOfNativeScanCode(uint32_t nativeScanCode);

}  // namespace tamblo
