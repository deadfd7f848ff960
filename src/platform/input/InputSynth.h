#pragma once
// Synthesized keyboard and mouse input, called the way the Windows input calls are: a virtual-key
// code with its scan code and flags, or one mouse-button flag. Backends turn them into evdev keys.

#include <cstdint>

namespace tamblo {

// keybd_event flags.
inline constexpr uint32_t KEYEVENTF_EXTENDEDKEY = 0x0001;
inline constexpr uint32_t KEYEVENTF_KEYUP = 0x0002;

// mouse_event button flags; one per call.
inline constexpr uint32_t MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr uint32_t MOUSEEVENTF_LEFTUP = 0x0004;
inline constexpr uint32_t MOUSEEVENTF_RIGHTDOWN = 0x0008;
inline constexpr uint32_t MOUSEEVENTF_RIGHTUP = 0x0010;
inline constexpr uint32_t MOUSEEVENTF_MIDDLEDOWN = 0x0020;
inline constexpr uint32_t MOUSEEVENTF_MIDDLEUP = 0x0040;

// Virtual-key codes the program itself sends.
inline constexpr uint8_t VK_CONTROL = 0x11;
inline constexpr uint8_t VK_MENU = 0x12;  // Alt
inline constexpr uint8_t VK_F4 = 0x73;
inline constexpr uint8_t VK_VOLUME_MUTE = 0xAD;

class InputSynth {
 public:
  virtual ~InputSynth() = default;
  // keybd_event: the key is chosen by vk and the extended flag (a letter: the key that types it in
  // the active layout); scan is carried along as Windows does, but no backend needs it. A code
  // without a mapping is skipped.
  virtual void key(uint8_t vk, uint8_t scan, uint32_t flags) = 0;
  // mouse_event with one MOUSEEVENTF_* button flag; any other value is skipped.
  virtual void mouseButton(uint32_t flag) = 0;
};

}  // namespace tamblo
