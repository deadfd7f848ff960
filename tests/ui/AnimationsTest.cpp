#include "ui/mainwindow/Animations.h"

#include <gtest/gtest.h>

#include "ui/mainwindow/InteractionState.h"

namespace tamblo {
namespace {

TEST(PromptBlinkTest, BlinksInBatchesOfSixAndEndsWithTheNumberShown) {
  RunState run;
  run.driverRunning = 0;
  run.promptBlinkOn = 1;
  run.blinkThreadRunning = 1;
  PromptBlink blink(run);
  blink.start();
  int phases = 0;
  std::vector<int> shown;
  AnimationStep step;
  for (;;) {
    // The page is left during the second phase of the second batch: the batch runs out.
    step = blink.step(phases >= 7 ? PAGE_COLOR : PAGE_MAIN);
    if (step.finished) break;
    EXPECT_EQ(step.delayMs, PROMPT_BLINK_PHASE_MS);
    EXPECT_TRUE(step.repaint);
    shown.push_back(run.promptBlinkOn.load());
    ++phases;
  }
  EXPECT_EQ(phases, 12);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(run.promptBlinkOn.load(), 1);
  EXPECT_EQ(run.blinkThreadRunning.load(), 0);
}

TEST(PromptBlinkTest, EndsAtOnceWhileTheDriverRuns) {
  RunState run;  // driverRunning starts at 1, as at start-up
  run.promptBlinkOn = 0;
  run.blinkThreadRunning = 1;
  PromptBlink blink(run);
  blink.start();
  EXPECT_TRUE(blink.step(PAGE_MAIN).finished);
  EXPECT_EQ(run.promptBlinkOn.load(), 1);
  EXPECT_EQ(run.blinkThreadRunning.load(), 0);
}

struct PreviewRun {
  LedPreviewState state;
  LedPreview preview{state};
  PreviewRun() {
    state.previewThreadRunning = true;
    preview.start();
  }
  // One step; returns "dark" or the colour, and the delay.
  std::pair<std::string, int> Step(LedPreviewInputs in) {
    AnimationStep s = preview.step(in);
    if (s.finished) return {"end", 0};
    return {state.previewDark ? "dark" : std::to_string(state.previewColor), s.delayMs};
  }
};

TEST(LedPreviewTest, CyclesColoursWithDarkStepsAndHoldsANewLevel) {
  PreviewRun run;
  LedPreviewInputs in{PAGE_COLOR, 1, 0};
  using S = std::pair<std::string, int>;
  EXPECT_EQ(run.Step(in), S("dark", 1200));  // starts lit in level 1's colour, then goes dark
  EXPECT_EQ(run.state.previewColor, 2);
  EXPECT_EQ(run.Step(in), S("2", 1200));
  EXPECT_EQ(run.Step(in), S("dark", 1200));
  EXPECT_EQ(run.Step(in), S("3", 1200));
  EXPECT_EQ(run.Step(in), S("dark", 1200));
  EXPECT_EQ(run.Step(in), S("0", 1200));  // from 3 back to 0
  in.dpiLevel = 3;
  EXPECT_EQ(run.Step(in), S("3", LED_PREVIEW_LEVEL_HOLD_MS));
  EXPECT_EQ(run.Step(in), S("3", 1200));
  EXPECT_EQ(run.Step(in), S("dark", 1200));
  in.appliedLedStatus = 1;
  EXPECT_EQ(run.Step(in), S("0", LED_PREVIEW_FAST_MS));
  in.currentPage = PAGE_MAIN;
  EXPECT_EQ(run.Step(in).first, "end");
  EXPECT_FALSE(run.state.previewThreadRunning);
}

TEST(LedPreviewTest, SteadyAndDarkModes) {
  PreviewRun run;
  using S = std::pair<std::string, int>;
  EXPECT_EQ(run.Step({PAGE_COLOR, 2, 3}), S("dark", 1200));
  EXPECT_EQ(run.state.previewColor, 2);
  EXPECT_EQ(run.Step({PAGE_COLOR, 2, 2}), S("2", 1200));
  EXPECT_EQ(run.Step({PAGE_COLOR, 1, 2}), S("1", 1200));
}

TEST(LedPreviewTest, EndsAtOnceOffTheColourPage) {
  PreviewRun run;
  EXPECT_EQ(run.Step({PAGE_ADVANCED, 2, 0}).first, "end");
  EXPECT_EQ(run.state.previewColor, 2);
  EXPECT_FALSE(run.state.previewThreadRunning);
}

}  // namespace
}  // namespace tamblo
