#pragma once
// Finding an input device by its name and reading the key events of its evdev node, as a desktop
// sees them, with every wait bounded. Facts come from sysfs, so no udevd is needed.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tamblo::test {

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

// The sysnames ("input3") of the input devices with this name, in sysfs order.
std::vector<std::string> findInputsByName(std::string_view name);
// The first of them, or "" when there is none (yet).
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

}  // namespace tamblo::test
