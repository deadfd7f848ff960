#include "focus/qt/FocusBackend.h"

#include "focus/qt/KWinFocus.h"
#include "focus/qt/SwayFocus.h"
#include "focus/qt/X11ActiveWindow.h"
#include "platform/session/SessionDesktop.h"

namespace tamblo {

FocusBackend SelectFocusBackend() {
  const SessionEnvironment env = SessionEnvironment::FromProcess();
  FocusBackend backend;
  switch (DetectDesktop(env)) {
    case DesktopKind::Sway:
      backend.source = std::make_unique<SwayFocus>(QString::fromLocal8Bit(env.swaySocket.c_str()));
      backend.desktop = "sway";
      break;
    case DesktopKind::Kde:
      backend.source = std::make_unique<KWinFocusSource>(QDBusConnection::sessionBus());
      backend.desktop = "KDE Plasma";
      break;
    case DesktopKind::Gnome:
    case DesktopKind::OtherWayland:
      backend.unavailable =
          "这个 Wayland 桌面不告诉其他程序哪个窗口在前面，按程序切换配置不可用（X11 桌面、sway 和 KDE Plasma "
          "可用）。";
      break;
    case DesktopKind::X11:
      backend.source = std::make_unique<X11ActiveWindow>();
      backend.desktop = "X11";
      break;
    case DesktopKind::None:
      backend.unavailable = "没有图形桌面，按程序切换配置不可用。";
      break;
  }
  return backend;
}

}  // namespace tamblo
