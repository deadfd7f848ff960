#pragma once
// Between the input reader (producer) and the executor (consumer). pendingCode is written
// before pendingAction is raised (release), read after the flag is seen (acquire).

#include <atomic>
#include <cstdint>

namespace tamblo {

struct HandOff {
  std::atomic<uint8_t> pendingCode{0};
  std::atomic<int> pendingAction{0};
  std::atomic<int> stopRequest{0};
};

// Run state shared by the reader, the executor, ApplySettings and painting.
struct RunState {
  std::atomic<int> driverRunning{1};  // 0 while the run prompt waits for the run click
  std::atomic<int> promptButton{0};
  std::atomic<int> promptBlinkOn{0};
  std::atomic<int> promptBlinkStarted{0};
  std::atomic<int> blinkThreadRunning{0};
};

}  // namespace tamblo
