#pragma once
// The configuration operations of the window's regions, of the mouse buttons (DPI levels, next
// configuration) and of the remote, done on the settings record, config.ini and the mouse itself.
// The main window's file dialogs and the macro reset are the window-side parts.

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "app/DesktopServices.h"
#include "device/FeatureProtocol.h"
#include "engine/ExecutorHost.h"
#include "macro/MacroReset.h"
#include "settings/Profiles.h"
#include "ui/mainwindow/MainWindowSeams.h"

namespace tamblo {

struct AppProfilesDeps {
  SettingsStore& store;
  FeatureProtocol& protocol;
  DesktopServices& desktop;  // the pointer speed's first-time notice after an apply
  Ui& ui;
  const InteractionState& interaction;  // which page shows
  MacroResetDeps macroReset;
  std::string exeDir;  // where the file dialogs start
  std::string configPath;
};

class AppProfiles : public ProfileActions, public ProfileHost, public ExecutorHost {
 public:
  explicit AppProfiles(AppProfilesDeps deps);

  // The main window, once it exists: the owner of the file dialogs.
  void setDialogOwner(QWidget* owner) { dialogOwner_ = owner; }

  // ProfileActions (window thread)
  void saveConfig() override;
  void importConfig() override { ImportConfig(context_); }
  void exportConfig() override { ExportConfig(context_); }
  void selectConfig(int n) override { SelectConfig(context_, n); }
  void restoreAppliedConfig() override { RestoreAppliedConfig(context_); }
  // The factory reset, after keeping config.ini and Macro.dat as .bak files beside them.
  void resetAllConfigs() override;

  // Window and executor threads: the record sent to the mouse and saved.
  void applySettings() override;

  // ProfileHost (window thread)
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  void resetMacros() override;

  // ExecutorHost (executor thread; nextConfig also the remote's, window thread)
  void sendDpiReport(int level) override { d_.protocol.SendDpiReport(level); }
  void saveDpiLevel(int config) override;
  void nextConfig() override;

 private:
  AppProfilesDeps d_;
  ProfileContext context_;
  QPointer<QWidget> dialogOwner_;
};

}  // namespace tamblo
