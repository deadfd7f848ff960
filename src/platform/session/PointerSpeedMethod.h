#pragma once
// Which way the system pointer speed is reached, decided from the session's environment. On X11 the
// program sets it on the X server itself; a Wayland compositor owns the pointer, and only its own
// setting can change the speed: GNOME's gsettings key, KWin's input devices over D-Bus, sway's IPC.
// Any other Wayland desktop, or no display at all, leaves the speed alone.

#include <string>

namespace tamblo {

enum class PointerSpeedMethod { X11, Gnome, Kwin, Sway, None };

struct SessionEnvironment {
  std::string xdgCurrentDesktop;  // XDG_CURRENT_DESKTOP, a colon-separated list ("ubuntu:GNOME")
  std::string xdgSessionType;     // XDG_SESSION_TYPE ("wayland", "x11")
  std::string waylandDisplay;     // WAYLAND_DISPLAY
  std::string swaySocket;         // SWAYSOCK
  std::string display;            // DISPLAY

  static SessionEnvironment FromProcess();
};

PointerSpeedMethod ChoosePointerSpeedMethod(const SessionEnvironment& env);
const char* PointerSpeedMethodName(PointerSpeedMethod method);

}  // namespace tamblo
