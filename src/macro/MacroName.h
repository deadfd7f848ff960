#pragma once
// Macro names: UTF-16 in the record (19 units and a terminator), UTF-8 everywhere else.

#include <string>
#include <string_view>

#include "macro/MacroRecord.h"

namespace tamblo {

inline constexpr int MAX_MACRO_NAME_UNITS = MACRO_NAME_UNITS - 1;  // 19

// The name up to its terminator (all 20 units when a file left none).
std::u16string_view MacroNameOf(const MacroRecord& record);
std::string MacroNameUtf8(const MacroRecord& record);

// At most 19 units, never ending on the first half of a surrogate pair.
std::u16string CutMacroName(std::u16string_view name);
// Copies the cut name and its terminator into the record; the units after it stay as they were.
void SetMacroName(MacroRecord& record, std::u16string_view name);

}  // namespace tamblo
