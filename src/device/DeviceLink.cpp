#include "device/DeviceLink.h"

#include <algorithm>

#include "device/MouseProtocol.h"
#include "platform/hid/InterfacePath.h"

namespace tamblo {

namespace {

bool IsCollection(const HidCaps& caps, uint16_t usagePage) {
  return caps.usagePage == usagePage && caps.usage == MOUSE_COLLECTION_USAGE;
}

}  // namespace

std::string PermissionMessage(const std::string& interfacePath) {
  const std::string node(InterfaceNode(interfacePath));
  return "找到了【Ostrel】USB鼠标，但当前用户无权打开 " + node +
         "。\n请安装随程序提供的 udev 规则 packaging/70-ostrel-mouse.rules：\n"
         "  sudo cp packaging/70-ostrel-mouse.rules /etc/udev/rules.d/\n"
         "  sudo udevadm control --reload && sudo udevadm trigger\n"
         "然后重新插拔鼠标。\n\n"
         "The Ostrel mouse is attached, but this user may not open " +
         node +
         ". Install the udev rule that comes with the program, packaging/70-ostrel-mouse.rules, with the "
         "commands above, then plug the mouse in again.";
}

DeviceLink::DeviceLink(HidAccess& access, Ui& ui) : access_(access), ui_(ui) {}

DeviceLink::~DeviceLink() {
  ReleaseHandles();
}

bool DeviceLink::OpenMouse() {
  ReleaseHandles();
  const auto interfaces = access_.enumerate();
  std::string path;
  Slot read, write;
  std::string deniedPath;
  auto openSlot = [&](Slot& slot, const HidInterfaceInfo& info, HidOpenMode mode) {
    slot.caps = info.caps;
    auto opened = access_.open(info, mode);
    slot.state = opened.handle ? HandleState::Opened : HandleState::OpenFailed;
    slot.handle = std::move(opened.handle);
    if (opened.permissionDenied) deniedPath = info.path;
  };

  bool found = false;
  const std::size_t count = std::min(interfaces.size(), MAX_INTERFACE_INDEX);
  for (std::size_t index = 0; index < count && !found; ++index) {
    const HidInterfaceInfo& info = interfaces[index];
    if (info.vendorId != OSTREL_VENDOR_ID || info.productId != OSTREL_PRODUCT_ID) continue;
    path = info.path;
    if (IsCollection(info.caps, READ_USAGE_PAGE)) openSlot(read, info, HidOpenMode::Read);
    if (IsCollection(info.caps, WRITE_USAGE_PAGE)) openSlot(write, info, HidOpenMode::Write);
    found = read.state != HandleState::NotOpened && write.state != HandleState::NotOpened;
  }

  {
    std::lock_guard lock(mutex_);
    if (!path.empty()) devicePath_ = path;
    read_ = std::move(read);
    write_ = std::move(write);
  }
  readHandleChanged_.notify_all();

  if (!deniedPath.empty() && !permissionExplained_) {
    permissionExplained_ = true;
    ui_.message(PermissionMessage(deniedPath));
  }
  // A mouse that shows only one of its collections cannot be used: it counts as absent.
  deviceConnected = found;
  return found;
}

bool DeviceLink::IsMouseInterface(const HidDeviceChange& change) const {
  return NotificationConcerns(change.path, devicePath());
}

void DeviceLink::OnDeviceChange(const HidDeviceChange& change) {
  if (!IsMouseInterface(change)) return;
  switch (change.event) {
    case HidDeviceChange::Event::Arrival:
      if (!deviceConnected) OpenMouse();
      break;
    case HidDeviceChange::Event::RemoveComplete:
      deviceConnected = false;
      ui_.endProgram();
      break;
  }
}

std::string DeviceLink::devicePath() const {
  std::lock_guard lock(mutex_);
  return devicePath_;
}

HidCaps DeviceLink::readCaps() const {
  std::lock_guard lock(mutex_);
  return read_.caps;
}

HidCaps DeviceLink::writeCaps() const {
  std::lock_guard lock(mutex_);
  return write_.caps;
}

std::size_t DeviceLink::inputReportLength() const {
  return readCaps().inputReportByteLength;
}

std::size_t DeviceLink::featureReportLength() const {
  return writeCaps().featureReportByteLength;
}

HandleState DeviceLink::readHandleState() const {
  std::lock_guard lock(mutex_);
  return read_.state;
}

HandleState DeviceLink::writeHandleState() const {
  std::lock_guard lock(mutex_);
  return write_.state;
}

bool DeviceLink::SendFeature(std::span<const uint8_t> report) {
  std::shared_ptr<HidHandle> handle;
  {
    std::lock_guard lock(mutex_);
    handle = write_.handle;
  }
  if (!handle) return false;
  std::lock_guard sending(sendMutex_);
  return handle->sendFeature(report);
}

ReadChannel DeviceLink::WaitForReadChannel(const std::shared_ptr<HidHandle>& failed,
                                           const std::atomic<bool>& stop) {
  std::unique_lock lock(mutex_);
  readHandleChanged_.wait(lock, [&] { return stop || (read_.handle && read_.handle != failed); });
  if (stop) return {};
  return {read_.handle, read_.caps.inputReportByteLength};
}

void DeviceLink::WakeReadWaiters() {
  // Taking the lock orders this wake after a waiter's test of its stop flag.
  { std::lock_guard lock(mutex_); }
  readHandleChanged_.notify_all();
}

void DeviceLink::ReleaseHandles() {
  Slot read, write;
  {
    std::lock_guard lock(mutex_);
    std::swap(read, read_);
    std::swap(write, write_);
  }
  // A reader blocked on the old handle returns and then waits for a new one.
  if (read.handle) read.handle->cancel();
  if (write.handle) write.handle->cancel();
  readHandleChanged_.notify_all();
}

}  // namespace tamblo
