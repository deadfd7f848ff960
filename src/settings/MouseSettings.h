#pragma once
// The one record of everything the owner configures for the mouse, and the numbers around it.

#include <array>
#include <cstdint>

namespace tamblo {

inline constexpr int BUTTON_COUNT = 6;
inline constexpr int DPI_LEVEL_COUNT = 4;
inline constexpr int DPI_STEP_COUNT = 5;          // slider stops per level
inline constexpr int CONFIG_COUNT = 5;            // user configurations 1..5
inline constexpr int APPLIED_CONFIG = 6;          // snapshot of what the mouse last received
inline constexpr int EXCHANGE_CONFIG = 7;         // the one section of an exported settings file
inline constexpr int FIRST_DPI_STOP_REGION = 45;  // main-window region of level 0, step 0

struct MouseSettings {
  std::array<int32_t, BUTTON_COUNT> keyFunction{};  // element 0 is button 1
  int32_t dpiLevel = 0;
  std::array<uint8_t, DPI_LEVEL_COUNT> dpiSet{};         // edited copy, the one saved
  std::array<uint8_t, DPI_LEVEL_COUNT> appliedDpiSet{};  // last sent to the mouse
  std::array<int32_t, DPI_LEVEL_COUNT> dpiStop{};        // slider region per level, 45..64
  std::array<uint8_t, DPI_LEVEL_COUNT> dpiSetEnable{};
  uint8_t ledStatus = 0;
  uint8_t appliedLedStatus = 0;
  uint8_t dpiSpeed = 0;
  int32_t wheelStatus = 0;
  int32_t macroMode2 = 0;                       // non-zero: hold mode
  std::array<int32_t, BUTTON_COUNT> dpiStep{};  // 2 cycle, 1 up, -1 down, 0 none

  friend bool operator==(const MouseSettings&, const MouseSettings&) = default;
};

}  // namespace tamblo
