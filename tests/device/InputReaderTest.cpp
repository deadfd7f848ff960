#include "device/InputReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "device/DeviceDoubles.h"

namespace tamblo {
namespace {

using namespace std::chrono_literals;
using test::FakeHidAccess;
using test::MouseCollection;
using test::RecordingUi;

// Waits until `done` holds, for at most ten seconds; only for what a reader thread does on its own.
template <typename Condition>
bool Eventually(Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class InputReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    access_.interfaces = {MouseCollection("/dev/hidraw1#0", READ_USAGE_PAGE),
                          MouseCollection("/dev/hidraw1#1", WRITE_USAGE_PAGE)};
  }
  std::shared_ptr<test::FakeDevice> openMouse() {
    EXPECT_TRUE(link_.OpenMouse());
    return access_.last(HidOpenMode::Read);
  }

  FakeHidAccess access_;
  RecordingUi ui_;
  SettingsStore store_;
  HandOff handOff_;
  RunState run_;
  DeviceLink link_{access_, ui_};
  InputReader reader_{link_, store_, handOff_, run_, ui_};
};

TEST_F(InputReaderTest, APressWakesTheWaitingConsumer) {
  const auto mouse = openMouse();
  reader_.start();
  // The executor's side of the hand-off: it sleeps on pendingAction instead of polling.
  auto consumer = std::async(std::launch::async, [&] {
    handOff_.pendingAction.wait(0, std::memory_order_acquire);
    return handOff_.pendingCode.load(std::memory_order_relaxed);
  });
  mouse->arrive({0x06, 0xF6, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(consumer.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(consumer.get(), 0xF6);
}

TEST_F(InputReaderTest, WaitsForTheMouseInsteadOfRetrying) {
  reader_.start();
  std::this_thread::sleep_for(20ms);  // no handle yet: the reader must be waiting, not reading
  const auto mouse = openMouse();
  mouse->arrive({0x06, 0xF2});
  EXPECT_TRUE(Eventually([&] { return handOff_.pendingAction.load() == 1; }));
  EXPECT_EQ(handOff_.pendingCode.load(), 0xF2);
}

TEST_F(InputReaderTest, AFailedReadWaitsForANewHandle) {
  const auto first = openMouse();
  reader_.start();
  ASSERT_TRUE(Eventually([&] { return first->reads() == 1; }));
  first->unplug();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(first->reads(), 1);  // no retries on a dead handle
  const auto second = openMouse();
  second->arrive({0x06, 0xF4});
  EXPECT_TRUE(Eventually([&] { return handOff_.pendingAction.load() == 1; }));
  EXPECT_EQ(handOff_.pendingCode.load(), 0xF4);
}

TEST_F(InputReaderTest, TheRunClickEndsThePromptWithAFullRepaint) {
  const auto mouse = openMouse();
  run_.driverRunning = 0;
  reader_.start();
  mouse->arrive({0x06, 0xF6});
  mouse->arrive({0x06, 0x00});
  EXPECT_TRUE(Eventually([&] { return run_.driverRunning.load() == 1; }));
  EXPECT_TRUE(Eventually([&] { return ui_.repaints.load() == 1; }));
  EXPECT_EQ(handOff_.pendingAction.load(), 0);  // the press before the run click was ignored
}

TEST_F(InputReaderTest, HoldModeComesFromTheSettings) {
  const auto mouse = openMouse();
  store_.lock()->settings.macroMode2 = 1;
  reader_.start();
  mouse->arrive({0x06, 0xF1});
  mouse->arrive({0x06, 0x00});
  EXPECT_TRUE(Eventually([&] { return handOff_.stopRequest.load() == 1; }));
  EXPECT_EQ(handOff_.pendingCode.load(), 0xF1);
}

TEST_F(InputReaderTest, StopsWhileBlockedInARead) {
  const auto mouse = openMouse();
  reader_.start();
  ASSERT_TRUE(Eventually([&] { return mouse->reads() == 1; }));
  reader_.stop();
  EXPECT_TRUE(mouse->cancelled());
}

TEST_F(InputReaderTest, StopsWhileWaitingForAHandle) {
  reader_.start();
  std::this_thread::sleep_for(5ms);
  reader_.stop();
  reader_.start();  // and can run again
  const auto mouse = openMouse();
  mouse->arrive({0x06, 0xF3});
  EXPECT_TRUE(Eventually([&] { return handOff_.pendingAction.load() == 1; }));
}

}  // namespace
}  // namespace tamblo
