#pragma once
// Turns key-downs and key-ups into the steps of one macro, with the time between two recorded
// events as the delay of the earlier one. Runs on the UI thread only.

#include <array>
#include <cstdint>
#include <functional>

#include "macro/MacroRecord.h"
#include "macro/recorder/KeyMessage.h"

namespace tamblo {

inline constexpr int MAX_HELD_KEYS = 9;
inline constexpr int MAX_RECORDED_STEPS = 216;
inline constexpr int MAX_RECORDED_PRESSES = 108;
inline constexpr int64_t MAX_RECORDED_DELAY = 65535;  // ms

struct RecordOutcome {
  enum Kind {
    Recorded,  // event `step` was written; show its rows
    Dropped,   // a repeat of the last message, or the step limit: nothing recorded
    Refused,   // not taken in at all (press limit, too many keys held, key-up of an unheld key)
  };
  Kind kind = Dropped;
  int32_t step = -1;
};

class MacroRecorder {
 public:
  // Monotonic milliseconds: a change of the wall clock must not produce wrong delays.
  using Clock = std::function<int64_t()>;

  explicit MacroRecorder(Clock clock);

  // Clears the slot to an empty macro that plays once, keeping only its name, and records into it.
  void StartRecording(int32_t slotIndex, MacroRecord& slot);
  // Stores how many steps were recorded; the recording ends.
  void StopRecording(MacroRecord& slot);

  RecordOutcome RecordKeyMessage(KeyMessage msg, uint8_t key, MacroRecord& slot);

  // Milliseconds since the previous call, at most MAX_RECORDED_DELAY.
  int64_t ElapsedSinceLastEvent();

  bool recording() const { return recording_; }
  int32_t recordMacro() const { return recordMacro_; }
  int32_t recordedSteps() const { return recordedSteps_; }
  int32_t recordedPresses() const { return recordedPresses_; }
  int32_t heldKeyCount() const { return heldKeyCount_; }
  const std::array<uint8_t, MAX_HELD_KEYS>& heldKeys() const { return heldKeys_; }

 private:
  bool TakeHeldKey(uint8_t key);

  Clock clock_;
  bool recording_ = false;
  int32_t recordMacro_ = 0;
  int32_t recordedSteps_ = 0;
  // Counted here rather than read from the step list, so refilling the list while recording
  // cannot lift or lower the press limit.
  int32_t recordedPresses_ = 0;
  std::array<uint8_t, MAX_HELD_KEYS> heldKeys_{};
  int32_t heldKeyCount_ = 0;
  // Kept across recordings: a held key's repeats must not become steps of the next one either.
  KeyMessage lastKeyMessage_{};
  uint8_t lastKeyCode_ = 0;
  int64_t lastEventTime_ = 0;
};

}  // namespace tamblo
