#include "app/CloseProcedure.h"

namespace tamblo {

void RunCloseProcedure(const CloseSteps& steps) {
  for (int i = 0; i < ALT_RELEASES; ++i) steps.input.key(VK_MENU, 0, KEYEVENTF_KEYUP);
  steps.removeTrayIcon();
  if (steps.writeHandleOpened()) steps.sendCloseReport();
  if (steps.pointerSpeed.get().has_value()) steps.pointerSpeed.set(CLOSING_POINTER_SPEED);
  steps.destroyWindow();
}

void RunRemovalEnd(const CloseSteps& steps) {
  steps.removeTrayIcon();
  steps.destroyWindow();
}

}  // namespace tamblo
