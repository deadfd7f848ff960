#pragma once
// Which desktop the program runs on, decided once from the session's environment: what sets the
// pointer speed and what tells the application in front both follow from it. On a Wayland desktop
// an X display is Xwayland, which sees only its own windows and moves no pointer, so the session
// type decides before DISPLAY does.

#include <string>

namespace tamblo {

enum class DesktopKind { X11, Gnome, Kde, Sway, OtherWayland, None };

struct SessionEnvironment {
  std::string xdgCurrentDesktop;  // XDG_CURRENT_DESKTOP, a colon-separated list ("ubuntu:GNOME")
  std::string xdgSessionType;     // XDG_SESSION_TYPE ("wayland", "x11")
  std::string waylandDisplay;     // WAYLAND_DISPLAY
  std::string swaySocket;         // SWAYSOCK
  std::string display;            // DISPLAY

  static SessionEnvironment FromProcess();
};

DesktopKind DetectDesktop(const SessionEnvironment& env);

}  // namespace tamblo
