#pragma once
// Storing a function menu's choice for one button, and the rule that some button always keeps
// the left-click function (DEFAULT_FUNCTION, code 1), so the mouse can never be left without a left button.

#include <array>
#include <cstdint>

#include "settings/FunctionCodes.h"
#include "settings/MouseSettings.h"

namespace tamblo {

inline constexpr int FIRST_SLOT_REGION = 17;  // main-page slot of button 1; button b is slot 16 + b
inline constexpr int LAST_SLOT_REGION = 22;

// Sets keyFunction of the slot's button to code, then applies the keep-code-1 rule. A slot
// outside 17..22 names no button: nothing changes and false is returned.
bool AssignFunction(std::array<int32_t, BUTTON_COUNT>& keyFunction, int selectedSlot, int32_t code);

// When no button holds code 1 any more, the button after the slot's receives it; the last
// button (slot 22) takes it back itself.
void KeepCode1(std::array<int32_t, BUTTON_COUNT>& keyFunction, int selectedSlot);

}  // namespace tamblo
