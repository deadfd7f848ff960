#pragma once
// A second X client that grabs keyboard and pointer and reports what arrives. Kept apart from
// the test file: Xlib's macros (None, Bool) clash with gtest.

#include <cstddef>
#include <ostream>
#include <vector>

namespace tamblo::test {

struct SeenEvent {
  char what;          // 'k' key, 'b' button
  unsigned int code;  // X keycode or button number
  bool down;
  friend bool operator==(const SeenEvent&, const SeenEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const SeenEvent& s) {
  return os << s.what << s.code << (s.down ? "v" : "^");
}

class XObserver {
 public:
  XObserver();  // on the DISPLAY of the environment
  ~XObserver();
  XObserver(const XObserver&) = delete;
  XObserver& operator=(const XObserver&) = delete;

  bool ready() const { return ready_; }
  // Waits (five seconds at most) until count events have arrived.
  std::vector<SeenEvent> take(size_t count);
  // The keysym of a keycode in the first group and level.
  unsigned long keysymOf(unsigned int keycode);
  // Changes the server's keymap: keysyms of keycode as group 1 level 1, level 2, group 2 level 1...
  void setKeysyms(unsigned int keycode, const std::vector<unsigned long>& keysyms);
  // Locks the keyboard into group (0: the first).
  void lockGroup(unsigned int group);

 private:
  void* display_ = nullptr;
  bool ready_ = false;
};

}  // namespace tamblo::test
