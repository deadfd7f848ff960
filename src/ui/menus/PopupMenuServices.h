#pragma once
// What the function menu, its sub-menu and the warning dialog need from the rest of the program.

#include <string>

#include "macro/MacroStore.h"
#include "settings/SettingsStore.h"
#include "skin/SkinLayout.h"

namespace tamblo {

struct PopupMenuServices {
  SettingsStore& settings;   // the chosen code goes into keyFunction
  MacroStore& macros;        // the macro group's rows
  const SkinLayout& layout;  // functionNames, warningRegions
  std::string skinDir;       // where the menus' pictures are decoded from, at every paint
};

}  // namespace tamblo
