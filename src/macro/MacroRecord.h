#pragma once
// A macro as the macro file stores it: a fixed 1064-byte record.

#include <array>
#include <cstdint>

namespace tamblo {

inline constexpr int MAX_MACROS = 12;
inline constexpr int MACRO_SLOTS = MAX_MACROS + 1;  // slot 12: the blank record, never written
inline constexpr int MAX_STEPS = 255;
inline constexpr int MACRO_NAME_UNITS = 20;  // UTF-16 units, terminator included
inline constexpr int MACRO_RECORD_SIZE = 1064;
inline constexpr uint16_t DEFAULT_STEP_DELAY = 30;  // ms

inline constexpr uint8_t KEY_MOUSE_LEFT = 240;
inline constexpr uint8_t KEY_MOUSE_RIGHT = 241;
inline constexpr uint8_t KEY_MOUSE_MIDDLE = 242;
inline constexpr uint8_t ACTION_PRESS = 1;
inline constexpr uint8_t ACTION_RELEASE = 2;

struct MacroEvent {
  uint8_t key = 0;     // Windows virtual-key code 1..239, or KEY_MOUSE_*
  uint8_t action = 0;  // ACTION_PRESS / ACTION_RELEASE; other values are kept as they are
  friend bool operator==(const MacroEvent&, const MacroEvent&) = default;
};

// Every unit of the name and every step entry is kept, in use or not, so a record
// loads and saves byte for byte.
struct MacroRecord {
  std::array<char16_t, MACRO_NAME_UNITS> name{};
  uint8_t repeatMode = 0;  // 0 once, 1 repeatCount times
  uint16_t repeatCount = 0;
  uint8_t stepCount = 0;
  std::array<MacroEvent, MAX_STEPS> events{};
  std::array<uint16_t, MAX_STEPS> delays{};  // ms waited after each step

  friend bool operator==(const MacroRecord&, const MacroRecord&) = default;
};

struct MacroTable {
  int16_t macroCount = 0;
  std::array<MacroRecord, MACRO_SLOTS> macros{};
  int32_t currentMacro = 0;
};

}  // namespace tamblo
