#pragma once
// Asks the desktop not to act on its own keyboard shortcuts (Alt+Tab, the Super key...) while our
// window has the keyboard, so that a recording takes them in as keys.

namespace tamblo {

class ShortcutInhibitor {
 public:
  virtual ~ShortcutInhibitor() = default;
  // For the window that has the keyboard now; harmless where the desktop offers no such request.
  virtual void inhibit() = 0;
  // The desktop's shortcuts work again. Harmless when nothing is inhibited.
  virtual void release() = 0;
};

}  // namespace tamblo
