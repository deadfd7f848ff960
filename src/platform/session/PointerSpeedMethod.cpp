#include "platform/session/PointerSpeedMethod.h"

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

PointerSpeedMethod ChoosePointerSpeedMethod(const SessionEnvironment& env) {
  const bool wayland = !env.waylandDisplay.empty() || env.xdgSessionType == "wayland";
  if (!wayland) return env.display.empty() ? PointerSpeedMethod::None : PointerSpeedMethod::X11;
  // On a Wayland desktop an X display is Xwayland, whose pointer settings move nothing.
  if (!env.swaySocket.empty()) return PointerSpeedMethod::Sway;
  if (NamesDesktop(env.xdgCurrentDesktop, "GNOME")) return PointerSpeedMethod::Gnome;
  if (NamesDesktop(env.xdgCurrentDesktop, "KDE")) return PointerSpeedMethod::Kwin;
  return PointerSpeedMethod::None;
}

const char* PointerSpeedMethodName(PointerSpeedMethod method) {
  switch (method) {
    case PointerSpeedMethod::X11:
      return "X11";
    case PointerSpeedMethod::Gnome:
      return "GNOME";
    case PointerSpeedMethod::Kwin:
      return "KDE Plasma";
    case PointerSpeedMethod::Sway:
      return "sway";
    case PointerSpeedMethod::None:
      break;
  }
  return "none";
}

}  // namespace tamblo
