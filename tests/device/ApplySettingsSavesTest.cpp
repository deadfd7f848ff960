// What each operation costs the disk: 应用 replaces config.ini once, 保存 without a change not at
// all, a DPI switch from a mouse button once.
#include <gtest/gtest.h>

#include "device/DeviceDoubles.h"
#include "device/FeatureProtocol.h"
#include "ini/CountingFiles.h"
#include "ini/TempDir.h"
#include "settings/ConfigFile.h"

namespace tamblo {
namespace {

TEST(ApplySettingsSaves, OneReplacementPerApplyNoneForAnUnchangedSaveOnePerDpiSwitch) {
  test::TempDir dir;
  const std::string path = dir.file("config.ini");
  test::CountingFiles disk;
  FileWriter writer(disk, FileWriter::Mode::WriterThread);
  IniFiles files(writer);
  SettingsStore store;
  store.useFiles(files);
  store.replace({DefaultSettings(1), 1});
  test::FakeHidAccess access;
  test::RecordingUi ui;
  test::FakePointerSpeed speed;
  RunState run;
  DeviceLink link(access, ui);
  FeatureProtocol protocol({link, store, run, ui, speed, path, [] {}});

  const auto replacements = [&] {
    files.flush();
    return disk.replacements(path);
  };
  protocol.ApplySettings();
  EXPECT_EQ(replacements(), 1) << "a new file";
  store.lock()->settings.ledStatus = 2;
  protocol.ApplySettings();
  EXPECT_EQ(replacements(), 2);
  SaveConfig(store, path, 1);
  EXPECT_EQ(replacements(), 2) << "保存 with nothing changed";
  store.lock()->settings.dpiLevel = 3;
  SaveDpiLevel(store, path, 1);
  EXPECT_EQ(replacements(), 3);
  EXPECT_EQ(files.load(path)->get("Config1", "DPI_LEVEL", 5), "3");
  EXPECT_EQ(files.load(path)->get("Config6", "LED_STATUS", 5), "2");
}

}  // namespace
}  // namespace tamblo
