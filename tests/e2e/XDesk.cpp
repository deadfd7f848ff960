#include "e2e/XDesk.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>

namespace tamblo::e2e {
namespace {

std::string WindowTitle(Display* display, Window window) {
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!title.empty()) return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

std::optional<Window> Search(Display* display, Window window, const std::string& title) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
      WindowTitle(display, window) == title) {
    return window;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) found = Search(display, children[i], title);
  if (children) XFree(children);
  return found;
}

void WithDisplay(const std::function<void(Display*)>& f) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  f(display);
  XCloseDisplay(display);
}

}  // namespace

std::optional<WindowGeometry> FindWindow(const std::string& title) {
  std::optional<WindowGeometry> result;
  WithDisplay([&](Display* display) {
    const Window root = DefaultRootWindow(display);
    std::optional<Window> window = Search(display, root, title);
    if (!window) return;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, *window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, *window, root, 0, 0, &x, &y, &child);
    result = WindowGeometry{*window, x, y, attributes.width, attributes.height};
  });
  return result;
}

void MoveTo(int x, int y) {
  WithDisplay([&](Display* display) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
  });
}

double PointerAcceleration() {
  double acceleration = 0;
  WithDisplay([&](Display* display) {
    int numerator = 0, denominator = 1, threshold = 0;
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    acceleration = denominator != 0 ? static_cast<double>(numerator) / denominator : 0;
  });
  return acceleration;
}

void Click(int x, int y, unsigned button) {
  WithDisplay([&](Display* display) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
  });
}

void TypeText(const std::string& text, bool thenReturn) {
  WithDisplay([&](Display* display) {
    const auto tap = [&](KeySym sym) {
      const KeyCode code = XKeysymToKeycode(display, sym);
      if (code == 0) return;
      // A character on the shifted level of its key (capitals, '_') needs Shift held.
      const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != sym;
      const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
      if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
      XTestFakeKeyEvent(display, code, True, CurrentTime);
      XTestFakeKeyEvent(display, code, False, CurrentTime);
      if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
      XSync(display, False);
    };
    for (const char c : text) {
      const char name[2] = {c, 0};
      KeySym sym = XStringToKeysym(name);
      if (c == '/') sym = XK_slash;
      if (c == '.') sym = XK_period;
      if (c == '-') sym = XK_minus;
      if (c == '_') sym = XK_underscore;
      tap(sym);
    }
    if (thenReturn) tap(XK_Return);
  });
}

bool CloseWindow(unsigned long id) {
  bool sent = false;
  WithDisplay([&](Display* display) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    sent = XSendEvent(display, id, False, NoEventMask, &event) != 0;
    XSync(display, False);
  });
  return sent;
}

int WindowIconWidth(unsigned long id) {
  int widest = 0;
  WithDisplay([&](Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, id, icon, 0, LONG_MAX, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        !data)
      return;
    // Icons one after the other: width, height, then width * height pixels (longs, as Xlib hands
    // 32-bit properties over).
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= count;) {
      const unsigned long width = longs[at], height = longs[at + 1];
      widest = std::max(widest, static_cast<int>(width));
      at += 2 + width * height;
    }
    XFree(data);
  });
  return widest;
}

KeyWatcher::KeyWatcher() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return;
  const Window root = DefaultRootWindow(display_);
  grabbed_ = XGrabKeyboard(display_, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  XSync(display_, False);
}

KeyWatcher::~KeyWatcher() {
  if (!display_) return;
  XUngrabKeyboard(display_, CurrentTime);
  XCloseDisplay(display_);
}

std::vector<std::string> KeyWatcher::take(int waitMs) {
  std::vector<std::string> keys;
  if (!display_) return keys;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  pollfd fd{ConnectionNumber(display_), POLLIN, 0};
  for (;;) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != KeyPress && event.type != KeyRelease) continue;
      KeySym sym = XLookupKeysym(&event.xkey, 0);
      const char* name = XKeysymToString(sym);
      keys.push_back(std::string(event.type == KeyPress ? "down " : "up ") + (name ? name : "?"));
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    poll(&fd, 1, static_cast<int>(left.count()));
  }
  return keys;
}

}  // namespace tamblo::e2e
