#include "app/AppProfiles.h"

#include <QFileDialog>
#include <vector>

#include "settings/ConfigFile.h"
#include "settings/ResetBackup.h"

namespace tamblo {

AppProfiles::AppProfiles(SettingsStore& store, std::string exeDir, std::string configPath,
                         std::string macroPath)
    : store_(store),
      macroPath_(std::move(macroPath)),
      context_{store, *this, std::move(exeDir), std::move(configPath)} {}

void AppProfiles::resetAllConfigs() {
  // The program's files all go through the store's file layer, Macro.dat too.
  std::vector<std::string> kept;
  for (const std::string& path : {context_.configPath, macroPath_}) {
    if (store_.files().keepBackup(path)) kept.push_back(path + BACKUP_SUFFIX);
  }
  ResetAllConfigs(context_);
  if (!kept.empty() && wiring_.message) wiring_.message(ResetBackupText(kept));
}

void AppProfiles::saveConfig() {
  const int current = store_.snapshot().curConfig;
  SaveConfig(store_, context_.configPath, current);
}

void AppProfiles::applySettings() {
  if (wiring_.applySettings) wiring_.applySettings();
}

void AppProfiles::repaint() {
  if (wiring_.repaint) wiring_.repaint();
}

void AppProfiles::resetMacros() {
  if (wiring_.resetMacros) wiring_.resetMacros();
}

std::optional<std::string> AppProfiles::chooseFile(const FileDialogRequest& request) {
  QFileDialog dialog(wiring_.dialogOwner ? wiring_.dialogOwner() : nullptr);
  dialog.setDirectory(QString::fromStdString(request.startFolder));
  // "All Files(*.ini)": Qt takes the pattern from the parentheses of the name.
  dialog.setNameFilter(QString::fromStdString(request.filterName));
  if (request.kind == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.promptOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace tamblo
