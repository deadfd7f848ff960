#pragma once
// Small X11 helpers for end-to-end tests and the screenshot script: find a top-level window by
// title, click into it with XTest, and watch the keys that reach the desktop.

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace tamblo::e2e {

struct WindowGeometry {
  unsigned long id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // root coordinates
};

// The first mapped window (any depth below the root) whose _NET_WM_NAME or WM_NAME is title.
std::optional<WindowGeometry> FindWindow(const std::string& title);

// XTest: move to the root point and click (button 1 left, 3 right).
void Click(int x, int y, unsigned button = 1);
void MoveTo(int x, int y);
// The X pointer acceleration (numerator / denominator).
double PointerAcceleration();
// XTest: types text (letters, digits and the characters of a file path), then Return when asked,
// into whichever window has the keyboard focus.
void TypeText(const std::string& text, bool thenReturn);
// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
bool CloseWindow(unsigned long id);
// The width of the largest icon the window offers the taskbar (_NET_WM_ICON); 0 without one.
int WindowIconWidth(unsigned long id);

// Grabs the keyboard of the whole display (as a recorder does) and collects the keys that
// arrive, as "down <keysym name>" / "up <keysym name>".
class KeyWatcher {
 public:
  KeyWatcher();
  ~KeyWatcher();
  bool grabbed() const { return grabbed_; }
  // Reads what has arrived within waitMs.
  std::vector<std::string> take(int waitMs);

 private:
  ::_XDisplay* display_ = nullptr;
  bool grabbed_ = false;
};

}  // namespace tamblo::e2e
