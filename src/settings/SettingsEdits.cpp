#include "settings/SettingsEdits.h"

namespace tamblo {
namespace {
constexpr int LEFT_CLICK_FUNCTION = 1;
bool ValidLevel(int d) {
  return d >= 0 && d < DPI_LEVEL_COUNT;
}
}  // namespace

void ToggleDpiLevel(MouseSettings& s, int d) {
  if (!ValidLevel(d)) return;
  if (s.dpiSetEnable[d] == 0) {
    s.dpiSetEnable[d] = 1;
    return;
  }
  s.dpiSetEnable[d] = 0;
  if (d != s.dpiLevel) return;
  int candidate = d;
  for (int tries = 0; tries < DPI_LEVEL_COUNT; ++tries) {
    candidate = (candidate + 1) % DPI_LEVEL_COUNT;
    s.dpiLevel = candidate;
    if (s.dpiSetEnable[candidate] != 0) return;
  }
  s.dpiLevel = d;
  s.dpiSetEnable[d] = 1;
}

void SelectDpiLevel(MouseSettings& s, int d) {
  if (ValidLevel(d) && s.dpiSetEnable[d] != 0) s.dpiLevel = d;
}

void SelectDpiStop(MouseSettings& s, int stopRegion) {
  int offset = stopRegion - FIRST_DPI_STOP_REGION;
  int level = offset / DPI_STEP_COUNT;
  if (offset < 0 || !ValidLevel(level)) return;
  s.dpiStop[level] = stopRegion;
  s.dpiSet[level] = static_cast<uint8_t>(offset % DPI_STEP_COUNT);
}

bool AnotherButtonHoldsCode1(const MouseSettings& s, int button) {
  for (int b = 1; b <= BUTTON_COUNT; ++b) {
    if (b != button && s.keyFunction[b - 1] == LEFT_CLICK_FUNCTION) return true;
  }
  return false;
}

}  // namespace tamblo
