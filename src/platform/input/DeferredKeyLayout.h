#pragma once
// A keyboard layout opened on a thread of its own, so reading the X server's keymap (a connection
// and a few round trips) does not hold back the window's start. The first letter looked up waits
// for it; a layout that could not be opened answers like none.

#include <functional>
#include <future>
#include <memory>

#include "platform/input/KeyLayout.h"

namespace tamblo {

class DeferredKeyLayout : public KeyLayout {
 public:
  using Opener = std::function<std::unique_ptr<KeyLayout>()>;
  explicit DeferredKeyLayout(Opener open);
  ~DeferredKeyLayout() override;

  std::optional<uint16_t> letterKey(char letter) override;

 private:
  std::future<std::unique_ptr<KeyLayout>> opening_;
  std::unique_ptr<KeyLayout> layout_;
  bool opened_ = false;
};

}  // namespace tamblo
