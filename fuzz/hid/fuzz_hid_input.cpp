// Input reports come from the device: any sequence of them, in any run state and trigger mode, must
// keep the hand-off rules. The first byte chooses the mode and the state; then each report is a
// length byte and that many bytes, and a length with its high bit set lets the executor finish.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "device/InputDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool holdMode = data[0] & 1;
  tamblo::HandOff handOff;
  tamblo::RunState run;
  run.driverRunning = (data[0] >> 1) & 1;
  std::size_t pos = 1;
  while (pos < size) {
    const uint8_t header = data[pos++];
    if (header & 0x80) handOff.pendingAction = 0;  // the executor is done
    const std::size_t length = std::min<std::size_t>(header & 0x7F, size - pos);
    const std::span<const uint8_t> report(data + pos, length);
    pos += length;

    const int pendingBefore = handOff.pendingAction.load();
    const uint8_t codeBefore = handOff.pendingCode.load();
    const int runningBefore = run.driverRunning.load();
    const auto outcome = tamblo::DecodeInputReport(report, holdMode, handOff, run);
    // A pending press is never overwritten, and only a press is handed over.
    if (pendingBefore == 1 && handOff.pendingCode.load() != codeBefore) std::abort();
    if (outcome == tamblo::InputOutcome::Handed &&
        (pendingBefore != 0 || handOff.pendingCode.load() <= 0xF0)) {
      std::abort();
    }
    // Waiting for the run click, nothing but the run click does anything.
    if (runningBefore == 0 && outcome != tamblo::InputOutcome::Nothing &&
        outcome != tamblo::InputOutcome::RunClick) {
      std::abort();
    }
    if (handOff.pendingAction.load() > 1 || handOff.stopRequest.load() > 1) std::abort();
  }
  return 0;
}
