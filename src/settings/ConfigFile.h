#pragma once
// config.ini: the current configuration number and the configuration sections.
// Files are read and written without holding the store's lock; the record is copied in or out
// under the lock only.

#include <string>

#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"

namespace tamblo {

// "Config<n>" or, for presets, "CfgReset<n>".
std::string ConfigSectionName(int number, bool fromPreset);

// Init/CurConfig into curConfig (0 when the key is missing; 1 when the file itself is missing).
void ReadCurConfig(SettingsStore& store, const std::string& configPath);
void WriteCurConfig(SettingsStore& store, const std::string& configPath);

// Reads one configuration section into the record; appliedLedStatus, dpiStep and curConfig stay.
// Values outside the window's ranges are repaired to the field's default. A missing file gives
// the built-in defaults; a missing preset section keeps the defaults of every stored field except
// dpiSpeed and macroMode2; any other missing section or key reads as 0.
void LoadConfig(SettingsStore& store, const std::string& file, int number, bool fromPreset);
// Writes the record into Config<n> (never a preset section), keys in their fixed order.
void SaveConfig(SettingsStore& store, const std::string& file, int number);
// Writes only DPI_LEVEL into Config<n>.
void SaveDpiLevel(SettingsStore& store, const std::string& file, int number);

}  // namespace tamblo
