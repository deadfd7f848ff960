#pragma once
// What one input report means to the program: a press or release of a handed-back button while the
// driver runs, or the run click while the run prompt waits. Plain logic over the shared flags.
//
// Running (driverRunning 1), whatever the report ID:
//   byte 1 > F0, nothing pending        stopRequest := 0, pendingCode := byte 1, then pendingAction := 1
//                                       (release order), and the executor waiting on it is woken
//   byte 1 > F0, an action pending      toggle mode: stopRequest := 1; hold mode: nothing
//   byte 1 = 0                          hold mode: stopRequest := 1; toggle mode: nothing
// Waiting for the run click (driverRunning 0):
//   06 00                               driverRunning := 1, promptBlinkStarted := 0, promptBlinkOn := 0
//   anything else                       ignored

#include <cstdint>
#include <span>

#include "device/HandOff.h"

namespace tamblo {

enum class InputOutcome { Nothing, Handed, StopRequested, RunClick };

// `holdMode` is macroMode2 != 0. Reports shorter than two bytes mean nothing. On RunClick the
// caller asks for a full repaint of the window.
InputOutcome DecodeInputReport(std::span<const uint8_t> report, bool holdMode, HandOff& handOff,
                               RunState& run);

}  // namespace tamblo
