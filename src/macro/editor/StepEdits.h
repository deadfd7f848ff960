#pragma once
// Editing the steps of one macro from the step list's context menu.

#include <cstdint>
#include <optional>
#include <string_view>

#include "macro/MacroRecord.h"

namespace tamblo {

// Insertion keeps at least one entry free: a macro holds at most this many steps.
inline constexpr int MAX_EDITED_STEPS = 254;
inline constexpr const char* OVERFLOW_TEXT = "Overflow!!!";
inline constexpr uint16_t MAX_DELAY = 65535;

// Inserts the step (key, action) with the default delay at position p (clamped to 0..stepCount),
// moving later steps up, and moves selectedRow two rows on. False when the macro is full.
bool InsertStep(MacroRecord& macro, int p, uint8_t key, uint8_t action, int32_t& selectedRow);

// Removes step s, moving later steps down, and moves selectedRow two rows back (never below 0).
void DeleteStep(MacroRecord& macro, int s, int32_t& selectedRow);

// The delay typed into a delay row: the number before the first "ms", 0 without digits, clamped
// to 0..65535 (a delay never wraps round into a short one).
uint16_t EditedDelayValue(std::string_view rowText);

// The step-list row under a point: rowHeight * topRow + pointY - listTop, divided by the row
// height (0 when the height is 0). Rows below the last one give numbers past the row count.
int32_t RowAtPoint(int32_t rowHeight, int32_t topRow, int32_t pointY, int32_t listTop);

// What the step context menu was opened over, taken when it closes.
struct StepMenuState {
  int32_t menuRowCount = 0;  // rows of the step list when the menu opened
  int32_t menuRow = -1;      // selected row when the menu closed, -1 when none
  int32_t menuMacro = -1;    // selected macro when the menu closed, -1 when none
  int32_t menuStep = 0;      // menuRow / 2, truncating toward zero
};

inline int32_t MenuStepOfRow(int32_t menuRow) {
  return menuRow / 2;
}

// The step menu's commands.
enum class StepCommandKind { InsertBefore, InsertAfter, EditDelay, Delete };

struct StepCommand {
  int id = 0;
  StepCommandKind kind = StepCommandKind::Delete;
  uint8_t key = 0;     // inserts only
  uint8_t action = 0;  // inserts only
};

inline constexpr int CMD_EDIT_DELAY = 32780;
inline constexpr int CMD_DELETE_STEP = 32781;

std::optional<StepCommand> FindStepCommand(int id);

}  // namespace tamblo
