#pragma once
// The macro step of the factory reset as the running program does it: the macro editor lets go
// of the table, the default macros replace it and are saved, and the window shows them.

#include <string>

#include "macro/MacroStore.h"
#include "platform/Ui.h"

namespace tamblo {

// What replacing the whole macro table needs of the macro editor.
class MacroEditorReset {
 public:
  virtual ~MacroEditorReset() = default;
  // Ends a running recording; nothing when none runs.
  virtual void endRecording() = 0;
  // Shows the macro table again; called only while the advanced page shows.
  virtual void refreshMacroList() = 0;
};

struct MacroResetDeps {
  MacroStore& macros;
  MacroEditorReset& editor;
  Ui& ui;
  std::string defaultMacroPath;  // the skin's defMacro.dat
  std::string macroPath;         // Macro.dat
};

// Window thread.
void ResetMacrosInWindow(const MacroResetDeps& deps, bool advancedPageShown);

}  // namespace tamblo
