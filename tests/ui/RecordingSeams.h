#pragma once
// Doubles of the main window's seams that write every call into one event log.

#include <string>
#include <vector>

#include "ui/mainwindow/MainWindowSeams.h"

namespace tamblo::test {

struct RecordingSeams : WindowShell, ProfileActions, FunctionMenuHost, AdvancedPageHost {
  std::vector<std::string> log;
  int warningAnswer = WARNING_CONTINUE;
  ScreenPoint origin{1000, 2000};

  void repaintNow(RepaintArea area) override {
    log.push_back(area == RepaintArea::Whole ? "repaint" : "repaint advanced");
  }
  void invalidate() override { log.push_back("invalidate"); }
  void startWindowMove() override { log.push_back("move window"); }
  void minimise() override { log.push_back("minimise"); }
  void showInTray() override { log.push_back("tray"); }
  ScreenPoint windowOrigin() override { return origin; }
  void startPromptBlink() override { log.push_back("start blink"); }
  void startLedPreview() override { log.push_back("start preview"); }

  void saveConfig() override { log.push_back("save"); }
  void importConfig() override { log.push_back("import"); }
  void exportConfig() override { log.push_back("export"); }
  void applySettings() override { log.push_back("apply"); }
  void selectConfig(int n) override { log.push_back("select " + std::to_string(n)); }
  void restoreAppliedConfig() override { log.push_back("restore"); }
  void resetAllConfigs() override { log.push_back("reset"); }

  int askWarning(ScreenPoint anchor) override {
    log.push_back("warning at " + std::to_string(anchor.x) + "," + std::to_string(anchor.y));
    return warningAnswer;
  }
  void openFunctionMenu(int slot, ScreenPoint anchor) override {
    log.push_back("menu " + std::to_string(slot) + " at " + std::to_string(anchor.x) + "," +
                  std::to_string(anchor.y));
  }
  void closeFunctionMenu() override { log.push_back("close menu"); }

  void createControls() override { log.push_back("create controls"); }
  void refreshMacroList() override { log.push_back("refresh macros"); }
  void destroyControls() override { log.push_back("destroy controls"); }
  void regionPressed(int region) override { log.push_back("macro region " + std::to_string(region)); }
  void rightButtonReleased(int x, int y) override {
    log.push_back("right " + std::to_string(x) + "," + std::to_string(y));
  }

  std::vector<std::string> take() { return std::exchange(log, {}); }
};

}  // namespace tamblo::test
