#pragma once
// The settings' pointer speeds 1..20 (10 neutral) on the desktop's two scales.
// - libinput "Accel Speed", -1..1 with 0 neutral: (speed - 10) / 10, clamped.
// - X core pointer acceleration, a factor numerator/denominator applied above the threshold:
//   speed / 5, so 10 is the X server's default of 2, 5 no acceleration, 20 four times.

#include "platform/PointerSpeed.h"

namespace tamblo {

inline constexpr int MIN_POINTER_SPEED = 1;
inline constexpr int MAX_POINTER_SPEED = 20;
inline constexpr int CORE_ACCEL_DENOMINATOR = 5;

float LibinputAccelForSpeed(int speed);
int SpeedForLibinputAccel(float accel);

struct CoreAcceleration {
  int numerator = 0;
  int denominator = 1;
  friend bool operator==(const CoreAcceleration&, const CoreAcceleration&) = default;
};

CoreAcceleration CoreAccelerationForSpeed(int speed);
// Any factor the desktop holds, read back onto 1..20 (the nearest speed).
int SpeedForCoreAcceleration(int numerator, int denominator);

}  // namespace tamblo
