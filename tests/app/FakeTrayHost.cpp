#include "app/FakeTrayHost.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

namespace tamblo::test {
namespace {
constexpr long SYSTEM_TRAY_REQUEST_DOCK = 0;
}  // namespace

void XTestClickAt(int x, int y, unsigned button, int clicks) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  for (int i = 0; i < clicks; ++i) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
  }
  XFlush(display);
  XCloseDisplay(display);
}

FakeTrayHost::FakeTrayHost() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return;
  const int screen = DefaultScreen(display_);
  const Window root = RootWindow(display_, screen);
  screenWidth_ = DisplayWidth(display_, screen);
  owner_ = XCreateSimpleWindow(display_, root, -10, -10, 1, 1, 0, 0, 0);
  const Atom selection = XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False);
  opcode_ = XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False);
  // Icons are drawn on a plain visual; say which one.
  Atom visualAtom = XInternAtom(display_, "_NET_SYSTEM_TRAY_VISUAL", False);
  long visual = static_cast<long>(XVisualIDFromVisual(DefaultVisual(display_, screen)));
  XChangeProperty(display_, owner_, visualAtom, XA_VISUALID, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&visual), 1);
  XSetSelectionOwner(display_, selection, owner_, CurrentTime);

  XClientMessageEvent manager{};
  manager.type = ClientMessage;
  manager.window = root;
  manager.message_type = XInternAtom(display_, "MANAGER", False);
  manager.format = 32;
  manager.data.l[0] = CurrentTime;
  manager.data.l[1] = static_cast<long>(selection);
  manager.data.l[2] = static_cast<long>(owner_);
  XSendEvent(display_, root, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
  XFlush(display_);
  thread_ = std::thread([this] { run(); });
}

FakeTrayHost::~FakeTrayHost() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (display_) XCloseDisplay(display_);
}

void FakeTrayHost::run() {
  pollfd fd{ConnectionNumber(display_), POLLIN, 0};
  while (!stop_) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == ClientMessage && event.xclient.message_type == opcode_ &&
          event.xclient.data.l[1] == SYSTEM_TRAY_REQUEST_DOCK) {
        dock(static_cast<Window>(event.xclient.data.l[2]));
      }
    }
    poll(&fd, 1, 20);
  }
}

void FakeTrayHost::dock(XWindow icon) {
  size_t slot = 0;
  {
    std::lock_guard lock(mutex_);
    slot = docked_.size();
  }
  const Window root = DefaultRootWindow(display_);
  const int x = screenWidth_ - TRAY_SLOT * static_cast<int>(slot + 1);
  Window container = XCreateSimpleWindow(display_, root, x, 0, TRAY_SLOT, TRAY_SLOT, 0, 0, 0);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(display_, container, CWOverrideRedirect, &attributes);
  XMapRaised(display_, container);
  XReparentWindow(display_, icon, container, 0, 0);
  XResizeWindow(display_, icon, TRAY_SLOT, TRAY_SLOT);
  XMapRaised(display_, icon);
  XSync(display_, False);
  std::lock_guard lock(mutex_);
  docked_.push_back(icon);
}

size_t FakeTrayHost::dockedCount() const {
  std::lock_guard lock(mutex_);
  return docked_.size();
}

bool FakeTrayHost::dockedCentre(size_t n, int& x, int& y) const {
  if (n >= dockedCount()) return false;
  x = screenWidth_ - TRAY_SLOT * static_cast<int>(n + 1) + TRAY_SLOT / 2;
  y = TRAY_SLOT / 2;
  return true;
}

}  // namespace tamblo::test
