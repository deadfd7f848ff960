// The default config.ini and defMacro.dat that the build lays out: presets with values the window
// can show, and macros that load.

#include <gtest/gtest.h>

#include <string>

#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

const std::string SKINS = std::string(TAMBLO_SOURCE_DIR) + "/skins";

int Value(const std::string& section, const std::string& key) {
  const std::string text = IniFile::read(SKINS + "/config.ini", section, key, 10);
  EXPECT_FALSE(text.empty()) << section << "/" << key;
  return ParseLeadingInt(text);
}

TEST(DefaultFilesTest, DefaultMacrosLoad) {
  MacroTable table;
  int messages = 0;
  LoadMacros(table, SKINS + "/defMacro.dat", [&](std::string_view) { ++messages; });
  EXPECT_EQ(messages, 0);
  ASSERT_GE(table.macroCount, 2);  // configuration 5 puts macros 0 and 1 on the side buttons
  for (int i = 0; i < table.macroCount; ++i) {
    const MacroRecord& macro = table.macros[i];
    EXPECT_FALSE(MacroNameUtf8(macro).empty()) << "macro " << i;
    ASSERT_GT(macro.stepCount, 0) << "macro " << i;
    int held = 0;  // every key pressed is released again
    for (int k = 0; k < macro.stepCount; ++k) {
      held += macro.events[k].action == ACTION_PRESS ? 1 : macro.events[k].action == ACTION_RELEASE ? -1 : 0;
    }
    EXPECT_EQ(held, 0) << "macro " << i;
  }
}

TEST(DefaultFilesTest, ConfigurationsHoldValuesTheWindowOffers) {
  EXPECT_EQ(Value("Init", "CurConfig"), 1);
  for (const std::string section : {"Config1", "Config2", "Config3", "Config4", "Config5", "CfgReset2",
                                    "CfgReset3", "CfgReset4", "CfgReset5"}) {
    SCOPED_TRACE(section);
    bool leftButton = false;
    for (int button = 1; button <= 6; ++button) {
      const int code = Value(section, "K" + std::to_string(button));
      EXPECT_TRUE((code >= 1 && code <= 6) || (code >= 11 && code <= 18) || (code >= 21 && code <= 26) ||
                  (code >= 31 && code <= 42))
          << "K" << button << " = " << code;
      leftButton |= code == 1;
    }
    EXPECT_TRUE(leftButton) << "some button keeps the left-button function";
    const int level = Value(section, "DPI_LEVEL");
    ASSERT_GE(level, 0);
    ASSERT_LE(level, 3);
    for (int l = 1; l <= 4; ++l) {
      const int step = Value(section, "DPI_SET" + std::to_string(l));
      EXPECT_TRUE(step >= 0 && step <= 4) << "DPI_SET" << l;
      const int enabled = Value(section, "DPI_SET_EN" + std::to_string(l));
      EXPECT_TRUE(enabled == 0 || enabled == 1);
      if (l == level + 1) {
        EXPECT_EQ(enabled, 1) << "the current level is enabled";
      }
    }
    EXPECT_LE(static_cast<unsigned>(Value(section, "LED_STATUS")), 3u);
    EXPECT_LE(static_cast<unsigned>(Value(section, "WHEEL_STATUS")), 1u);
    EXPECT_LE(static_cast<unsigned>(Value(section, "MACRO_MODE2")), 1u);
    const int speed = Value(section, "DPI_SPEED");
    EXPECT_TRUE(speed >= 8 && speed <= 10);
  }
}

TEST(DefaultFilesTest, UserConfigurationsStartAsTheirPresets) {
  for (int n = 2; n <= 5; ++n) {
    for (const char* key : {"K1", "K2", "K3", "K4", "K5", "K6", "DPI_LEVEL", "DPI_SET1", "DPI_SET_EN3",
                            "LED_STATUS", "DPI_SPEED"}) {
      EXPECT_EQ(Value("Config" + std::to_string(n), key), Value("CfgReset" + std::to_string(n), key))
          << n << " " << key;
    }
  }
}

}  // namespace
}  // namespace tamblo
