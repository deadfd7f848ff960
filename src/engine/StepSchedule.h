#pragma once
// When each step of a playing macro ends. Deadlines are absolute, so the time spent sending events
// does not add up over a long macro; but after a wake-up that came later than a whole step, the
// schedule starts again from that moment, so the steps after it are not sent in a bunch.

#include <algorithm>
#include <chrono>

#include "engine/Sleeper.h"

namespace tamblo {

// Lateness below this is caught up even for steps of 0 ms, whose events take microseconds to send.
inline constexpr std::chrono::milliseconds REANCHOR_TOLERANCE{1};

class StepSchedule {
 public:
  explicit StepSchedule(SteadyClock::time_point start) : deadline_(start) {}

  // The end of a step of delay that begins now: the previous deadline plus delay, or now plus
  // delay when now is past the previous deadline by more than delay.
  SteadyClock::time_point next(std::chrono::milliseconds delay, SteadyClock::time_point now) {
    if (now - deadline_ > std::max<SteadyClock::duration>(delay, REANCHOR_TOLERANCE)) deadline_ = now;
    deadline_ += delay;
    return deadline_;
  }

 private:
  SteadyClock::time_point deadline_;
};

}  // namespace tamblo
