#pragma once
// KeySource for desktops where no program may take the whole keyboard (Wayland): the keys typed
// while one of our windows has the keyboard focus, read from Qt's key events before any widget
// sees them. Other programs keep their keys; while recording, the desktop is asked not to act on
// its shortcuts, where it offers that, so Alt+Tab and the Super key are recorded too.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/KeyLayout.h"
#include "platform/keysource/KeySource.h"
#include "platform/keysource/ShortcutInhibitor.h"

namespace tamblo {

inline constexpr const char* FOCUS_RECORDING_HINT = "录制时只记录本窗口在前台（拥有键盘焦点）时按下的键。";

class FocusKeySource : public QObject, public KeySource {
 public:
  // Virtual-key code of an evdev key code given the keysym it types without modifiers (0 unknown);
  // empty for keys without one.
  using Translate = std::function<std::optional<uint8_t>(uint16_t evdev, uint32_t keysym)>;

  // keysyms: the desktop's keymap for our window, for events that carry no keysym of their own (null:
  // those record by position). inhibitor: null where the desktop has none.
  FocusKeySource(std::shared_ptr<KeysymSource> keysyms, std::unique_ptr<ShortcutInhibitor> inhibitor,
                 Translate translate = RecordedVirtualKey);
  ~FocusKeySource() override;

  bool start(Sink sink, std::string& whyNot) override;
  void stop() override;
  bool active() const override { return active_; }
  std::string recordingHint() const override { return FOCUS_RECORDING_HINT; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::shared_ptr<KeysymSource> keysyms_;
  std::unique_ptr<ShortcutInhibitor> inhibitor_;
  Translate translate_;
  Sink sink_;
  bool active_ = false;
};

}  // namespace tamblo
