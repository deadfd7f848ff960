#include "settings/Profiles.h"

#include "platform/ini/IniFile.h"
#include "settings/ConfigFile.h"

namespace tamblo {
namespace {

constexpr int FIRST_PRESET = 2;

FileDialogRequest ConfigFileDialog(const ProfileContext& context, FileDialogKind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.filterName = CONFIG_FILE_FILTER_NAME;
  request.filterPattern = CONFIG_FILE_FILTER_PATTERN;
  request.startFolder = context.exeDir;
  if (kind == FileDialogKind::Save) {
    request.defaultExtension = CONFIG_FILE_EXTENSION;
    request.promptOverwrite = true;
  }
  return request;
}

}  // namespace

void SelectConfig(ProfileContext& context, int n) {
  if (n < 1 || n > CONFIG_COUNT) return;
  context.store.lock()->curConfig = n;
  LoadConfig(context.store, context.configPath, n, false);
  context.ui.repaint();
}

void LoadNextConfig(SettingsStore& store, const std::string& configPath) {
  int next = 0;
  {
    auto locked = store.lock();
    locked->curConfig = locked->curConfig < CONFIG_COUNT ? locked->curConfig + 1 : 1;
    // A number below 0 read from the file would otherwise count up through sections that never exist.
    if (locked->curConfig < 1) locked->curConfig = 1;
    next = locked->curConfig;
  }
  LoadConfig(store, configPath, next, false);
}

void RestoreAppliedConfig(ProfileContext& context) {
  {
    // A configuration chosen since, and its DPI level, are among the changes dropped.
    auto locked = context.store.lock();
    if (locked->appliedConfig) locked->curConfig = *locked->appliedConfig;
    if (locked->appliedDpiLevel) locked->settings.dpiLevel = *locked->appliedDpiLevel;
  }
  SaveDpiLevel(context.store, context.configPath, APPLIED_CONFIG);
  LoadConfig(context.store, context.configPath, APPLIED_CONFIG, false);
}

void ExportConfig(ProfileContext& context) {
  const auto path = context.host.chooseFile(ConfigFileDialog(context, FileDialogKind::Save));
  if (!path) return;
  SaveConfig(context.store, *path, EXCHANGE_CONFIG);
  context.ui.repaint();
}

void ImportConfig(ProfileContext& context) {
  const auto path = context.host.chooseFile(ConfigFileDialog(context, FileDialogKind::Open));
  if (!path) return;
  // A file that holds no exported configuration would turn every button off; leave the record.
  const auto doc = IniFile::load(*path);
  if (doc && doc->hasSection(ConfigSectionName(EXCHANGE_CONFIG, false))) {
    LoadConfig(context.store, *path, EXCHANGE_CONFIG, false);
  }
  context.ui.repaint();
}

void ResetAllConfigs(ProfileContext& context) {
  {
    auto locked = context.store.lock();
    MouseSettings defaults = DefaultSettings(DEFAULT_CONFIG);
    defaults.dpiSpeed = locked->settings.dpiSpeed;
    defaults.macroMode2 = locked->settings.macroMode2;
    defaults.appliedLedStatus = locked->settings.appliedLedStatus;
    defaults.dpiStep = locked->settings.dpiStep;
    locked->settings = defaults;
  }
  SaveConfig(context.store, context.configPath, DEFAULT_CONFIG);
  for (int n = CONFIG_COUNT; n >= FIRST_PRESET; --n) {
    LoadConfig(context.store, context.configPath, n, true);
    SaveConfig(context.store, context.configPath, n);
  }
  const int current = context.store.snapshot().curConfig;
  LoadConfig(context.store, context.configPath, current, false);
  context.host.resetMacros();
  context.host.applySettings();
}

}  // namespace tamblo
