#pragma once
// Finding and reading the device nodes the kernel creates, with every wait bounded. The VM has no
// udevd: nodes come from devtmpfs, facts from sysfs, hotplug from the kernel's own uevents. Input
// devices and their evdev nodes are found as the end-to-end tests find them (common/EvdevNodes.h).

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/EvdevNodes.h"

namespace tamblo::vmtest {

using std::chrono::milliseconds;
using test::Clock;
using test::findEvdevNode;
using test::findInputByName;
using test::KeyEvent;
using test::readKeyEvents;
using test::readTextFile;
using test::readWithin;
using test::waitFor;

std::vector<uint8_t> readBinaryFile(const std::string& path);

// "/dev/hidrawN" of the HID device whose uevent has this line ("HID_UNIQ=..."), or "" when there is
// none (yet).
std::string findHidrawWith(std::string_view ueventLine);
inline std::string findHidrawByUniq(std::string_view uniq) {
  return findHidrawWith("HID_UNIQ=" + std::string(uniq));
}

// The kernel's uevents over netlink, as a monitor without udevd sees them.
class UeventMonitor {
 public:
  UeventMonitor();
  ~UeventMonitor();
  UeventMonitor(const UeventMonitor&) = delete;
  UeventMonitor& operator=(const UeventMonitor&) = delete;

  bool ok() const { return fd_ >= 0; }
  // True when a uevent with this ACTION and DEVNAME ("hidraw0", "input/event3") arrives within limit.
  // Earlier uevents that do not match are consumed.
  bool waitFor(std::string_view action, std::string_view devname, milliseconds limit);

 private:
  int fd_ = -1;
};

}  // namespace tamblo::vmtest
