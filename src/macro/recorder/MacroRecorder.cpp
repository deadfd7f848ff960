#include "macro/recorder/MacroRecorder.h"

#include <algorithm>
#include <utility>

namespace tamblo {

MacroRecorder::MacroRecorder(Clock clock) : clock_(std::move(clock)) {}

void MacroRecorder::StartRecording(int32_t slotIndex, MacroRecord& slot) {
  heldKeys_.fill(0);
  heldKeyCount_ = 0;
  recordMacro_ = slotIndex;
  recordedSteps_ = 0;
  recordedPresses_ = 0;

  MacroRecord fresh;
  for (size_t i = 0; i < slot.name.size() && slot.name[i] != u'\0'; ++i) fresh.name[i] = slot.name[i];
  fresh.repeatMode = 0;
  fresh.repeatCount = 1;
  slot = fresh;
  recording_ = true;
}

void MacroRecorder::StopRecording(MacroRecord& slot) {
  slot.stepCount = static_cast<uint8_t>(recordedSteps_);
  recording_ = false;
}

bool MacroRecorder::TakeHeldKey(uint8_t key) {
  auto end = heldKeys_.begin() + heldKeyCount_;
  auto it = std::find(heldKeys_.begin(), end, key);
  if (it == end) return false;
  std::move(it + 1, end, it);
  --heldKeyCount_;
  heldKeys_[heldKeyCount_] = 0;
  return true;
}

RecordOutcome MacroRecorder::RecordKeyMessage(KeyMessage msg, uint8_t key, MacroRecord& slot) {
  RecordOutcome outcome;
  const bool keyDown = IsKeyDownMessage(msg);
  const bool repeat = msg == lastKeyMessage_ && key == lastKeyCode_;

  if (!repeat && recordedSteps_ < MAX_RECORDED_STEPS) {
    if (keyDown && (recordedPresses_ >= MAX_RECORDED_PRESSES || heldKeyCount_ >= MAX_HELD_KEYS)) {
      return {RecordOutcome::Refused, -1};
    }
    if (!keyDown && !TakeHeldKey(key)) return {RecordOutcome::Refused, -1};

    const int32_t s = recordedSteps_;
    slot.events[s] = MacroEvent{key, keyDown ? ACTION_PRESS : ACTION_RELEASE};
    if (keyDown) {
      heldKeys_[heldKeyCount_++] = key;
      ++recordedPresses_;
    }
    const int64_t elapsed = ElapsedSinceLastEvent();
    if (s > 0) {
      slot.delays[s - 1] = static_cast<uint16_t>(elapsed);
      slot.delays[s] = DEFAULT_STEP_DELAY;
    }
    recordedSteps_ = s + 1;
    outcome = {RecordOutcome::Recorded, s};
  }
  lastKeyMessage_ = msg;
  lastKeyCode_ = key;
  return outcome;
}

int64_t MacroRecorder::ElapsedSinceLastEvent() {
  const int64_t now = clock_();
  const int64_t elapsed = now - lastEventTime_;
  lastEventTime_ = now;
  return std::clamp<int64_t>(elapsed, 0, MAX_RECORDED_DELAY);
}

}  // namespace tamblo
