#pragma once
// The close procedure's pieces that touch the desktop, for the window to call in its order.

#include "platform/PointerSpeed.h"
#include "platform/input/InputSynth.h"

namespace tamblo {

// Six Alt key-ups, so that no Alt press a macro made is left down.
void ReleaseAltKeys(InputSynth& input);
// Back to the neutral speed 10, only when the current speed can be read (or, on a desktop whose
// setting is the user's own, back to the user's value: PointerSpeed::restore).
void ResetPointerSpeed(PointerSpeed& pointerSpeed);

}  // namespace tamblo
