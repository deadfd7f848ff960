#include "platform/session/PointerSpeedMapping.h"

#include <gtest/gtest.h>

#include <limits>

namespace tamblo {
namespace {

TEST(PointerSpeedMapping, LibinputScale) {
  struct Case {
    int speed;
    float accel;
  };
  const Case cases[] = {{10, 0.0f}, {1, -0.9f}, {5, -0.5f},  {15, 0.5f},
                        {20, 1.0f}, {0, -1.0f}, {-5, -1.0f}, {35, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LibinputAccelForSpeed(c.speed), c.accel) << c.speed;
  for (int speed = MIN_POINTER_SPEED; speed <= MAX_POINTER_SPEED; ++speed) {
    EXPECT_EQ(SpeedForLibinputAccel(LibinputAccelForSpeed(speed)), speed);
  }
  EXPECT_EQ(SpeedForLibinputAccel(-1.0f), 1);
  EXPECT_EQ(SpeedForLibinputAccel(0.04f), 10);
  EXPECT_EQ(SpeedForLibinputAccel(7.0f), 20);
  EXPECT_EQ(SpeedForLibinputAccel(std::numeric_limits<float>::quiet_NaN()), 10);
}

TEST(PointerSpeedMapping, CoreAccelerationIsMonotonicWithTheServerDefaultAtTen) {
  EXPECT_EQ(CoreAccelerationForSpeed(10), (CoreAcceleration{10, 5}));
  EXPECT_EQ(SpeedForCoreAcceleration(2, 1), 10);  // the X server's default
  EXPECT_EQ(SpeedForCoreAcceleration(1, 1), 5);
  EXPECT_EQ(SpeedForCoreAcceleration(0, 1), 10);
  EXPECT_EQ(SpeedForCoreAcceleration(3, 0), 10);
  EXPECT_EQ(SpeedForCoreAcceleration(1000, 1), 20);
  EXPECT_EQ(SpeedForCoreAcceleration(1, 1000), 1);
  double previous = 0;
  for (int speed = MIN_POINTER_SPEED; speed <= MAX_POINTER_SPEED; ++speed) {
    CoreAcceleration accel = CoreAccelerationForSpeed(speed);
    double factor = static_cast<double>(accel.numerator) / accel.denominator;
    EXPECT_GT(factor, previous) << speed;
    previous = factor;
    EXPECT_EQ(SpeedForCoreAcceleration(accel.numerator, accel.denominator), speed);
  }
  EXPECT_EQ(CoreAccelerationForSpeed(0), CoreAccelerationForSpeed(1));
  EXPECT_EQ(CoreAccelerationForSpeed(99), CoreAccelerationForSpeed(20));
}

}  // namespace
}  // namespace tamblo
