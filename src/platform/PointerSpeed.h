#pragma once
// The system pointer speed on the 1..20 scale (10 neutral) the settings use.

#include <optional>

namespace tamblo {

class PointerSpeed {
 public:
  virtual ~PointerSpeed() = default;
  // Empty when the speed cannot be read; callers then leave it alone.
  virtual std::optional<int> get() = 0;
  virtual void set(int speed) = 0;
};

}  // namespace tamblo
