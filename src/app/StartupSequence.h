#pragma once
// The order in which the main window's initialisation brings up everything else. Each step is a
// call on StartupSteps; the program fills them with the real work, tests with a recording double.

#include <chrono>

namespace tamblo {

// The pause between opening the mouse and the first apply.
inline constexpr std::chrono::milliseconds APPLY_PAUSE{5};

class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void clearHandOff() = 0;          // pendingAction and stopRequest := 0
  virtual void startWorkers() = 0;          // input reader, executor, then the prompt blink
  virtual bool readSkinTables() = 0;        // layout steps 1..5; false: a layout file is missing
  virtual void loadSettings() = 0;          // curConfig and its configuration
  virtual bool setChildControlRects() = 0;  // layout step 6
  virtual bool readWarningRegions() = 0;    // layout step 7
  virtual void shapeMainWindow() = 0;       // main_mask.jpg: the window and its shape
  virtual void loadMacros() = 0;
  virtual void prepareMenus() = 0;       // function menu closed, step menu, tray menu
  virtual bool openMouse() = 0;          // deviceConnected
  virtual void reportAbsentMouse() = 0;  // the message, then the close procedure
  virtual void pause(std::chrono::milliseconds duration) = 0;
  virtual void applySettings() = 0;
};

enum class StartupResult { Running, Closing };

// Runs the steps in their order. A missing layout file has already run the close procedure: the
// rest is skipped. An absent mouse is reported and the close procedure runs; the settings are still
// applied (saved, pointer speed set) before the program ends.
StartupResult RunStartup(StartupSteps& steps);

}  // namespace tamblo
