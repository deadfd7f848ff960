#include "ui/mainwindow/PointerDispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/LayoutFixture.h"
#include "ui/RecordingSeams.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

class PointerDispatchTest : public ::testing::Test {
 protected:
  PointerDispatchTest() {
    MouseSettings s;
    s.keyFunction = {1, 2, 3, 5, 4, 6};
    s.dpiSet = s.appliedDpiSet = {1, 2, 4, 0};
    s.dpiStop = {46, 52, 59, 60};
    s.dpiSetEnable = {1, 1, 1, 1};
    store.replace({s, 1});
  }

  // The centre of region `index` of a table.
  static std::pair<int, int> Centre(const std::vector<LayoutRegion>& table, int index) {
    const LayoutRegion& r = table[static_cast<size_t>(index)];
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void MoveTo(const std::vector<LayoutRegion>& table, int index) {
    auto [x, y] = Centre(table, index);
    dispatch.pointerMoved(x, y);
  }
  void MoveToNothing() { dispatch.pointerMoved(5000, 5000); }
  void Click(const std::vector<LayoutRegion>& table, int index) {
    MoveTo(table, index);
    dispatch.leftPressed();
    dispatch.leftReleased();
  }
  MouseSettings Settings() { return store.snapshot().settings; }

  test::LayoutFixture layout;
  InteractionState state;
  SettingsStore store;
  RunState run;
  LedPreviewState preview;
  test::RecordingSeams seams;
  PointerDispatch dispatch{{state, layout.tables(), store, run, preview, seams, seams, seams, seams}};
};

TEST_F(PointerDispatchTest, HitTestLowerIndexWinsAndEdgesAreExclusive) {
  std::vector<LayoutRegion> table = {{10, 10, 20, 20, ""}, {0, 0, 100, 100, ""}, {50, 50, 0, 0, ""}};
  struct Case {
    int x, y, expected;
  };
  for (auto c : std::vector<Case>{{10, 10, 0},
                                  {29, 29, 0},
                                  {30, 15, 1},
                                  {15, 30, 1},
                                  {100, 50, NO_REGION},
                                  {50, 100, NO_REGION},
                                  {-1, 0, NO_REGION},
                                  {50, 50, 1}}) {
    EXPECT_EQ(HitTest(table, 3, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  EXPECT_EQ(HitTest(table, 1, 50, 50), NO_REGION) << "entries beyond the count are not tested";
  EXPECT_EQ(HitTest(table, 99, 50, 50), 1) << "a count beyond the table is cut to it";
}

TEST_F(PointerDispatchTest, HoverChangesRepaintOncePerChangedIndex) {
  // All three stored indices start at 255: a move over no region repaints nothing.
  MoveToNothing();
  EXPECT_THAT(seams.take(), IsEmpty());
  MoveTo(layout.mainRegions, 20);
  EXPECT_THAT(seams.take(), ElementsAre("repaint"));
  MoveTo(layout.mainRegions, 20);
  EXPECT_THAT(seams.take(), IsEmpty()) << "moving inside one region repaints nothing";

  // A point inside a main, a colour and an advanced region at once changes all three indices.
  layout.colorRegions[2] = {0, 0, 5, 5, ""};
  layout.advancedRegions[3] = {0, 0, 5, 5, ""};
  PointerDispatch overlapping{{state, layout.tables(), store, run, preview, seams, seams, seams, seams}};
  overlapping.pointerMoved(1, 1);
  EXPECT_EQ(state.hoverMain, 0);
  EXPECT_EQ(state.hoverColor, 2);
  EXPECT_EQ(state.hoverAdvanced, 3);
  EXPECT_THAT(seams.take(), ElementsAre("repaint", "repaint", "repaint"));

  state.currentPage = PAGE_ADVANCED;
  overlapping.pointerMoved(5000, 5000);
  EXPECT_THAT(seams.take(), ElementsAre("repaint advanced", "repaint advanced", "repaint advanced"));
}

TEST_F(PointerDispatchTest, MainPageHitTestsAllSixtyFiveRegionsOtherPagesOnlyTheFrame) {
  MoveTo(layout.mainRegions, 64);
  EXPECT_EQ(state.hoverMain, 64);
  MoveTo(layout.mainRegions, 65);
  EXPECT_EQ(state.hoverMain, NO_REGION);
  state.currentPage = PAGE_COLOR;
  MoveTo(layout.mainRegions, 17);
  EXPECT_EQ(state.hoverMain, NO_REGION);
  MoveTo(layout.mainRegions, 16);
  EXPECT_EQ(state.hoverMain, 16);
  MoveTo(layout.colorRegions, 5);
  EXPECT_EQ(state.hoverColor, NO_REGION);
  MoveTo(layout.advancedRegions, 12);
  EXPECT_EQ(state.hoverAdvanced, NO_REGION);
  MoveTo(layout.advancedRegions, 11);
  EXPECT_EQ(state.hoverAdvanced, 11);
}

TEST_F(PointerDispatchTest, PressAndReleaseActions) {
  struct Case {
    int region;
    Log press;    // after the pressedVisual invalidate
    Log release;  // after the release invalidate
  };
  const Case cases[] = {
      {REGION_SAVE, {"save", "invalidate"}, {}},
      {REGION_CLOSE, {}, {"restore", "tray", "invalidate"}},
      {REGION_APPLY, {}, {"apply"}},
      {4, {}, {"select 1"}},
      {REGION_LAST_CONFIG, {}, {"select 5"}},
      {REGION_TAB_MAIN, {}, {}},
      {REGION_MINIMISE, {}, {"minimise"}},
      {REGION_TRAY, {}, {"tray"}},
      {REGION_IMPORT, {"import"}, {}},
      {REGION_EXPORT, {"export"}, {}},
      {REGION_RESET, {}, {"reset"}},
      {23, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.region);
    MoveTo(layout.mainRegions, c.region);
    seams.take();
    dispatch.leftPressed();
    Log press = {"invalidate"};
    press.insert(press.end(), c.press.begin(), c.press.end());
    EXPECT_EQ(seams.take(), press);
    EXPECT_TRUE(state.pressedVisual);
    dispatch.leftReleased();
    Log release = {"invalidate"};
    release.insert(release.end(), c.release.begin(), c.release.end());
    EXPECT_EQ(seams.take(), release);
    EXPECT_FALSE(state.pressedVisual);
  }
}

TEST_F(PointerDispatchTest, ReleaseActsOnTheRegionUnderThePointerWhereverThePressBegan) {
  MoveTo(layout.mainRegions, 23);
  dispatch.leftPressed();
  MoveTo(layout.mainRegions, REGION_APPLY);
  seams.take();
  dispatch.leftReleased();
  EXPECT_THAT(seams.take(), ElementsAre("invalidate", "apply"));

  MoveToNothing();
  seams.take();
  dispatch.leftPressed();
  EXPECT_FALSE(state.pressedVisual) << "a press over no region shows nothing pressed";
  EXPECT_THAT(seams.take(), ElementsAre("move window"));
  MoveTo(layout.mainRegions, 5);
  seams.take();
  dispatch.leftReleased();
  EXPECT_THAT(seams.take(), ElementsAre("invalidate", "select 2"));
  EXPECT_EQ(store.snapshot().curConfig, 1) << "selecting is the profile code's job";
}

TEST_F(PointerDispatchTest, DpiToggleNeverLeavesTheCurrentLevelDisabled) {
  struct Case {
    const char* name;
    std::array<uint8_t, 4> enabled;
    int level, toggled;
    std::array<uint8_t, 4> enabledAfter;
    int levelAfter;
  };
  const Case cases[] = {
      {"enable a disabled level", {1, 0, 0, 0}, 0, 2, {1, 0, 1, 0}, 0},
      {"disable a level that is not current", {1, 1, 0, 0}, 0, 1, {1, 0, 0, 0}, 0},
      {"current level moves to the next enabled one", {1, 1, 0, 1}, 1, 1, {1, 0, 0, 1}, 3},
      {"search wraps from the last level", {1, 0, 1, 1}, 3, 3, {1, 0, 1, 0}, 0},
      {"the only enabled level stays", {1, 0, 0, 0}, 0, 0, {1, 0, 0, 0}, 0},
      {"a disabled current level is enabled", {0, 1, 0, 0}, 0, 0, {1, 1, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto l = store.lock();
      l->settings.dpiSetEnable = c.enabled;
      l->settings.dpiLevel = c.level;
    }
    Click(layout.mainRegions, REGION_FIRST_DPI_ENABLE + c.toggled);
    EXPECT_EQ(Settings().dpiSetEnable, c.enabledAfter);
    EXPECT_EQ(Settings().dpiLevel, c.levelAfter);
  }
}

TEST_F(PointerDispatchTest, LevelsSliderWheel) {
  store.lock()->settings.dpiSetEnable = {1, 1, 0, 1};
  Click(layout.mainRegions, 43);
  EXPECT_EQ(Settings().dpiLevel, 0) << "a disabled level cannot be chosen";
  Click(layout.mainRegions, 44);
  EXPECT_EQ(Settings().dpiLevel, 3);

  Click(layout.mainRegions, 52);
  EXPECT_EQ(Settings().dpiSet[1], 2);
  EXPECT_EQ(Settings().dpiStop[1], 52);
  EXPECT_EQ(Settings().appliedDpiSet[1], 2) << "unchanged until applied (was 2 by chance)";
  Click(layout.mainRegions, 45);
  EXPECT_EQ(Settings().dpiSet[0], 0);
  EXPECT_EQ(Settings().dpiStop[0], 45);
  EXPECT_EQ(Settings().appliedDpiSet[0], 1);
  Click(layout.mainRegions, 64);
  EXPECT_EQ(Settings().dpiSet[3], 4);

  Click(layout.mainRegions, REGION_WHEEL_1);
  EXPECT_EQ(Settings().wheelStatus, 1);
  Click(layout.mainRegions, REGION_WHEEL_0);
  EXPECT_EQ(Settings().wheelStatus, 0);
}

TEST_F(PointerDispatchTest, PageSwitchesCreateAndDestroyTheChildControls) {
  Click(layout.mainRegions, REGION_TAB_ADVANCED);
  EXPECT_EQ(state.currentPage, PAGE_ADVANCED);
  EXPECT_THAT(seams.take(), ElementsAre("repaint", "invalidate", "create controls", "repaint advanced",
                                        "refresh macros", "repaint advanced", "invalidate"));

  Click(layout.mainRegions, REGION_TAB_COLOR);
  EXPECT_EQ(state.currentPage, PAGE_COLOR);
  EXPECT_TRUE(preview.previewThreadRunning);
  EXPECT_THAT(seams.take(), ElementsAre("repaint advanced", "invalidate", "start preview", "destroy controls",
                                        "invalidate", "invalidate"));

  Click(layout.mainRegions, REGION_TAB_COLOR);  // the shown page's tab
  EXPECT_EQ(state.currentPage, PAGE_COLOR);
  EXPECT_THAT(seams.take(), ElementsAre("invalidate", "invalidate"));

  Click(layout.mainRegions, REGION_TAB_MAIN);
  EXPECT_EQ(state.currentPage, PAGE_MAIN);
  EXPECT_EQ(run.blinkThreadRunning.load(), 1);
  EXPECT_THAT(seams.take(), ElementsAre("repaint", "invalidate", "start blink", "invalidate", "invalidate"));

  // Workers already running are not started twice; the colour page does not destroy controls.
  Click(layout.mainRegions, REGION_TAB_COLOR);
  Click(layout.mainRegions, REGION_TAB_MAIN);
  Log log = seams.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "start preview"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "start blink"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "destroy controls"), 0);

  Click(layout.mainRegions, REGION_TAB_ADVANCED);
  Click(layout.mainRegions, REGION_TAB_MAIN);
  log = seams.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "create controls"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "destroy controls"), 1);
}

TEST_F(PointerDispatchTest, AdvancedAndColourPageRegions) {
  state.currentPage = PAGE_ADVANCED;
  for (int region = ADV_IMPORT_MACROS; region <= ADV_REPEAT_MODE; ++region) {
    Click(layout.advancedRegions, region);
    Log log = seams.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "macro region " + std::to_string(region)), 1);
  }
  Click(layout.advancedRegions, ADV_TRIGGER_MODE);
  EXPECT_EQ(Settings().macroMode2, 1);
  store.lock()->settings.macroMode2 = 7;
  Click(layout.advancedRegions, ADV_TRIGGER_MODE);
  EXPECT_EQ(Settings().macroMode2, 0);
  for (int speed : {8, 9, 10}) {
    Click(layout.advancedRegions, speed);
    EXPECT_EQ(Settings().dpiSpeed, speed);
  }
  Click(layout.advancedRegions, 11);  // hit-tested, no action
  EXPECT_EQ(Settings().dpiSpeed, 10);

  // Window moves only off every region of the page's own table and of the frame.
  MoveTo(layout.mainRegions, REGION_TAB_ADVANCED);
  seams.take();
  dispatch.leftPressed();
  EXPECT_THAT(seams.take(), ElementsAre("invalidate"));
  MoveToNothing();
  seams.take();
  dispatch.leftPressed();
  EXPECT_THAT(seams.take(), ElementsAre("move window"));

  dispatch.rightReleased(7, 8);
  EXPECT_THAT(seams.take(), ElementsAre("right 7,8"));

  state.currentPage = PAGE_COLOR;
  for (int mode : {3, 0, 2}) {
    Click(layout.colorRegions, mode);
    EXPECT_EQ(Settings().ledStatus, mode);
  }
  Click(layout.colorRegions, 4);
  EXPECT_EQ(Settings().ledStatus, 2);
  MoveTo(layout.mainRegions, REGION_SAVE);
  seams.take();
  dispatch.leftPressed();
  EXPECT_THAT(seams.take(), ElementsAre("invalidate")) << "save acts on the main page only";
  dispatch.rightReleased(1, 1);
  EXPECT_THAT(seams.take(), IsEmpty()) << "the step menu belongs to the advanced page";
}

TEST_F(PointerDispatchTest, FunctionMenuWarnsBeforeGivingAwayTheOnlyLeftClick) {
  const LayoutRegion& slot3 = layout.mainRegions[19];
  const std::string anchor3 =
      std::to_string(1000 + slot3.x) + "," + std::to_string(2000 + slot3.y + slot3.height);

  // Button 1 holds code 1: another slot opens directly.
  MoveTo(layout.mainRegions, 19);
  seams.take();
  dispatch.leftPressed();
  EXPECT_THAT(seams.take(), ElementsAre("invalidate", "menu 19 at " + anchor3));
  EXPECT_EQ(state.selectedSlot, 19);
  EXPECT_EQ(state.menuAnchor, (ScreenPoint{1000 + slot3.x, 2000 + slot3.y + slot3.height}));
  EXPECT_TRUE(state.functionMenuOpen);
  dispatch.leftReleased();

  // The next press on the main page closes the menu first, then opens the other slot's.
  MoveTo(layout.mainRegions, 17);
  seams.take();
  seams.warningAnswer = WARNING_CANCEL;
  dispatch.leftPressed();
  Log log = seams.take();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], "close menu");
  EXPECT_THAT(log[2], ::testing::StartsWith("warning at "));
  EXPECT_EQ(log.size(), 3u) << "cancel opens no menu";
  EXPECT_FALSE(state.functionMenuOpen);
  dispatch.leftReleased();

  seams.warningAnswer = WARNING_CONTINUE;
  dispatch.leftPressed();
  log = seams.take();
  EXPECT_THAT(log.back(), ::testing::StartsWith("menu 17 at "));
  dispatch.leftReleased();

  // No button holds code 1 at all: the warning comes first too.
  store.lock()->settings.keyFunction = {2, 2, 3, 5, 4, 6};
  MoveTo(layout.mainRegions, 22);
  dispatch.leftPressed();
  log = seams.take();
  EXPECT_THAT(log, ::testing::Contains(::testing::StartsWith("warning at ")));
  EXPECT_EQ(state.selectedSlot, 22);
}

}  // namespace
}  // namespace tamblo
