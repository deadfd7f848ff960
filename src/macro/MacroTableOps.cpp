#include "macro/MacroTableOps.h"

#include <algorithm>

#include "macro/MacroFile.h"
#include "macro/MacroName.h"

namespace tamblo {
namespace {

constexpr int VACATED_REPEAT_COUNT = 1;

bool IsMacroIndex(const MacroTable& table, int index) {
  return index >= 0 && index < table.macroCount && index < MAX_MACROS;
}

// The slot the current macro names, or nothing when currentMacro points outside the usable slots.
MacroRecord* CurrentRecord(MacroTable& table) {
  if (table.currentMacro < 0 || table.currentMacro >= MAX_MACROS) return nullptr;
  return &table.macros[table.currentMacro];
}

}  // namespace

int FindMacro(const MacroTable& table, std::u16string_view name) {
  const int count = std::clamp<int>(table.macroCount, 0, MAX_MACROS);
  for (int i = 0; i < count; ++i) {
    if (MacroNameOf(table.macros[i]) == name) return i;
  }
  return table.macroCount;
}

AddedMacro AddMacro(MacroTable& table, std::u16string_view name) {
  const std::u16string cut = CutMacroName(name);
  if (table.macroCount >= MAX_MACROS || table.macroCount < 0 || cut.empty()) return {};
  const int index = table.macroCount > 0 ? FindMacro(table, cut) : 0;
  table.currentMacro = index;
  if (index != table.macroCount) return {index, false};
  SetMacroName(table.macros[index], cut);
  ++table.macroCount;
  return {index, true};
}

bool RemoveMacro(MacroTable& table, int index) {
  if (!IsMacroIndex(table, index)) return false;
  std::move(table.macros.begin() + index + 1, table.macros.begin() + table.macroCount,
            table.macros.begin() + index);
  table.currentMacro = index > 0 ? index - 1 : 0;
  --table.macroCount;
  MacroRecord& vacated = table.macros[table.macroCount];
  vacated.repeatMode = 0;
  vacated.repeatCount = VACATED_REPEAT_COUNT;
  vacated.stepCount = 0;
  return true;
}

uint16_t SetRepeatCount(MacroTable& table, int64_t value) {
  const auto stored = static_cast<uint16_t>(std::clamp<int64_t>(value, MIN_REPEAT_COUNT, MAX_REPEAT_COUNT));
  if (MacroRecord* record = CurrentRecord(table)) record->repeatCount = stored;
  return stored;
}

uint8_t ToggleRepeatMode(MacroTable& table) {
  MacroRecord* record = CurrentRecord(table);
  if (record == nullptr) return 0;
  record->repeatMode = record->repeatMode == 0 ? 1 : 0;
  return record->repeatMode;
}

AddedMacro AddMacro(MacroStore& store, std::u16string_view name, const std::string& macroPath) {
  AddedMacro result;
  ChangeMacros(store, macroPath, [&](MacroTable& table) { result = AddMacro(table, name); });
  return result;
}

bool RemoveMacro(MacroStore& store, int index, const std::string& macroPath) {
  bool removed = false;
  ChangeMacros(store, macroPath, [&](MacroTable& table) { removed = RemoveMacro(table, index); });
  return removed;
}

uint16_t SetRepeatCount(MacroStore& store, int64_t value, const std::string& macroPath) {
  uint16_t stored = 0;
  ChangeMacros(store, macroPath, [&](MacroTable& table) { stored = SetRepeatCount(table, value); });
  return stored;
}

uint8_t ToggleRepeatMode(MacroStore& store, const std::string& macroPath) {
  uint8_t mode = 0;
  ChangeMacros(store, macroPath, [&](MacroTable& table) { mode = ToggleRepeatMode(table); });
  return mode;
}

void ChangeMacros(MacroStore& store, const std::string& macroPath,
                  const std::function<void(MacroTable&)>& change) {
  MacroTable copy;
  {
    auto locked = store.lock();
    change(*locked);
    copy = *locked;
  }
  SaveMacros(copy, macroPath, store.files());
}

}  // namespace tamblo
