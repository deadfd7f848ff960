#pragma once
// The main window's pointer logic: hover tracking over the three region tables, the press and
// release actions of every region, and page switching. Plain C++; the widget feeds it pointer
// events in window coordinates and the seams carry out what it decides.

#include <algorithm>
#include <span>

#include "device/HandOff.h"
#include "settings/SettingsStore.h"
#include "ui/mainwindow/Animations.h"
#include "ui/mainwindow/InteractionState.h"
#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/mainwindow/PageTables.h"

namespace tamblo {

// The first of the first `count` entries of `table` that contains the point, or NO_REGION.
// Overlapping entries go to the lower index.
int HitTest(std::span<const LayoutRegion> table, int count, int x, int y);

struct PointerDispatchDeps {
  InteractionState& state;
  PageTables tables;
  SettingsStore& settings;
  RunState& run;
  LedPreviewState& preview;
  WindowShell& shell;
  ProfileActions& profiles;
  FunctionMenuHost& menus;
  AdvancedPageHost& advanced;
};

class PointerDispatch {
 public:
  explicit PointerDispatch(PointerDispatchDeps deps) : d_(deps) {}

  void pointerMoved(int x, int y);
  // The pointer left the window: no region stays highlighted.
  void pointerLeft();
  void leftPressed();
  void leftReleased();
  void rightReleased(int x, int y);

 private:
  void PressOnMainPage();
  void PressOnAdvancedPage();
  void PressOnColorPage();
  void GoToMainPage();
  void GoToAdvancedPage();
  void GoToColorPage();
  void OpenFunctionMenu(int slotRegion);
  void StartPromptBlinkUnlessRunning();
  void StartLedPreviewUnlessRunning();

  PointerDispatchDeps d_;
};

}  // namespace tamblo
