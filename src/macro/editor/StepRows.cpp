#include "macro/editor/StepRows.h"

#include "macro/editor/KeyDisplayName.h"

namespace tamblo {

std::string EventRowText(const MacroEvent& event) {
  std::string name = KeyDisplayName(event.key);
  if (event.action == ACTION_PRESS) return PRESS_MARK + name;
  if (event.action == ACTION_RELEASE) return RELEASE_MARK + name;
  return name;
}

std::string DelayRowText(uint16_t delay) {
  return "    " + std::to_string(delay) + "ms";
}

void AppendStepRows(const MacroRecord& macro, int k, std::vector<std::string>& rows, StepRowCounts& counts) {
  if (k < 0 || k >= MAX_STEPS) return;
  if (k > 0) rows.push_back(DelayRowText(macro.delays[k - 1]));
  const MacroEvent& event = macro.events[k];
  if (event.action == ACTION_PRESS) ++counts.pressRows;
  if (event.action == ACTION_RELEASE) ++counts.releaseRows;
  rows.push_back(EventRowText(event));
}

std::vector<std::string> MacroStepRows(const MacroRecord& macro, StepRowCounts& counts) {
  counts = {};
  std::vector<std::string> rows;
  for (int k = 0; k < macro.stepCount && k < MAX_STEPS; ++k) AppendStepRows(macro, k, rows, counts);
  return rows;
}

}  // namespace tamblo
