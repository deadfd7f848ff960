#include "platform/input/XTestSink.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <linux/input-event-codes.h>

#include <cstdlib>

#include "platform/XConnect.h"
#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

// X pointer buttons: 1 left, 2 middle, 3 right.
unsigned int XButtonOf(uint16_t code) {
  switch (code) {
    case BTN_LEFT:
      return Button1;
    case BTN_MIDDLE:
      return Button2;
    case BTN_RIGHT:
      return Button3;
    default:
      return 0;
  }
}

}  // namespace

std::unique_ptr<XTestSink> XTestSink::create(const char* displayName, std::string& failure) {
  const char* name = displayName ? displayName : std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    failure = "no X display (DISPLAY is not set)";
    return nullptr;
  }
  const std::lock_guard lock(XConnectMutex());
  Display* display = XOpenDisplay(name);
  if (display == nullptr) {
    failure = std::string("cannot open the X display \"") + name + "\"";
    return nullptr;
  }
  int eventBase, errorBase, major, minor;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    XCloseDisplay(display);
    failure = std::string("the X display \"") + name + "\" has no XTEST extension";
    return nullptr;
  }
  int minKeycode = 0, maxKeycode = 0;
  XDisplayKeycodes(display, &minKeycode, &maxKeycode);
  return std::unique_ptr<XTestSink>(new XTestSink(display, minKeycode, maxKeycode));
}

XTestSink::XTestSink(Display* display, int minKeycode, int maxKeycode)
    : display_(display), minKeycode_(minKeycode), maxKeycode_(maxKeycode) {}

XTestSink::~XTestSink() {
  const std::lock_guard lock(XConnectMutex());
  XCloseDisplay(display_);
}

void XTestSink::send(const EvdevKeyEvent& event) {
  if (event.device == EvdevDevice::Mouse) {
    unsigned int button = XButtonOf(event.code);
    if (button == 0) return;
    XTestFakeButtonEvent(display_, button, event.down ? True : False, CurrentTime);
  } else {
    int keycode = event.code + X_KEYCODE_OFFSET;
    // An out-of-range keycode is a protocol error, and Xlib's default handler ends the process.
    if (keycode < minKeycode_ || keycode > maxKeycode_) return;
    XTestFakeKeyEvent(display_, static_cast<unsigned int>(keycode), event.down ? True : False, CurrentTime);
  }
  XFlush(display_);
}

}  // namespace tamblo
