#include "app/AppProfiles.h"

#include <QFileDialog>
#include <vector>

#include "settings/ConfigFile.h"
#include "settings/ResetBackup.h"

namespace tamblo {

AppProfiles::AppProfiles(AppProfilesDeps deps)
    : d_(std::move(deps)), context_{d_.store, *this, d_.ui, d_.exeDir, d_.configPath} {}

void AppProfiles::resetAllConfigs() {
  // The program's files all go through the store's file layer, Macro.dat too.
  std::vector<std::string> kept;
  for (const std::string& path : {d_.configPath, d_.macroReset.macroPath}) {
    if (d_.store.files().keepBackup(path)) kept.push_back(path + BACKUP_SUFFIX);
  }
  ResetAllConfigs(context_);
  if (!kept.empty()) d_.ui.message(ResetBackupText(kept));
}

void AppProfiles::saveConfig() {
  const int current = d_.store.snapshot().curConfig;
  SaveConfig(d_.store, d_.configPath, current);
}

void AppProfiles::applySettings() {
  d_.protocol.ApplySettings();
  const std::string notice = d_.desktop.takePointerSpeedNotice();
  if (!notice.empty()) d_.ui.message(notice);
}

void AppProfiles::resetMacros() {
  ResetMacrosInWindow(d_.macroReset, d_.interaction.currentPage == PAGE_ADVANCED);
}

void AppProfiles::saveDpiLevel(int config) {
  SaveDpiLevel(d_.store, d_.configPath, config);
}

void AppProfiles::nextConfig() {
  LoadNextConfig(d_.store, d_.configPath);
  applySettings();
  d_.ui.repaint();
}

std::optional<std::string> AppProfiles::chooseFile(const FileDialogRequest& request) {
  QFileDialog dialog(dialogOwner_.data());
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
