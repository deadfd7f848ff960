// Under a private Xvfb: the pointer speed goes to the X server and comes back.

#include "platform/session/XPointerSpeed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/input/XTestSink.h"
#include "session/XPointerProbe.h"

namespace tamblo {
namespace {

using test::CoreControl;

TEST(XPointerSpeed, CoreAccelerationRoundTripsEverySpeed) {
  XPointerSpeed speed;
  test::WriteCoreControl({2, 1, 4});  // the X server's default
  EXPECT_EQ(speed.get(), 10);
  for (int s = 1; s <= 20; ++s) {
    speed.set(s);
    EXPECT_EQ(speed.get(), s);
    CoreControl control = test::ReadCoreControl();
    EXPECT_EQ(control.numerator * 5, control.denominator * s) << s;
    EXPECT_EQ(control.threshold, 4) << "the threshold is the desktop's";
  }
}

TEST(XPointerSpeed, LibinputDevicesTakeTheSpeedAndCoreAccelerationIsLeftAlone) {
  test::WriteCoreControl({3, 1, 6});
  ASSERT_GT(test::AddLibinputAccelSpeed(0.25f), 0);
  XPointerSpeed speed;
  EXPECT_EQ(speed.get(), 13);  // 0.25 lies nearer 13 (0.3) than 12 (0.2)

  speed.set(15);
  for (float value : test::LibinputAccelSpeeds()) EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(speed.get(), 15);
  speed.set(1);
  for (float value : test::LibinputAccelSpeeds()) EXPECT_FLOAT_EQ(value, -0.9f);
  EXPECT_EQ(test::ReadCoreControl(), (CoreControl{3, 1, 6}));
}

TEST(XPointerSpeed, WithoutADisplayTheSpeedCannotBeRead) {
  XPointerSpeed speed(":9999");
  EXPECT_EQ(speed.get(), std::nullopt);
  speed.set(10);  // and setting it changes nothing, quietly
}

// At start the input backend opens its XTEST connection on a thread of its own while the window
// thread may already apply a configuration's pointer speed. Without the two kept apart Xlib
// corrupted the heap in every run of this test.
TEST(XPointerSpeed, ChangesWhileAnotherThreadOpensXConnections) {
  constexpr int CHANGES = 1500;
  constexpr int SPEEDS = 20;
  std::atomic<bool> done{false};
  std::atomic<int> opened{0};
  std::thread opener([&] {
    while (!done) {
      std::string failure;
      if (!XTestSink::create(nullptr, failure)) return;
      ++opened;
    }
  });
  XPointerSpeed speed;
  for (int i = 0; i < CHANGES; ++i) speed.set(i % SPEEDS + 1);
  done = true;
  opener.join();
  EXPECT_GT(opened.load(), 0);
  EXPECT_EQ(speed.get(), (CHANGES - 1) % SPEEDS + 1);
}

}  // namespace
}  // namespace tamblo
