#pragma once
// Arrival and removal of hidraw nodes from the udev monitor (netlink). Events come from udevd when it
// runs, so a new node already has its permissions when it is announced; without udevd (a bare VM)
// they come straight from the kernel.

#include "platform/hid/HidMonitor.h"

struct udev;
struct udev_monitor;

namespace tamblo {

class UdevMonitor : public HidMonitor {
 public:
  UdevMonitor();
  ~UdevMonitor() override;
  UdevMonitor(const UdevMonitor&) = delete;
  UdevMonitor& operator=(const UdevMonitor&) = delete;

  int fd() const override;
  std::vector<HidDeviceChange> takeChanges() override;

 private:
  udev* context_ = nullptr;
  udev_monitor* monitor_ = nullptr;
};

}  // namespace tamblo
