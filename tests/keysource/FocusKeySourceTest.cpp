// Recording from the keys typed into our own window (the Wayland key source), on Qt's offscreen
// platform: key events carry the native scan code and keysym a Wayland or xcb platform gives them.
#include "platform/keysource/FocusKeySource.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "platform/keysource/NativeScanCode.h"

#include <X11/keysym.h>

namespace tamblo {
namespace {

constexpr uint32_t XKB_OFFSET = 8;

TEST(NativeScanCode, MapsToTheSameVirtualKeysAsTheKeyboardGrab) {
  struct Case {
    uint32_t scanCode;
    uint32_t keysym;  // what the key types without modifiers
    std::optional<uint8_t> vk;
  };
  const Case cases[] = {
      {KEY_A + XKB_OFFSET, XK_a, 'A'},
      {KEY_Q + XKB_OFFSET, XK_a, 'A'},          // AZERTY: the key that types a is A
      {KEY_Y + XKB_OFFSET, XK_z, 'Z'},          // QWERTZ
      {KEY_Y + XKB_OFFSET, 0, 'Y'},             // keysym unknown: by position
      {KEY_1 + XKB_OFFSET, XK_ampersand, '1'},  // not a letter: by position
      {KEY_LEFTCTRL + XKB_OFFSET, XK_Control_L, 0xA2},
      {KEY_RIGHTCTRL + XKB_OFFSET, XK_Control_R, 0xA3},
      {KEY_LEFTALT + XKB_OFFSET, XK_Alt_L, 0xA4},
      {KEY_TAB + XKB_OFFSET, XK_Tab, 0x09},
      {KEY_LEFTMETA + XKB_OFFSET, XK_Super_L, 0x5B},
      {KEY_F10 + XKB_OFFSET, XK_F10, 0x79},
      {0, XK_a, std::nullopt},  // no scan code (a synthesized event)
      {XKB_OFFSET, 0, std::nullopt},
      {KEY_MAX + XKB_OFFSET + 1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<uint16_t> evdev = EvdevOfNativeScanCode(c.scanCode);
    const std::optional<uint8_t> vk = evdev ? RecordedVirtualKey(*evdev, c.keysym) : std::nullopt;
    EXPECT_EQ(vk, c.vk) << "scan code " << c.scanCode;
  }
}

struct FixedKeysyms : KeysymSource {
  uint32_t unmodifiedKeysym(uint16_t evdev) override { return evdev == KEY_Q ? XK_a : 0; }
};

struct CountingInhibitor : ShortcutInhibitor {
  int* inhibited;
  explicit CountingInhibitor(int* counter) : inhibited(counter) {}
  void inhibit() override { ++*inhibited; }
  void release() override { --*inhibited; }
};

void Send(QWidget& target, QEvent::Type type, Qt::Key key, uint32_t evdev, uint32_t keysym,
          bool repeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, evdev + XKB_OFFSET, keysym, 0, QString(), repeat);
  QApplication::sendEvent(&target, &event);
}

TEST(FocusKeySource, TakesTheWindowsKeysWhileStartedAndGivesThemBackAfter) {
  QLineEdit field;
  int inhibited = 0;
  FocusKeySource source(std::make_shared<FixedKeysyms>(), std::make_unique<CountingInhibitor>(&inhibited));
  std::vector<KeyEvent> got;
  std::string whyNot;
  ASSERT_TRUE(source.start([&](const KeyEvent& key) { got.push_back(key); }, whyNot));
  EXPECT_TRUE(source.active());
  EXPECT_EQ(inhibited, 1);
  EXPECT_FALSE(source.recordingHint().empty());

  Send(field, QEvent::KeyPress, Qt::Key_A, KEY_Q, XK_a);  // an AZERTY a
  Send(field, QEvent::KeyPress, Qt::Key_A, KEY_Q, XK_a, /*repeat=*/true);
  Send(field, QEvent::KeyRelease, Qt::Key_A, KEY_Q, XK_a, /*repeat=*/true);
  Send(field, QEvent::KeyRelease, Qt::Key_A, KEY_Q, XK_a);
  Send(field, QEvent::KeyPress, Qt::Key_Z, KEY_Y, XK_Z);  // Shift held: still the letter z
  Send(field, QEvent::KeyPress, Qt::Key_Tab, KEY_TAB, XK_Tab);
  Send(field, QEvent::KeyPress, Qt::Key_A, KEY_Q, 0);  // no keysym in the event: the keymap tells
  Send(field, QEvent::KeyPress, Qt::Key_W, KEY_W, 0);  // nor does the keymap: by position
  const std::vector<KeyEvent> expected = {{true, 'A'},  {false, 'A'}, {true, 'Z'},
                                          {true, 0x09}, {true, 'A'},  {true, 'W'}};
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(got[i].down, expected[i].down) << i;
    EXPECT_EQ(got[i].vk, expected[i].vk) << i;
  }
  EXPECT_TRUE(field.text().isEmpty()) << "a recorded key must not type into the window";

  // A shortcut of ours does not act on a recorded key either.
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, KEY_A + XKB_OFFSET, XK_a, 0);
  override.ignore();
  QApplication::sendEvent(&field, &override);
  EXPECT_TRUE(override.isAccepted());

  source.stop();
  EXPECT_FALSE(source.active());
  EXPECT_EQ(inhibited, 0);
  got.clear();
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, KEY_B + XKB_OFFSET, XK_b, 0, "b");
  QApplication::sendEvent(&field, &typed);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(field.text(), "b");
}

TEST(FocusKeySource, ASinkThatStopsTheSourceEndsItCleanly) {
  QLineEdit field;
  FocusKeySource source(nullptr, nullptr);
  int calls = 0;
  std::string whyNot;
  ASSERT_TRUE(source.start(
      [&](const KeyEvent&) {
        ++calls;
        source.stop();
      },
      whyNot));
  Send(field, QEvent::KeyPress, Qt::Key_A, KEY_A, XK_a);
  Send(field, QEvent::KeyRelease, Qt::Key_A, KEY_A, XK_a);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(source.active());
}

}  // namespace
}  // namespace tamblo
