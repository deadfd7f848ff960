#pragma once
// Synthesized input through the X server's XTEST extension, for desktops where /dev/uinput is
// out of reach. Uses its own display connection; X keycodes are evdev codes + 8.

#include <memory>
#include <string>

#include "platform/input/EvdevInput.h"

struct _XDisplay;

namespace tamblo {

class XTestSink : public EvdevSink {
 public:
  // displayName null: the DISPLAY variable. Empty on failure, with the reason in failure.
  static std::unique_ptr<XTestSink> create(const char* displayName, std::string& failure);
  ~XTestSink() override;

  XTestSink(const XTestSink&) = delete;
  XTestSink& operator=(const XTestSink&) = delete;

  // Keys the X server has no keycode for (evdev codes above 247) are skipped.
  void send(const EvdevKeyEvent& event) override;

 private:
  XTestSink(_XDisplay* display, int minKeycode, int maxKeycode);

  _XDisplay* display_;
  int minKeycode_;
  int maxKeycode_;
};

}  // namespace tamblo
