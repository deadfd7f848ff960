#include "platform/keysource/X11KeyboardGrab.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/XConnect.h"
#include "platform/input/KeyLayout.h"
#include "platform/input/VirtualKeyMap.h"
#include "platform/input/XkbKeymap.h"

// Xlib last: its macros (None, KeyPress, Bool...) collide with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tamblo {
namespace {

// Another client (a window manager, an open menu) may hold the keyboard for a moment.
constexpr int GRAB_ATTEMPTS = 10;
constexpr auto GRAB_RETRY_PAUSE = std::chrono::milliseconds(20);

}  // namespace

struct X11KeyboardGrab::Connection {
  Display* display = nullptr;
  std::unique_ptr<XkbKeymap> keymap;  // null without XKB: keys by position only
  std::unique_ptr<QSocketNotifier> notifier;

  ~Connection() {
    notifier.reset();
    keymap.reset();
    if (display) {
      XUngrabKeyboard(display, CurrentTime);
      XCloseDisplay(display);  // also ends the grab should the ungrab not have gone out
    }
  }
};

X11KeyboardGrab::X11KeyboardGrab() : X11KeyboardGrab(RecordedVirtualKey) {}

X11KeyboardGrab::X11KeyboardGrab(Translate translate) : translate_(std::move(translate)) {}

X11KeyboardGrab::~X11KeyboardGrab() {
  stop();
}

bool X11KeyboardGrab::active() const {
  return connection_ != nullptr;
}

bool X11KeyboardGrab::start(Sink sink, std::string& whyNot) {
  stop();
  auto connection = std::make_unique<Connection>();
  {
    const std::lock_guard lock(XConnectMutex());
    connection->display = XOpenDisplay(nullptr);
  }
  if (!connection->display) {
    whyNot = NO_KEYBOARD_DISPLAY_TEXT;
    return false;
  }
  Display* display = connection->display;
  // A held key then repeats as presses only, which the recorder drops, instead of release/press
  // pairs that would each become steps.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  connection->keymap = XkbKeymap::create(display);

  int status = GrabFrozen;
  for (int attempt = 0; attempt < GRAB_ATTEMPTS; ++attempt) {
    status =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) break;
    std::this_thread::sleep_for(GRAB_RETRY_PAUSE);
  }
  if (status != GrabSuccess) {
    whyNot = KEYBOARD_BUSY_TEXT;
    return false;
  }

  connection->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
  QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, [this] { Drain(); });
  sink_ = std::move(sink);
  connection_ = std::move(connection);
  // Events read while waiting for the grab's reply sit in Xlib's queue, not on the socket.
  // Tied to the notifier, so a grab stopped before then drops the call.
  QMetaObject::invokeMethod(
      connection_->notifier.get(), [this] { Drain(); }, Qt::QueuedConnection);
  return true;
}

void X11KeyboardGrab::stop() {
  connection_.reset();
  sink_ = nullptr;
}

void X11KeyboardGrab::Drain() {
  // The sink may stop the grab; check the connection before every event.
  while (connection_ && XPending(connection_->display) > 0) {
    XEvent event;
    XNextEvent(connection_->display, &event);
    // Keymap changes arrive in order with the keys, so each key is read with the keymap it was typed on.
    XkbKeymap* keymap = connection_->keymap.get();
    if (keymap && keymap->handle(event)) continue;
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    const int evdev = static_cast<int>(event.xkey.keycode) - X_KEYCODE_OFFSET;
    if (evdev < 0) continue;
    const uint32_t keysym =
        keymap ? keymap->keysym(event.xkey.keycode, XkbGroupForCoreState(event.xkey.state)) : 0;
    const std::optional<uint8_t> vk = translate_(static_cast<uint16_t>(evdev), keysym);
    if (!vk || !sink_) continue;
    const Sink sink = sink_;  // survives a stop() from inside the call
    sink(KeyEvent{event.type == KeyPress, *vk});
  }
}

}  // namespace tamblo
