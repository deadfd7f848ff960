#include "settings/ConfigFile.h"

#include <mutex>
#include <vector>

#include "platform/ini/IniFile.h"
#include "settings/FunctionCodes.h"

namespace tamblo {
namespace {

// A snapshot is written in the same turn it is taken: the window's save must not put an older
// DPI level back over the executor's newer one.
std::mutex& SaveTurn() {
  static std::mutex turn;
  return turn;
}

constexpr const char* INIT_SECTION = "Init";
constexpr const char* CUR_CONFIG_KEY = "CurConfig";
constexpr const char* DPI_LEVEL_KEY = "DPI_LEVEL";
constexpr const char* WHEEL_STATUS_KEY = "WHEEL_STATUS";
constexpr const char* MACRO_MODE2_KEY = "MACRO_MODE2";
constexpr const char* LED_STATUS_KEY = "LED_STATUS";
constexpr const char* DPI_SPEED_KEY = "DPI_SPEED";
// Read buffers, terminator included: values are cut to 4 characters, DPI steps and flags to 9.
constexpr std::size_t SHORT_VALUE_BUFFER = 5;
constexpr std::size_t DPI_VALUE_BUFFER = 10;

std::string ButtonKey(int button) {
  return "K" + std::to_string(button);
}
std::string DpiSetKey(int level) {
  return "DPI_SET" + std::to_string(level);
}
std::string DpiEnableKey(int level) {
  return "DPI_SET_EN" + std::to_string(level);
}

bool InRange(int32_t value, int low, int high) {
  return value >= low && value <= high;
}

// The stored fields of one section, as numbers, with values outside the window's ranges replaced
// by the field's default.
void ReadSection(const IniDocument& doc, const std::string& section, MouseSettings& settings) {
  const MouseSettings defaults = DefaultSettings(DEFAULT_CONFIG);
  const auto number = [&](const std::string& key, std::size_t buffer) {
    return ParseLeadingInt(doc.get(section, key, buffer));
  };
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const int32_t code = number(ButtonKey(i + 1), SHORT_VALUE_BUFFER);
    settings.keyFunction[i] = IsKnownFunctionCode(code) ? code : defaults.keyFunction[i];
  }
  const int32_t wheel = number(WHEEL_STATUS_KEY, SHORT_VALUE_BUFFER);
  settings.wheelStatus = InRange(wheel, 0, WHEEL_STATE_COUNT - 1) ? wheel : defaults.wheelStatus;
  settings.macroMode2 = number(MACRO_MODE2_KEY, SHORT_VALUE_BUFFER);
  const int32_t level = number(DPI_LEVEL_KEY, SHORT_VALUE_BUFFER);
  settings.dpiLevel = InRange(level, 0, DPI_LEVEL_COUNT - 1) ? level : defaults.dpiLevel;
  for (int l = 0; l < DPI_LEVEL_COUNT; ++l) {
    const int32_t step = number(DpiSetKey(l + 1), DPI_VALUE_BUFFER);
    const uint8_t kept =
        InRange(step, 0, DPI_STEP_COUNT - 1) ? static_cast<uint8_t>(step) : defaults.dpiSet[l];
    settings.dpiSet[l] = kept;
    settings.appliedDpiSet[l] = kept;
    settings.dpiStop[l] = DpiStopRegion(l, kept);
    settings.dpiSetEnable[l] = number(DpiEnableKey(l + 1), DPI_VALUE_BUFFER) != 0 ? 1 : 0;
  }
  const int32_t led = number(LED_STATUS_KEY, SHORT_VALUE_BUFFER);
  settings.ledStatus = InRange(led, 0, LED_MODE_COUNT - 1) ? static_cast<uint8_t>(led) : defaults.ledStatus;
  const int32_t speed = number(DPI_SPEED_KEY, SHORT_VALUE_BUFFER);
  settings.dpiSpeed =
      InRange(speed, MIN_DPI_SPEED, MAX_DPI_SPEED) ? static_cast<uint8_t>(speed) : defaults.dpiSpeed;
}

// Copies the fields a configuration section stores; appliedLedStatus and dpiStep stay.
void CopyStoredFields(const MouseSettings& from, MouseSettings& to) {
  to.keyFunction = from.keyFunction;
  to.dpiLevel = from.dpiLevel;
  to.dpiSet = from.dpiSet;
  to.appliedDpiSet = from.appliedDpiSet;
  to.dpiStop = from.dpiStop;
  to.dpiSetEnable = from.dpiSetEnable;
  to.ledStatus = from.ledStatus;
  to.dpiSpeed = from.dpiSpeed;
  to.wheelStatus = from.wheelStatus;
  to.macroMode2 = from.macroMode2;
}

std::vector<IniWrite> SectionWrites(const MouseSettings& settings, const std::string& section) {
  std::vector<IniWrite> writes;
  const auto add = [&](std::string key, int32_t value) {
    writes.push_back({section, std::move(key), std::to_string(value)});
  };
  for (int i = 0; i < BUTTON_COUNT; ++i) add(ButtonKey(i + 1), settings.keyFunction[i]);
  add(DPI_LEVEL_KEY, settings.dpiLevel);
  add(WHEEL_STATUS_KEY, settings.wheelStatus);
  add(MACRO_MODE2_KEY, settings.macroMode2);
  for (int l = 0; l < DPI_LEVEL_COUNT; ++l) {
    add(DpiSetKey(l + 1), settings.dpiSet[l]);
    add(DpiEnableKey(l + 1), settings.dpiSetEnable[l] != 0 ? 1 : 0);
  }
  add(LED_STATUS_KEY, settings.ledStatus);
  add(DPI_SPEED_KEY, settings.dpiSpeed);
  return writes;
}

}  // namespace

std::string ConfigSectionName(int number, bool fromPreset) {
  return (fromPreset ? "CfgReset" : "Config") + std::to_string(number);
}

void ReadCurConfig(SettingsStore& store, const std::string& configPath) {
  const auto doc = IniFile::load(configPath);
  // Without a settings file the program starts from configuration 1's built-in defaults.
  const int32_t number =
      doc ? ParseLeadingInt(doc->get(INIT_SECTION, CUR_CONFIG_KEY, SHORT_VALUE_BUFFER)) : DEFAULT_CONFIG;
  store.lock()->curConfig = number;
}

void WriteCurConfig(SettingsStore& store, const std::string& configPath) {
  const int32_t number = store.snapshot().curConfig;
  IniFile::write(configPath, INIT_SECTION, CUR_CONFIG_KEY, std::to_string(number));
}

void LoadConfig(SettingsStore& store, const std::string& file, int number, bool fromPreset) {
  const auto doc = IniFile::load(file);
  const std::string section = ConfigSectionName(number, fromPreset);
  const bool presetMissing = doc && fromPreset && !doc->hasSection(section);
  MouseSettings loaded = DefaultSettings(number);
  if (doc && !presetMissing) ReadSection(*doc, section, loaded);
  auto locked = store.lock();
  if (presetMissing) {
    // Presets carry no pointer speed or macro mode of their own: the record keeps its choice.
    loaded.dpiSpeed = locked->settings.dpiSpeed;
    loaded.macroMode2 = locked->settings.macroMode2;
  }
  CopyStoredFields(loaded, locked->settings);
}

void SaveConfig(SettingsStore& store, const std::string& file, int number) {
  const std::lock_guard turn(SaveTurn());
  const MouseSettings settings = store.snapshot().settings;
  const auto writes = SectionWrites(settings, ConfigSectionName(number, false));
  IniFile::writeBatch(file, writes);
}

void SaveDpiLevel(SettingsStore& store, const std::string& file, int number) {
  const std::lock_guard turn(SaveTurn());
  const int32_t level = store.snapshot().settings.dpiLevel;
  IniFile::write(file, ConfigSectionName(number, false), DPI_LEVEL_KEY, std::to_string(level));
}

}  // namespace tamblo
