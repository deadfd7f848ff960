#include "platform/session/PointerSpeedMapping.h"

#include <algorithm>
#include <cmath>

namespace tamblo {
namespace {

int ClampSpeed(long speed) {
  return static_cast<int>(std::clamp<long>(speed, MIN_POINTER_SPEED, MAX_POINTER_SPEED));
}

}  // namespace

float LibinputAccelForSpeed(int speed) {
  float accel = static_cast<float>(speed - NEUTRAL_POINTER_SPEED) / NEUTRAL_POINTER_SPEED;
  return std::clamp(accel, -1.0f, 1.0f);
}

int SpeedForLibinputAccel(float accel) {
  if (!std::isfinite(accel)) return NEUTRAL_POINTER_SPEED;
  accel = std::clamp(accel, -1.0f, 1.0f);
  return ClampSpeed(std::lround(accel * NEUTRAL_POINTER_SPEED + NEUTRAL_POINTER_SPEED));
}

CoreAcceleration CoreAccelerationForSpeed(int speed) {
  return {ClampSpeed(speed), CORE_ACCEL_DENOMINATOR};
}

int SpeedForCoreAcceleration(int numerator, int denominator) {
  if (numerator <= 0 || denominator <= 0) return NEUTRAL_POINTER_SPEED;
  double speed = static_cast<double>(numerator) * CORE_ACCEL_DENOMINATOR / denominator;
  return ClampSpeed(std::lround(std::min(speed, static_cast<double>(MAX_POINTER_SPEED))));
}

}  // namespace tamblo
