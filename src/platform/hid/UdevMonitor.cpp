#include "platform/hid/UdevMonitor.h"

#include <libudev.h>
#include <unistd.h>

#include <cstring>

namespace tamblo {

namespace {
// Present while udevd runs.
constexpr const char* UDEVD_CONTROL_SOCKET = "/run/udev/control";
}  // namespace

UdevMonitor::UdevMonitor() {
  context_ = udev_new();
  if (!context_) return;
  const char* source = access(UDEVD_CONTROL_SOCKET, F_OK) == 0 ? "udev" : "kernel";
  monitor_ = udev_monitor_new_from_netlink(context_, source);
  if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor_) < 0) {
    if (monitor_) udev_monitor_unref(monitor_);
    monitor_ = nullptr;
  }
}

UdevMonitor::~UdevMonitor() {
  if (monitor_) udev_monitor_unref(monitor_);
  if (context_) udev_unref(context_);
}

int UdevMonitor::fd() const {
  return monitor_ ? udev_monitor_get_fd(monitor_) : -1;
}

std::vector<HidDeviceChange> UdevMonitor::takeChanges() {
  std::vector<HidDeviceChange> changes;
  if (!monitor_) return changes;
  // The monitor's socket does not block: this ends when no event waits.
  while (udev_device* device = udev_monitor_receive_device(monitor_)) {
    const char* action = udev_device_get_action(device);
    const char* devnode = udev_device_get_devnode(device);
    if (action && devnode) {
      if (std::strcmp(action, "add") == 0) {
        changes.push_back({HidDeviceChange::Event::Arrival, devnode});
      } else if (std::strcmp(action, "remove") == 0) {
        changes.push_back({HidDeviceChange::Event::RemoveComplete, devnode});
      }
    }
    udev_device_unref(device);
  }
  return changes;
}

}  // namespace tamblo
