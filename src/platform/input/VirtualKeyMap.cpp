#include "platform/input/VirtualKeyMap.h"

#include <linux/input-event-codes.h>

#include <array>
#include <vector>

namespace tamblo {
namespace {

// {vk, evdev, scan, extended, flagSelects}. Order matters for reading back: a key shared by a
// generic and a side-specific code (Left Ctrl: CONTROL and LCONTROL) reads back as the
// side-specific one, as the keyboard hook reports it, so those rows come first.
// Navigation keys press the dedicated key with or without the extended flag: Windows programs act
// on the virtual key, and the keypad twin would type digits with Num Lock on.
// Without a Linux key, and so skipped: 23 JUNJA, 24 FINAL, 30 ACCEPT, 31 MODECHANGE, 43 EXECUTE.
constexpr VirtualKeyRow kRows[] = {
    // Side-specific modifiers, then the generic ones.
    {160, KEY_LEFTSHIFT, 0x2A, false, false},
    {161, KEY_RIGHTSHIFT, 0x36, false, false},
    {162, KEY_LEFTCTRL, 0x1D, false, false},
    {163, KEY_RIGHTCTRL, 0x1D, true, false},
    {164, KEY_LEFTALT, 0x38, false, false},
    {165, KEY_RIGHTALT, 0x38, true, false},
    {16, KEY_LEFTSHIFT, 0x2A, false, false},
    {17, KEY_LEFTCTRL, 0x1D, false, true},
    {17, KEY_RIGHTCTRL, 0x1D, true, true},
    {18, KEY_LEFTALT, 0x38, false, true},
    {18, KEY_RIGHTALT, 0x38, true, true},
    {91, KEY_LEFTMETA, 0x5B, true, false},
    {92, KEY_RIGHTMETA, 0x5C, true, false},
    {93, KEY_COMPOSE, 0x5D, true, false},

    // Control keys.
    {8, KEY_BACKSPACE, 0x0E, false, false},
    {9, KEY_TAB, 0x0F, false, false},
    {12, KEY_CLEAR, 0x4C, false, false},
    {13, KEY_ENTER, 0x1C, false, true},
    {13, KEY_KPENTER, 0x1C, true, true},
    {19, KEY_PAUSE, 0x45, false, false},
    {20, KEY_CAPSLOCK, 0x3A, false, false},
    {21, KEY_KATAKANAHIRAGANA, 0x70, false, false},
    {25, KEY_HANJA, 0xF1, false, false},
    {27, KEY_ESC, 0x01, false, false},
    {28, KEY_HENKAN, 0x79, false, false},
    {29, KEY_MUHENKAN, 0x7B, false, false},
    {32, KEY_SPACE, 0x39, false, false},

    // Navigation.
    {33, KEY_PAGEUP, 0x49, true, false},
    {34, KEY_PAGEDOWN, 0x51, true, false},
    {35, KEY_END, 0x4F, true, false},
    {36, KEY_HOME, 0x47, true, false},
    {37, KEY_LEFT, 0x4B, true, false},
    {38, KEY_UP, 0x48, true, false},
    {39, KEY_RIGHT, 0x4D, true, false},
    {40, KEY_DOWN, 0x50, true, false},
    {41, KEY_SELECT, 0x00, false, false},
    {42, KEY_PRINT, 0x00, false, false},
    {44, KEY_SYSRQ, 0x54, true, false},
    {45, KEY_INSERT, 0x52, true, false},
    {46, KEY_DELETE, 0x53, true, false},
    {47, KEY_HELP, 0x63, false, false},

    // Digits.
    {48, KEY_0, 0x0B, false, false},
    {49, KEY_1, 0x02, false, false},
    {50, KEY_2, 0x03, false, false},
    {51, KEY_3, 0x04, false, false},
    {52, KEY_4, 0x05, false, false},
    {53, KEY_5, 0x06, false, false},
    {54, KEY_6, 0x07, false, false},
    {55, KEY_7, 0x08, false, false},
    {56, KEY_8, 0x09, false, false},
    {57, KEY_9, 0x0A, false, false},

    // Letters (positions of a US layout, as scan codes are).
    {65, KEY_A, 0x1E, false, false},
    {66, KEY_B, 0x30, false, false},
    {67, KEY_C, 0x2E, false, false},
    {68, KEY_D, 0x20, false, false},
    {69, KEY_E, 0x12, false, false},
    {70, KEY_F, 0x21, false, false},
    {71, KEY_G, 0x22, false, false},
    {72, KEY_H, 0x23, false, false},
    {73, KEY_I, 0x17, false, false},
    {74, KEY_J, 0x24, false, false},
    {75, KEY_K, 0x25, false, false},
    {76, KEY_L, 0x26, false, false},
    {77, KEY_M, 0x32, false, false},
    {78, KEY_N, 0x31, false, false},
    {79, KEY_O, 0x18, false, false},
    {80, KEY_P, 0x19, false, false},
    {81, KEY_Q, 0x10, false, false},
    {82, KEY_R, 0x13, false, false},
    {83, KEY_S, 0x1F, false, false},
    {84, KEY_T, 0x14, false, false},
    {85, KEY_U, 0x16, false, false},
    {86, KEY_V, 0x2F, false, false},
    {87, KEY_W, 0x11, false, false},
    {88, KEY_X, 0x2D, false, false},
    {89, KEY_Y, 0x15, false, false},
    {90, KEY_Z, 0x2C, false, false},

    {95, KEY_SLEEP, 0x5F, true, false},

    // Numeric keypad.
    {96, KEY_KP0, 0x52, false, false},
    {97, KEY_KP1, 0x4F, false, false},
    {98, KEY_KP2, 0x50, false, false},
    {99, KEY_KP3, 0x51, false, false},
    {100, KEY_KP4, 0x4B, false, false},
    {101, KEY_KP5, 0x4C, false, false},
    {102, KEY_KP6, 0x4D, false, false},
    {103, KEY_KP7, 0x47, false, false},
    {104, KEY_KP8, 0x48, false, false},
    {105, KEY_KP9, 0x49, false, false},
    {106, KEY_KPASTERISK, 0x37, false, false},
    {107, KEY_KPPLUS, 0x4E, false, false},
    {108, KEY_KPCOMMA, 0x7E, false, false},
    {109, KEY_KPMINUS, 0x4A, false, false},
    {110, KEY_KPDOT, 0x53, false, false},
    {111, KEY_KPSLASH, 0x35, true, false},

    // Function keys.
    {112, KEY_F1, 0x3B, false, false},
    {113, KEY_F2, 0x3C, false, false},
    {114, KEY_F3, 0x3D, false, false},
    {115, KEY_F4, 0x3E, false, false},
    {116, KEY_F5, 0x3F, false, false},
    {117, KEY_F6, 0x40, false, false},
    {118, KEY_F7, 0x41, false, false},
    {119, KEY_F8, 0x42, false, false},
    {120, KEY_F9, 0x43, false, false},
    {121, KEY_F10, 0x44, false, false},
    {122, KEY_F11, 0x57, false, false},
    {123, KEY_F12, 0x58, false, false},
    {124, KEY_F13, 0x64, false, false},
    {125, KEY_F14, 0x65, false, false},
    {126, KEY_F15, 0x66, false, false},
    {127, KEY_F16, 0x67, false, false},
    {128, KEY_F17, 0x68, false, false},
    {129, KEY_F18, 0x69, false, false},
    {130, KEY_F19, 0x6A, false, false},
    {131, KEY_F20, 0x6B, false, false},
    {132, KEY_F21, 0x6C, false, false},
    {133, KEY_F22, 0x6D, false, false},
    {134, KEY_F23, 0x6E, false, false},
    {135, KEY_F24, 0x76, false, false},

    // Locks. Windows reports Num Lock as an extended key.
    {144, KEY_NUMLOCK, 0x45, true, false},
    {145, KEY_SCROLLLOCK, 0x46, false, false},

    // Media keys.
    {0xAD, KEY_MUTE, 0x20, true, false},
    {0xAE, KEY_VOLUMEDOWN, 0x2E, true, false},
    {0xAF, KEY_VOLUMEUP, 0x30, true, false},
    {0xB0, KEY_NEXTSONG, 0x19, true, false},
    {0xB1, KEY_PREVIOUSSONG, 0x10, true, false},
    {0xB2, KEY_STOPCD, 0x24, true, false},
    {0xB3, KEY_PLAYPAUSE, 0x22, true, false},

    // OEM keys, by their position on a US layout.
    {186, KEY_SEMICOLON, 0x27, false, false},
    {187, KEY_EQUAL, 0x0D, false, false},
    {188, KEY_COMMA, 0x33, false, false},
    {189, KEY_MINUS, 0x0C, false, false},
    {190, KEY_DOT, 0x34, false, false},
    {191, KEY_SLASH, 0x35, false, false},
    {192, KEY_GRAVE, 0x29, false, false},
    {219, KEY_LEFTBRACE, 0x1A, false, false},
    {220, KEY_BACKSLASH, 0x2B, false, false},
    {221, KEY_RIGHTBRACE, 0x1B, false, false},
    {222, KEY_APOSTROPHE, 0x28, false, false},
    {226, KEY_102ND, 0x56, false, false},
};

constexpr int NO_ROW = -1;
constexpr int VK_COUNT = 256;

// Row index per (vk, extended flag) and per evdev code, built once.
struct Index {
  std::array<std::array<int, 2>, VK_COUNT> byVirtualKey{};
  std::vector<int> byEvdev;

  Index() {
    for (auto& pair : byVirtualKey) pair = {NO_ROW, NO_ROW};
    int rowCount = static_cast<int>(std::size(kRows));
    for (int i = 0; i < rowCount; ++i) {
      const VirtualKeyRow& row = kRows[i];
      for (int flag = 0; flag < 2; ++flag) {
        bool matches = !row.flagSelects || row.extended == (flag == 1);
        if (matches && byVirtualKey[row.vk][flag] == NO_ROW) byVirtualKey[row.vk][flag] = i;
      }
      if (row.evdev >= byEvdev.size()) byEvdev.resize(row.evdev + 1, NO_ROW);
      if (byEvdev[row.evdev] == NO_ROW) byEvdev[row.evdev] = i;
    }
  }
};

const Index& TheIndex() {
  static const Index index;
  return index;
}

}  // namespace

std::span<const VirtualKeyRow> VirtualKeyRows() {
  return kRows;
}

std::optional<uint16_t> VirtualKeyToEvdev(uint8_t vk, bool extended) {
  int row = TheIndex().byVirtualKey[vk][extended ? 1 : 0];
  if (row == NO_ROW) return std::nullopt;
  return kRows[row].evdev;
}

std::optional<VirtualKey> EvdevToVirtualKey(uint16_t evdev) {
  const std::vector<int>& byEvdev = TheIndex().byEvdev;
  if (evdev >= byEvdev.size() || byEvdev[evdev] == NO_ROW) return std::nullopt;
  const VirtualKeyRow& row = kRows[byEvdev[evdev]];
  return VirtualKey{row.vk, row.extended};
}

uint8_t MapVirtualKeyToScan(uint8_t vk) {
  int row = TheIndex().byVirtualKey[vk][0];
  return row == NO_ROW ? 0 : kRows[row].scan;
}

}  // namespace tamblo
