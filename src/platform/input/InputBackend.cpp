#include "platform/input/InputBackend.h"

#include "platform/input/EvdevInput.h"
#include "platform/input/XTestSink.h"

namespace tamblo {

InputBackend SelectInputBackend(const InputBackendOptions& options) {
  static SystemFdIo systemIo;
  FdIo& io = options.fdIo ? *options.fdIo : systemIo;

  std::string uinputFailure;
  if (auto sink = UinputSink::create(io, options.uinputPath, uinputFailure)) {
    return {std::make_unique<EvdevInputSynth>(std::move(sink)), "uinput", ""};
  }
  std::string xtestFailure;
  if (auto sink = XTestSink::create(options.displayName, xtestFailure)) {
    return {std::make_unique<EvdevInputSynth>(std::move(sink)), "XTest", ""};
  }
  std::string message =
      "Mouse button functions that type keys or click (macros, copy, paste, select all, undo, "
      "close window, volume mute) are unavailable (" +
      uinputFailure + "; " + xtestFailure +
      "). The udev rule packaging/70-ostrel-mouse.rules grants your "
      "login session access to " +
      options.uinputPath + "; install it and log in again.";
  return {std::make_unique<UnavailableInputSynth>(), "none", message};
}

}  // namespace tamblo
