// The program's configuration operations on a scripted mouse: what reaches the mouse and the file,
// and when the window is asked to show it.

#include "app/AppProfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceDoubles.h"
#include "ini/TempDir.h"
#include "platform/ini/IniFile.h"
#include "settings/ConfigFile.h"

namespace tamblo {
namespace {

using Log = std::vector<std::string>;

struct NoEditor : MacroEditorReset {
  void endRecording() override {}
  void refreshMacroList() override {}
};

class AppProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text = "[Init]\r\nCurConfig=5\r\n";
    for (int n = 1; n <= CONFIG_COUNT; ++n)
      text += "[Config" + std::to_string(n) + "]\r\nK2=" + std::to_string(30 + n) + "\r\n";
    test::WriteBytes(configPath_, text);
    LoadCurrentConfig(store_, configPath_);
    access_.interfaces = {test::MouseCollection("/dev/hidraw1#0", READ_USAGE_PAGE),
                          test::MouseCollection("/dev/hidraw1#1", WRITE_USAGE_PAGE)};
    ASSERT_TRUE(link_.OpenMouse());
    // What the mouse and the file hold each time the window is asked to show the records.
    ui_.onRepaint = [this] {
      log_.push_back(std::to_string(reportsSent()) + " reports, CurConfig " +
                     IniFile::read(configPath_, "Init", "CurConfig", 5));
    };
  }
  std::size_t reportsSent() const { return access_.last(HidOpenMode::Write)->features().size(); }

  test::TempDir dir_;
  std::string configPath_ = dir_.file("config.ini");
  test::FakeHidAccess access_;
  test::RecordingUi ui_;
  test::FakePointerSpeed speed_;
  SettingsStore store_;
  RunState run_;
  MacroStore macros_;
  NoEditor editor_;
  InteractionState interaction_;
  DesktopServices desktop_;
  DeviceLink link_{access_, ui_};
  FeatureProtocol protocol_{{link_, store_, run_, ui_, speed_, configPath_, [] {}}};
  AppProfiles profiles_{{store_,
                         protocol_,
                         desktop_,
                         ui_,
                         interaction_,
                         {macros_, editor_, ui_, dir_.file("defMacro.dat"), dir_.file("Macro.dat")},
                         dir_.path(),
                         configPath_}};
  Log log_;
};

// A mouse button's next configuration: 5 goes round to 1, the whole configuration is sent and
// saved as applied, and only then does the window show it.
TEST_F(AppProfilesTest, TheNextConfigurationIsSentAndSavedBeforeTheWindowShowsIt) {
  profiles_.nextConfig();
  EXPECT_EQ(store_.snapshot().curConfig, 1);
  EXPECT_EQ(store_.snapshot().settings.keyFunction[1], 31);
  const std::size_t applyReports = reportsSent();
  EXPECT_GT(applyReports, 0u);
  // ApplySettings shows the sent record at once; the operation asks again once the file is saved.
  EXPECT_EQ(log_, (Log{std::to_string(applyReports) + " reports, CurConfig 5",
                       std::to_string(applyReports) + " reports, CurConfig 1"}));
}

}  // namespace
}  // namespace tamblo
