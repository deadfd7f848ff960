#include "e2e/FocusDesk.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tamblo::e2e {

FocusDesk::FocusDesk() : display_(XOpenDisplay(nullptr)) {}

FocusDesk::~FocusDesk() {
  if (display_) XCloseDisplay(display_);
}

int FocusDesk::addApp(const std::string& instance, const std::string& className) {
  constexpr int SIZE = 100;
  const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, SIZE, SIZE, 0, 0, 0);
  XClassHint hint;
  hint.res_name = const_cast<char*>(instance.c_str());
  hint.res_class = const_cast<char*>(className.c_str());
  XSetClassHint(display_, window, &hint);
  XMapWindow(display_, window);
  XSync(display_, False);
  windows_.push_back(window);
  return static_cast<int>(windows_.size()) - 1;
}

void FocusDesk::activate(int app) {
  const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
  const Window window = windows_.at(static_cast<std::size_t>(app));
  XChangeProperty(display_, DefaultRootWindow(display_), active, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&window), 1);
  XSync(display_, False);
}

}  // namespace tamblo::e2e
