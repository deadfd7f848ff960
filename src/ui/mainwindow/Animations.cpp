#include "ui/mainwindow/Animations.h"

#include "ui/mainwindow/InteractionState.h"

namespace tamblo {

AnimationStep PromptBlink::step(int currentPage) {
  if (phase_ == 0 && (currentPage != PAGE_MAIN || run_.driverRunning.load() != 0)) {
    // The number stays visible once the blink ends.
    run_.promptBlinkOn.store(1);
    run_.blinkThreadRunning.store(0);
    return {0, true, true};
  }
  run_.promptBlinkOn.store(run_.promptBlinkOn.load() != 0 ? 0 : 1);
  phase_ = (phase_ + 1) % PROMPT_BLINK_BATCH;
  return {PROMPT_BLINK_PHASE_MS, true, false};
}

AnimationStep LedPreview::Finish() {
  state_.previewThreadRunning = false;
  stage_ = Stage::Start;
  return {0, false, true};
}

AnimationStep LedPreview::step(const LedPreviewInputs& in) {
  switch (stage_) {
    case Stage::Start:
      state_.previewColor = in.dpiLevel;
      rememberedLevel_ = in.dpiLevel;
      if (in.currentPage != PAGE_COLOR) return Finish();
      return Body(in);
    case Stage::Check:
      if (in.currentPage != PAGE_COLOR) return Finish();
      return Body(in);
    case Stage::AfterLevelHold:
      stage_ = Stage::Check;
      return {in.appliedLedStatus == 1 ? LED_PREVIEW_FAST_MS : LED_PREVIEW_SLOW_MS, true, false};
    case Stage::Body:
      return Body(in);
  }
  return Finish();
}

AnimationStep LedPreview::Body(const LedPreviewInputs& in) {
  const int period = in.appliedLedStatus == 1 ? LED_PREVIEW_FAST_MS : LED_PREVIEW_SLOW_MS;
  switch (in.appliedLedStatus) {
    case 3:  // dark
      state_.previewDark = true;
      state_.previewColor = in.dpiLevel;
      break;
    case 2:  // steady in the level's colour
      state_.previewDark = false;
      state_.previewColor = in.dpiLevel;
      break;
    default:  // the four colours in turn, each followed by a dark step
      if (in.dpiLevel != rememberedLevel_) {
        state_.previewColor = in.dpiLevel;
        state_.previewDark = false;
        rememberedLevel_ = in.dpiLevel;
        stage_ = Stage::AfterLevelHold;
        return {LED_PREVIEW_LEVEL_HOLD_MS, true, false};
      }
      if (state_.previewDark) {
        state_.previewDark = false;
      } else {
        state_.previewDark = true;
        state_.previewColor = (state_.previewColor + 1) % PREVIEW_COLOR_COUNT;
      }
      break;
  }
  stage_ = Stage::Check;
  return {period, true, false};
}

}  // namespace tamblo
