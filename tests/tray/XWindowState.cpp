#include "tray/XWindowState.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tamblo::test {

XState StateOf(unsigned long window) {
  XState state;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return state;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes)) state.viewable = attributes.map_state == IsViewable;
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                         &data) == Success &&
      data && count > 0) {
    state.wmState = reinterpret_cast<long*>(data)[0];
  }
  if (data) XFree(data);
  data = nullptr;
  const Atom netState = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom hiddenAtom = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
  if (XGetWindowProperty(display, window, netState, 0, 32, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    for (unsigned long i = 0; i < count; ++i) state.hidden |= reinterpret_cast<Atom*>(data)[i] == hiddenAtom;
  }
  if (data) XFree(data);
  XCloseDisplay(display);
  return state;
}

}  // namespace tamblo::test
