#include "focus/qt/FocusBackend.h"

#include <cstdlib>
#include <string_view>

#include "focus/qt/KWinFocus.h"
#include "focus/qt/SwayFocus.h"
#include "focus/qt/X11ActiveWindow.h"

namespace tamblo {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

FocusBackend SelectFocusBackend() {
  FocusBackend backend;
  if (Set("SWAYSOCK")) {
    backend.source = std::make_unique<SwayFocus>(QString::fromLocal8Bit(std::getenv("SWAYSOCK")));
    backend.desktop = "sway";
    return backend;
  }
  // On Wayland an X connection sees only the Xwayland windows, so the session decides first.
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  if (Set("WAYLAND_DISPLAY") && desktop && std::string_view(desktop).find("KDE") != std::string_view::npos) {
    backend.source = std::make_unique<KWinFocusSource>(QDBusConnection::sessionBus());
    backend.desktop = "KDE Plasma";
    return backend;
  }
  if (Set("WAYLAND_DISPLAY")) {
    backend.unavailable =
        "这个 Wayland 桌面不告诉其他程序哪个窗口在前面，按程序切换配置不可用（X11 桌面、sway 和 KDE Plasma "
        "可用）。";
    return backend;
  }
  if (Set("DISPLAY")) {
    backend.source = std::make_unique<X11ActiveWindow>();
    backend.desktop = "X11";
    return backend;
  }
  backend.unavailable = "没有图形桌面，按程序切换配置不可用。";
  return backend;
}

}  // namespace tamblo
