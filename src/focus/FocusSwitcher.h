#pragma once
// Switching configurations with the application in front, by the rules of apps.ini. At most one
// switch per focus change; none while the window holds changes not yet applied (the switch waits
// until they are applied or discarded); none for the driver's own window. "Otherwise" falls back
// to the configuration last applied by hand: whatever is current and was not set by a switch.

#include <optional>
#include <string>
#include <vector>

#include "focus/AppRules.h"
#include "focus/FocusSource.h"

namespace tamblo {

class FocusSwitchHost {
 public:
  virtual ~FocusSwitchHost() = default;
  // The window holds edits not applied, or shows a configuration chosen but not applied.
  virtual bool hasUnappliedEdits() = 0;
  virtual int currentConfig() = 0;
  // Configuration n loaded and applied, as the next-configuration function does.
  virtual void applyConfig(int n) = 0;
};

class FocusSwitcher : public FocusListener {
 public:
  FocusSwitcher(FocusSwitchHost& host, AppRules rules) : host_(host), rules_(std::move(rules)) {}

  void setRules(AppRules rules) { rules_ = std::move(rules); }
  const AppRules& rules() const { return rules_; }

  void focusChanged(const FocusedApp& app) override;
  // The window's records changed or it was hidden: a waiting switch happens now if it can.
  void editsMayHaveSettled();
  bool waiting() const { return waiting_.has_value(); }

 private:
  void trySwitch();

  FocusSwitchHost& host_;
  AppRules rules_;
  std::optional<FocusedApp> waiting_;  // the focus change not yet acted on
  std::optional<int> switchedTo_;      // what the last switch applied
  int byHand_ = 0;                     // the configuration last applied by hand
};

}  // namespace tamblo
