#pragma once
// keybd_event and mouse_event calls as evdev key events, and the InputSynth that sends those
// to a backend (uinput or XTest) while remembering what it holds down.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/input/InputSynth.h"
#include "platform/input/KeyLayout.h"

namespace tamblo {

enum class EvdevDevice : uint8_t { Keyboard, Mouse };

struct EvdevKeyEvent {
  EvdevDevice device = EvdevDevice::Keyboard;
  uint16_t code = 0;  // KEY_* or BTN_*
  bool down = false;
  friend bool operator==(const EvdevKeyEvent&, const EvdevKeyEvent&) = default;
};

// Empty when vk has no Linux key. Letters go to the keys that type them in layout, when given.
std::optional<EvdevKeyEvent> TranslateKeyEvent(uint8_t vk, uint32_t flags, KeyLayout* layout = nullptr);
// Empty unless flag is exactly one MOUSEEVENTF_* button flag.
std::optional<EvdevKeyEvent> TranslateMouseButton(uint32_t flag);

// Where the events go. Called with the synth's lock held, so from one thread at a time.
class EvdevSink {
 public:
  virtual ~EvdevSink() = default;
  virtual void send(const EvdevKeyEvent& event) = 0;
};

class EvdevInputSynth : public InputSynth {
 public:
  // layout null: letters by position too.
  explicit EvdevInputSynth(std::unique_ptr<EvdevSink> sink, std::unique_ptr<KeyLayout> layout = nullptr);
  // Releases whatever is still held, then the backend goes.
  ~EvdevInputSynth() override;

  void key(uint8_t vk, uint8_t scan, uint32_t flags) override;
  void mouseButton(uint32_t flag) override;

  // Every key and button pressed through this synth and not yet released, last pressed first.
  void releaseAll();

 private:
  void sendLocked(const EvdevKeyEvent& event);

  std::mutex mutex_;
  std::unique_ptr<EvdevSink> sink_;
  std::unique_ptr<KeyLayout> layout_;
  std::vector<EvdevKeyEvent> held_;  // in press order
  // The key each letter still held went down on: its release goes there though the layout may have
  // changed since. 0: not held.
  std::array<uint16_t, 26> letterKeyDown_{};
};

}  // namespace tamblo
