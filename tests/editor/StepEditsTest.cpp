#include "macro/editor/StepEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/editor/DecimalText.h"

namespace tamblo {
namespace {

// A macro of steps with keys 1, 2, 3... and delays 10, 20, 30...
MacroRecord Numbered(int n) {
  MacroRecord m;
  m.stepCount = static_cast<uint8_t>(n);
  for (int k = 0; k < n; ++k) {
    m.events[k] = {static_cast<uint8_t>(k + 1), ACTION_PRESS};
    m.delays[k] = static_cast<uint16_t>(10 * (k + 1));
  }
  return m;
}

std::vector<int> Keys(const MacroRecord& m) {
  std::vector<int> keys;
  for (int k = 0; k < m.stepCount; ++k) keys.push_back(m.events[k].key);
  return keys;
}

TEST(InsertStep, BeforeTheClickedStepMovesTheSelectionToIt) {
  // Right-click on row 2 (step 1), insert before: the new step is step 1, the clicked one row 4.
  MacroRecord m = Numbered(3);
  int32_t selectedRow = 2;
  ASSERT_TRUE(InsertStep(m, MenuStepOfRow(2), KEY_MOUSE_LEFT, ACTION_PRESS, selectedRow));
  EXPECT_EQ(Keys(m), (std::vector<int>{1, KEY_MOUSE_LEFT, 2, 3}));
  EXPECT_EQ(m.events[1].action, ACTION_PRESS);
  EXPECT_EQ(m.delays[1], DEFAULT_STEP_DELAY);
  EXPECT_EQ(m.delays[2], 20);  // a moved step keeps its own delay
  EXPECT_EQ(m.delays[3], 30);
  EXPECT_EQ(selectedRow, 4);
}

TEST(InsertStep, PositionsAtAndPastTheEndAppend) {
  struct Case {
    int stepCount, position;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {3, 2, {1, 2, 241, 3}},  // after the delay row 3 of step 1
      {3, 3, {1, 2, 3, 241}}, {3, 9, {1, 2, 3, 241}}, {0, 0, {241}}, {2, -4, {241, 1, 2}},
  };
  for (const Case& c : cases) {
    MacroRecord m = Numbered(c.stepCount);
    int32_t selectedRow = 0;
    ASSERT_TRUE(InsertStep(m, c.position, KEY_MOUSE_RIGHT, ACTION_RELEASE, selectedRow));
    EXPECT_EQ(Keys(m), c.keys) << c.stepCount << " steps, position " << c.position;
  }
}

TEST(InsertStep, AFullMacroIsLeftAlone) {
  MacroRecord m = Numbered(MAX_EDITED_STEPS);
  const MacroRecord before = m;
  int32_t selectedRow = 6;
  EXPECT_FALSE(InsertStep(m, 0, KEY_MOUSE_LEFT, ACTION_PRESS, selectedRow));
  EXPECT_EQ(m, before);
  EXPECT_EQ(selectedRow, 6);

  MacroRecord almost = Numbered(MAX_EDITED_STEPS - 1);
  EXPECT_TRUE(InsertStep(almost, 0, KEY_MOUSE_LEFT, ACTION_PRESS, selectedRow));
  EXPECT_EQ(almost.stepCount, MAX_EDITED_STEPS);
}

TEST(DeleteStep, RemovesTheStepAndMovesTheSelectionBack) {
  struct Case {
    int stepCount, step, selectedBefore;
    std::vector<int> keys;
    int selectedAfter;
  };
  const Case cases[] = {
      {3, 1, 2, {1, 3}, 0},                                          // a selected row below 3 goes to 0
      {3, 0, 4, {2, 3}, 2}, {3, 2, 5, {1, 2}, 3}, {1, 0, 1, {}, 0},  // the only step
      {0, 0, 0, {}, 0},                                              // nothing to delete
  };
  for (const Case& c : cases) {
    MacroRecord m = Numbered(c.stepCount);
    int32_t selectedRow = c.selectedBefore;
    DeleteStep(m, c.step, selectedRow);
    EXPECT_EQ(Keys(m), c.keys) << c.stepCount << " steps, delete " << c.step;
    EXPECT_EQ(selectedRow, c.selectedAfter);
  }
  MacroRecord m = Numbered(3);
  int32_t selectedRow = 0;
  DeleteStep(m, 0, selectedRow);
  EXPECT_EQ(m.delays[0], 20);  // delays move with their events
  EXPECT_EQ(m.delays[1], 30);
}

TEST(EditedDelay, ReadsTheNumberBeforeMsAndClampsIt) {
  struct Case {
    const char* text;
    uint16_t delay;
  };
  const Case cases[] = {
      {"120ms", 120},   {"120", 120},     {"    30ms", 30},       {"abc", 0},          {"", 0},
      {"ms120", 0},     {"12ms34ms", 12}, {" +42 ms", 42},        {"7x9", 7},          {"65535", 65535},
      {"70000", 65535}, {"-5", 0},        {"99999999999", 65535}, {"-99999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EditedDelayValue(c.text), c.delay) << '"' << c.text << '"';
}

TEST(DecimalText, ReadsLikeTheFieldsExpect) {
  EXPECT_EQ(ReadDecimal("  \t-17abc"), -17);
  EXPECT_EQ(ReadDecimal("+"), 0);
  EXPECT_EQ(ReadDecimal("- 5"), 0);
  EXPECT_EQ(ReadDecimal("2147483648"), 2147483647);
  EXPECT_EQ(ReadDecimal("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ReadDecimal("000000000000000000012"), 12);
}

TEST(RowAtPoint, CountsScrolledRowsAndAvoidsDividingByZero) {
  EXPECT_EQ(RowAtPoint(16, 0, 100, 100), 0);
  EXPECT_EQ(RowAtPoint(16, 0, 131, 100), 1);
  EXPECT_EQ(RowAtPoint(16, 0, 132, 100), 2);
  EXPECT_EQ(RowAtPoint(16, 5, 100, 100), 5);  // scrolled down five rows
  EXPECT_EQ(RowAtPoint(0, 5, 300, 100), 0);
  EXPECT_EQ(RowAtPoint(16, 0, 90, 100), 0);  // a little above the list still truncates to 0
}

TEST(StepMenu, CommandsAndTheStepOfTheMenuRow) {
  EXPECT_EQ(MenuStepOfRow(-1), 0);
  EXPECT_EQ(MenuStepOfRow(5), 2);
  const auto before = FindStepCommand(32806);
  ASSERT_TRUE(before);
  EXPECT_EQ(before->kind, StepCommandKind::InsertBefore);
  EXPECT_EQ(before->key, KEY_MOUSE_MIDDLE);
  EXPECT_EQ(before->action, ACTION_PRESS);
  const auto after = FindStepCommand(32812);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->kind, StepCommandKind::InsertAfter);
  EXPECT_EQ(after->key, KEY_MOUSE_RIGHT);
  EXPECT_EQ(after->action, ACTION_RELEASE);
  EXPECT_EQ(FindStepCommand(CMD_EDIT_DELAY)->kind, StepCommandKind::EditDelay);
  EXPECT_EQ(FindStepCommand(CMD_DELETE_STEP)->kind, StepCommandKind::Delete);
  EXPECT_FALSE(FindStepCommand(32808));  // the ids skip the sub-menu between the two groups
}

}  // namespace
}  // namespace tamblo
