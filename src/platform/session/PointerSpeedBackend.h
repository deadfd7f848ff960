#pragma once
// Chooses how the system pointer speed is reached (PointerSpeedMethod.h) and builds that backend.
// Where no method exists the speed is left alone, and the program says so once.

#include <memory>
#include <string>

#include "platform/PointerSpeed.h"
#include "platform/session/PointerSpeedMethod.h"

namespace tamblo {

struct PointerSpeedBackend {
  std::unique_ptr<PointerSpeed> speed;  // never null
  PointerSpeedMethod method = PointerSpeedMethod::None;
  std::string unavailableMessage;  // for the user, once; empty when the speed can be set
};

PointerSpeedBackend CreatePointerSpeedBackend(
    const SessionEnvironment& env = SessionEnvironment::FromProcess());

// The speed of a desktop that offers no way to set it: never read, never changed.
class UnavailablePointerSpeed : public PointerSpeed {
 public:
  std::optional<int> get() override { return std::nullopt; }
  void set(int) override {}
  void restore() override {}
};

}  // namespace tamblo
