#pragma once
// The four keyboard messages a recording takes in, with their window-message numbers.

#include <cstdint>

namespace tamblo {

enum class KeyMessage : uint32_t {
  KeyDown = 0x100,
  KeyUp = 0x101,
  SysKeyDown = 0x104,
  SysKeyUp = 0x105,
};

inline bool IsKeyDownMessage(KeyMessage m) {
  return m == KeyMessage::KeyDown || m == KeyMessage::SysKeyDown;
}

}  // namespace tamblo
