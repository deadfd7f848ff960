#pragma once
// Configurations that follow the application in front, wired into the running program: the rules
// of apps.ini beside config.ini, the desktop's focus watcher, and the switches done like the
// next-configuration function, and the tray menu's "按程序切换配置…". UI thread.

#include <QObject>
#include <string>

#include "focus/FocusSwitcher.h"
#include "focus/qt/FocusBackend.h"

namespace tamblo {

class CTambloApp;

inline constexpr const char* RULES_MENU_TEXT = "按程序切换配置…";

class AppFocus : public QObject, private FocusSwitchHost {
  Q_OBJECT

 public:
  explicit AppFocus(CTambloApp& app, QObject* parent = nullptr);

  // From the dialog: kept, and saved to apps.ini. False when the file could not be written.
  bool setRules(AppRules rules);

 private:
  void start();
  void addTrayMenuItem();
  void openRulesDialog();

  // FocusSwitchHost
  bool hasUnappliedEdits() override;
  int currentConfig() override;
  void applyConfig(int n) override;

  CTambloApp& app_;
  std::string rulesPath_;
  FocusSwitcher switcher_;
  FocusBackend backend_;
};

}  // namespace tamblo
