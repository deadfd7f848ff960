#pragma once
// The system pointer speed on the 1..20 scale (10 neutral) the settings use.

#include <optional>

namespace tamblo {

inline constexpr int NEUTRAL_POINTER_SPEED = 10;

class PointerSpeed {
 public:
  virtual ~PointerSpeed() = default;
  // Empty when the speed cannot be read; callers then leave it alone.
  virtual std::optional<int> get() = 0;
  virtual void set(int speed) = 0;
  // When the program closes: back to the neutral speed, when the speed can be read. A desktop
  // whose setting is the user's own, kept across sessions, gets back the value it had instead.
  virtual void restore() {
    if (get()) set(NEUTRAL_POINTER_SPEED);
  }
};

}  // namespace tamblo
