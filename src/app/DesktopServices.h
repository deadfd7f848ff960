#pragma once
// The one place that decides, from the session the program runs in, how it reaches the keyboard
// for recording, which keyboard layout the letters follow, and how the pointer speed is set:
// - X11: the X keyboard grab, the X server's keymap, the X pointer settings;
// - Wayland: the keys typed into our window (with the desktop's shortcuts inhibited where the
//   compositor allows), the keymap the compositor gives our window, the desktop's own pointer setting
//   (GNOME, KDE Plasma, sway) or none.
// Keys and clicks go through uinput everywhere (platform/input/InputBackend).

#include <atomic>
#include <memory>
#include <string>

#include "platform/input/InputBackend.h"
#include "platform/keysource/KeySource.h"
#include "platform/session/PointerSpeedBackend.h"

namespace tamblo {

class WaylandKeyboard;

class DesktopServices {
 public:
  // After the QGuiApplication exists: it tells which platform Qt runs on.
  DesktopServices();
  ~DesktopServices();

  // The recorder's keyboard, one per advanced page.
  std::unique_ptr<KeySource> createKeySource();
  // For SelectInputBackend: letters follow this session's layout.
  InputBackendOptions inputOptions();
  PointerSpeed& pointerSpeed() { return *pointer_.speed; }
  // Why the pointer speed is left alone; empty when it is set. For the terminal at start.
  const std::string& pointerSpeedUnavailable() const { return pointer_.unavailableMessage; }
  // The same, the first time only: shown where the user applies a speed. Any thread.
  std::string takePointerSpeedNotice();

 private:
  bool wayland_ = false;
  std::shared_ptr<WaylandKeyboard> waylandKeyboard_;  // null off Wayland or without a seat
  PointerSpeedBackend pointer_;
  std::atomic<bool> pointerNoticeShown_{false};  // the window and the executor both apply
};

}  // namespace tamblo
