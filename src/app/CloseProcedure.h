#pragma once
// How the program ends. The close procedure (close command, Alt+F4, the tray's exit, an absent
// mouse) leaves the desktop clean: no Alt left down by a macro, the mouse told, the pointer speed
// back at neutral. The removal of the mouse ends the program at once instead.

#include <functional>

#include "platform/PointerSpeed.h"
#include "platform/input/InputSynth.h"

namespace tamblo {

struct CloseSteps {
  InputSynth& input;
  PointerSpeed& pointerSpeed;
  std::function<void()> removeTrayIcon;
  std::function<bool()> writeHandleOpened;
  std::function<void()> sendCloseReport;
  std::function<void()> destroyWindow;  // ends the program
};

void RunCloseProcedure(const CloseSteps& steps);
// Mouse removal: only the tray icon goes, then the window.
void RunRemovalEnd(const CloseSteps& steps);

}  // namespace tamblo
