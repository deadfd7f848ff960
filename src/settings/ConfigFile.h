#pragma once
// config.ini: the current configuration number and the configuration sections.
// Files go through the store's file layer and are read and written without holding the store's
// lock; the record is copied in or out under the lock only.

#include <string>

#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"

namespace tamblo {

// "Config<n>" or, for presets, "CfgReset<n>".
std::string ConfigSectionName(int number, bool fromPreset);

// Start-up: curConfig from Init/CurConfig and that configuration's section, from one reading of
// the file. A missing, empty or unreadable file, or a section that is not there, gives the
// built-in defaults; a number outside 0 to 5, or 0 without a Config0 section, means 1.
void LoadCurrentConfig(SettingsStore& store, const std::string& configPath);

// Reads one configuration section into the record; appliedLedStatus, dpiStep and curConfig stay.
// Values outside the window's ranges are repaired to the field's default. A missing file or
// section gives the built-in defaults (a missing preset keeps dpiSpeed and macroMode2); a key
// missing from a present section reads as 0.
void LoadConfig(SettingsStore& store, const std::string& file, int number, bool fromPreset);
// Writes the record into Config<n> (never a preset section), keys in their fixed order. A save
// that changes nothing writes nothing.
void SaveConfig(SettingsStore& store, const std::string& file, int number);
// Writes only DPI_LEVEL into Config<n>.
void SaveDpiLevel(SettingsStore& store, const std::string& file, int number);

// What ApplySettings stores from its start: the configuration number and the record it applies.
struct AppliedSnapshot {
  int32_t curConfig = 0;
  MouseSettings settings;
};
AppliedSnapshot TakeAppliedSnapshot(SettingsStore& store);
// ApplySettings' save, one replacement of the file: Init/CurConfig and Config6 from its start,
// and the current configuration from the record as it is now.
void SaveAppliedSettings(SettingsStore& store, const std::string& configPath, const AppliedSnapshot& atStart);

}  // namespace tamblo
