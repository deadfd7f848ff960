#include "engine/ActionExecutor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/EngineDoubles.h"
#include "engine/ExecutorRules.h"
#include "settings/FunctionCodes.h"
#include "settings/Profiles.h"

namespace tamblo {
namespace {

using Lines = std::vector<std::string>;
using test::MakeMacro;

constexpr uint8_t PRESS_BUTTON_1 = 0xF1;

class ActionExecutorTest : public ::testing::Test {
 protected:
  // Button 1 gets the function; no DPI step unless given.
  Lines press(int function, int dpiStep = 0, uint8_t code = PRESS_BUTTON_1) {
    {
      auto state = bench.settings.lock();
      state->settings.keyFunction[0] = function;
      state->settings.dpiStep[0] = dpiStep;
    }
    bench.log.clear();
    executor.perform(code);
    return bench.log.lines();
  }
  Lines play(const MacroRecord& macro, int32_t macroMode2 = 0) {
    bench.setMacros({macro});
    bench.settings.lock()->settings.macroMode2 = macroMode2;
    return press(FIRST_MACRO_FUNCTION);
  }

  test::ExecutorBench bench;
  ActionExecutor executor{bench.services};
};

TEST_F(ActionExecutorTest, FunctionsPerformedInSoftware) {
  struct Case {
    int function;
    Lines expected;
  };
  const Case cases[] = {
      {26, {"key AD 00 0", "key AD 00 2"}},  // mute: released at once, or it would repeat
      {31, {"key 11 00 0", "key 43 2E 0", "sleep +20", "key 43 2E 2", "key 11 00 2"}},
      {32, {"key 11 00 0", "key 56 2F 0", "sleep +20", "key 56 2F 2", "key 11 00 2"}},
      {33, {"key 11 00 0", "key 41 1E 0", "sleep +20", "key 41 1E 2", "key 11 00 2"}},
      {34, {"key 11 00 0", "key 5A 2C 0", "sleep +20", "key 5A 2C 2", "key 11 00 2"}},
      {35, {"key 12 00 0", "key 73 3E 0", "key 73 3E 2", "key 12 00 2"}},
      {36, {"computer"}},
      {37, {"lock"}},
      {38, {"calculator"}},
      {39, {"terminal"}},
      {40, {"nextConfig"}},
  };
  for (const Case& c : cases) {
    test::ExecutorBench fresh;  // a fresh clock for each shortcut's pause
    ActionExecutor own(fresh.services);
    fresh.settings.lock()->settings.keyFunction[0] = c.function;
    own.perform(PRESS_BUTTON_1);
    EXPECT_EQ(fresh.log.lines(), c.expected) << "function " << c.function;
  }
}

TEST_F(ActionExecutorTest, FunctionsWithNothingToDo) {
  // Mouse functions, DPI codes without the step of an ApplySettings, the unused 27..30, macros
  // beyond the table, and codes outside the table.
  for (int function : {0, 1, 5, 6, 11, 17, 18, 19, 21, 25, 27, 28, 29, 30, 41, 52, 53, -1, 1000}) {
    EXPECT_EQ(press(function), Lines{}) << "function " << function;
  }
}

TEST_F(ActionExecutorTest, PressCodesNameButtonsByTheMouseNumbers) {
  {
    auto state = bench.settings.lock();
    state->settings.keyFunction = {36, 37, 38, 39, 40, 26};
  }
  const std::pair<uint8_t, Lines> cases[] = {
      {0xF1, {"computer"}},
      {0xF2, {"lock"}},
      {0xF3, {"calculator"}},
      {0xF5, {"terminal"}},
      {0xF4, {"nextConfig"}},
      {0xF6, {"key AD 00 0", "key AD 00 2"}},
      {0xF7, {}},
      {0xF0, {}},
      {0x00, {}},
      {0xFF, {}},
      {0x01, {}},
  };
  for (const auto& [code, expected] : cases) {
    bench.log.clear();
    executor.perform(code);
    EXPECT_EQ(bench.log.lines(), expected) << "code " << int(code);
  }
}

TEST_F(ActionExecutorTest, DpiStepWinsOverTheFunctionCode) {
  {
    auto state = bench.settings.lock();
    state->settings.dpiLevel = 1;
    state->settings.dpiSetEnable = {1, 1, 1, 1};
    state->curConfig = 3;
  }
  EXPECT_EQ(press(31, 1), (Lines{"dpi 2", "repaint", "save 3"}));
  EXPECT_EQ(bench.settings.snapshot().settings.dpiLevel, 2);
}

TEST_F(ActionExecutorTest, DpiSwitchAtTheEndStillReportsRepaintsAndSaves) {
  {
    auto state = bench.settings.lock();
    state->settings.dpiLevel = 3;
    state->settings.dpiSetEnable = {1, 1, 1, 1};
    state->curConfig = 5;
  }
  EXPECT_EQ(press(17, 1), (Lines{"dpi 3", "repaint", "save 5"}));
  bench.settings.lock()->settings.dpiSetEnable = {0, 0, 0, 0};
  EXPECT_EQ(press(6, 2), (Lines{"dpi 3", "repaint", "save 5"}));  // no level enabled: it stays
}

TEST(NextDpiLevel, Cases) {
  struct Case {
    int level, step;
    std::array<uint8_t, 4> enable;
    int expected;
  };
  const Case cases[] = {
      {0, -1, {1, 1, 1, 1}, 0},  // down at the bottom
      {3, 1, {1, 1, 1, 1}, 3},   // up at the top
      {1, 1, {1, 1, 1, 1}, 2},
      {2, -1, {1, 1, 1, 1}, 1},
      {3, -1, {1, 0, 0, 1}, 0},  // skips disabled levels
      {0, 1, {1, 0, 0, 1}, 3},
      {1, 1, {1, 1, 0, 0}, 1},  // nothing above: stays
      {2, 2, {1, 0, 1, 0}, 0},  // cycle wraps
      {0, 2, {1, 0, 1, 0}, 2},
      {3, 2, {0, 1, 0, 1}, 1},
      {1, 2, {0, 1, 0, 0}, 1},  // only level enabled: comes back to it
      {2, 2, {0, 0, 0, 0}, 2},  // none enabled: stays
      {0, 2, {2, 2, 2, 1}, 3},  // an enable flag counts only as exactly 1
      // Levels no window makes, from a damaged file: never read past the flags.
      {9, 2, {1, 0, 1, 0}, 2},
      {-1, 1, {0, 1, 1, 1}, 1},
      {7, -1, {0, 0, 1, 0}, 2},
      {9, 1, {1, 1, 1, 1}, 9},
      {-5, -1, {1, 1, 1, 1}, -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextDpiLevel(c.level, c.step, c.enable), c.expected) << c.level << " step " << c.step;
  }
}

TEST_F(ActionExecutorTest, MacroStepsAndTheirInput) {
  MacroRecord macro = MakeMacro({
      {'A', ACTION_PRESS, 30},
      {'A', ACTION_RELEASE, 0},
      {240, ACTION_PRESS, 5},  // left down only
      {241, ACTION_RELEASE, 0},
      {242, ACTION_PRESS, 0},
      {245, ACTION_RELEASE, 0},  // anything above 242 is the middle button
      {44, ACTION_PRESS, 0},     // PRINT SCREEN: fixed scan, extended
      {19, ACTION_PRESS, 0},     // PAUSE: fixed scan, not extended
      {91, ACTION_RELEASE, 0},   // LWIN: fixed scan, extended
      {92, ACTION_PRESS, 0},     // RWIN: not extended
      {37, ACTION_PRESS, 0},     // LEFT: extended, scan from the table
      {111, ACTION_PRESS, 0},    // DIVIDE
      {'C', 0, 7},               // action 0: only its delay
      {'C', 3, 1},
      {0, ACTION_PRESS, 0},  // no key: passed on, the backend skips it
  });
  Lines expected = {
      "key 41 1E 0", "sleep +30",   "key 41 1E 2", "sleep +30", "mouse 02",    "sleep +35",   "mouse 10",
      "sleep +35",   "mouse 20",    "sleep +35",   "mouse 40",  "sleep +35",   "key 2C 37 1", "sleep +35",
      "key 13 45 0", "sleep +35",   "key 5B 5B 3", "sleep +35", "key 5C 5C 0", "sleep +35",   "key 25 4B 1",
      "sleep +35",   "key 6F 35 1", "sleep +35",   "sleep +42", "sleep +43",   "key 00 00 0", "sleep +43",
  };
  EXPECT_EQ(play(macro), expected);
}

TEST_F(ActionExecutorTest, RepetitionRules) {
  struct Case {
    uint8_t repeatMode;
    uint16_t repeatCount;
    int32_t macroMode2;
    size_t keys;
  };
  const Case cases[] = {
      {0, 5, 0, 1},  // once, whatever repeatCount holds
      {1, 3, 0, 3},
      {1, 0, 0, 0},                   // repeatCount 0: nothing
      {2, 2, 0, 2},                   // any mode but 0 repeats
      {0, 0, 1, MACRO_LOOP_REPEATS},  // hold mode ignores both
      {1, 3, -7, MACRO_LOOP_REPEATS},
  };
  for (const Case& c : cases) {
    Lines lines = play(MakeMacro({{'B', ACTION_PRESS, 0}}, c.repeatMode, c.repeatCount), c.macroMode2);
    EXPECT_EQ(static_cast<size_t>(std::count(lines.begin(), lines.end(), "key 42 30 0")), c.keys)
        << int(c.repeatMode) << " " << c.repeatCount << " " << c.macroMode2;
  }
}

TEST_F(ActionExecutorTest, StopEndsTheMacroAfterTheStepInProgress) {
  // Hold mode: 100000 repetitions of two steps, stopped during the fifth step's delay.
  bench.sleeper.afterSleep = [&](int sleeps) {
    if (sleeps == 5) bench.handOff.stopRequest = 1;
  };
  Lines lines = play(MakeMacro({{'X', ACTION_PRESS, 10}, {'X', ACTION_RELEASE, 10}}), 1);
  Lines expected = {"key 58 2D 0", "sleep +10", "key 58 2D 2", "sleep +20", "key 58 2D 0", "sleep +30",
                    "key 58 2D 2", "sleep +40", "key 58 2D 0", "sleep +50", "key 58 2D 2"};
  EXPECT_EQ(lines, expected);
}

// Stopped halfway, a macro lets go of the keys and buttons it still holds, last pressed first;
// what it released itself is not released again.
TEST_F(ActionExecutorTest, AMacroCutShortReleasesWhatItStillHolds) {
  bench.sleeper.afterSleep = [&](int sleeps) {
    if (sleeps == 5) bench.handOff.stopRequest = 1;
  };
  Lines lines = play(MakeMacro({{VK_CONTROL, ACTION_PRESS, 1},
                                {'A', ACTION_PRESS, 1},
                                {KEY_MOUSE_LEFT, ACTION_PRESS, 1},
                                {'A', ACTION_RELEASE, 1},
                                {KEY_MOUSE_RIGHT, ACTION_PRESS, 1},
                                {KEY_MOUSE_RIGHT, ACTION_RELEASE, 1}}),
                     1);
  const Lines released(lines.begin() + 10, lines.end());
  EXPECT_EQ(released, (Lines{"mouse 10", "mouse 04", "key 11 1D 2"}));
}

TEST_F(ActionExecutorTest, MacroNumberMustBeBelowMacroCount) {
  bench.setMacros({MakeMacro({{'A', ACTION_PRESS, 0}}), MakeMacro({{'B', ACTION_PRESS, 0}}),
                   MakeMacro({{'C', ACTION_PRESS, 0}})});
  EXPECT_EQ(press(43), (Lines{"key 43 2E 0", "sleep +0"}));
  EXPECT_EQ(press(44), Lines{});
  bench.setMacros({});
  EXPECT_EQ(press(41), Lines{});
}

TEST_F(ActionExecutorTest, DeadlinesAreAbsoluteSoSlowEventsDoNotAddUp) {
  // Each event takes 3 ms of real time; the steps still end 10 ms apart.
  bench.input.onEvent = [&] { bench.sleeper.advance(std::chrono::milliseconds(3)); };
  Lines lines = play(MakeMacro({{'A', ACTION_PRESS, 10}, {'A', ACTION_RELEASE, 10}}, 1, 2));
  Lines expected = {"key 41 1E 0", "sleep +10", "key 41 1E 2", "sleep +20",
                    "key 41 1E 0", "sleep +30", "key 41 1E 2", "sleep +40"};
  EXPECT_EQ(lines, expected);
}

TEST(MacroSchedule, ALateWakeUpIsCaughtUpWithinAStepAndReanchoredBeyondIt) {
  // Five steps of 5 ms; the second wait wakes up late. Deadlines in ms from the start.
  struct Case {
    int lateMs;
    Lines sleeps;
  } cases[] = {
      {3, {"sleep +5", "sleep +10", "sleep +15", "sleep +20", "sleep +25"}},   // caught up: no drift
      {5, {"sleep +5", "sleep +10", "sleep +15", "sleep +20", "sleep +25"}},   // exactly one step late
      {12, {"sleep +5", "sleep +10", "sleep +27", "sleep +32", "sleep +37"}},  // no burst at 22 ms
  };
  for (const Case& c : cases) {
    test::ExecutorBench bench;
    ActionExecutor executor{bench.services};
    bench.sleeper.afterSleep = [&](int sleeps) {
      if (sleeps == 2) bench.sleeper.advance(std::chrono::milliseconds(c.lateMs));
    };
    bench.setMacros({MakeMacro({{'A', ACTION_PRESS, 5},
                                {'A', ACTION_RELEASE, 5},
                                {'A', ACTION_PRESS, 5},
                                {'A', ACTION_RELEASE, 5},
                                {'A', ACTION_PRESS, 5}})});
    executor.playMacro(0);
    Lines sleeps;
    for (const std::string& line : bench.log.lines())
      if (line.starts_with("sleep")) sleeps.push_back(line);
    EXPECT_EQ(sleeps, c.sleeps) << "late by " << c.lateMs << " ms";
  }
}

TEST_F(ActionExecutorTest, ALongRunOfZeroDelayStepsRestsNowAndThen) {
  // Each event takes 20 ms and no step has a delay: the thread never blocks unless it rests.
  bench.input.onEvent = [&] { bench.sleeper.advance(std::chrono::milliseconds(20)); };
  Lines lines = play(MakeMacro({{'A', ACTION_PRESS, 0}, {'A', ACTION_RELEASE, 0}}, 1, 3));
  Lines sleeps;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(sleeps),
               [](const std::string& line) { return line.starts_with("sleep"); });
  // Events at 20, 40, 60 (rest to 61), 81, 101, 121 (rest to 122).
  EXPECT_EQ(sleeps, (Lines{"sleep +20", "sleep +40", "sleep +61", "sleep +81", "sleep +101", "sleep +122"}));
}

TEST_F(ActionExecutorTest, PlaybackUsesTheRecordAsItWasWhenItStarted) {
  bench.sleeper.afterSleep = [&](int) {
    auto table = bench.macros.lock();  // the window edits the macro meanwhile
    table->macros[0].events[1] = {'Q', ACTION_PRESS};
    table->macros[0].stepCount = 1;
  };
  Lines lines = play(MakeMacro({{'A', ACTION_PRESS, 1}, {'A', ACTION_RELEASE, 1}}));
  EXPECT_EQ(lines, (Lines{"key 41 1E 0", "sleep +1", "key 41 1E 2", "sleep +2"}));
}

// Function 40 through the configuration switch itself: 5 goes round to 1.
TEST_F(ActionExecutorTest, NextConfigFromFiveGoesToOne) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tamblo-next-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "config.ini") << "[Config1]\nK1=38\n";
  bench.host.onNextConfig = [&] { LoadNextConfig(bench.settings, (dir / "config.ini").string()); };
  bench.settings.lock()->curConfig = 5;

  EXPECT_EQ(press(40), (Lines{"nextConfig"}));
  EXPECT_EQ(bench.settings.snapshot().curConfig, 1);
  EXPECT_EQ(bench.settings.snapshot().settings.keyFunction[0], 38);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tamblo
