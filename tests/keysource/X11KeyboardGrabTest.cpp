// The keyboard grab against a real X server (each test runs under its own Xvfb).
#include "platform/keysource/X11KeyboardGrab.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "macro/recorder/MacroRecorder.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tamblo {
namespace {

// X keycodes of the evdev keymap: evdev code + 8.
constexpr unsigned XK_CODE_A = 30 + 8;
constexpr unsigned XK_CODE_LEFT_SHIFT = 42 + 8;
constexpr unsigned XK_CODE_RIGHT_CTRL = 97 + 8;
constexpr unsigned XK_CODE_F10 = 68 + 8;
constexpr unsigned XK_CODE_ENTER = 28 + 8;
constexpr unsigned XK_CODE_Y = 21 + 8;
constexpr unsigned XK_CODE_Z = 44 + 8;
constexpr unsigned XK_CODE_1 = 2 + 8;

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "keysource_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Another program: a focused window that counts the key events it is given.
class OtherClient {
 public:
  OtherClient() : display_(XOpenDisplay(nullptr)) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    for (XEvent e;;) {
      XNextEvent(display_, &e);
      if (e.type == MapNotify) break;
    }
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  ~OtherClient() { XCloseDisplay(display_); }

  int KeyEventsSoFar() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == KeyPress || e.type == KeyRelease) ++keyEvents_;
    }
    return keyEvents_;
  }

 private:
  Display* display_;
  Window window_;
  int keyEvents_ = 0;
};

class KeyboardGrab : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    injector_ = XOpenDisplay(nullptr);
    ASSERT_NE(injector_, nullptr) << "needs an X display";
  }
  void TearDown() override {
    if (injector_) XCloseDisplay(injector_);
  }

  void Key(unsigned keycode, bool down) {
    XTestFakeKeyEvent(injector_, keycode, down ? True : False, 0);
    XSync(injector_, False);
  }
  void Tap(unsigned keycode) {
    Key(keycode, true);
    Key(keycode, false);
  }

  Display* injector_ = nullptr;
};

TEST_F(KeyboardGrab, InjectedKeysBecomeStepsAndReachNoOtherClient) {
  OtherClient other;
  Tap(XK_CODE_A);
  ASSERT_TRUE(WaitUntil([&] { return other.KeyEventsSoFar() == 2; })) << "the other client has no focus";

  int64_t now = 0;
  MacroRecorder recorder([&] { return now += 10; });
  MacroRecord slot;
  recorder.StartRecording(0, slot);
  std::vector<KeyEvent> delivered;
  X11KeyboardGrab grab;
  std::string whyNot;
  ASSERT_TRUE(grab.start(
      [&](const KeyEvent& e) {
        delivered.push_back(e);
        recorder.RecordKeyMessage(e.down ? KeyMessage::KeyDown : KeyMessage::KeyUp, e.vk, slot);
      },
      whyNot))
      << whyNot;
  EXPECT_TRUE(grab.active());

  Key(XK_CODE_LEFT_SHIFT, true);
  Tap(XK_CODE_A);
  Key(XK_CODE_LEFT_SHIFT, false);
  Tap(XK_CODE_RIGHT_CTRL);
  Tap(XK_CODE_F10);
  Tap(XK_CODE_ENTER);
  ASSERT_TRUE(WaitUntil([&] { return delivered.size() == 10; })) << delivered.size() << " delivered";
  recorder.StopRecording(slot);
  EXPECT_EQ(other.KeyEventsSoFar(), 2) << "a key reached another program during the grab";

  const MacroEvent expected[] = {{160, ACTION_PRESS},   {65, ACTION_PRESS},    {65, ACTION_RELEASE},
                                 {160, ACTION_RELEASE}, {163, ACTION_PRESS},   {163, ACTION_RELEASE},
                                 {121, ACTION_PRESS},   {121, ACTION_RELEASE}, {13, ACTION_PRESS},
                                 {13, ACTION_RELEASE}};
  ASSERT_EQ(slot.stepCount, std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) EXPECT_EQ(slot.events[k], expected[k]) << "step " << k;

  grab.stop();
  EXPECT_FALSE(grab.active());
  Tap(XK_CODE_A);
  EXPECT_TRUE(WaitUntil([&] { return other.KeyEventsSoFar() == 4; })) << "the keyboard was not given back";
  QCoreApplication::processEvents();
  EXPECT_EQ(delivered.size(), 10u);
}

TEST_F(KeyboardGrab, AKeyTypingALetterRecordsAsThatLetterInTheGroupItWasPressedIn) {
  std::vector<KeyEvent> delivered;
  X11KeyboardGrab grab;
  std::string whyNot;
  ASSERT_TRUE(grab.start([&](const KeyEvent& e) { delivered.push_back(e); }, whyNot)) << whyNot;

  // Changed while recording: a second group with y and z swapped (US and German side by side).
  KeySym yKey[] = {XK_y, XK_Y, XK_z, XK_Z};
  KeySym zKey[] = {XK_z, XK_Z, XK_y, XK_Y};
  XChangeKeyboardMapping(injector_, XK_CODE_Y, 4, yKey, 1);
  XChangeKeyboardMapping(injector_, XK_CODE_Z, 4, zKey, 1);
  Tap(XK_CODE_Y);
  XkbLockGroup(injector_, XkbUseCoreKbd, 1);
  Tap(XK_CODE_Y);
  Tap(XK_CODE_Z);
  Tap(XK_CODE_1);  // digits keep their places
  XkbLockGroup(injector_, XkbUseCoreKbd, 0);
  Tap(XK_CODE_Y);
  ASSERT_TRUE(WaitUntil([&] { return delivered.size() == 10; })) << delivered.size() << " delivered";

  const uint8_t expected[] = {'Y', 'Z', 'Y', '1', 'Y'};
  for (size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(delivered[2 * k].vk, expected[k]) << "tap " << k;
    EXPECT_EQ(delivered[2 * k + 1].vk, expected[k]) << "tap " << k;
  }
}

TEST_F(KeyboardGrab, AHeldKeyRepeatsAsPressesOnly) {
  std::vector<KeyEvent> delivered;
  X11KeyboardGrab grab;
  std::string whyNot;
  ASSERT_TRUE(grab.start([&](const KeyEvent& e) { delivered.push_back(e); }, whyNot)) << whyNot;
  Key(XK_CODE_A, true);
  // Longer than the server's auto-repeat delay (660 ms by default).
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
  while (std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Key(XK_CODE_A, false);
  ASSERT_TRUE(WaitUntil([&] { return !delivered.empty() && !delivered.back().down; }));
  EXPECT_GT(delivered.size(), 2u) << "the server did not repeat the key";
  for (size_t i = 0; i + 1 < delivered.size(); ++i) EXPECT_TRUE(delivered[i].down) << "event " << i;
}

TEST_F(KeyboardGrab, SaysWhyWhenTheKeyboardIsHeldByAnotherClient) {
  Display* holder = XOpenDisplay(nullptr);
  ASSERT_EQ(
      XGrabKeyboard(holder, DefaultRootWindow(holder), False, GrabModeAsync, GrabModeAsync, CurrentTime),
      GrabSuccess);
  X11KeyboardGrab grab;
  std::string whyNot;
  EXPECT_FALSE(grab.start([](const KeyEvent&) {}, whyNot));
  EXPECT_EQ(whyNot, KEYBOARD_BUSY_TEXT);
  EXPECT_FALSE(grab.active());
  XCloseDisplay(holder);
  EXPECT_TRUE(grab.start([](const KeyEvent&) {}, whyNot));
}

TEST_F(KeyboardGrab, SaysWhyWithoutADisplay) {
  const std::string display = std::getenv("DISPLAY");
  unsetenv("DISPLAY");
  X11KeyboardGrab grab;
  std::string whyNot;
  const bool started = grab.start([](const KeyEvent&) {}, whyNot);
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_FALSE(started);
  EXPECT_EQ(whyNot, NO_KEYBOARD_DISPLAY_TEXT);
}

}  // namespace
}  // namespace tamblo
