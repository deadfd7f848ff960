#include "platform/input/InputBackend.h"

#include "platform/input/DeferredKeyLayout.h"
#include "platform/input/EvdevInput.h"
#include "platform/input/XTestSink.h"
#include "platform/input/XkbKeymap.h"

namespace tamblo {

InputBackend SelectInputBackend(const InputBackendOptions& options) {
  static SystemFdIo systemIo;
  FdIo& io = options.fdIo ? *options.fdIo : systemIo;

  // Letters follow the desktop's layout; without one they keep their US positions.
  auto openLayout = [&]() -> std::unique_ptr<KeyLayout> {
    if (options.openLayout) return options.openLayout();
    // The keymap is read while start-up goes on.
    return std::make_unique<DeferredKeyLayout>(
        [name = std::string(options.displayName ? options.displayName : "")]() -> std::unique_ptr<KeyLayout> {
          return XkbKeyLayout::open(name.empty() ? nullptr : name.c_str());
        });
  };
  std::string uinputFailure;
  if (auto sink = UinputSink::create(io, options.uinputPath, uinputFailure)) {
    return {std::make_unique<EvdevInputSynth>(std::move(sink), openLayout()), "uinput", ""};
  }
  std::string xtestFailure;
  if (auto sink = XTestSink::create(options.displayName, xtestFailure)) {
    return {std::make_unique<EvdevInputSynth>(std::move(sink), openLayout()), "XTest", ""};
  }
  const std::string reasons = uinputFailure + "; " + xtestFailure;
  // Bilingual, like the device permission message: the program's own texts are Chinese.
  std::string message =
      "鼠标交给驱动执行的按键功能（宏、复制、粘贴、全选、撤销、关闭窗口、静音）不可用（" + reasons +
      "）。\n随程序提供的 udev 规则 packaging/70-ostrel-mouse.rules 可让登录会话访问 " + options.uinputPath +
      "；安装后请重新登录。\n\n"
      "Mouse button functions that type keys or click (macros, copy, paste, select all, undo, "
      "close window, volume mute) are unavailable (" +
      reasons + "). The udev rule packaging/70-ostrel-mouse.rules grants your login session access to " +
      options.uinputPath + "; install it and log in again.";
  return {std::make_unique<UnavailableInputSynth>(), "none", message};
}

}  // namespace tamblo
