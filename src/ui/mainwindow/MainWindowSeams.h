#pragma once
// What the main window's pointer logic asks of the parts around it. Each interface is small so
// that the pieces can be plugged in, and replaced by recording doubles in tests.
//
// How the later parts plug in:
// - The function menu and warning dialog implement FunctionMenuHost. The logic has already set
//   InteractionState::selectedSlot (17..22) and menuAnchor, and has made the keep-the-left-click
//   check: askWarning() is called only when no other button holds code 1, and a result of
//   WARNING_CANCEL opens no menu. openFunctionMenu() shows a new menu at the anchor; the next
//   press on the main page calls closeFunctionMenu() first. beforePaint() runs at the start of
//   every main-window paint (a sub-menu choice closes the function menu there).
// - The advanced page (the macro editor's widgets) implements AdvancedPageHost: createControls()
//   makes the four child controls at childControlRects when the advanced page opens (style them
//   with StyleChildControl() from ChildControlStyle.h), refreshMacroList() fills them,
//   destroyControls() removes them when the page is left. regionPressed() receives presses on
//   advanced regions 0..6 (import, export, new, delete, record, repeat count, repeat mode).
//   rightButtonReleased() receives right-button releases anywhere over the window while the
//   advanced page shows (the step menu), with the point in window coordinates. recorderView()
//   feeds the record label and the two counters.

#include "ui/mainwindow/InteractionState.h"

namespace tamblo {

enum class RepaintArea { Whole, AdvancedPage };  // AdvancedPage: the shape less the child controls

class WindowShell {
 public:
  virtual ~WindowShell() = default;
  // Repaints at once (the pointer logic's "invalidate with erasing, then update").
  virtual void repaintNow(RepaintArea area) = 0;
  // Repaints the whole window at the next paint.
  virtual void invalidate() = 0;
  // Lets the window system move the window with the pointer (press on an empty spot).
  virtual void startWindowMove() = 0;
  virtual void minimise() = 0;
  virtual void showInTray() = 0;
  // Top-left of the window on the screen.
  virtual ScreenPoint windowOrigin() = 0;
  // The page animations; the logic has set their running flags.
  virtual void startPromptBlink() = 0;
  virtual void startLedPreview() = 0;
};

// Whole-configuration operations and applying the settings to the mouse.
class ProfileActions {
 public:
  virtual ~ProfileActions() = default;
  virtual void saveConfig() = 0;  // the current configuration, into config.ini
  virtual void importConfig() = 0;
  virtual void exportConfig() = 0;
  virtual void applySettings() = 0;
  virtual void selectConfig(int n) = 0;  // 1..5
  virtual void restoreAppliedConfig() = 0;
  virtual void resetAllConfigs() = 0;
};

inline constexpr int WARNING_CONTINUE = 1;
inline constexpr int WARNING_CANCEL = 2;

class FunctionMenuHost {
 public:
  virtual ~FunctionMenuHost() = default;
  // Modal; WARNING_CONTINUE or WARNING_CANCEL.
  virtual int askWarning(ScreenPoint anchor) = 0;
  virtual void openFunctionMenu(int selectedSlot, ScreenPoint anchor) = 0;
  virtual void closeFunctionMenu() = 0;
  virtual void beforePaint() {}
};

struct RecorderView {
  bool recording = false;
  int pressRows = 0;
  int releaseRows = 0;
};

class AdvancedPageHost {
 public:
  virtual ~AdvancedPageHost() = default;
  virtual void createControls() = 0;
  virtual void refreshMacroList() = 0;
  virtual void destroyControls() = 0;
  virtual void regionPressed(int region) = 0;
  virtual void rightButtonReleased(int x, int y) { (void)x, (void)y; }
  virtual RecorderView recorderView() const { return {}; }
};

}  // namespace tamblo
