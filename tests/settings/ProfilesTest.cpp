#include "settings/Profiles.h"

#include <gtest/gtest.h>

#include "ini/TempDir.h"
#include "platform/ini/IniFile.h"
#include "settings/RecordingProfileHost.h"

namespace tamblo {
namespace {

using test::ReadBytes;
using test::RecordingProfileHost;
using test::TempDir;
using test::WriteBytes;
using Calls = std::vector<std::string>;

MouseSettings Sample(int seed) {
  MouseSettings s;
  s.keyFunction = {1, 31 + seed, 41, 17, 6, 26};
  s.dpiLevel = seed % 4;
  s.dpiSet = {static_cast<uint8_t>(seed % 5), 3, 0, 4};
  s.appliedDpiSet = s.dpiSet;
  for (int l = 0; l < 4; ++l) s.dpiStop[l] = DpiStopRegion(l, s.dpiSet[l]);
  s.dpiSetEnable = {1, 0, 1, 1};
  s.ledStatus = 2;
  s.dpiSpeed = 9;
  s.wheelStatus = 1;
  s.macroMode2 = 1;
  return s;
}

class ProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five configurations that differ in button 2, and presets for 2, 3 and 5 only.
    std::string text = "[Init]\r\nCurConfig=1\r\n";
    for (int n = 1; n <= 5; ++n)
      text += "[Config" + std::to_string(n) + "]\r\nK2=" + std::to_string(30 + n) + "\r\n";
    text += "[CfgReset2]\r\nK1=1\r\nK2=22\r\nDPI_SPEED=8\r\n[CfgReset3]\r\nK1=1\r\nK2=23\r\nDPI_SET1=4\r\n";
    text += "[CfgReset5]\r\nK1=1\r\nK2=25\r\n";
    WriteBytes(configPath, text);
  }

  MouseSettings record() { return store.snapshot().settings; }
  int curConfig() { return store.snapshot().curConfig; }
  MouseSettings loadFresh(const std::string& file, int number, bool preset = false) {
    SettingsStore other;
    LoadConfig(other, file, number, preset);
    return other.snapshot().settings;
  }

  TempDir dir;
  std::string configPath = dir.file("config.ini");
  SettingsStore store;
  RecordingProfileHost host{store, configPath};
  ProfileContext context{store, host, host.ui, dir.path(), configPath};
};

// Applying it and repainting are the caller's (the program's configuration operations).
TEST_F(ProfilesTest, NextConfigWrapsAndLoads) {
  const struct {
    int from;
    int to;
  } cases[] = {{1, 2}, {4, 5}, {5, 1}, {0, 1}, {-3, 1}, {9, 1}};
  for (const auto& c : cases) {
    store.lock()->curConfig = c.from;
    LoadNextConfig(store, configPath);
    EXPECT_EQ(curConfig(), c.to) << c.from;
    EXPECT_EQ(record().keyFunction[1], 30 + c.to) << c.from;
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(IniFile::read(configPath, "Init", "CurConfig", 5), "1") << "applying saves the number";
  }
}

TEST_F(ProfilesTest, SelectedButUnappliedConfigurationIsNotWhatARestartLoads) {
  SelectConfig(context, 2);
  EXPECT_EQ(curConfig(), 2);
  EXPECT_EQ(record().keyFunction[1], 32);
  EXPECT_EQ(host.calls, Calls{"repaint"});

  SettingsStore restarted;
  LoadCurrentConfig(restarted, configPath);
  EXPECT_EQ(restarted.snapshot().curConfig, 1);
  EXPECT_EQ(restarted.snapshot().settings.keyFunction[1], 31);
}

TEST_F(ProfilesTest, SelectConfigIgnoresNumbersOutsideTheFive) {
  store.lock()->curConfig = 3;
  for (int n : {0, 6, 7, -1}) SelectConfig(context, n);
  EXPECT_EQ(curConfig(), 3);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProfilesTest, RestoreDropsWindowChangesButKeepsTheDpiLevelFromTheMouse) {
  store.lock()->settings = Sample(1);
  host.applySettings();
  {
    auto locked = store.lock();
    locked->settings.keyFunction = {2, 2, 2, 2, 2, 1};  // edited in the window, not applied
    locked->settings.dpiLevel = 3;                      // switched by a mouse button
    locked->appliedDpiLevel = 3;
  }
  host.calls.clear();
  RestoreAppliedConfig(context);
  MouseSettings expected = Sample(1);
  expected.dpiLevel = 3;
  EXPECT_EQ(record(), expected);
  EXPECT_EQ(IniFile::read(configPath, "Config6", "DPI_LEVEL", 5), "3");
  EXPECT_TRUE(host.calls.empty());  // the caller repaints
}

// Choosing another configuration is a window change too: discarding goes back to the one the
// mouse holds, so a later apply cannot write its values into the one looked at.
TEST_F(ProfilesTest, RestoreAfterChoosingAnotherConfigurationGoesBackToTheAppliedOne) {
  {
    auto locked = store.lock();
    locked->curConfig = 1;
    locked->settings = Sample(1);  // DPI level 1
    locked->settings.keyFunction[1] = 31;
  }
  host.applySettings();
  const std::string before = ReadBytes(configPath);
  store.lock()->settings.dpiLevel = 3;  // chosen in the window, never sent
  SelectConfig(context, 2);

  RestoreAppliedConfig(context);
  EXPECT_EQ(curConfig(), 1);
  EXPECT_EQ(record().keyFunction[1], 31);
  EXPECT_EQ(record().dpiLevel, 1);
  EXPECT_EQ(IniFile::read(configPath, "Config6", "DPI_LEVEL", 5), "1");

  host.applySettings();
  EXPECT_EQ(ReadBytes(configPath), before) << "Config2 untouched, the others saved as they were";
}

TEST_F(ProfilesTest, ExportThenImportGivesBackEveryStoredField) {
  const std::string exported = dir.file("mine.ini");
  store.lock()->settings = Sample(2);
  store.lock()->settings.appliedDpiSet = {0, 0, 0, 0};
  host.chosenFile = exported;
  ExportConfig(context);
  EXPECT_EQ(host.calls, (Calls{"save dialog", "repaint"}));
  EXPECT_EQ(IniFile::read(exported, "Config7", "K2", 5), "33");

  store.lock()->settings = DefaultSettings(1);
  store.lock()->curConfig = 4;
  ImportConfig(context);
  EXPECT_EQ(record(), Sample(2));  // appliedDpiSet follows the imported steps
  EXPECT_EQ(curConfig(), 4);
}

TEST_F(ProfilesTest, DialogsStartBesideTheProgramWithTheSettingsFilter) {
  host.chosenFile.reset();
  ExportConfig(context);
  ImportConfig(context);
  ASSERT_EQ(host.requests.size(), 2u);
  const FileDialogRequest& save = host.requests[0];
  EXPECT_EQ(save.kind, FileDialogKind::Save);
  EXPECT_EQ(save.filterName, "All Files(*.ini)");
  EXPECT_EQ(save.filterPattern, "*.ini");
  EXPECT_EQ(save.defaultExtension, "ini");
  EXPECT_TRUE(save.promptOverwrite);
  EXPECT_EQ(save.startFolder, dir.path());
  const FileDialogRequest& open = host.requests[1];
  EXPECT_EQ(open.kind, FileDialogKind::Open);
  EXPECT_EQ(open.defaultExtension, "");
  EXPECT_FALSE(open.promptOverwrite);
  EXPECT_EQ(open.startFolder, dir.path());
  // Cancelled: nothing changed, nothing repainted.
  EXPECT_EQ(host.calls, (Calls{"save dialog", "open dialog"}));
}

TEST_F(ProfilesTest, ExportIntoAnExistingFileChangesOnlyItsConfig7Keys) {
  const std::string exported = dir.file("other.ini");
  WriteBytes(exported, "[Config7]\nK1=9\nNote=kept\n[Window]\nX=10\n");
  store.lock()->settings = DefaultSettings(1);
  host.chosenFile = exported;
  ExportConfig(context);
  const std::string text = ReadBytes(exported);
  EXPECT_TRUE(text.starts_with("[Config7]\nK1=1\nNote=kept\nK2=2\n")) << text;
  EXPECT_TRUE(text.ends_with("DPI_SPEED=10\n[Window]\nX=10\n")) << text;
}

TEST_F(ProfilesTest, ImportingAFileWithoutAnExportedConfigurationKeepsTheRecord) {
  const std::string other = dir.file("other.ini");
  WriteBytes(other, "[Config1]\nK1=0\n");
  store.lock()->settings = Sample(3);
  host.chosenFile = other;
  ImportConfig(context);
  EXPECT_EQ(record(), Sample(3));
  host.chosenFile = dir.file("vanished.ini");
  ImportConfig(context);
  EXPECT_EQ(record(), Sample(3));
}

TEST_F(ProfilesTest, ResetWritesDefaultsAndPresetsThenAppliesTheCurrentOne) {
  store.lock()->curConfig = 3;
  store.lock()->settings = Sample(4);
  ResetAllConfigs(context);

  EXPECT_EQ(host.calls, (Calls{"reset macros", "apply"}));
  MouseSettings config1 = DefaultSettings(1);
  config1.dpiSpeed = 9;  // pointer speed and macro mode stay as the record had them
  config1.macroMode2 = 1;
  EXPECT_EQ(loadFresh(configPath, 1), config1);
  EXPECT_EQ(loadFresh(configPath, 3), loadFresh(configPath, 3, true));
  EXPECT_EQ(loadFresh(configPath, 2), loadFresh(configPath, 2, true));
  EXPECT_EQ(loadFresh(configPath, 2).dpiSpeed, 8);
  // No CfgReset4: configuration 4 gets the built-in defaults, not a record of zeros.
  EXPECT_EQ(loadFresh(configPath, 4).keyFunction, DefaultSettings(4).keyFunction);
  EXPECT_EQ(loadFresh(configPath, 4).dpiSet, DefaultSettings(4).dpiSet);

  EXPECT_EQ(curConfig(), 3);
  EXPECT_EQ(record().keyFunction[1], 23);
  EXPECT_EQ(record().dpiSet[0], 4);
  EXPECT_EQ(loadFresh(configPath, APPLIED_CONFIG).keyFunction[1], 23);
  EXPECT_NE(ReadBytes(configPath).find("[CfgReset5]\r\nK1=1\r\nK2=25\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tamblo
