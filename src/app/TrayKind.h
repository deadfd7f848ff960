#pragma once
// Which notification area the tray icon lands in. Qt picks a StatusNotifierItem over D-Bus when a
// host is registered on the session bus (KDE Plasma, GNOME's AppIndicator extension, waybar...),
// else the X11 system tray. The two report clicks differently: a StatusNotifierItem host sends one
// "activate" per click and never a double click.

namespace tamblo {

// True when the session bus has a StatusNotifierWatcher with a registered host, the condition under
// which Qt shows tray icons over D-Bus.
bool StatusNotifierHostPresent();

}  // namespace tamblo
