#pragma once
// How a macro's steps become rows of the step list: row 2k is the event of step k, row 2k+1 the
// delay after it, shown only when step k+1 exists (n steps make 2n-1 rows).

#include <cstdint>
#include <string>
#include <vector>

#include "macro/MacroRecord.h"

namespace tamblo {

inline constexpr const char* PRESS_MARK = "[↓]";
inline constexpr const char* RELEASE_MARK = "[↑]";

// Press and release rows added since the step list was last filled (the page shows them).
struct StepRowCounts {
  int32_t pressRows = 0;
  int32_t releaseRows = 0;
};

// The event row of a step: a direction mark for press and release, none for other actions.
std::string EventRowText(const MacroEvent& event);
// The delay row: four spaces, the delay, "ms".
std::string DelayRowText(uint16_t delay);

// Appends the rows that step k adds (the delay row of step k-1 first, when k > 0, then the event
// row of step k) and counts the event's direction.
void AppendStepRows(const MacroRecord& macro, int k, std::vector<std::string>& rows, StepRowCounts& counts);

// Every row of a macro; counts start again from zero.
std::vector<std::string> MacroStepRows(const MacroRecord& macro, StepRowCounts& counts);

inline int StepOfRow(int row) {
  return row / 2;
}
inline bool IsDelayRow(int row) {
  return row >= 0 && row % 2 == 1;
}

// The row to reselect when the program starts: the last event row of the macro.
inline int32_t LastEventRow(const MacroRecord& macro) {
  return macro.stepCount == 0 ? 0 : 2 * macro.stepCount - 2;
}

}  // namespace tamblo
