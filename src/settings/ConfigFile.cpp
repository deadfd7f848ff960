#include "settings/ConfigFile.h"

#include "platform/ini/LeadingInt.h"
#include "settings/FunctionCodes.h"

namespace tamblo {
namespace {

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

void WriteSection(IniDocument& doc, const MouseSettings& settings, const std::string& section) {
  const auto set = [&](const std::string& key, int32_t value) {
    doc.set(section, key, std::to_string(value));
  };
  for (int i = 0; i < BUTTON_COUNT; ++i) set(ButtonKey(i + 1), settings.keyFunction[i]);
  set(DPI_LEVEL_KEY, settings.dpiLevel);
  set(WHEEL_STATUS_KEY, settings.wheelStatus);
  set(MACRO_MODE2_KEY, settings.macroMode2);
  for (int l = 0; l < DPI_LEVEL_COUNT; ++l) {
    set(DpiSetKey(l + 1), settings.dpiSet[l]);
    set(DpiEnableKey(l + 1), settings.dpiSetEnable[l] != 0 ? 1 : 0);
  }
  set(LED_STATUS_KEY, settings.ledStatus);
  set(DPI_SPEED_KEY, settings.dpiSpeed);
}

// A section that is not in the file gives the built-in defaults, as a missing file does: zeros
// would take every button's function away, the left click included.
MouseSettings SettingsOfSection(const std::optional<IniDocument>& doc, const std::string& section) {
  MouseSettings loaded = DefaultSettings(DEFAULT_CONFIG);
  if (doc && doc->hasSection(section)) ReadSection(*doc, section, loaded);
  return loaded;
}

// The configuration number start-up begins with. Files written by the first run of the original
// hold CurConfig=0 and a Config0 section, which stay as they are; any other number outside 1 to 5,
// or 0 without its section, is configuration 1.
int32_t StartingConfig(const IniDocument& doc) {
  const int32_t number = ParseLeadingInt(doc.get(INIT_SECTION, CUR_CONFIG_KEY, SHORT_VALUE_BUFFER));
  if (number == 0 && doc.hasSection(ConfigSectionName(0, false))) return 0;
  return number >= DEFAULT_CONFIG && number <= CONFIG_COUNT ? number : DEFAULT_CONFIG;
}

}  // namespace

std::string ConfigSectionName(int number, bool fromPreset) {
  return (fromPreset ? "CfgReset" : "Config") + std::to_string(number);
}

void LoadCurrentConfig(SettingsStore& store, const std::string& configPath) {
  const auto doc = store.files().load(configPath);
  const int32_t number = doc ? StartingConfig(*doc) : DEFAULT_CONFIG;
  const MouseSettings loaded = SettingsOfSection(doc, ConfigSectionName(number, false));
  auto locked = store.lock();
  locked->curConfig = number;
  CopyStoredFields(loaded, locked->settings);
}

void LoadConfig(SettingsStore& store, const std::string& file, int number, bool fromPreset) {
  const auto doc = store.files().load(file);
  const std::string section = ConfigSectionName(number, fromPreset);
  MouseSettings loaded = SettingsOfSection(doc, section);
  auto locked = store.lock();
  if (fromPreset && !(doc && doc->hasSection(section))) {
    // Presets carry no pointer speed or macro mode of their own: the record keeps its choice.
    loaded.dpiSpeed = locked->settings.dpiSpeed;
    loaded.macroMode2 = locked->settings.macroMode2;
  }
  CopyStoredFields(loaded, locked->settings);
}

void SaveConfig(SettingsStore& store, const std::string& file, int number) {
  // The record is copied inside the file's turn: the window's save never puts an older DPI level
  // back over the executor's newer one.
  store.files().update(file, [&](IniDocument& doc) {
    WriteSection(doc, store.snapshot().settings, ConfigSectionName(number, false));
  });
}

void SaveDpiLevel(SettingsStore& store, const std::string& file, int number) {
  store.files().update(file, [&](IniDocument& doc) {
    doc.set(ConfigSectionName(number, false), DPI_LEVEL_KEY,
            std::to_string(store.snapshot().settings.dpiLevel));
  });
}

AppliedSnapshot TakeAppliedSnapshot(SettingsStore& store) {
  const SettingsState state = store.snapshot();
  return {state.curConfig, state.settings};
}

void SaveAppliedSettings(SettingsStore& store, const std::string& configPath,
                         const AppliedSnapshot& atStart) {
  // In the order of the three writes it stands for, so sections new to the file appear in the
  // same order: Init, the applied snapshot, the current configuration.
  store.files().update(configPath, [&](IniDocument& doc) {
    doc.set(INIT_SECTION, CUR_CONFIG_KEY, std::to_string(atStart.curConfig));
    WriteSection(doc, atStart.settings, ConfigSectionName(APPLIED_CONFIG, false));
    const SettingsState now = store.snapshot();
    WriteSection(doc, now.settings, ConfigSectionName(now.curConfig, false));
  });
}

}  // namespace tamblo
