// The device link against the simulated mouse (the real ostrel-sim binary): discovery, the start-up
// ApplySettings, presses handed over, the run click, and unplugging.

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <thread>

#include "device/DeviceDoubles.h"
#include "device/FeatureProtocol.h"
#include "device/InputReader.h"
#include "hid/SimProcess.h"
#include "platform/hid/SimAccess.h"
#include "settings/SettingsDefaults.h"

namespace tamblo {
namespace {

using namespace std::chrono_literals;

class SimulatedMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sim_.nextLine(), "attached");
    store_.replace({DefaultSettings(1), 1});
    link_.OpenMouse();
    ASSERT_TRUE(link_.deviceConnected);
    reader_.start();
  }
  // Waits on the hand-off the way the executor does; false after ten seconds.
  bool waitForPress() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (handOff_.pendingAction.load(std::memory_order_acquire) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  template <typename Condition>
  bool eventually(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  test::TempDir dir_;
  test::SimProcess sim_{dir_.path()};
  SimAccess access_{dir_.path()};
  test::RecordingUi ui_;
  test::FakePointerSpeed speed_;
  SettingsStore store_;
  RunState run_;
  HandOff handOff_;
  DeviceLink link_{access_, ui_};
  FeatureProtocol protocol_{{link_, store_, run_, ui_, speed_, dir_.path() + "/config.ini", {}}};
  InputReader reader_{link_, store_, handOff_, run_, ui_};
};

TEST_F(SimulatedMouse, TheFirstApplyWithTheDefaultsSendsExactlyTheEightReports) {
  EXPECT_EQ(link_.inputReportLength(), 8u);
  EXPECT_EQ(link_.featureReportLength(), 8u);
  protocol_.ApplySettings();
  const std::vector<std::string> expected = {
      "feature 07 10 01 01 00 00 00 00", "feature 07 10 02 02 00 00 00 00", "feature 07 10 03 03 00 00 00 00",
      "feature 07 10 05 05 00 00 00 00", "feature 07 10 04 04 00 00 00 00", "feature 07 10 06 1f 00 00 00 00",
      "feature 07 11 00 00 00 00 00 00", "feature 07 09 00 90 00 00 00 00",
  };
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < expected.size(); ++i) lines.push_back(sim_.nextLine().value_or("(none)"));
  EXPECT_EQ(lines, expected);
  sim_.send("unplug");
  EXPECT_EQ(sim_.nextLine(), "detached");  // and nothing in between
}

TEST_F(SimulatedMouse, ThePromptWaitsForTheRunClickAndEveryApplyArmsItAgain) {
  protocol_.ApplySettings();
  ASSERT_EQ(run_.driverRunning.load(), 0);
  sim_.send("press 6");  // ignored while the prompt waits
  sim_.send("release");  // the run click
  ASSERT_TRUE(eventually([&] { return run_.driverRunning.load() == 1; }));
  EXPECT_EQ(handOff_.pendingAction.load(), 0);
  EXPECT_EQ(ui_.repaints.load(), 2);  // ApplySettings, then the run click

  sim_.send("press 6");
  ASSERT_TRUE(waitForPress());
  EXPECT_EQ(handOff_.pendingCode.load(std::memory_order_relaxed), 0xF6);
  handOff_.pendingAction = 0;

  protocol_.ApplySettings();  // e.g. after a resume: the user has to click again
  EXPECT_EQ(run_.driverRunning.load(), 0);
  sim_.send("release");
  EXPECT_TRUE(eventually([&] { return run_.driverRunning.load() == 1; }));
}

TEST_F(SimulatedMouse, UnplugIsTheRemovalOfDevicePath) {
  SimMonitor monitor(dir_.path());
  ASSERT_GE(monitor.fd(), 0);
  sim_.send("unplug");
  ASSERT_EQ(sim_.nextLine(), "detached");
  pollfd fd{monitor.fd(), POLLIN, 0};
  ASSERT_EQ(poll(&fd, 1, 10000), 1);
  for (const auto& change : monitor.takeChanges()) link_.OnDeviceChange(change);
  EXPECT_EQ(ui_.ends.load(), 1);
  EXPECT_FALSE(link_.deviceConnected);
  // The reader's handle failed with the mouse; it waits quietly for a new one.
  sim_.send("plug");
  ASSERT_EQ(sim_.nextLine(), "attached");
  link_.OpenMouse();
  sim_.send("press 2");
  EXPECT_TRUE(waitForPress());
}

}  // namespace
}  // namespace tamblo
