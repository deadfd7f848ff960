#pragma once
// Finding and reading the device nodes the kernel creates, with every wait bounded. The VM has no
// udevd: nodes come from devtmpfs, facts from sysfs, hotplug from the kernel's own uevents.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tamblo::vmtest {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Asks `probe` every millisecond until it returns a non-empty result or `limit` has passed.
template <class Probe>
auto waitFor(milliseconds limit, Probe probe) -> decltype(probe()) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    auto result = probe();
    if (!result.empty() || Clock::now() >= deadline) return result;
    std::this_thread::sleep_for(milliseconds(1));
  }
}

std::string readTextFile(const std::string& path);  // "" when unreadable
std::vector<uint8_t> readBinaryFile(const std::string& path);

// "/dev/hidrawN" of the HID device whose uevent has this line ("HID_UNIQ=..."), or "" when there is
// none (yet).
std::string findHidrawWith(std::string_view ueventLine);
inline std::string findHidrawByUniq(std::string_view uniq) {
  return findHidrawWith("HID_UNIQ=" + std::string(uniq));
}
// The sysname ("input3") of the input device with this name, or "" when there is none (yet).
std::string findInputByName(std::string_view name);
// "/dev/input/eventN" of the input device `sysname` ("input3"), or "" until both it and its node exist.
std::string findEvdevNode(std::string_view sysname);

// One read() of at most `size` bytes, waiting at most `limit`; -1 on timeout or error.
ssize_t readWithin(int fd, void* buf, size_t size, milliseconds limit);

struct KeyEvent {
  uint16_t code;
  int32_t value;  // 1 down, 0 up
  bool operator==(const KeyEvent&) const = default;
};
// Collects EV_KEY events from an evdev node until `count` arrived or `limit` passed.
std::vector<KeyEvent> readKeyEvents(int evdevFd, size_t count, milliseconds limit);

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
