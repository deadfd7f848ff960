#include "macro/editor/StepRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamblo {
namespace {

using ::testing::ElementsAre;

MacroRecord MacroWith(std::initializer_list<std::pair<MacroEvent, uint16_t>> steps) {
  MacroRecord m;
  for (auto [event, delay] : steps) {
    m.events[m.stepCount] = event;
    m.delays[m.stepCount] = delay;
    ++m.stepCount;
  }
  return m;
}

TEST(StepRows, PressAndReleaseWithADelayBetween) {
  const MacroRecord m = MacroWith({{{65, ACTION_PRESS}, 30}, {{65, ACTION_RELEASE}, 0}});
  StepRowCounts counts{7, 7};
  EXPECT_THAT(MacroStepRows(m, counts), ElementsAre("[↓]A", "    30ms", "[↑]A"));
  EXPECT_EQ(counts.pressRows, 1);
  EXPECT_EQ(counts.releaseRows, 1);
}

TEST(StepRows, OtherActionsHaveNoMarkAndAreNotCounted) {
  const MacroRecord m = MacroWith({{{13, 0}, 65535}, {{200, 7}, 5}, {{KEY_MOUSE_MIDDLE, ACTION_PRESS}, 1}});
  StepRowCounts counts;
  EXPECT_THAT(MacroStepRows(m, counts),
              ElementsAre("RETURN", "    65535ms", "不可录制", "    5ms", "[↓]Middle_Key"));
  EXPECT_EQ(counts.pressRows, 1);
  EXPECT_EQ(counts.releaseRows, 0);
}

TEST(StepRows, AppendingOneStepAddsTheDelayOfThePreviousOne) {
  const MacroRecord m = MacroWith({{{65, ACTION_PRESS}, 120}, {{66, ACTION_PRESS}, 30}});
  std::vector<std::string> rows;
  StepRowCounts counts;
  AppendStepRows(m, 0, rows, counts);
  EXPECT_THAT(rows, ElementsAre("[↓]A"));
  AppendStepRows(m, 1, rows, counts);
  EXPECT_THAT(rows, ElementsAre("[↓]A", "    120ms", "[↓]B"));
  EXPECT_EQ(counts.pressRows, 2);
}

TEST(StepRows, RowsMapToSteps) {
  EXPECT_EQ(StepOfRow(0), 0);
  EXPECT_EQ(StepOfRow(3), 1);
  EXPECT_EQ(StepOfRow(4), 2);
  EXPECT_FALSE(IsDelayRow(0));
  EXPECT_TRUE(IsDelayRow(3));
  EXPECT_FALSE(IsDelayRow(-1));
  EXPECT_EQ(LastEventRow(MacroRecord{}), 0);
  EXPECT_EQ(LastEventRow(MacroWith({{{65, 1}, 0}, {{65, 2}, 0}, {{66, 1}, 0}})), 4);
}

}  // namespace
}  // namespace tamblo
