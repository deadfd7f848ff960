#include "KernelNodes.h"

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace tamblo::vmtest {

std::vector<uint8_t> readBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string findHidrawWith(std::string_view ueventLine) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/sys/class/hidraw", error)) {
    // The HID device is the hidraw node's parent; its uevent carries HID_ID, HID_NAME, HID_UNIQ.
    const std::string uevent = readTextFile(entry.path().string() + "/device/uevent");
    if (uevent.find(std::string(ueventLine) + "\n") == std::string::npos) continue;
    const std::string node = "/dev/" + entry.path().filename().string();
    if (fs::exists(node, error)) return node;
  }
  return {};
}

UeventMonitor::UeventMonitor() {
  fd_ = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
  if (fd_ < 0) return;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = 1;  // the kernel's own multicast group (udevd re-broadcasts on group 2)
  if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

UeventMonitor::~UeventMonitor() {
  if (fd_ >= 0) close(fd_);
}

bool UeventMonitor::waitFor(std::string_view action, std::string_view devname, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  char buf[8192];
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return false;
    const ssize_t n = readWithin(fd_, buf, sizeof buf - 1, left);
    if (n <= 0) return false;
    buf[n] = '\0';
    // "action@devpath" then NUL-separated KEY=value pairs.
    bool actionMatches = false, nameMatches = false;
    for (ssize_t at = 0; at < n;) {
      const std::string_view field(buf + at);
      actionMatches |= field == "ACTION=" + std::string(action);
      nameMatches |= field == "DEVNAME=" + std::string(devname);
      at += static_cast<ssize_t>(field.size()) + 1;
    }
    if (actionMatches && nameMatches) return true;
  }
}

}  // namespace tamblo::vmtest
