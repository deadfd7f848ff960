#pragma once
// Chooses how synthesized input reaches the desktop: uinput when /dev/uinput can be opened,
// else XTest on the X display. With neither, button functions that type or click do nothing,
// and the program says so once; everything else keeps working.

#include <functional>
#include <memory>
#include <string>

#include "platform/input/FdIo.h"
#include "platform/input/InputSynth.h"
#include "platform/input/KeyLayout.h"
#include "platform/input/UinputSink.h"

namespace tamblo {

struct InputBackendOptions {
  std::string uinputPath = UINPUT_PATH;
  const char* displayName = nullptr;  // null: DISPLAY
  FdIo* fdIo = nullptr;               // null: the real calls
  // Which key types each letter; null: the X display's layout (none without one).
  std::function<std::unique_ptr<KeyLayout>()> openLayout{};
};

struct InputBackend {
  std::unique_ptr<InputSynth> synth;  // never null
  std::string name;                   // "uinput", "XTest" or "none"
  std::string unavailableMessage;     // for the user, once; empty when a backend works
};

InputBackend SelectInputBackend(const InputBackendOptions& options = {});

// Used when no backend works: every event is dropped.
class UnavailableInputSynth : public InputSynth {
 public:
  void key(uint8_t, uint8_t, uint32_t) override {}
  void mouseButton(uint32_t) override {}
};

}  // namespace tamblo
