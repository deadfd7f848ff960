#include "macro/editor/StepEdits.h"

#include <algorithm>
#include <array>
#include <string>

#include "macro/editor/DecimalText.h"

namespace tamblo {
namespace {

void CopyStep(MacroRecord& macro, int from, int to) {
  macro.events[to] = macro.events[from];
  macro.delays[to] = macro.delays[from];
}

constexpr std::array<StepCommand, 14> kStepCommands{{
    {32802, StepCommandKind::InsertBefore, KEY_MOUSE_LEFT, ACTION_PRESS},
    {32803, StepCommandKind::InsertBefore, KEY_MOUSE_LEFT, ACTION_RELEASE},
    {32804, StepCommandKind::InsertBefore, KEY_MOUSE_RIGHT, ACTION_PRESS},
    {32805, StepCommandKind::InsertBefore, KEY_MOUSE_RIGHT, ACTION_RELEASE},
    {32806, StepCommandKind::InsertBefore, KEY_MOUSE_MIDDLE, ACTION_PRESS},
    {32807, StepCommandKind::InsertBefore, KEY_MOUSE_MIDDLE, ACTION_RELEASE},
    {32809, StepCommandKind::InsertAfter, KEY_MOUSE_LEFT, ACTION_PRESS},
    {32810, StepCommandKind::InsertAfter, KEY_MOUSE_LEFT, ACTION_RELEASE},
    {32811, StepCommandKind::InsertAfter, KEY_MOUSE_RIGHT, ACTION_PRESS},
    {32812, StepCommandKind::InsertAfter, KEY_MOUSE_RIGHT, ACTION_RELEASE},
    {32813, StepCommandKind::InsertAfter, KEY_MOUSE_MIDDLE, ACTION_PRESS},
    {32814, StepCommandKind::InsertAfter, KEY_MOUSE_MIDDLE, ACTION_RELEASE},
    {CMD_EDIT_DELAY, StepCommandKind::EditDelay, 0, 0},
    {CMD_DELETE_STEP, StepCommandKind::Delete, 0, 0},
}};

}  // namespace

bool InsertStep(MacroRecord& macro, int p, uint8_t key, uint8_t action, int32_t& selectedRow) {
  const int n = macro.stepCount;
  if (n >= MAX_EDITED_STEPS) return false;
  // A position past the end would leave stale entries inside the macro: append instead.
  p = std::clamp(p, 0, n);
  macro.stepCount = static_cast<uint8_t>(n + 1);
  for (int k = n - 1; k >= p; --k) CopyStep(macro, k, k + 1);
  selectedRow += 2;
  macro.events[p] = MacroEvent{key, action};
  macro.delays[p] = DEFAULT_STEP_DELAY;
  return true;
}

void DeleteStep(MacroRecord& macro, int s, int32_t& selectedRow) {
  const int n = macro.stepCount > 0 ? macro.stepCount - 1 : 0;
  macro.stepCount = static_cast<uint8_t>(n);
  if (s >= 0) {
    for (int k = s; k < n; ++k) CopyStep(macro, k + 1, k);
  }
  selectedRow = selectedRow < 3 ? 0 : selectedRow - 2;
}

uint16_t EditedDelayValue(std::string_view rowText) {
  const size_t ms = rowText.find("ms");
  if (ms != std::string_view::npos) rowText = rowText.substr(0, ms);
  return static_cast<uint16_t>(std::clamp<int32_t>(ReadDecimal(rowText), 0, MAX_DELAY));
}

int32_t RowAtPoint(int32_t rowHeight, int32_t topRow, int32_t pointY, int32_t listTop) {
  if (rowHeight == 0) return 0;
  return (rowHeight * topRow + pointY - listTop) / rowHeight;
}

std::optional<StepCommand> FindStepCommand(int id) {
  for (const StepCommand& c : kStepCommands) {
    if (c.id == id) return c;
  }
  return std::nullopt;
}

}  // namespace tamblo
