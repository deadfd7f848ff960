// Runs under a private Xvfb: a second X client grabs keyboard and pointer and watches what the
// XTest backend sends.

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <chrono>

#include "input/XObserver.h"
#include "platform/input/InputBackend.h"
#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

using test::SeenEvent;
using Seen = SeenEvent;

unsigned int X(uint16_t evdev) {
  return evdev + X_KEYCODE_OFFSET;
}

class XTestBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(observer.ready()) << "no X display to observe";
    ASSERT_EQ(backend.name, "XTest") << backend.unavailableMessage;
  }
  test::XObserver observer;
  InputBackend backend = SelectInputBackend({"/nonexistent/uinput", nullptr, nullptr});
};

TEST_F(XTestBackendTest, ShortcutArrivesAsControlC) {
  InputSynth& synth = *backend.synth;
  synth.key(0x11, 0, 0);
  synth.key('C', 0x2E, 0);
  synth.key('C', 0x2E, KEYEVENTF_KEYUP);
  synth.key(0x11, 0, KEYEVENTF_KEYUP);
  std::vector<Seen> expected = {{'k', X(KEY_LEFTCTRL), true},
                                {'k', X(KEY_C), true},
                                {'k', X(KEY_C), false},
                                {'k', X(KEY_LEFTCTRL), false}};
  ASSERT_EQ(observer.take(4), expected);
  EXPECT_EQ(observer.keysymOf(X(KEY_LEFTCTRL)), XK_Control_L);
  EXPECT_EQ(observer.keysymOf(X(KEY_C)), XK_c);
}

TEST_F(XTestBackendTest, ExtendedAndMediaKeysReachTheirKeysyms) {
  InputSynth& synth = *backend.synth;
  struct Case {
    uint8_t vk;
    uint32_t flags;
    unsigned long keysym;
  };
  const Case cases[] = {
      {37, KEYEVENTF_EXTENDEDKEY, XK_Left},
      {13, KEYEVENTF_EXTENDEDKEY, XK_KP_Enter},
      {13, 0, XK_Return},
      {0x12, KEYEVENTF_EXTENDEDKEY, XK_Alt_R},
      {0xAD, 0, XF86XK_AudioMute},
      {0x73, 0, XK_F4},
  };
  for (const Case& c : cases) {
    synth.key(c.vk, 0, c.flags);
    synth.key(c.vk, 0, c.flags | KEYEVENTF_KEYUP);
    std::vector<Seen> seen = observer.take(2);
    ASSERT_EQ(seen.size(), 2u) << "vk " << int(c.vk);
    EXPECT_TRUE(seen[0].down && !seen[1].down);
    EXPECT_EQ(observer.keysymOf(seen[0].code), c.keysym) << "vk " << int(c.vk);
  }
}

TEST_F(XTestBackendTest, MouseButtonsArriveAsLeftRightMiddle) {
  InputSynth& synth = *backend.synth;
  for (uint32_t flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP,
                        MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}) {
    synth.mouseButton(flag);
  }
  std::vector<Seen> expected = {{'b', 1, true},  {'b', 1, false}, {'b', 3, true},
                                {'b', 3, false}, {'b', 2, true},  {'b', 2, false}};
  EXPECT_EQ(observer.take(6), expected);
}

TEST_F(XTestBackendTest, KeysBeyondTheXKeycodeRangeAreSkipped) {
  InputSynth& synth = *backend.synth;
  synth.key(12, 0, 0);  // CLEAR: its evdev key has no X keycode
  synth.key(12, 0, KEYEVENTF_KEYUP);
  synth.key('A', 0x1E, 0);
  synth.key('A', 0x1E, KEYEVENTF_KEYUP);
  std::vector<Seen> expected = {{'k', X(KEY_A), true}, {'k', X(KEY_A), false}};
  EXPECT_EQ(observer.take(2), expected);
}

// The X keycode a tap of vk arrives on, once the synth has taken in the server's latest keymap: the
// change reaches its connection as an event, a moment after the server made it.
unsigned int SettledKeycode(InputSynth& synth, test::XObserver& observer, uint8_t vk, unsigned int expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  unsigned int code = 0;
  do {
    synth.key(vk, 0, 0);
    synth.key(vk, 0, KEYEVENTF_KEYUP);
    std::vector<Seen> seen = observer.take(2);
    if (seen.size() != 2) return 0;
    code = seen[0].code;
  } while (code != expected && std::chrono::steady_clock::now() < deadline);
  return code;
}

TEST_F(XTestBackendTest, LettersGoToTheKeyThatTypesThemInTheActiveGroup) {
  InputSynth& synth = *backend.synth;
  EXPECT_EQ(SettledKeycode(synth, observer, 'Z', X(KEY_Z)), X(KEY_Z));

  // A second group with y and z swapped, as a US and a German layout side by side.
  observer.setKeysyms(X(KEY_Y), {XK_y, XK_Y, XK_z, XK_Z});
  observer.setKeysyms(X(KEY_Z), {XK_z, XK_Z, XK_y, XK_Y});
  struct Step {
    unsigned int group;
    uint8_t vk;
    uint16_t key;
  };
  const Step steps[] = {
      {0, 'Z', KEY_Z}, {1, 'Z', KEY_Y},
      {1, 'Y', KEY_Z}, {1, 'A', KEY_A},  // a key without a second group types its first one
      {1, '1', KEY_1},                   // digits keep their places
      {0, 'Z', KEY_Z},
  };
  for (const Step& step : steps) {
    observer.lockGroup(step.group);
    EXPECT_EQ(SettledKeycode(synth, observer, step.vk, X(step.key)), X(step.key))
        << "vk " << step.vk << " in group " << step.group;
  }

  // Replaced keysyms (a new layout) are followed too, and a shortcut goes to that key.
  observer.setKeysyms(X(KEY_A), {XK_q, XK_Q});
  observer.setKeysyms(X(KEY_Q), {XK_a, XK_A});
  ASSERT_EQ(SettledKeycode(synth, observer, 'A', X(KEY_Q)), X(KEY_Q));
  synth.key(VK_CONTROL, 0, 0);
  synth.key('A', 0, 0);
  synth.key('A', 0, KEYEVENTF_KEYUP);
  synth.key(VK_CONTROL, 0, KEYEVENTF_KEYUP);
  std::vector<Seen> expected = {{'k', X(KEY_LEFTCTRL), true},
                                {'k', X(KEY_Q), true},
                                {'k', X(KEY_Q), false},
                                {'k', X(KEY_LEFTCTRL), false}};
  EXPECT_EQ(observer.take(4), expected);
}

TEST_F(XTestBackendTest, ShutdownReleasesAHeldKey) {
  backend.synth->key(0x10, 0x2A, 0);
  backend.synth.reset();
  std::vector<Seen> expected = {{'k', X(KEY_LEFTSHIFT), true}, {'k', X(KEY_LEFTSHIFT), false}};
  EXPECT_EQ(observer.take(2), expected);
}

}  // namespace
}  // namespace tamblo
