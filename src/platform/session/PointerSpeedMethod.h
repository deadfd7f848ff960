#pragma once
// Which way the system pointer speed is reached on the desktop the program runs on. On X11 the
// program sets it on the X server itself; a Wayland compositor owns the pointer, and only its own
// setting can change the speed: GNOME's gsettings key, KWin's input devices over D-Bus, sway's IPC.
// Any other Wayland desktop, or no display at all, leaves the speed alone.

#include "platform/session/SessionDesktop.h"

namespace tamblo {

enum class PointerSpeedMethod { X11, Gnome, Kwin, Sway, None };

PointerSpeedMethod ChoosePointerSpeedMethod(const SessionEnvironment& env);

}  // namespace tamblo
