#include "macro/recorder/MacroRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamblo {
namespace {

constexpr uint8_t A = 65, B = 66, C = 67;

// A recorder on a hand-turned clock, recording into one slot.
class Recording : public ::testing::Test {
 protected:
  Recording() : recorder([this] { return now; }) {
    slot.name[0] = u'm';
    recorder.StartRecording(3, slot);
  }
  RecordOutcome::Kind Down(uint8_t key, int64_t after = 0) { return Send(KeyMessage::KeyDown, key, after); }
  RecordOutcome::Kind Up(uint8_t key, int64_t after = 0) { return Send(KeyMessage::KeyUp, key, after); }
  RecordOutcome::Kind Send(KeyMessage msg, uint8_t key, int64_t after) {
    now += after;
    return recorder.RecordKeyMessage(msg, key, slot).kind;
  }
  void Stop() { recorder.StopRecording(slot); }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (int k = 0; k < slot.stepCount; ++k) {
      steps.push_back(std::string(slot.events[k].action == ACTION_PRESS ? "+" : "-") +
                      static_cast<char>(slot.events[k].key) + std::to_string(slot.delays[k]));
    }
    return steps;
  }

  int64_t now = 1'000'000;
  MacroRecord slot;
  MacroRecorder recorder;
};

TEST_F(Recording, EachDelayIsTheTimeToTheNextEvent) {
  Down(A, 500);
  Up(A, 100);
  Down(B, 100);
  Up(B, 100);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A100", "-A100", "+B100", "-B30"}));
  EXPECT_EQ(recorder.recordedPresses(), 2);
  EXPECT_FALSE(recorder.recording());
}

TEST_F(Recording, OneStepHasNoDelay) {
  Down(A, 40);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A0"}));
}

TEST_F(Recording, RepeatsOfAHeldKeyAreDropped) {
  EXPECT_EQ(Down(A), RecordOutcome::Recorded);
  EXPECT_EQ(Down(A, 30), RecordOutcome::Dropped);
  EXPECT_EQ(Down(A, 30), RecordOutcome::Dropped);
  EXPECT_EQ(Up(A, 40), RecordOutcome::Recorded);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A100", "-A30"}));
}

TEST_F(Recording, OverlappingKeysAreAllRecorded) {
  Down(A, 10);
  Down(B, 10);
  Up(A, 10);
  Up(B, 10);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A10", "+B10", "-A10", "-B30"}));
  EXPECT_EQ(recorder.heldKeyCount(), 0);
}

TEST_F(Recording, KeyUpOfAKeyHeldBeforeTheRecordingIsRefused) {
  EXPECT_EQ(Up(C, 10), RecordOutcome::Refused);
  EXPECT_EQ(Down(A, 10), RecordOutcome::Recorded);
  EXPECT_EQ(Up(B, 10), RecordOutcome::Refused);
  EXPECT_EQ(Up(A, 10), RecordOutcome::Recorded);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A20", "-A30"}));
}

TEST_F(Recording, ATenthHeldKeyIsRefusedAndSoIsItsRelease) {
  for (uint8_t k = 0; k < MAX_HELD_KEYS; ++k) ASSERT_EQ(Down(A + k), RecordOutcome::Recorded);
  EXPECT_EQ(Down(A + MAX_HELD_KEYS), RecordOutcome::Refused);
  EXPECT_EQ(Up(A + MAX_HELD_KEYS), RecordOutcome::Refused);
  EXPECT_EQ(Up(A + 4), RecordOutcome::Recorded);  // from the middle: later keys move down
  EXPECT_EQ(recorder.heldKeys()[4], A + 5);
  EXPECT_EQ(Down(A + MAX_HELD_KEYS), RecordOutcome::Recorded);  // room again
  EXPECT_EQ(recorder.heldKeyCount(), MAX_HELD_KEYS);
}

TEST_F(Recording, AfterTheLastPressOnlyReleasesAreRecordedUpToTheStepLimit) {
  // 108 presses: four keys at a time pressed and released keeps the held list small.
  int steps = 0;
  for (int round = 0; round < MAX_RECORDED_PRESSES / 4; ++round) {
    for (uint8_t k = 0; k < 4; ++k, ++steps) ASSERT_EQ(Down(A + k), RecordOutcome::Recorded);
    if (round + 1 == MAX_RECORDED_PRESSES / 4) break;
    for (uint8_t k = 0; k < 4; ++k, ++steps) ASSERT_EQ(Up(A + k), RecordOutcome::Recorded);
  }
  EXPECT_EQ(recorder.recordedPresses(), MAX_RECORDED_PRESSES);
  EXPECT_EQ(Down(A + 10), RecordOutcome::Refused);
  EXPECT_EQ(Up(A), RecordOutcome::Recorded);  // the four keys still held can go up
  EXPECT_EQ(recorder.recordedSteps(), steps + 1);
  Stop();
  EXPECT_EQ(slot.stepCount, steps + 1);
}

TEST_F(Recording, StopsTakingStepsAt216) {
  // 108 presses and 108 releases reach both limits at once.
  for (int i = 0; i < MAX_RECORDED_STEPS / 2; ++i) {
    ASSERT_EQ(Down(A), RecordOutcome::Recorded);
    ASSERT_EQ(Up(A), RecordOutcome::Recorded);
  }
  EXPECT_EQ(recorder.recordedSteps(), MAX_RECORDED_STEPS);
  EXPECT_EQ(Down(B), RecordOutcome::Dropped);  // the step limit comes before the press limit
  EXPECT_EQ(Up(B), RecordOutcome::Dropped);
  Stop();
  EXPECT_EQ(slot.stepCount, MAX_RECORDED_STEPS);
  EXPECT_EQ(slot.events[MAX_RECORDED_STEPS].key, 0);
}

TEST_F(Recording, LongGapsAreCappedAndTheClockNeverRunsBackwards) {
  Down(A, 10);
  Up(A, 70'000);
  Down(B, 65'535);
  Up(B, 65'536);
  Down(C, 0);
  now -= 5'000;  // a clock that went back still gives no negative delay
  Up(C);
  Stop();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"+A65535", "-A65535", "+B65535", "-B0", "+C0", "-C30"}));
}

TEST(MacroRecorder, StartingClearsTheSlotButKeepsItsName) {
  MacroRecorder recorder([] { return int64_t{0}; });
  MacroRecord slot;
  slot.name = {u'k', u'e', u'y', u's', u'\0', u'x', u'y'};
  slot.repeatMode = 1;
  slot.repeatCount = 50;
  slot.stepCount = 4;
  slot.events[3] = {A, ACTION_PRESS};
  slot.delays[200] = 9;
  recorder.StartRecording(7, slot);

  MacroRecord expected;
  expected.name = {u'k', u'e', u'y', u's'};
  expected.repeatMode = 0;
  expected.repeatCount = 1;
  EXPECT_EQ(slot, expected);
  EXPECT_TRUE(recorder.recording());
  EXPECT_EQ(recorder.recordMacro(), 7);
}

TEST(MacroRecorder, TheLastMessageOfOneRecordingCarriesIntoTheNext) {
  MacroRecorder recorder([] { return int64_t{0}; });
  MacroRecord slot;
  recorder.StartRecording(0, slot);
  recorder.RecordKeyMessage(KeyMessage::KeyDown, A, slot);
  recorder.StopRecording(slot);
  recorder.StartRecording(0, slot);
  EXPECT_EQ(recorder.heldKeyCount(), 0);
  EXPECT_EQ(recorder.RecordKeyMessage(KeyMessage::KeyDown, A, slot).kind, RecordOutcome::Dropped);
  EXPECT_EQ(recorder.RecordKeyMessage(KeyMessage::KeyUp, A, slot).kind, RecordOutcome::Refused);
  EXPECT_EQ(recorder.RecordKeyMessage(KeyMessage::SysKeyDown, B, slot).kind, RecordOutcome::Recorded);
  EXPECT_EQ(recorder.RecordKeyMessage(KeyMessage::SysKeyUp, B, slot).kind, RecordOutcome::Recorded);
  recorder.StopRecording(slot);
  EXPECT_EQ(slot.stepCount, 2);
  EXPECT_EQ(slot.events[1], (MacroEvent{B, ACTION_RELEASE}));
}

}  // namespace
}  // namespace tamblo
