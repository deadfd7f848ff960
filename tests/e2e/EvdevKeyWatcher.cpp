#include "e2e/EvdevKeyWatcher.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "common/EvdevNodes.h"

namespace tamblo::e2e {
namespace {

constexpr unsigned X_KEYCODE_OFFSET = 8;  // X keycodes are evdev codes + 8
constexpr int KEY_RELEASED = 0;           // input_event value: 1 pressed, 2 repeated

}  // namespace

std::unique_ptr<EvdevKeyWatcher> EvdevKeyWatcher::open(const std::string& name,
                                                       const std::vector<std::string>& before, int limitMs,
                                                       std::string& failure) {
  auto created = [&] {
    std::vector<std::string> fresh;
    for (const std::string& sysname : test::findInputsByName(name)) {
      if (std::find(before.begin(), before.end(), sysname) == before.end()) fresh.push_back(sysname);
    }
    return fresh;
  };
  const std::vector<std::string> devices = test::waitFor(test::milliseconds(limitMs), created);
  if (devices.empty()) {
    failure = "no new input device named \"" + name + "\" appeared in /sys/class/input";
    return nullptr;
  }
  std::vector<int> fds;
  auto closeAll = [&] {
    for (int fd : fds) ::close(fd);
  };
  // More than one when another test's program started at the same time; only ours types.
  for (const std::string& sysname : devices) {
    const std::string node =
        test::waitFor(test::milliseconds(limitMs), [&] { return test::findEvdevNode(sysname); });
    if (node.empty()) {
      failure = "the input device " + sysname + " (\"" + name + "\") has no evdev node in /dev/input";
      closeAll();
      return nullptr;
    }
    const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      failure = "cannot read " + node + " (\"" + name + "\"): " + std::strerror(errno);
      closeAll();
      return nullptr;
    }
    fds.push_back(fd);
  }
  return reading(std::move(fds));
}

std::unique_ptr<EvdevKeyWatcher> EvdevKeyWatcher::reading(std::vector<int> fds) {
  std::unique_ptr<EvdevKeyWatcher> watcher(new EvdevKeyWatcher);
  // take() reads each until it has nothing more.
  for (int fd : fds) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  watcher->fds_ = std::move(fds);
  watcher->display_ = XOpenDisplay(nullptr);
  return watcher;
}

EvdevKeyWatcher::~EvdevKeyWatcher() {
  for (int fd : fds_) ::close(fd);
  if (display_) XCloseDisplay(display_);
}

std::string EvdevKeyWatcher::nameOf(unsigned evdevCode) const {
  const char* name = nullptr;
  if (display_) {
    const KeySym sym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(evdevCode + X_KEYCODE_OFFSET), 0, 0);
    name = XKeysymToString(sym);
  }
  return name ? name : "code " + std::to_string(evdevCode);
}

std::vector<std::string> EvdevKeyWatcher::take(int waitMs) {
  std::vector<std::string> keys;
  const auto deadline = test::Clock::now() + test::milliseconds(waitMs);
  std::vector<pollfd> fds;
  for (int fd : fds_) fds.push_back({fd, POLLIN, 0});
  for (;;) {
    const auto left = std::chrono::duration_cast<test::milliseconds>(deadline - test::Clock::now()).count();
    if (left <= 0) break;
    if (poll(fds.data(), fds.size(), static_cast<int>(left)) <= 0) continue;
    for (const pollfd& p : fds) {
      input_event event{};
      while (::read(p.fd, &event, sizeof event) == static_cast<ssize_t>(sizeof event)) {
        if (event.type != EV_KEY) continue;
        keys.push_back(std::string(event.value == KEY_RELEASED ? "up " : "down ") + nameOf(event.code));
      }
    }
  }
  return keys;
}

}  // namespace tamblo::e2e
