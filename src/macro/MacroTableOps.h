#pragma once
// Table-level operations. The MacroTable forms are plain logic; the MacroStore forms take the lock
// for the change and then save the table to macroPath at once, so nothing the user made is lost.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "macro/MacroStore.h"

namespace tamblo {

inline constexpr uint16_t MIN_REPEAT_COUNT = 1;
inline constexpr uint16_t MAX_REPEAT_COUNT = 65535;

struct AddedMacro {
  int index = -1;  // the current macro afterwards; -1 when nothing happened
  bool added = false;
};

// The lowest index below macroCount whose name equals name (case-sensitive), else macroCount.
int FindMacro(const MacroTable& table, std::u16string_view name);

// Makes a macro of that name current, appending it when none exists. Names longer than 19 units
// are cut first. Nothing happens with 12 macros or an empty name.
AddedMacro AddMacro(MacroTable& table, std::u16string_view name);
// Removes macro index and closes the gap; an index outside the table does nothing. Returns
// whether a macro was removed.
bool RemoveMacro(MacroTable& table, int index);
// Stores value kept to 1..65535 in the current macro and returns it.
uint16_t SetRepeatCount(MacroTable& table, int64_t value);
// Flips repeatMode of the current macro; returns the new mode.
uint8_t ToggleRepeatMode(MacroTable& table);

AddedMacro AddMacro(MacroStore& store, std::u16string_view name, const std::string& macroPath);
bool RemoveMacro(MacroStore& store, int index, const std::string& macroPath);
uint16_t SetRepeatCount(MacroStore& store, int64_t value, const std::string& macroPath);
uint8_t ToggleRepeatMode(MacroStore& store, const std::string& macroPath);

// Any other change (a finished recording, a step edit, an import): change runs under the lock,
// then the table is saved to macroPath.
void ChangeMacros(MacroStore& store, const std::string& macroPath,
                  const std::function<void(MacroTable&)>& change);

}  // namespace tamblo
