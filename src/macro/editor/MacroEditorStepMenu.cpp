// The step list's context menu and in-place delay editing, the part of the macro editor that
// works on single steps.
#include "macro/editor/MacroEditor.h"

#include <algorithm>

#include "macro/MacroFile.h"
#include "macro/MacroTableOps.h"

namespace tamblo {
namespace {

bool IsInSlotRange(int m) {
  return m >= 0 && m < MACRO_SLOTS;
}

}  // namespace

void MacroEditor::openStepMenu(const StepListClick& click) {
  if (recording() || !shown_) return;
  const int32_t row = RowAtPoint(click.rowHeight, click.topRow, click.screenY, click.listTop);
  selectedRow_ = row;
  SelectStepRow(row);
  menu_.menuRowCount = static_cast<int32_t>(view_.stepRows.size());
  Publish();

  int32_t id = 0;
  if (click.overList && (row < menu_.menuRowCount || menu_.menuRowCount == 0) && host_)
    id = host_->showStepMenu(click.screenX, click.screenY);
  if (!shown_ || !host_) return;
  menu_.menuRow = host_->shownStepRow();
  const int32_t macroRow = view_.selectedMacro;
  menu_.menuMacro = macroRow < 0 ? -1 : std::min(macroRow, MAX_MACROS - 1);
  menu_.menuStep = MenuStepOfRow(menu_.menuRow);
  if (id != 0) RunStepCommand(id);
}

void MacroEditor::RunStepCommand(int32_t id) {
  if (recording()) return;
  const std::optional<StepCommand> command = FindStepCommand(id);
  if (!command) return;
  if (command->kind == StepCommandKind::EditDelay) {
    BeginDelayEdit();
    return;
  }
  // Without a selected macro the commands name no slot.
  if (!IsInSlotRange(menu_.menuMacro)) return;
  switch (command->kind) {
    case StepCommandKind::InsertBefore:
      InsertStepAndShow(menu_.menuStep, command->key, command->action);
      break;
    case StepCommandKind::InsertAfter:
      if (shown_ && !view_.stepRows.empty()) {
        InsertStepAndShow(menu_.menuStep + 1, command->key, command->action);
      } else {
        InsertStepAndShow(0, command->key, command->action, /*selectFirst=*/true);
      }
      break;
    case StepCommandKind::Delete:
      DeleteStepAndShow();
      break;
    case StepCommandKind::EditDelay:
      break;
  }
}

void MacroEditor::InsertStepAndShow(int32_t p, uint8_t key, uint8_t action, bool selectFirst) {
  const int m = menu_.menuMacro;
  bool inserted = false;
  {
    auto table = d_.store.lock();
    inserted = InsertStep(table->macros[m], p, key, action, selectedRow_);
  }
  if (inserted) {
    SaveMacros(d_.store, d_.macroPath);
    if (selectFirst) selectedRow_ = 0;
  } else {
    Message(OVERFLOW_TEXT);
  }
  showMacroSteps(m);
}

void MacroEditor::DeleteStepAndShow() {
  const int m = menu_.menuMacro;
  ChangeMacros(d_.store, d_.macroPath,
               [&](MacroTable& table) { DeleteStep(table.macros[m], menu_.menuStep, selectedRow_); });
  showMacroSteps(m);
}

void MacroEditor::BeginDelayEdit() {
  if (recording() || !shown_ || menu_.menuRowCount == 0 || !IsDelayRow(selectedRow_)) return;
  editedRow_ = selectedRow_;
  editedMacro_ = menu_.menuMacro;
  if (host_) host_->editSelectedStepRow();
}

int32_t MacroEditor::storeEditedDelay(const std::optional<std::string>& rowText) {
  const int m = editedMacro_;
  const int row = editedRow_;
  if (!shown_ || !IsInSlotRange(m)) return -1;
  // Only a delay row holds a delay; any other row would store its text as one.
  if (!IsDelayRow(row) || !rowText) return -1;
  const int s = StepOfRow(row);
  if (s < 0 || s >= MAX_STEPS) return -1;
  const uint16_t delay = EditedDelayValue(*rowText);
  bool changed = false;
  {
    auto table = d_.store.lock();
    changed = table->macros[m].delays[s] != delay;
    table->macros[m].delays[s] = delay;
  }
  if (changed) SaveMacros(d_.store, d_.macroPath);
  return m;
}

void MacroEditor::reshowAfterDelayEdit(int32_t m) {
  if (shown_ && shownMacro_ == m && !recording()) showMacroSteps(m);
}

}  // namespace tamblo
