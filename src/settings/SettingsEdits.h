#pragma once
// The changes the main page makes to the settings record by pointer, as plain functions.

#include "settings/MouseSettings.h"

namespace tamblo {

// Enables or disables DPI level d (0..3). The current level is never left disabled: disabling
// it moves dpiLevel to the next enabled level (d+1, d+2, ... wrapping), and the last enabled
// level cannot be switched off.
void ToggleDpiLevel(MouseSettings& s, int d);

// Makes level d current when it is enabled.
void SelectDpiLevel(MouseSettings& s, int d);

// A slider stop region (45..64): its level's stop and edited step. The applied copy stays.
void SelectDpiStop(MouseSettings& s, int stopRegion);

// Whether some button other than `button` (1..6) holds function code 1 (left click).
bool AnotherButtonHoldsCode1(const MouseSettings& s, int button);

}  // namespace tamblo
