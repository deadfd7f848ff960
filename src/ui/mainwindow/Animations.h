#pragma once
// The two page animations: the run-prompt blink on the main page and the LED preview on the
// colour page. Each is a step function that the window calls from a UI-thread timer; a step
// says how long to wait before the next one, whether to repaint, and whether it has ended.

#include "device/HandOff.h"

namespace tamblo {

inline constexpr int PROMPT_BLINK_PHASE_MS = 500;
inline constexpr int PROMPT_BLINK_BATCH = 6;     // page and run state are looked at between batches
inline constexpr int LED_PREVIEW_FAST_MS = 800;  // LED mode 1
inline constexpr int LED_PREVIEW_SLOW_MS = 1200;
inline constexpr int LED_PREVIEW_LEVEL_HOLD_MS = 2000;  // a new DPI level's colour, shown first
inline constexpr int PREVIEW_COLOR_COUNT = 4;

struct AnimationStep {
  int delayMs = 0;
  bool repaint = false;
  bool finished = false;
};

// Blinks the run prompt's button number while the program waits for the run click. Whoever
// starts it sets blinkThreadRunning first; the blink clears it when it ends.
class PromptBlink {
 public:
  explicit PromptBlink(RunState& run) : run_(run) {}
  void start() { phase_ = 0; }
  AnimationStep step(int currentPage);

 private:
  RunState& run_;
  int phase_ = 0;
};

struct LedPreviewState {
  bool previewThreadRunning = false;
  bool previewDark = false;
  int previewColor = 0;  // 0..3
};

struct LedPreviewInputs {
  int currentPage = 0;
  int dpiLevel = 0;
  int appliedLedStatus = 0;
};

// Shows on the colour page what the mouse's LED does in the applied LED mode.
class LedPreview {
 public:
  explicit LedPreview(LedPreviewState& state) : state_(state) {}
  void start() { stage_ = Stage::Start; }
  AnimationStep step(const LedPreviewInputs& in);

 private:
  enum class Stage { Start, Body, AfterLevelHold, Check };
  AnimationStep Finish();
  AnimationStep Body(const LedPreviewInputs& in);

  LedPreviewState& state_;
  Stage stage_ = Stage::Start;
  int rememberedLevel_ = 0;
};

}  // namespace tamblo
