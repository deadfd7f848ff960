#include "engine/ClosePieces.h"

#include "engine/ExecutorRules.h"
#include "platform/session/PointerSpeedMapping.h"

namespace tamblo {

void ReleaseAltKeys(InputSynth& input) {
  for (int i = 0; i < ALT_RELEASES_ON_CLOSE; ++i) input.key(VK_MENU, 0, KEYEVENTF_KEYUP);
}

void ResetPointerSpeed(PointerSpeed& pointerSpeed) {
  pointerSpeed.restore();
}

}  // namespace tamblo
