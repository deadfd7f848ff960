#include "app/AppFocus.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <cstdio>

#include "app/CTambloApp.h"
#include "platform/ini/LeadingInt.h"
#include "settings/ConfigFile.h"
#include "ui/apprules/AppRulesDialog.h"

namespace tamblo {
namespace {

constexpr int RULES_MENU_PADDING = 7;

std::string RulesPathBeside(const std::string& configPath) {
  const std::size_t slash = configPath.rfind('/');
  return (slash == std::string::npos ? std::string() : configPath.substr(0, slash + 1)) + APP_RULES_FILE;
}

// What the owner sets in the window; the DPI level (moved by the mouse's buttons) and the copies
// made while applying are left out.
bool SameEdits(const MouseSettings& a, const MouseSettings& b) {
  return a.keyFunction == b.keyFunction && a.dpiSet == b.dpiSet && a.dpiSetEnable == b.dpiSetEnable &&
         a.ledStatus == b.ledStatus && a.dpiSpeed == b.dpiSpeed && a.wheelStatus == b.wheelStatus &&
         a.macroMode2 == b.macroMode2;
}

}  // namespace

AppFocus::AppFocus(CTambloApp& app, QObject* parent)
    : QObject(parent),
      app_(app),
      rulesPath_(RulesPathBeside(app.paths.configPath)),
      switcher_(*this, LoadAppRules(rulesPath_)),
      backend_(SelectFocusBackend()) {
  // A switch waiting for the window's edits is tried whenever the records change (an apply).
  connect(&app_, &CTambloApp::recordsChanged, this, [this] { switcher_.editsMayHaveSettled(); });
  // Once the program is up, start-up has loaded and applied the settings; the focus watcher and
  // the tray item need not hold up the first frame.
  connect(&app_, &CTambloApp::started, this, &AppFocus::start);
}

void AppFocus::start() {
  addTrayMenuItem();
  if (backend_.source && !backend_.source->start(switcher_)) {
    backend_.source.reset();
    backend_.unavailable = "无法连接桌面，按程序切换配置不可用。";
  }
  const bool anyRule =
      !switcher_.rules().rules.empty() || switcher_.rules().otherwise != OTHERWISE_LAST_APPLIED;
  if (anyRule && !backend_.source)
    std::fprintf(stderr, "tamblo: %s has rules, but %s\n", rulesPath_.c_str(), backend_.unavailable.c_str());
}

void AppFocus::addTrayMenuItem() {
  QMenu* menu = app_.tray().menu();
  if (!menu) return;
  // Before 退出驱动, so the exit stays the last item.
  const QList<QAction*> items = menu->actions();
  // The owner-drawn menu measures a Chinese character narrower than it draws it; like 显示界面's,
  // trailing blanks keep the label inside the menu.
  auto* action = new QAction(QString::fromUtf8(RULES_MENU_TEXT) + QString(RULES_MENU_PADDING, ' '), menu);
  menu->insertAction(items.isEmpty() ? nullptr : items.last(), action);
  connect(action, &QAction::triggered, this, &AppFocus::openRulesDialog);
}

void AppFocus::openRulesDialog() {
  const std::vector<std::string> running =
      backend_.source ? backend_.source->runningApps() : std::vector<std::string>{};
  AppRulesDialog dialog(switcher_.rules(), running, backend_.unavailable, app_.window());
  if (dialog.exec() != QDialog::Accepted) return;
  if (!setRules(dialog.rules())) {
    QMessageBox::warning(app_.window(), QString::fromUtf8(MAIN_WINDOW_TITLE),
                         QString::fromUtf8("无法保存 ") + QString::fromStdString(rulesPath_));
  }
}

bool AppFocus::setRules(AppRules rules) {
  switcher_.setRules(rules);
  return SaveAppRules(rulesPath_, rules);
}

bool AppFocus::hasUnappliedEdits() {
  // What the mouse last received is the snapshot the last apply saved (Config6, Init/CurConfig).
  // Without one (the file could not be written) there is nothing to compare: never wait forever.
  // Read through the program's file layer, which already holds saves not yet written.
  const auto file = app_.settings.files().load(app_.paths.configPath);
  if (!file || !file->hasSection(ConfigSectionName(APPLIED_CONFIG, false))) return false;
  const int32_t appliedConfig = ParseLeadingInt(file->value("Init", "CurConfig").value_or(""));
  SettingsStore applied;
  applied.useFiles(app_.settings.files());
  LoadConfig(applied, app_.paths.configPath, APPLIED_CONFIG, false);
  const SettingsState now = app_.settings.snapshot();
  return now.curConfig != appliedConfig || !SameEdits(now.settings, applied.snapshot().settings);
}

int AppFocus::currentConfig() {
  return app_.settings.snapshot().curConfig;
}

void AppFocus::applyConfig(int n) {
  app_.remote().selectAndApplyConfig(n);
}

}  // namespace tamblo
