#pragma once
// Stand-ins for applications and a window manager on a bare X server: top-level windows with a
// WM_CLASS of their choosing, and the root's _NET_ACTIVE_WINDOW set as a window manager sets it.

#include <string>
#include <vector>

struct _XDisplay;

namespace tamblo::e2e {

class FocusDesk {
 public:
  FocusDesk();
  ~FocusDesk();
  bool ok() const { return display_ != nullptr; }
  // A mapped window whose WM_CLASS is instance and class; its index for activate().
  int addApp(const std::string& instance, const std::string& className);
  // Makes the window the active one (rewrites the property even when it already is).
  void activate(int app);

 private:
  ::_XDisplay* display_ = nullptr;
  std::vector<unsigned long> windows_;
};

}  // namespace tamblo::e2e
