#pragma once
// The main window's configuration regions, wired to the settings operations, the device link's
// ApplySettings and the Qt file dialogs.

#include <functional>
#include <optional>
#include <string>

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
  };

  AppProfiles(SettingsStore& store, std::string exeDir, std::string configPath);
  void wire(Wiring wiring) { wiring_ = std::move(wiring); }
  ProfileContext& context() { return context_; }

  // ProfileActions (window thread)
  void saveConfig() override;
  void importConfig() override { ImportConfig(context_); }
  void exportConfig() override { ExportConfig(context_); }
  void selectConfig(int n) override { SelectConfig(context_, n); }
  void restoreAppliedConfig() override { RestoreAppliedConfig(context_); }
  void resetAllConfigs() override { ResetAllConfigs(context_); }

  // Both
  void applySettings() override;

  // ProfileHost
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  void repaint() override;
  void resetMacros() override;

 private:
  SettingsStore& store_;
  ProfileContext context_;
  Wiring wiring_;
};

}  // namespace tamblo
