#include "platform/session/SessionDesktop.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace tamblo {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// XDG_CURRENT_DESKTOP names the desktop and what it derives from; any entry counts, in any case.
bool NamesDesktop(std::string_view list, std::string_view desktop) {
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (entry.size() == desktop.size()) {
      bool same = true;
      for (size_t i = 0; i < entry.size() && same; ++i) {
        same = std::tolower(static_cast<unsigned char>(entry[i])) ==
               std::tolower(static_cast<unsigned char>(desktop[i]));
      }
      if (same) return true;
    }
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace

SessionEnvironment SessionEnvironment::FromProcess() {
  return {Env("XDG_CURRENT_DESKTOP"), Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"), Env("SWAYSOCK"),
          Env("DISPLAY")};
}

DesktopKind DetectDesktop(const SessionEnvironment& env) {
  const bool wayland = !env.waylandDisplay.empty() || env.xdgSessionType == "wayland";
  if (!wayland) return env.display.empty() ? DesktopKind::None : DesktopKind::X11;
  if (!env.swaySocket.empty()) return DesktopKind::Sway;
  if (NamesDesktop(env.xdgCurrentDesktop, "GNOME")) return DesktopKind::Gnome;
  if (NamesDesktop(env.xdgCurrentDesktop, "KDE")) return DesktopKind::Kde;
  return DesktopKind::OtherWayland;
}

}  // namespace tamblo
