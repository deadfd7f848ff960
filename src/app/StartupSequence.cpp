#include "app/StartupSequence.h"

namespace tamblo {

StartupResult RunStartup(StartupSteps& steps) {
  steps.clearHandOff();
  steps.startWorkers();
  if (!steps.readSkinTables()) return StartupResult::Closing;
  steps.loadSettings();
  if (!steps.setChildControlRects()) return StartupResult::Closing;
  if (!steps.readWarningRegions()) return StartupResult::Closing;
  steps.shapeMainWindow();
  steps.loadMacros();
  steps.prepareMenus();
  const bool connected = steps.openMouse();
  if (!connected) steps.reportAbsentMouse();
  steps.pause(APPLY_PAUSE);
  steps.applySettings();
  return connected ? StartupResult::Running : StartupResult::Closing;
}

}  // namespace tamblo
