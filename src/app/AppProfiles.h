#pragma once
// The main window's configuration regions, wired to the settings operations, the device link's
// ApplySettings and the Qt file dialogs.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "settings/Profiles.h"
#include "ui/mainwindow/MainWindowSeams.h"

class QWidget;

namespace tamblo {

class AppProfiles : public ProfileActions, public ProfileHost {
 public:
  struct Wiring {
    std::function<void()> applySettings;  // the device link's ApplySettings
    std::function<void()> repaint;        // any thread
    std::function<void()> resetMacros;    // default macros loaded and saved, list refreshed
    std::function<QWidget*()> dialogOwner;
    std::function<void(std::string_view)> message;  // a message box, window thread
  };

  AppProfiles(SettingsStore& store, std::string exeDir, std::string configPath, std::string macroPath);
  void wire(Wiring wiring) { wiring_ = std::move(wiring); }
  ProfileContext& context() { return context_; }

  // ProfileActions (window thread)
  void saveConfig() override;
  void importConfig() override { ImportConfig(context_); }
  void exportConfig() override { ExportConfig(context_); }
  void selectConfig(int n) override { SelectConfig(context_, n); }
  void restoreAppliedConfig() override { RestoreAppliedConfig(context_); }
  // The factory reset, after keeping config.ini and Macro.dat as .bak files beside them.
  void resetAllConfigs() override;

  // Both
  void applySettings() override;

  // ProfileHost
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  void repaint() override;
  void resetMacros() override;

 private:
  SettingsStore& store_;
  std::string macroPath_;
  ProfileContext context_;
  Wiring wiring_;
};

}  // namespace tamblo
