#pragma once
// A macro record as bytes (the 1064-byte layout) and as the macro file's 3192-digit text: one
// three-digit field per byte, the name and header bytes first, then per step the key code, the
// action and the two delay bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "macro/MacroRecord.h"

namespace tamblo {

inline constexpr int MACRO_FIELD_DIGITS = 3;
inline constexpr int MACRO_HEADER_SIZE = 44;  // name, repeatMode, repeatCount, stepCount
inline constexpr int MACRO_ENCODED_LENGTH = MACRO_RECORD_SIZE * MACRO_FIELD_DIGITS;  // 3192

using MacroBytes = std::array<uint8_t, MACRO_RECORD_SIZE>;

MacroBytes RecordToBytes(const MacroRecord& record);
MacroRecord RecordFromBytes(const MacroBytes& bytes);

std::string EncodeMacroRecord(const MacroRecord& record);
// Missing fields read as 0; a field that is no number reads as its leading number or 0; only the
// low 8 bits of each field are kept.
MacroRecord DecodeMacroRecord(std::u16string_view text);
MacroRecord DecodeMacroRecord(std::string_view utf8);

}  // namespace tamblo
