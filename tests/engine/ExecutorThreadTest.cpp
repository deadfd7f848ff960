#include "engine/ExecutorThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "device/InputDecoder.h"
#include "device/MouseProtocol.h"
#include "engine/ClosePieces.h"
#include "engine/EngineDoubles.h"
#include "engine/ExecutorRules.h"
#include "settings/FunctionCodes.h"

namespace tamblo {
namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// Plays the input reader's part: the mouse's report for a press or a release of a handed-back button.
void Report(HandOff& handOff, uint8_t code, bool holdMode = false) {
  RunState running;
  const uint8_t report[] = {INPUT_REPORT_ID, code};
  DecodeInputReport(report, holdMode, handOff, running);
}

void HandOver(HandOff& handOff, uint8_t code) {
  Report(handOff, code);
}

// Waits (bounded) until the executor has cleared pendingAction.
bool WaitIdle(HandOff& handOff) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (handOff.pendingAction.load() != 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

bool WaitFor(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

class ExecutorThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto state = bench.settings.lock();
    state->settings.keyFunction = {26, 41, 36, 37, 38, 39};
  }
  test::ExecutorBench bench;
};

TEST_F(ExecutorThreadTest, PerformsEachHandedOverPressAndClearsTheFlags) {
  ExecutorThread thread(bench.services);
  thread.start();
  HandOver(bench.handOff, 0xF1);
  ASSERT_TRUE(WaitIdle(bench.handOff));
  HandOver(bench.handOff, 0xF3);
  ASSERT_TRUE(WaitIdle(bench.handOff));
  HandOver(bench.handOff, 0xF7);  // no button
  ASSERT_TRUE(WaitIdle(bench.handOff));
  EXPECT_EQ(bench.log.lines(), (Lines{"key AD 00 0", "key AD 00 2", "computer"}));
  EXPECT_EQ(bench.handOff.stopRequest.load(), 0);
}

TEST_F(ExecutorThreadTest, AStopRequestMadeWhileIdleDoesNotStopTheNextMacro) {
  bench.setMacros(
      {test::MakeMacro({{'A', ACTION_PRESS, 1}, {'A', ACTION_RELEASE, 1}, {'B', ACTION_PRESS, 1}})});
  ExecutorThread thread(bench.services);
  thread.start();
  HandOver(bench.handOff, 0xF5);  // let the thread reach its idle wait first
  ASSERT_TRUE(WaitIdle(bench.handOff));
  bench.log.clear();

  Report(bench.handOff, RELEASE_CODE, true);  // a hold-mode release while nothing runs
  HandOver(bench.handOff, 0xF2);
  ASSERT_TRUE(WaitIdle(bench.handOff));
  Lines lines = bench.log.lines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("key", 0) == 0; }),
      3);
}

// The executor wakes some time after the press is handed over; a hold-mode release that comes
// before it is awake still ends the macro after its first step.
TEST_F(ExecutorThreadTest, AReleaseRightAfterThePressEndsTheMacroBeforeItIsAwake) {
  bench.settings.lock()->settings.macroMode2 = 1;
  bench.setMacros({test::MakeMacro({{'A', ACTION_PRESS, 1}, {'A', ACTION_RELEASE, 1}})});
  ExecutorThread thread(bench.services);
  thread.start();
  HandOver(bench.handOff, 0xF5);  // let the thread reach its idle wait first
  ASSERT_TRUE(WaitIdle(bench.handOff));
  bench.log.clear();

  std::atomic<bool> released{false};
  bench.sleeper.afterSleep = [&](int) { WaitFor([&] { return released.load(); }); };
  Report(bench.handOff, 0xF2, true);
  Report(bench.handOff, RELEASE_CODE, true);
  released = true;
  ASSERT_TRUE(WaitIdle(bench.handOff));
  EXPECT_EQ(bench.log.lines(), (Lines{"key 41 1E 0", "sleep +1", "key 41 1E 2"}));
}

TEST_F(ExecutorThreadTest, AStopRequestDuringTheMacroEndsItAndIsThenCleared) {
  bench.settings.lock()->settings.macroMode2 = 1;
  bench.setMacros({test::MakeMacro({{'A', ACTION_PRESS, 1}, {'A', ACTION_RELEASE, 1}})});
  bench.sleeper.afterSleep = [&](int sleeps) {
    if (sleeps == 3) bench.handOff.stopRequest = 1;
  };
  ExecutorThread thread(bench.services);
  thread.start();
  HandOver(bench.handOff, 0xF2);
  ASSERT_TRUE(WaitIdle(bench.handOff));
  EXPECT_EQ(bench.log.lines(), (Lines{"key 41 1E 0", "sleep +1", "key 41 1E 2", "sleep +2", "key 41 1E 0",
                                      "sleep +3", "key 41 1E 2"}));
  EXPECT_EQ(bench.handOff.stopRequest.load(), 0);
}

// A real clock and a macro that would run for hours: stopping cuts the delay short and ends the
// macro after its step, so the program can exit.
TEST(ExecutorThreadStop, EndsALongMacroPromptly) {
  test::ExecutorBench bench;
  MonotonicSleeper sleeper;
  ExecutorServices real{bench.input,    bench.session, bench.host,    bench.ui,
                        bench.settings, bench.macros,  bench.handOff, sleeper};
  bench.settings.lock()->settings.keyFunction[0] = FIRST_MACRO_FUNCTION;
  bench.settings.lock()->settings.macroMode2 = 1;
  bench.setMacros({test::MakeMacro({{'A', ACTION_PRESS, 60000}, {'A', ACTION_RELEASE, 60000}})});

  ExecutorThread thread(real);
  thread.start();
  HandOver(bench.handOff, 0xF1);
  ASSERT_TRUE(WaitFor([&] { return bench.log.size() == 1; }));
  thread.stop();
  EXPECT_EQ(bench.log.lines(), (Lines{"key 41 1E 0", "key 41 1E 2"}));
}

TEST(ExecutorThreadStop, IdleStopLeavesTheHandOffClosed) {
  test::ExecutorBench bench;
  {
    ExecutorThread thread(bench.services);
    thread.start();
    thread.requestStop();
    thread.requestStop();
  }  // joined here
  EXPECT_EQ(bench.handOff.pendingAction.load(), PENDING_STOPPING);
  EXPECT_TRUE(bench.sleeper.interrupted);
  ExecutorThread neverStarted(bench.services);  // stopping one that never ran is harmless
}

TEST(MonotonicSleeper, InterruptEndsThisAndEveryLaterSleep) {
  MonotonicSleeper sleeper;
  sleeper.sleepUntil(sleeper.now() - 1s);  // a passed deadline returns at once
  std::thread sleeping([&] { sleeper.sleepUntil(sleeper.now() + 1h); });
  std::this_thread::sleep_for(10ms);
  sleeper.interrupt();
  sleeping.join();
  sleeper.sleepUntil(sleeper.now() + 1h);
}

// The timer wakes early and the clock is waited for the rest: never back before the deadline,
// whether it lies beyond the early wake-up or within it.
TEST(MonotonicSleeper, ReturnsNoEarlierThanTheDeadline) {
  MonotonicSleeper sleeper;
  for (const auto ahead : {SPIN_BEFORE_DEADLINE * 10, SPIN_BEFORE_DEADLINE / 2, SPIN_BEFORE_DEADLINE}) {
    const SteadyClock::time_point deadline = sleeper.now() + ahead;
    sleeper.sleepUntil(deadline);
    EXPECT_GE(sleeper.now(), deadline) << ahead.count();
  }
}

TEST(ClosePieces, SixAltReleases) {
  test::EventLog log;
  test::RecordingInputSynth input(log);
  ReleaseAltKeys(input);
  EXPECT_EQ(log.lines(), Lines(6, "key 12 00 2"));
}

TEST(ClosePieces, PointerSpeedGoesBackToTenOnlyWhenItCanBeRead) {
  struct Speed : PointerSpeed {
    std::optional<int> current;
    std::vector<int> sets;
    std::optional<int> get() override { return current; }
    void set(int speed) override { sets.push_back(speed); }
  } speed;
  ResetPointerSpeed(speed);
  EXPECT_TRUE(speed.sets.empty());
  speed.current = 7;
  ResetPointerSpeed(speed);
  EXPECT_EQ(speed.sets, std::vector<int>{10});
}

}  // namespace
}  // namespace tamblo
