#include "input/XObserver.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace tamblo::test {

XObserver::XObserver() {
  Display* display = XOpenDisplay(nullptr);
  display_ = display;
  if (display == nullptr) return;
  Window root = DefaultRootWindow(display);
  ready_ = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess &&
           XGrabPointer(display, root, False, ButtonPressMask | ButtonReleaseMask, GrabModeAsync,
                        GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
  XSync(display, False);
}

XObserver::~XObserver() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

std::vector<SeenEvent> XObserver::take(size_t count) {
  Display* display = static_cast<Display*>(display_);
  std::vector<SeenEvent> seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (seen.size() < count && std::chrono::steady_clock::now() < deadline) {
    while (XPending(display) > 0 && seen.size() < count) {
      XEvent event;
      XNextEvent(display, &event);
      switch (event.type) {
        case KeyPress:
          seen.push_back({'k', event.xkey.keycode, true});
          break;
        case KeyRelease:
          seen.push_back({'k', event.xkey.keycode, false});
          break;
        case ButtonPress:
          seen.push_back({'b', event.xbutton.button, true});
          break;
        case ButtonRelease:
          seen.push_back({'b', event.xbutton.button, false});
          break;
        default:
          break;
      }
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 20);
  }
  return seen;
}

unsigned long XObserver::keysymOf(unsigned int keycode) {
  return XkbKeycodeToKeysym(static_cast<Display*>(display_), static_cast<KeyCode>(keycode), 0, 0);
}

void XObserver::setKeysyms(unsigned int keycode, const std::vector<unsigned long>& keysyms) {
  Display* display = static_cast<Display*>(display_);
  std::vector<KeySym> copy(keysyms.begin(), keysyms.end());
  XChangeKeyboardMapping(display, static_cast<int>(keycode), static_cast<int>(copy.size()), copy.data(), 1);
  XSync(display, False);
}

void XObserver::lockGroup(unsigned int group) {
  Display* display = static_cast<Display*>(display_);
  XkbLockGroup(display, XkbUseCoreKbd, group);
  XSync(display, False);
}

}  // namespace tamblo::test
