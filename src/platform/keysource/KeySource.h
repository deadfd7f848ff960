#pragma once
// Where the recorder's keys come from: while started, key-downs and key-ups are delivered, as
// virtual-key codes, on the UI thread. Where the desktop allows it (X11) every key of the keyboard
// is taken away from all programs; elsewhere only the keys typed into our own window.

#include <cstdint>
#include <functional>
#include <string>

namespace tamblo {

struct KeyEvent {
  bool down = false;
  uint8_t vk = 0;  // Windows virtual-key code; left/right modifiers keep their own codes (160..165)
};

class KeySource {
 public:
  using Sink = std::function<void(const KeyEvent&)>;

  virtual ~KeySource() = default;
  // Takes the keyboard; false, with a sentence for the user in whyNot, when it cannot be taken.
  virtual bool start(Sink sink, std::string& whyNot) = 0;
  // Gives the keyboard back; nothing more reaches the sink. Harmless when not started.
  virtual void stop() = 0;
  virtual bool active() const = 0;
  // What the user should know about where keys are taken from; empty when every key is.
  virtual std::string recordingHint() const { return {}; }
};

}  // namespace tamblo
