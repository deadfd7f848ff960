#pragma once
// Arrival and removal of HID device nodes. The window thread watches fd() (a QSocketNotifier in the
// program) and then takes the changes; nothing here blocks or starts a thread.

#include <string>
#include <vector>

namespace tamblo {

struct HidDeviceChange {
  enum class Event { Arrival, RemoveComplete };
  Event event = Event::Arrival;
  // The device node. A node stands for every interface (collection) on it: see InterfacePath.h.
  std::string path;

  friend bool operator==(const HidDeviceChange&, const HidDeviceChange&) = default;
};

class HidMonitor {
 public:
  virtual ~HidMonitor() = default;
  // Readable when changes wait; -1 when this monitor can report nothing. Stays the same number for
  // the monitor's life, so a notifier on it never needs replacing.
  virtual int fd() const = 0;
  // The changes that arrived since the last call; returns at once.
  virtual std::vector<HidDeviceChange> takeChanges() = 0;
};

}  // namespace tamblo
