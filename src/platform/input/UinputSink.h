#pragma once
// Synthesized input through /dev/uinput: a virtual keyboard with every key the virtual-key table
// produces and a separate virtual mouse with the left, right and middle buttons (X servers
// mishandle one device that is both). Works on X11, Wayland and the text console.

#include <memory>
#include <string>

#include "platform/input/EvdevInput.h"
#include "platform/input/FdIo.h"

namespace tamblo {

inline constexpr const char* UINPUT_PATH = "/dev/uinput";
inline constexpr const char* UINPUT_KEYBOARD_NAME = "Tamblo virtual keyboard";
inline constexpr const char* UINPUT_MOUSE_NAME = "Tamblo virtual mouse";

class UinputSink : public EvdevSink {
 public:
  // Creates both devices, once: a new device takes the desktop a moment to pick up, so it is
  // made at start-up and kept. Empty on failure, with the reason ("/dev/uinput: Permission
  // denied") in failure.
  static std::unique_ptr<UinputSink> create(FdIo& io, const std::string& path, std::string& failure);
  ~UinputSink() override;

  UinputSink(const UinputSink&) = delete;
  UinputSink& operator=(const UinputSink&) = delete;

  // One key event followed by SYN_REPORT, in one write.
  void send(const EvdevKeyEvent& event) override;

 private:
  UinputSink(FdIo& io, int keyboardFd, int mouseFd);

  FdIo& io_;
  int keyboardFd_;
  int mouseFd_;
};

}  // namespace tamblo
