#pragma once
// KeySource over an X11 keyboard grab on the root window, on a connection of its own, so keys go
// to no other client (our own windows included) while it is active. Events are read on the thread
// that started the grab (the UI thread) through a socket notifier of its event loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/keysource/KeySource.h"

namespace tamblo {

inline constexpr const char* NO_KEYBOARD_DISPLAY_TEXT = "无法录制：找不到 X 显示，无法接管键盘。";
inline constexpr const char* KEYBOARD_BUSY_TEXT = "无法录制：键盘正被其他程序独占，请稍后再试。";

class X11KeyboardGrab : public KeySource {
 public:
  // Virtual-key code of an evdev key code, given the keysym the key types without modifiers in the
  // group it was pressed in (0: unknown); empty for keys without one (they are not delivered).
  using Translate = std::function<std::optional<uint8_t>(uint16_t evdev, uint32_t keysym)>;

  // Keys typing a letter in the active layout record as that letter, others by the virtual-key
  // table of the input synthesizers.
  X11KeyboardGrab();
  explicit X11KeyboardGrab(Translate translate);
  ~X11KeyboardGrab() override;

  bool start(Sink sink, std::string& whyNot) override;
  void stop() override;
  bool active() const override;

 private:
  struct Connection;
  void Drain();

  Translate translate_;
  Sink sink_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace tamblo
