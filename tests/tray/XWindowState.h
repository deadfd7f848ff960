#pragma once
// What the X server and the window manager say about a top-level window (Xlib kept out of the
// test's includes: its macros clash with Qt's and gtest's).

namespace tamblo::test {

inline constexpr long WM_STATE_NORMAL = 1;

struct XState {
  bool viewable = false;
  long wmState = -1;    // ICCCM WM_STATE: 1 normal, 3 iconic
  bool hidden = false;  // _NET_WM_STATE_HIDDEN
};

XState StateOf(unsigned long window);

}  // namespace tamblo::test
