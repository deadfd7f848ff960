#pragma once
// Where the application in front comes from: one watcher per kind of desktop, chosen in one place
// (qt/FocusBackend.h). Watchers are event-driven and call their listener on the UI thread.

#include <string>
#include <vector>

namespace tamblo {

struct FocusedApp {
  std::vector<std::string> names;  // X11: WM_CLASS instance and class; sway: app_id
  bool ours = false;               // the driver's own window
};

class FocusListener {
 public:
  virtual ~FocusListener() = default;
  // Called once per change of the window in front.
  virtual void focusChanged(const FocusedApp& app) = 0;
};

class FocusSource {
 public:
  virtual ~FocusSource() = default;
  // Starts watching; false when this desktop cannot be watched after all.
  virtual bool start(FocusListener& listener) = 0;
  // The applications with a window open now (one name each), to pick a rule's application from.
  virtual std::vector<std::string> runningApps() { return {}; }
};

}  // namespace tamblo
