#include "device/InputDecoder.h"

#include <gtest/gtest.h>

namespace tamblo {
namespace {

TEST(InputDecoder, DecodingTable) {
  struct Case {
    const char* name;
    std::vector<uint8_t> report;
    int driverRunning;
    int pendingBefore;
    bool holdMode;
    InputOutcome outcome;
    uint8_t pendingCode;  // after; 0x11 is the code left from before
    int pendingAfter;
    int stopRequest;
    int driverRunningAfter;
  };
  const Case cases[] = {
      {"press while idle", {0x06, 0xF6, 0x00}, 1, 0, false, InputOutcome::Handed, 0xF6, 1, 0, 1},
      {"press while idle, hold mode", {0x06, 0xF1}, 1, 0, true, InputOutcome::Handed, 0xF1, 1, 0, 1},
      {"report ID plays no part while running",
       {0x09, 0xF2},
       1,
       0,
       false,
       InputOutcome::Handed,
       0xF2,
       1,
       0,
       1},
      {"press while busy, toggle mode: stop",
       {0x06, 0xF3},
       1,
       1,
       false,
       InputOutcome::StopRequested,
       0x11,
       1,
       1,
       1},
      {"press while busy, hold mode: dropped",
       {0x06, 0xF3},
       1,
       1,
       true,
       InputOutcome::Nothing,
       0x11,
       1,
       0,
       1},
      {"release, hold mode: stop", {0x06, 0x00}, 1, 1, true, InputOutcome::StopRequested, 0x11, 1, 1, 1},
      {"release, toggle mode: nothing", {0x06, 0x00}, 1, 1, false, InputOutcome::Nothing, 0x11, 1, 0, 1},
      {"F0 itself is no press", {0x06, 0xF0}, 1, 0, false, InputOutcome::Nothing, 0x11, 0, 0, 1},
      {"other codes: nothing", {0x06, 0x42}, 1, 0, true, InputOutcome::Nothing, 0x11, 0, 0, 1},
      {"run click", {0x06, 0x00, 0x00}, 0, 0, false, InputOutcome::RunClick, 0x11, 0, 0, 1},
      {"press while waiting for the run click",
       {0x06, 0xF6},
       0,
       0,
       false,
       InputOutcome::Nothing,
       0x11,
       0,
       0,
       0},
      {"release with another ID while waiting",
       {0x05, 0x00},
       0,
       0,
       false,
       InputOutcome::Nothing,
       0x11,
       0,
       0,
       0},
      {"a one-byte report means nothing", {0x06}, 0, 0, false, InputOutcome::Nothing, 0x11, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandOff handOff;
    RunState run;
    handOff.pendingCode = 0x11;
    handOff.pendingAction = c.pendingBefore;
    run.driverRunning = c.driverRunning;
    run.promptBlinkStarted = 1;
    run.promptBlinkOn = 1;
    EXPECT_EQ(DecodeInputReport(c.report, c.holdMode, handOff, run), c.outcome);
    EXPECT_EQ(handOff.pendingCode.load(), c.pendingCode);
    EXPECT_EQ(handOff.pendingAction.load(), c.pendingAfter);
    EXPECT_EQ(handOff.stopRequest.load(), c.stopRequest);
    EXPECT_EQ(run.driverRunning.load(), c.driverRunningAfter);
    const int blinkAfter = c.outcome == InputOutcome::RunClick ? 0 : 1;
    EXPECT_EQ(run.promptBlinkStarted.load(), blinkAfter);
    EXPECT_EQ(run.promptBlinkOn.load(), blinkAfter);
  }
}

// A release or toggle-mode stop left from while nothing ran belongs to no action: the next press
// clears it, and a release after that press is kept for the action it starts.
TEST(InputDecoder, APressClearsAStaleStopAndTheReleaseAfterItIsKept) {
  HandOff handOff;
  RunState run;
  handOff.stopRequest = 1;
  const uint8_t press[] = {0x06, 0xF2};
  const uint8_t release[] = {0x06, 0x00};
  EXPECT_EQ(DecodeInputReport(press, true, handOff, run), InputOutcome::Handed);
  EXPECT_EQ(handOff.stopRequest.load(), 0);
  EXPECT_EQ(DecodeInputReport(release, true, handOff, run), InputOutcome::StopRequested);
  EXPECT_EQ(handOff.stopRequest.load(), 1);
}

TEST(InputDecoder, AfterTheRunClickTheNextPressIsHandedOver) {
  HandOff handOff;
  RunState run;
  run.driverRunning = 0;
  const std::vector<uint8_t> press = {0x06, 0xF6}, release = {0x06, 0x00};
  EXPECT_EQ(DecodeInputReport(press, false, handOff, run), InputOutcome::Nothing);
  EXPECT_EQ(DecodeInputReport(release, false, handOff, run), InputOutcome::RunClick);
  EXPECT_EQ(DecodeInputReport(press, false, handOff, run), InputOutcome::Handed);
  EXPECT_EQ(handOff.pendingCode.load(), 0xF6);
}

}  // namespace
}  // namespace tamblo
