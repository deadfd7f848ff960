#include "settings/ConfigFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "ini/TempDir.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The section SaveConfig writes for the built-in defaults with 0 pointer speed and macro mode.
constexpr const char* DEFAULT_SECTION_TEXT =
    "[Config1]\r\nK1=1\r\nK2=2\r\nK3=3\r\nK4=5\r\nK5=4\r\nK6=6\r\nDPI_LEVEL=0\r\nWHEEL_STATUS=0\r\n"
    "MACRO_MODE2=0\r\nDPI_SET1=1\r\nDPI_SET_EN1=1\r\nDPI_SET2=2\r\nDPI_SET_EN2=1\r\nDPI_SET3=4\r\n"
    "DPI_SET_EN3=1\r\nDPI_SET4=0\r\nDPI_SET_EN4=1\r\nLED_STATUS=0\r\nDPI_SPEED=0\r\n";

class ConfigFileTest : public ::testing::Test {
 protected:
  MouseSettings loadSection(const std::string& body, int number = 1) {
    WriteBytes(path, "[Config" + std::to_string(number) + "]\n" + body);
    LoadConfig(store, path, number, false);
    return store.snapshot().settings;
  }

  TempDir dir;
  std::string path = dir.file("config.ini");
  SettingsStore store;
};

TEST_F(ConfigFileTest, SavesTheDefaultsAsTheKnownSection) {
  MouseSettings defaults = DefaultSettings(1);
  defaults.dpiSpeed = 0;
  store.lock()->settings = defaults;
  SaveConfig(store, path, 1);
  EXPECT_EQ(ReadBytes(path), DEFAULT_SECTION_TEXT);
}

TEST_F(ConfigFileTest, SavingAgainKeepsTheOrderAndOtherLines) {
  WriteBytes(path, "; mine\n[Init]\nCurConfig=2\n[Config2]\nDPI_SPEED=9\nCustom=x\nK1=3\n");
  store.lock()->settings = DefaultSettings(1);
  SaveConfig(store, path, 2);
  store.lock()->settings.keyFunction[0] = 41;
  SaveConfig(store, path, 2);
  EXPECT_EQ(ReadBytes(path),
            "; mine\n[Init]\nCurConfig=2\n[Config2]\nDPI_SPEED=10\nCustom=x\nK1=41\nK2=2\nK3=3\nK4=5\nK5=4\n"
            "K6=6\nDPI_LEVEL=0\nWHEEL_STATUS=0\nMACRO_MODE2=0\nDPI_SET1=1\nDPI_SET_EN1=1\nDPI_SET2=2\n"
            "DPI_SET_EN2=1\nDPI_SET3=4\nDPI_SET_EN3=1\nDPI_SET4=0\nDPI_SET_EN4=1\nLED_STATUS=0\n");
}

TEST_F(ConfigFileTest, ReadsNumbersTheWayTheFileWasAlwaysRead) {
  struct Case {
    const char* line;
    int32_t MouseSettings::*field;
    int32_t expected;
  };
  const Case cases[] = {
      {"MACRO_MODE2=12abc", &MouseSettings::macroMode2, 12},
      {"MACRO_MODE2=abc", &MouseSettings::macroMode2, 0},
      {"MACRO_MODE2=", &MouseSettings::macroMode2, 0},
      {"MACRO_MODE2=123456", &MouseSettings::macroMode2, 1234},  // four characters are read
      {"MACRO_MODE2= -7", &MouseSettings::macroMode2, -7},
      {"DPI_LEVEL=3", &MouseSettings::dpiLevel, 3},
      {"WHEEL_STATUS=1", &MouseSettings::wheelStatus, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loadSection(std::string(c.line) + "\n").*c.field, c.expected) << c.line;
}

TEST_F(ConfigFileTest, DpiStepsSetTheAppliedCopyAndTheSliderStop) {
  const MouseSettings s = loadSection("DPI_SET4=2\nDPI_SET1=000000003x\nDPI_SET2=0000000031\n");
  EXPECT_EQ(s.dpiSet[3], 2);
  EXPECT_EQ(s.appliedDpiSet[3], 2);
  EXPECT_EQ(s.dpiStop[3], 62);
  EXPECT_EQ(s.dpiSet[0], 3);
  // Nine characters are read for DPI steps: "000000003" of "0000000031" (31 would be repaired,
  // four characters would give 0).
  EXPECT_EQ(s.dpiSet[1], 3);
  EXPECT_EQ(s.dpiStop[1], 53);
}

TEST_F(ConfigFileTest, AnyNonZeroEnableFlagLoadsAsOneAndSavesAsOne) {
  loadSection("DPI_SET_EN2=5\nDPI_SET_EN3=-1\n");
  EXPECT_EQ(store.snapshot().settings.dpiSetEnable, (std::array<uint8_t, 4>{0, 1, 1, 0}));
  SaveConfig(store, path, 1);
  EXPECT_EQ(IniFile::read(path, "Config1", "DPI_SET_EN2", 10), "1");
  EXPECT_EQ(IniFile::read(path, "Config1", "DPI_SET_EN3", 10), "1");
}

// Values no window would produce are repaired field by field to that field's default, and the
// repaired value is what the next save writes.
TEST_F(ConfigFileTest, RepairsOutOfRangeValuesToTheFieldsDefault) {
  const MouseSettings s = loadSection(
      "K1=53\nK2=-1\nK3=52\nK4=0\nK5=9999\nK6=123456\nDPI_LEVEL=4\nWHEEL_STATUS=2\nMACRO_MODE2=77\n"
      "DPI_SET1=5\nDPI_SET2=260\nDPI_SET3=-1\nDPI_SET4=4\nLED_STATUS=4\nDPI_SPEED=21\n");
  EXPECT_EQ(s.keyFunction, (std::array<int32_t, 6>{1, 2, 52, 0, 4, 6}));
  EXPECT_EQ(s.dpiLevel, 0);
  EXPECT_EQ(s.wheelStatus, 0);
  EXPECT_EQ(s.macroMode2, 77);
  EXPECT_EQ(s.dpiSet, (std::array<uint8_t, 4>{1, 2, 4, 4}));
  EXPECT_EQ(s.appliedDpiSet, s.dpiSet);
  EXPECT_EQ(s.dpiStop, (std::array<int32_t, 4>{46, 52, 59, 64}));
  EXPECT_EQ(s.ledStatus, 0);
  EXPECT_EQ(s.dpiSpeed, 10);

  SaveConfig(store, path, 1);
  EXPECT_EQ(IniFile::read(path, "Config1", "K1", 5), "1");
  EXPECT_EQ(IniFile::read(path, "Config1", "DPI_SET2", 10), "2");
  EXPECT_EQ(IniFile::read(path, "Config1", "DPI_SPEED", 5), "10");
}

TEST_F(ConfigFileTest, RangesEndsAreKept) {
  const MouseSettings s =
      loadSection("K1=0\nK2=52\nDPI_LEVEL=3\nLED_STATUS=3\nDPI_SPEED=1\nDPI_SET1=0\nDPI_SET2=4\n");
  EXPECT_EQ(s.keyFunction[0], 0);
  EXPECT_EQ(s.keyFunction[1], 52);
  EXPECT_EQ(s.dpiLevel, 3);
  EXPECT_EQ(s.ledStatus, 3);
  EXPECT_EQ(s.dpiSpeed, 1);
  EXPECT_EQ(s.dpiSet[0], 0);
  EXPECT_EQ(s.dpiSet[1], 4);
  EXPECT_EQ(loadSection("DPI_SPEED=20\n").dpiSpeed, 20);
}

TEST_F(ConfigFileTest, APartlyPresentSectionGivesZeroForEveryAbsentKey) {
  const MouseSettings s = loadSection("K2=7\nDPI_SET3=3\nDPI_SPEED=9\n");
  EXPECT_EQ(s.keyFunction, (std::array<int32_t, 6>{0, 7, 0, 0, 0, 0}));
  EXPECT_EQ(s.dpiSet, (std::array<uint8_t, 4>{0, 0, 3, 0}));
  EXPECT_EQ(s.dpiSetEnable, (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(s.dpiSpeed, 9);
  EXPECT_EQ(s.dpiLevel, 0);
}

TEST_F(ConfigFileTest, LoadingLeavesAppliedLedStepsAndCurConfigAlone) {
  {
    auto locked = store.lock();
    locked->curConfig = 4;
    locked->settings.appliedLedStatus = 3;
    locked->settings.dpiStep = {2, 0, 0, 1, -1, 0};
  }
  loadSection("LED_STATUS=1\n");
  const SettingsState state = store.snapshot();
  EXPECT_EQ(state.curConfig, 4);
  EXPECT_EQ(state.settings.appliedLedStatus, 3);
  EXPECT_EQ(state.settings.dpiStep, (std::array<int32_t, 6>{2, 0, 0, 1, -1, 0}));
  EXPECT_EQ(state.settings.ledStatus, 1);
}

TEST_F(ConfigFileTest, WithoutASettingsFileTheProgramStartsFromConfigurationOnesDefaults) {
  LoadCurrentConfig(store, path);
  const SettingsState state = store.snapshot();
  EXPECT_EQ(state.curConfig, 1);
  EXPECT_EQ(state.settings, DefaultSettings(1));
  EXPECT_EQ(state.settings.dpiSpeed, 10);
  EXPECT_EQ(state.settings.macroMode2, 0);
}

// A damaged file never starts the mouse with its buttons turned off: a current section that is
// not there loads the defaults, a number outside 0 to 5 means 1, and the other sections stay.
TEST_F(ConfigFileTest, DamagedFilesStartFromTheDefaultsAndKeepTheOtherSections) {
  const std::string config2 = "[Config2]\nK1=33\n";
  const struct {
    const char* what;
    std::string bytes;
    int32_t curConfig;
    int32_t button1;
  } cases[] = {
      {"empty", "", 1, 1},
      {"binary garbage", std::string("\x00\xff\x13\x37\x80\n\x01", 7), 1, 1},
      {"no Init", config2, 1, 1},
      {"no CurConfig", "[Init]\n" + config2, 1, 1},
      {"CurConfig=99", "[Init]\nCurConfig=99\n" + config2, 1, 1},
      {"CurConfig=-5", "[Init]\nCurConfig=-5\n" + config2, 1, 1},
      {"CurConfig=abc", "[Init]\nCurConfig=abc\n" + config2, 1, 1},
      {"names a missing section", "[Init]\nCurConfig=4\n" + config2, 4, 1},
      {"names a present section", "[Init]\nCurConfig=2\n" + config2, 2, 33},
      {"the original's first run", "[Init]\nCurConfig=0\n[Config0]\nK1=31\n", 0, 31},
      {"no CurConfig but a Config0", "[Init]\n[Config0]\nK1=31\n", 0, 31},
      {"CurConfig=0 without Config0", "[Init]\nCurConfig=0\n[Config1]\nK1=32\n", 1, 32},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    store.replace({});
    LoadCurrentConfig(store, path);
    const SettingsState state = store.snapshot();
    EXPECT_EQ(state.curConfig, c.curConfig) << c.what;
    EXPECT_EQ(state.settings.keyFunction[0], c.button1) << c.what;
    if (c.button1 == 1) {
      EXPECT_EQ(state.settings, DefaultSettings(1)) << c.what;
    }
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what << ": loading writes nothing";
  }
}

// ApplySettings saves once what its three writes (Init/CurConfig, Config6 at its start, the current
// configuration at its end) gave, into an existing file and into a new one.
TEST_F(ConfigFileTest, TheAppliedSaveEqualsTheThreeWritesItStandsFor) {
  for (const std::string& before : {std::string(), std::string("; mine\r\n[Config3]\r\nK1=2\r\nX=1\r\n")}) {
    store.lock()->settings = DefaultSettings(1);
    store.lock()->curConfig = 3;
    const AppliedSnapshot atStart = TakeAppliedSnapshot(store);
    store.lock()->settings.keyFunction[2] = 12;  // what ApplySettings makes of a colour pick
    store.lock()->settings.dpiLevel = 2;

    const std::string threeWrites = dir.file("three.ini");
    if (!before.empty()) WriteBytes(threeWrites, before);
    IniFile::write(threeWrites, "Init", "CurConfig", "3");
    SettingsStore earlier;
    earlier.lock()->settings = atStart.settings;
    SaveConfig(earlier, threeWrites, APPLIED_CONFIG);
    SaveConfig(store, threeWrites, 3);

    std::filesystem::remove(path);
    if (!before.empty()) WriteBytes(path, before);
    SaveAppliedSettings(store, path, atStart);
    EXPECT_EQ(ReadBytes(path), ReadBytes(threeWrites));
    EXPECT_EQ(IniFile::read(path, "Config6", "K3", 5), "3");
    EXPECT_EQ(IniFile::read(path, "Config3", "K3", 5), "12");
  }
}

TEST_F(ConfigFileTest, SaveDpiLevelIntoAMissingSectionWritesOnlyThatKey) {
  WriteBytes(path, "[Config1]\r\nDPI_LEVEL=0\r\n");
  store.lock()->settings.dpiLevel = 2;
  SaveDpiLevel(store, path, 6);
  SaveDpiLevel(store, path, 1);
  EXPECT_EQ(ReadBytes(path), "[Config1]\r\nDPI_LEVEL=2\r\n[Config6]\r\nDPI_LEVEL=2\r\n");
}

TEST_F(ConfigFileTest, AMissingPresetGivesTheDefaultsButKeepsSpeedAndMacroMode) {
  WriteBytes(path, "[CfgReset2]\nK1=21\n[Config3]\nK1=33\n");
  {
    auto locked = store.lock();
    locked->settings.dpiSpeed = 8;
    locked->settings.macroMode2 = 1;
  }
  LoadConfig(store, path, 3, true);
  MouseSettings expected = DefaultSettings(3);
  expected.dpiSpeed = 8;
  expected.macroMode2 = 1;
  EXPECT_EQ(store.snapshot().settings, expected);

  LoadConfig(store, path, 2, true);
  EXPECT_EQ(store.snapshot().settings.keyFunction[0], 21);
  EXPECT_EQ(store.snapshot().settings.keyFunction[1], 0);
}

// The executor switches DPI levels and saves while the window edits and saves the same record.
TEST_F(ConfigFileTest, TheWindowAndTheExecutorShareTheRecordAndTheFile) {
  PosixFileSystem disk;
  FileWriter writer(disk, FileWriter::Mode::WriterThread);  // as in the program
  IniFiles files(writer);
  store.useFiles(files);
  store.lock()->settings = DefaultSettings(1);
  SaveConfig(store, path, 1);
  std::thread executor([&] {
    for (int i = 0; i < 30; ++i) {
      store.lock()->settings.dpiLevel = i % DPI_LEVEL_COUNT;
      SaveDpiLevel(store, path, 1);
    }
  });
  for (int i = 0; i < 30; ++i) {
    store.lock()->settings.keyFunction[2] = 31 + i % 10;
    SaveConfig(store, path, 1);
    LoadConfig(store, path, 1, false);
  }
  executor.join();
  files.flush();
  // Whichever write came last, the file is whole: the window's last save and the section's shape.
  const std::string text = ReadBytes(path);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  EXPECT_EQ(IniFile::read(path, "Config1", "K3", 5), "40");
}

}  // namespace
}  // namespace tamblo
