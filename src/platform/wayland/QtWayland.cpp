#include "platform/wayland/QtWayland.h"

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWindow>

namespace tamblo {

wl_display* QtWaylandDisplay() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
}

wl_surface* QtWaylandSurface(QWindow* window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr || window == nullptr || window->handle() == nullptr) return nullptr;
  return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

WaylandShortcutInhibitor::WaylandShortcutInhibitor(std::shared_ptr<WaylandKeyboard> keyboard)
    : keyboard_(std::move(keyboard)) {}

void WaylandShortcutInhibitor::inhibit() {
  // Recording starts with a click in our window, so it has the focus.
  keyboard_->inhibitShortcuts(QtWaylandSurface(QGuiApplication::focusWindow()));
}

void WaylandShortcutInhibitor::release() {
  keyboard_->releaseShortcuts();
}

}  // namespace tamblo
