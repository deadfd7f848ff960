#include "ui/menus/KeepCode1.h"

#include <algorithm>

namespace tamblo {

namespace {
bool IsSlot(int selectedSlot) {
  return selectedSlot >= FIRST_SLOT_REGION && selectedSlot <= LAST_SLOT_REGION;
}
}  // namespace

bool AssignFunction(std::array<int32_t, BUTTON_COUNT>& keyFunction, int selectedSlot, int32_t code) {
  if (!IsSlot(selectedSlot)) return false;
  keyFunction[static_cast<size_t>(selectedSlot - FIRST_SLOT_REGION)] = code;
  KeepCode1(keyFunction, selectedSlot);
  return true;
}

void KeepCode1(std::array<int32_t, BUTTON_COUNT>& keyFunction, int selectedSlot) {
  if (!IsSlot(selectedSlot)) return;
  if (std::find(keyFunction.begin(), keyFunction.end(), DEFAULT_FUNCTION) != keyFunction.end()) return;
  const int button = selectedSlot - FIRST_SLOT_REGION;  // 0-based
  const int receiver = selectedSlot == LAST_SLOT_REGION ? button : button + 1;
  keyFunction[static_cast<size_t>(receiver)] = DEFAULT_FUNCTION;
}

}  // namespace tamblo
