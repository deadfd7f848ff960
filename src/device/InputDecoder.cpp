#include "device/InputDecoder.h"

#include "device/MouseProtocol.h"

namespace tamblo {

namespace {

InputOutcome RequestStop(HandOff& handOff) {
  handOff.stopRequest.store(1, std::memory_order_release);
  handOff.stopRequest.notify_all();
  return InputOutcome::StopRequested;
}

}  // namespace

InputOutcome DecodeInputReport(std::span<const uint8_t> report, bool holdMode, HandOff& handOff,
                               RunState& run) {
  if (report.size() < 2) return InputOutcome::Nothing;
  const uint8_t reportId = report[0];
  const uint8_t code = report[1];

  if (run.driverRunning.load() == 0) {
    if (reportId != INPUT_REPORT_ID || code != RELEASE_CODE) return InputOutcome::Nothing;
    run.driverRunning = 1;
    run.promptBlinkStarted = 0;
    run.promptBlinkOn = 0;
    return InputOutcome::RunClick;
  }

  if (code > PRESS_CODE_BASE) {
    // Only this thread raises pendingAction, so a 0 seen here stays 0 until the store below.
    if (handOff.pendingAction.load(std::memory_order_acquire) == 0) {
      // A stop request left from while nothing ran must not end this action. Only this thread
      // raises it, so clearing it here cannot drop a release that follows the press.
      handOff.stopRequest.store(0, std::memory_order_relaxed);
      handOff.pendingCode.store(code, std::memory_order_relaxed);
      handOff.pendingAction.store(1, std::memory_order_release);
      handOff.pendingAction.notify_one();
      return InputOutcome::Handed;
    }
    return holdMode ? InputOutcome::Nothing : RequestStop(handOff);
  }
  if (code == RELEASE_CODE && holdMode) return RequestStop(handOff);
  return InputOutcome::Nothing;
}

}  // namespace tamblo
