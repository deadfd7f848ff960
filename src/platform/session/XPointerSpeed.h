#pragma once
// The system pointer speed on an X display: libinput's "Accel Speed" on every device that has
// it, else the core pointer's acceleration (see PointerSpeedMapping.h). Without an X display the
// speed cannot be read, and callers leave it alone.

#include <optional>
#include <string>

#include "platform/PointerSpeed.h"

namespace tamblo {

class XPointerSpeed : public PointerSpeed {
 public:
  // displayName empty: the DISPLAY variable. Each call opens its own short connection, so any
  // thread may call.
  explicit XPointerSpeed(std::string displayName = "");

  std::optional<int> get() override;
  void set(int speed) override;

 private:
  std::string displayName_;
};

}  // namespace tamblo
