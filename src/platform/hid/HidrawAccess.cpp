#include "platform/hid/HidrawAccess.h"

#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/hid/HidrawHandle.h"
#include "platform/hid/InterfacePath.h"

namespace tamblo {

namespace {

// The kernel caps descriptors at 4 KiB; anything longer is not a descriptor we can use.
constexpr std::size_t MAX_DESCRIPTOR_FILE = 64 * 1024;

struct UdevDeleter {
  void operator()(udev* u) const { udev_unref(u); }
  void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
  void operator()(udev_device* d) const { udev_device_unref(d); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevDeleter>;

std::optional<std::vector<uint8_t>> ReadBinaryFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > MAX_DESCRIPTOR_FILE) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  close(fd);
  return bytes;
}

}  // namespace

std::vector<HidrawNode> ListHidrawNodes() {
  std::vector<HidrawNode> nodes;
  UdevPtr<udev> context(udev_new());
  if (!context) return nodes;
  UdevPtr<udev_enumerate> walk(udev_enumerate_new(context.get()));
  if (!walk) return nodes;
  udev_enumerate_add_match_subsystem(walk.get(), "hidraw");
  udev_enumerate_scan_devices(walk.get());
  udev_list_entry* entry;
  udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(walk.get())) {
    UdevPtr<udev_device> device(udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
    if (!device) continue;
    const char* devnode = udev_device_get_devnode(device.get());
    // Owned by `device`.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(device.get(), "hid", nullptr);
    if (!devnode || !hid) continue;
    const char* hidId = udev_device_get_property_value(hid, "HID_ID");
    HidrawNode node;
    node.devnode = devnode;
    node.hidId = hidId ? hidId : "";
    // Binary: the sysattr accessors of libudev stop at the first zero byte.
    node.reportDescriptor = ReadBinaryFile(std::string(udev_device_get_syspath(hid)) + "/report_descriptor");
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::vector<HidInterfaceInfo> HidrawAccess::enumerate() {
  return InterfacesOfNodes(ListHidrawNodes());
}

HidOpenResult HidrawAccess::open(const HidInterfaceInfo& interface, HidOpenMode mode) {
  const std::string node(InterfaceNode(interface.path));
  const int flags = (mode == HidOpenMode::Read ? O_RDONLY : O_WRONLY) | O_CLOEXEC;
  const int fd = ::open(node.c_str(), flags);
  HidOpenResult result;
  if (fd < 0) {
    result.permissionDenied = errno == EACCES || errno == EPERM;
    return result;
  }
  result.handle = std::make_unique<HidrawHandle>(fd, interface.inputFilter);
  return result;
}

}  // namespace tamblo
