#include "platform/input/EvdevInput.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "input/RecordingEvdevSink.h"

namespace tamblo {
namespace {

constexpr auto KB = EvdevDevice::Keyboard;
constexpr auto MS = EvdevDevice::Mouse;

class EvdevInputSynthTest : public ::testing::Test {
 protected:
  std::shared_ptr<std::vector<EvdevKeyEvent>> log = std::make_shared<std::vector<EvdevKeyEvent>>();
  std::unique_ptr<EvdevInputSynth> synth =
      std::make_unique<EvdevInputSynth>(std::make_unique<test::RecordingEvdevSink>(log));
};

TEST_F(EvdevInputSynthTest, KeyFlagsChooseKeyAndDirection) {
  synth->key(0x11, 0, 0);
  synth->key('C', 0x2E, 0);
  synth->key('C', 0x2E, KEYEVENTF_KEYUP);
  synth->key(0x11, 0, KEYEVENTF_EXTENDEDKEY);
  synth->key(0x11, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
  synth->key(0x11, 0, KEYEVENTF_KEYUP);
  std::vector<EvdevKeyEvent> expected = {
      {KB, KEY_LEFTCTRL, true},  {KB, KEY_C, true},          {KB, KEY_C, false},
      {KB, KEY_RIGHTCTRL, true}, {KB, KEY_RIGHTCTRL, false}, {KB, KEY_LEFTCTRL, false},
  };
  EXPECT_EQ(*log, expected);
}

TEST_F(EvdevInputSynthTest, UnmappedKeysAndUnknownMouseFlagsAreSkipped) {
  synth->key(0, 0, 0);
  synth->key(43, 0, 0);   // EXECUTE has no Linux key
  synth->key(240, 0, 0);  // mouse codes never arrive as keys
  synth->mouseButton(0);
  synth->mouseButton(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
  synth->mouseButton(0x0001);  // MOUSEEVENTF_MOVE: not a button
  EXPECT_TRUE(log->empty());
}

TEST_F(EvdevInputSynthTest, MouseButtonFlags) {
  for (uint32_t flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP,
                        MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}) {
    synth->mouseButton(flag);
  }
  std::vector<EvdevKeyEvent> expected = {
      {MS, BTN_LEFT, true},   {MS, BTN_LEFT, false},  {MS, BTN_RIGHT, true},
      {MS, BTN_RIGHT, false}, {MS, BTN_MIDDLE, true}, {MS, BTN_MIDDLE, false},
  };
  EXPECT_EQ(*log, expected);
}

TEST_F(EvdevInputSynthTest, ShutdownReleasesWhatIsStillHeldLastFirst) {
  synth->key(0x12, 0, 0);                    // Alt down
  synth->key(0x10, 0x2A, 0);                 // Shift down
  synth->mouseButton(MOUSEEVENTF_LEFTDOWN);  // left down
  synth->key(0x10, 0x2A, KEYEVENTF_KEYUP);   // Shift released by the macro itself
  synth->key(0x12, 0, 0);                    // Alt again: still one key held
  log->clear();

  synth.reset();

  std::vector<EvdevKeyEvent> expected = {{KB, KEY_LEFTALT, false}, {MS, BTN_LEFT, false}};
  EXPECT_EQ(*log, expected);
}

TEST_F(EvdevInputSynthTest, ReleasingANotHeldKeyStillSendsIt) {
  for (int i = 0; i < 6; ++i) synth->key(0x12, 0, KEYEVENTF_KEYUP);
  EXPECT_EQ(log->size(), 6u);
  synth->releaseAll();
  EXPECT_EQ(log->size(), 6u);
}

}  // namespace
}  // namespace tamblo
