#include "focus/FocusSwitcher.h"

namespace tamblo {

void FocusSwitcher::focusChanged(const FocusedApp& app) {
  // No rules: the program behaves as if this did not exist.
  if (app.ours || (rules_.rules.empty() && rules_.otherwise == OTHERWISE_LAST_APPLIED)) return;
  waiting_ = app;
  trySwitch();
}

void FocusSwitcher::editsMayHaveSettled() {
  if (waiting_) trySwitch();
}

void FocusSwitcher::trySwitch() {
  if (host_.hasUnappliedEdits()) return;
  const FocusedApp app = *waiting_;
  waiting_.reset();
  const int current = host_.currentConfig();
  if (!switchedTo_ || current != *switchedTo_) byHand_ = current;
  const int fallback = rules_.otherwise != OTHERWISE_LAST_APPLIED ? rules_.otherwise : byHand_;
  const int target = rules_.configFor(app.names).value_or(fallback);
  if (target < 1 || target == current) return;
  host_.applyConfig(target);
  switchedTo_ = target;
}

}  // namespace tamblo
