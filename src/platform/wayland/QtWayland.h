#pragma once
// The Wayland objects behind Qt's wayland platform, and the shortcut inhibitor built on them.

#include <memory>

#include "platform/keysource/ShortcutInhibitor.h"
#include "platform/wayland/WaylandKeyboard.h"

class QWindow;
struct wl_display;
struct wl_surface;

namespace tamblo {

// Null unless Qt runs on the wayland platform.
wl_display* QtWaylandDisplay();
// Null for a window without a surface (not shown yet).
wl_surface* QtWaylandSurface(QWindow* window);

// Inhibits the desktop's shortcuts for the window that has the keyboard focus.
class WaylandShortcutInhibitor : public ShortcutInhibitor {
 public:
  explicit WaylandShortcutInhibitor(std::shared_ptr<WaylandKeyboard> keyboard);
  void inhibit() override;
  void release() override;

 private:
  std::shared_ptr<WaylandKeyboard> keyboard_;
};

}  // namespace tamblo
