// tamblo-xkeys: presses keys on the X display with XTest, for scripts that drive the program
// (screenshots of a recording). Keys are X keycodes (evdev code + 8).
//   tamblo-xkeys [--gap MS] down:KEYCODE | up:KEYCODE | tap:KEYCODE ...
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int DEFAULT_GAP_MS = 120;

int Usage() {
  std::fprintf(stderr, "usage: tamblo-xkeys [--gap MS] down:KEYCODE | up:KEYCODE | tap:KEYCODE ...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "tamblo-xkeys: no X display\n");
    return 1;
  }
  int gapMs = DEFAULT_GAP_MS;
  auto send = [&](unsigned keycode, bool down) {
    XTestFakeKeyEvent(display, keycode, down ? True : False, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--gap" && i + 1 < argc) {
      gapMs = std::atoi(argv[++i]);
      continue;
    }
    const size_t colon = arg.find(':');
    if (colon == std::string::npos) return Usage();
    const std::string what = arg.substr(0, colon);
    const unsigned keycode = static_cast<unsigned>(std::atoi(arg.c_str() + colon + 1));
    if (keycode < 8 || keycode > 255) return Usage();
    if (what == "down" || what == "tap") send(keycode, true);
    if (what == "up" || what == "tap") send(keycode, false);
    if (what != "down" && what != "up" && what != "tap") return Usage();
  }
  XCloseDisplay(display);
  return 0;
}
