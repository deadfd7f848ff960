#include "macro/MacroReset.h"

#include <string_view>

#include "macro/MacroFile.h"

namespace tamblo {

void ResetMacrosInWindow(const MacroResetDeps& deps, bool advancedPageShown) {
  // A recording writes into the slot it started on: end it before the table is replaced, or its
  // step count would land in a reset macro.
  deps.editor.endRecording();
  ResetMacros(deps.macros, deps.defaultMacroPath, deps.macroPath,
              [&deps](std::string_view text) { deps.ui.message(text); });
  if (advancedPageShown) deps.editor.refreshMacroList();
  deps.ui.repaint();
}

}  // namespace tamblo
