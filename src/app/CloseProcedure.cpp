#include "app/CloseProcedure.h"

#include "engine/ClosePieces.h"

namespace tamblo {

void RunCloseProcedure(const CloseSteps& steps) {
  ReleaseAltKeys(steps.input);
  steps.removeTrayIcon();
  if (steps.writeHandleOpened()) steps.sendCloseReport();
  ResetPointerSpeed(steps.pointerSpeed);
  steps.destroyWindow();
}

void RunRemovalEnd(const CloseSteps& steps) {
  steps.removeTrayIcon();
  steps.destroyWindow();
}

}  // namespace tamblo
