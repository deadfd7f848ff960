#include "settings/SettingsDefaults.h"

namespace tamblo {

MouseSettings DefaultSettings(int /*config*/) {
  MouseSettings settings;
  settings.keyFunction = {1, 2, 3, 5, 4, 6};
  settings.dpiLevel = 0;
  settings.dpiSet = {1, 2, 4, 0};
  settings.appliedDpiSet = settings.dpiSet;
  for (int level = 0; level < DPI_LEVEL_COUNT; ++level) {
    settings.dpiStop[level] = DpiStopRegion(level, settings.dpiSet[level]);
  }
  settings.dpiSetEnable = {1, 1, 1, 1};
  settings.ledStatus = 0;
  settings.wheelStatus = 0;
  settings.dpiSpeed = DEFAULT_DPI_SPEED;
  settings.macroMode2 = 0;
  return settings;
}

}  // namespace tamblo
