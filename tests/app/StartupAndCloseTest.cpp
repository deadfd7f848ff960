#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppPaths.h"
#include "app/CloseProcedure.h"
#include "app/StartupSequence.h"

namespace tamblo {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

struct RecordingStartup : StartupSteps {
  Log log;
  bool layoutOk = true;
  bool mouse = true;
  void clearHandOff() override { log.push_back("clear hand-off"); }
  void startWorkers() override { log.push_back("start workers"); }
  bool readSkinTables() override {
    log.push_back("skin tables");
    return layoutOk;
  }
  void loadSettings() override { log.push_back("settings"); }
  bool setChildControlRects() override {
    log.push_back("child rects");
    return true;
  }
  bool readWarningRegions() override {
    log.push_back("warning regions");
    return true;
  }
  void shapeMainWindow() override { log.push_back("shape"); }
  void loadMacros() override { log.push_back("macros"); }
  void prepareMenus() override { log.push_back("menus"); }
  bool openMouse() override {
    log.push_back("open mouse");
    return mouse;
  }
  void reportAbsentMouse() override { log.push_back("absent mouse"); }
  void pause(std::chrono::milliseconds d) override { log.push_back("pause " + std::to_string(d.count())); }
  void applySettings() override { log.push_back("apply"); }
};

TEST(StartupTest, StepsRunInTheirOrder) {
  RecordingStartup steps;
  EXPECT_EQ(RunStartup(steps), StartupResult::Running);
  EXPECT_THAT(steps.log,
              ElementsAre("clear hand-off", "start workers", "skin tables", "settings", "child rects",
                          "warning regions", "shape", "macros", "menus", "open mouse", "pause 5", "apply"));
}

TEST(StartupTest, AbsentMouseIsReportedAndTheSettingsAreStillApplied) {
  RecordingStartup steps;
  steps.mouse = false;
  EXPECT_EQ(RunStartup(steps), StartupResult::Closing);
  EXPECT_THAT(Log(steps.log.end() - 4, steps.log.end()),
              ElementsAre("open mouse", "absent mouse", "pause 5", "apply"));
}

TEST(StartupTest, MissingLayoutFileStopsStartUp) {
  RecordingStartup steps;
  steps.layoutOk = false;
  EXPECT_EQ(RunStartup(steps), StartupResult::Closing);
  EXPECT_THAT(steps.log, ElementsAre("clear hand-off", "start workers", "skin tables"));
}

struct RecordingSynth : InputSynth {
  Log& log;
  explicit RecordingSynth(Log& l) : log(l) {}
  void key(uint8_t vk, uint8_t scan, uint32_t flags) override {
    log.push_back("key " + std::to_string(vk) + " " + std::to_string(scan) + " " + std::to_string(flags));
  }
  void mouseButton(uint32_t flag) override { log.push_back("button " + std::to_string(flag)); }
};

struct RecordingSpeed : PointerSpeed {
  Log& log;
  std::optional<int> current;
  explicit RecordingSpeed(Log& l) : log(l) {}
  std::optional<int> get() override {
    log.push_back("get speed");
    return current;
  }
  void set(int speed) override { log.push_back("set speed " + std::to_string(speed)); }
};

struct CloseFixture {
  Log log;
  RecordingSynth synth{log};
  RecordingSpeed speed{log};
  bool opened = true;
  CloseSteps steps() {
    return {synth,
            speed,
            [this] { log.push_back("remove tray"); },
            [this] { return opened; },
            [this] { log.push_back("close report"); },
            [this] { log.push_back("destroy window"); }};
  }
};

TEST(CloseProcedureTest, LeavesTheDesktopClean) {
  struct Case {
    bool writeOpened;
    std::optional<int> speed;
    Log tail;  // after the six Alt releases and the tray removal
  };
  const Case cases[] = {
      {true, 14, {"close report", "get speed", "set speed 10", "destroy window"}},
      {false, 14, {"get speed", "set speed 10", "destroy window"}},
      {true, std::nullopt, {"close report", "get speed", "destroy window"}},
  };
  for (const auto& c : cases) {
    CloseFixture f;
    f.opened = c.writeOpened;
    f.speed.current = c.speed;
    RunCloseProcedure(f.steps());
    Log expected(6, "key 18 0 2");  // VK_MENU, scan 0, KEYEVENTF_KEYUP
    expected.push_back("remove tray");
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(f.log, expected);
  }
}

TEST(CloseProcedureTest, RemovalOnlyRemovesTheTrayIcon) {
  CloseFixture f;
  f.speed.current = 3;
  RunRemovalEnd(f.steps());
  EXPECT_THAT(f.log, ElementsAre("remove tray", "destroy window"));
}

TEST(AppPathsTest, FilesLieBesideTheExecutable) {
  AppPaths p = PathsForExecutable("/opt/tamblo/bin/tamblo");
  EXPECT_EQ(p.exeDir, "/opt/tamblo/bin");
  EXPECT_EQ(p.skinDir, "/opt/tamblo/bin/skins");
  EXPECT_EQ(p.configPath, "/opt/tamblo/bin/config.ini");
  EXPECT_EQ(p.macroPath, "/opt/tamblo/bin/Macro.dat");
  AppPaths bare = PathsForExecutable("tamblo");
  EXPECT_EQ(bare.exeDir, "");
  EXPECT_EQ(bare.configPath, "/config.ini");
  EXPECT_EQ(PathsForExecutable("/tamblo").exeDir, "");
}

}  // namespace
}  // namespace tamblo
