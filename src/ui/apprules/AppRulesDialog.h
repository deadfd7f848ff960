#pragma once
// "按程序切换配置…": the rules of apps.ini in a small dialog in the skin's colours. Lists the rules,
// adds one (an application picked from the windows open now, or typed) and removes the selected
// one; says when this desktop cannot tell which application is in front. The rules it returns
// are the caller's to keep and save.

#include <QDialog>
#include <string>
#include <vector>

#include "focus/AppRules.h"

class QComboBox;
class QListWidget;

namespace tamblo {

class AppRulesDialog : public QDialog {
  Q_OBJECT

 public:
  // unavailable: why this desktop cannot switch (empty when it can).
  AppRulesDialog(AppRules rules, const std::vector<std::string>& runningApps, const std::string& unavailable,
                 QWidget* parent = nullptr);
  const AppRules& rules() const { return rules_; }

 private:
  void refill();
  void addRule();
  void removeRule();

  AppRules rules_;
  QListWidget* list_ = nullptr;
  QComboBox* app_ = nullptr;
  QComboBox* config_ = nullptr;
  QComboBox* otherwise_ = nullptr;
};

}  // namespace tamblo
