#pragma once
// What the macro editor's four controls show, and what the editor asks of the widgets that show
// it. The widgets show the view; the counters say which parts the editor set since the widgets
// last looked, so a field the user is typing into is left alone until the editor sets it again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/Profiles.h"

namespace tamblo {

struct MacroEditorView {
  // The macro list. A new macroListFill means the list was emptied and filled again; otherwise
  // its names changed by one appended or one removed.
  std::vector<std::u16string> macroNames;
  uint32_t macroListFill = 0;
  int32_t selectedMacro = -1;  // the list's selected row, -1 for none
  uint32_t macroSelectionSet = 0;

  std::u16string name;  // the name field
  uint32_t nameSet = 0;

  std::string repeatText;  // the repeat count field, enabled when the macro plays a counted number of times
  bool repeatEnabled = true;
  uint32_t repeatSet = 0;

  // The step list. A new stepListFill means the list was emptied and filled again; otherwise rows
  // were appended (a recording). Rows the user edited in place keep their text until the next fill.
  std::vector<std::string> stepRows;
  uint32_t stepListFill = 0;
  int32_t selectedStepRow = -1;  // a row outside the list selects none
  uint32_t stepSelectionSet = 0;
  std::string stepListHint;  // shown while the step list is empty
};

enum class EditorControl { MacroList, StepList };

// The widgets around the editor: the advanced page implements it, tests use a recording double.
class MacroEditorHost {
 public:
  virtual ~MacroEditorHost() = default;
  // Shows what changed in the view.
  virtual void showView(const MacroEditorView& view) = 0;
  virtual void focus(EditorControl control) = 0;
  // The open or save dialog; empty when cancelled.
  virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
  // The step menu at a screen point until it closes: the chosen command, 0 for none.
  virtual int32_t showStepMenu(int32_t screenX, int32_t screenY) = 0;
  // The step list's selected row as it is now, -1 for none: an in-place edit that ends when the
  // menu takes the focus selects the row it edited.
  virtual int32_t shownStepRow() const = 0;
  // Opens the in-place editor over the step list's selected row.
  virtual void editSelectedStepRow() = 0;
};

// A right-button release over the page, with the step list's geometry at that moment.
struct StepListClick {
  int32_t screenX = 0;
  int32_t screenY = 0;
  bool overList = false;  // inside the list's client area
  int32_t listTop = 0;    // the client area's top on the screen
  int32_t rowHeight = 0;
  int32_t topRow = 0;  // the first visible row
};

}  // namespace tamblo
