#pragma once
// The built-in defaults and the repair of values outside the ranges the window produces.

#include "settings/MouseSettings.h"

namespace tamblo {

inline constexpr int DEFAULT_CONFIG = 1;
inline constexpr uint8_t DEFAULT_DPI_SPEED = 10;  // the neutral system pointer speed
inline constexpr int MIN_DPI_SPEED = 1;
inline constexpr int MAX_DPI_SPEED = 20;
inline constexpr int LED_MODE_COUNT = 4;
inline constexpr int WHEEL_STATE_COUNT = 2;

// The factory settings: buttons 1, 2, 3, 5, 4, 6; DPI steps 1, 2, 4, 0 all enabled at level 0;
// LED 0, wheel 0, pointer speed 10, macro mode 0. Every configuration number gets the same
// built-in defaults (presets 2 to 5 come from the CfgReset sections of config.ini).
MouseSettings DefaultSettings(int config);

// Region number of the slider stop of DPI level (0-based) at step.
inline constexpr int32_t DpiStopRegion(int level, int step) {
  return FIRST_DPI_STOP_REGION + DPI_STEP_COUNT * level + step;
}

}  // namespace tamblo
