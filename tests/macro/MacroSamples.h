#pragma once
// Records for macro tests: every byte set, including those after the name's terminator and the
// step entries beyond stepCount.

#include <random>

#include "macro/MacroCodec.h"
#include "macro/MacroName.h"

namespace tamblo::test {

inline MacroRecord RandomRecord(unsigned seed) {
  std::mt19937 random(seed);
  MacroBytes bytes{};
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return RecordFromBytes(bytes);
}

inline MacroRecord NamedRecord(std::u16string_view name, unsigned seed) {
  MacroRecord record = RandomRecord(seed);
  SetMacroName(record, name);
  return record;
}

}  // namespace tamblo::test
