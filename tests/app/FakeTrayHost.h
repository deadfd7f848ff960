#pragma once
// A minimal notification area for tests on a bare X server: owns _NET_SYSTEM_TRAY_S0 and docks
// icons that ask for it, one 24x24 slot each from the top-right corner leftwards. Runs on its own
// thread with its own display connection.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct _XDisplay;  // X11's Display

namespace tamblo::test {

inline constexpr int TRAY_SLOT = 24;

// Clicks `clicks` times with X button `button` (1 left, 3 right) at a root point, through XTest.
void XTestClickAt(int x, int y, unsigned button, int clicks);

class FakeTrayHost {
 public:
  FakeTrayHost();
  ~FakeTrayHost();
  bool ok() const { return display_ != nullptr; }

  // Root coordinates of the centre of the n-th docked icon, once docked.
  bool dockedCentre(size_t n, int& x, int& y) const;
  size_t dockedCount() const;

 private:
  using XWindow = unsigned long;  // X11's Window, kept out of the header (its macros clash)
  void run();
  void dock(XWindow icon);

  ::_XDisplay* display_ = nullptr;
  XWindow owner_ = 0;
  XWindow opcode_ = 0;  // an Atom
  int screenWidth_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<XWindow> docked_;
  std::thread thread_;
};

}  // namespace tamblo::test
